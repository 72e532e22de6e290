/*
 * Drives the save chooser's file dialog from a callback that runs while the dialog is up, then
 * checks what chooseSaveFile returns on accepting and on cancelling.
 */
#include "platform/linux/LinuxSaveChooser.h"

#include "FileDialogScript.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LinuxSaveChooser, ProposesTheNameInTheStartFolderAndReturnsTheChosenPath)
{
    QTemporaryDir dir;
    LinuxSaveChooser chooser;
    QString startedIn, proposed;
    bool saving = false;
    whenTheDialogIsUp([&](QFileDialog &dialog) {
        saving = dialog.acceptMode() == QFileDialog::AcceptSave;
        startedIn = dialog.directory().absolutePath();
        proposed = dialog.selectedFiles().value(0);
        // Accepting this way keeps the proposed name, so the chosen path is the start folder
        // joined with it.
        QMetaObject::invokeMethod(&dialog, "accept"); // as the Save button does
    });
    // The arguments after the empty first one are the start folder and the proposed file name.
    const QString chosen = chooser.chooseSaveFile(QString(), dir.path(), QStringLiteral("1700000000.png"));
    EXPECT_TRUE(saving);
    EXPECT_EQ(startedIn, dir.path());
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("1700000000.png")));
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("1700000000.png")));
}

TEST(LinuxSaveChooser, CancellingChoosesNothing)
{
    QTemporaryDir dir;
    LinuxSaveChooser chooser;
    whenTheDialogIsUp([](QFileDialog &dialog) { dialog.reject(); });
    // Rejecting the dialog makes chooseSaveFile return an empty string.
    EXPECT_TRUE(chooser.chooseSaveFile(QString(), dir.path(), QStringLiteral("a.png")).isEmpty());
}
