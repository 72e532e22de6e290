#include "platform/linux/LinuxFolderChooser.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

LinuxFolderChooser::LinuxFolderChooser(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

QString LinuxFolderChooser::chooseFolder(const QString &title, const QString &message, const QString &startFolder)
{
    QFileDialog dialog(m_parent ? m_parent() : nullptr, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The desktop's own dialog has no place for a message; Qt's has a grid
    // the message can head.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        auto *label = new QLabel(message, &dialog);
        label->setWordWrap(true);
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
