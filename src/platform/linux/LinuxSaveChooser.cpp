/*
 * Runs a modal Qt save dialog and returns the chosen path, or an empty string when the user
 * cancels.
 */
#include "platform/linux/LinuxSaveChooser.h"

#include "platform/linux/LinuxFileDialogMessage.h"

#include <QFileDialog>

LinuxSaveChooser::LinuxSaveChooser(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

QString LinuxSaveChooser::chooseSaveFile(const QString &message, const QString &startFolder, const QString &fileName)
{
    // The parent callback is asked each time a dialog opens, so it can name whichever window is
    // current then; without a callback the dialog has no parent.
    QFileDialog dialog(m_parent ? m_parent() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    dialog.selectFile(fileName);
    if (!message.isEmpty())
        addFileDialogMessage(dialog, message);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
