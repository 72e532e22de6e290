#include "platform/linux/LinuxFolderChooser.h"

#include "FileDialogScript.h"

#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LinuxFolderChooser, ShowsTheTitleAndMessageAndReturnsThePickedFolder)
{
    QTemporaryDir dir;
    LinuxFolderChooser chooser;
    QString title, message, startedIn;
    whenTheDialogIsUp([&](QFileDialog &dialog) {
        title = dialog.windowTitle();
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("请选择桌面目录以授予访问权限"))
                message = label->text();
        startedIn = dialog.directory().absolutePath();
        dialog.selectFile(dir.path());
        QMetaObject::invokeMethod(&dialog, "accept"); // as the Choose button does
    });
    const QString chosen = chooser.chooseFolder(QStringLiteral("需要桌面访问权限"),
                                                QStringLiteral("请选择桌面目录以授予访问权限"), dir.path());
    EXPECT_EQ(title, QStringLiteral("需要桌面访问权限"));
    EXPECT_EQ(message, QStringLiteral("请选择桌面目录以授予访问权限"));
    EXPECT_EQ(startedIn, dir.path());
    EXPECT_EQ(chosen, dir.path());
}

TEST(LinuxFolderChooser, CancellingChoosesNothing)
{
    QTemporaryDir dir;
    LinuxFolderChooser chooser;
    whenTheDialogIsUp([](QFileDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(chooser.chooseFolder(QStringLiteral("t"), QStringLiteral("m"), dir.path()).isEmpty());
}
