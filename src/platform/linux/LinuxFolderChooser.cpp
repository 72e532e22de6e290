#include "platform/linux/LinuxFolderChooser.h"

#include "platform/linux/LinuxFileDialogMessage.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// A file dialog in which the accept button also takes the folder that is
// selected (or, with nothing selected, the one shown), where a plain file
// dialog would open it.
class FileOrFolderDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    QString chosen;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && QFileInfo(files.constFirst()).isDir()) {
            chosen = files.constFirst();
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
            chosen = selectedFiles().constFirst();
    }
};

} // namespace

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

QString LinuxFolderChooser::chooseFileOrFolder(const QString &prompt, bool filesAllowed)
{
    FileOrFolderDialog dialog(m_parent ? m_parent() : nullptr);
    // The accept override needs the widget dialog: a desktop portal's
    // dialog cannot hand back a folder from a file panel.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(filesAllowed ? QFileDialog::ExistingFile : QFileDialog::Directory);
    if (!filesAllowed)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen;
}
