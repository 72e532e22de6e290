#include "platform/linux/LinuxFolderChooser.h"

#include "platform/linux/LinuxFileDialogMessage.h"

#include <QFileDialog>

LinuxFolderChooser::LinuxFolderChooser(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

QString LinuxFolderChooser::chooseFolder(const QString &title, const QString &message, const QString &startFolder)
{
    QFileDialog dialog(m_parent ? m_parent() : nullptr, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    addFileDialogMessage(dialog, message);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
