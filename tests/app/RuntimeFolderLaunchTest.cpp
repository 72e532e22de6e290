// The application started as its own process in a session without a runtime
// folder (root at a text console, `su -`): its single-instance socket lives
// in a folder of its own in the temporary folder, which goes when it quits if
// the application made it, and stays, emptied of the socket, if it was there
// before.

#include "LaunchedApplication.h"

#include "common/RowName.h"

#include <QFileInfo>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct FolderCase {
    const char *name;
    bool thereBefore;
};

class RuntimeFolderLaunchTest : public ::testing::TestWithParam<FolderCase> {};

} // namespace

TEST_P(RuntimeFolderLaunchTest, TheFallbackFolderIsRemovedOnQuitWhenTheApplicationMadeIt)
{
    QString folder;
    LaunchedApplication app([&folder](QProcessEnvironment &env, const QString &home) {
        env.remove("XDG_RUNTIME_DIR");
        folder = home + QStringLiteral("/tmp/quellix-runtime-%1").arg(::getuid());
        if (GetParam().thereBefore)
            ::mkdir(QFile::encodeName(folder).constData(), 0700);
    });
    ASSERT_EQ(QFileInfo(folder).isDir(), GetParam().thereBefore);
    ASSERT_TRUE(app.process().waitForStarted(10000));
    const QString socket = folder + "/quellix-none";
    ASSERT_TRUE(app.waitForLog([&socket](const QString &log) {
        return log.contains(QString::fromUtf8("启动完成------")) && QFileInfo::exists(socket);
    }, 30000)) << app.log().toStdString() << app.process().readAll().toStdString();

    ASSERT_EQ(::kill(pid_t(app.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(app.process().waitForFinished(30000)) << app.log().toStdString();
    EXPECT_EQ(app.process().exitCode(), 0) << app.process().readAll().toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_EQ(QFileInfo::exists(folder), GetParam().thereBefore);
}

INSTANTIATE_TEST_SUITE_P(Folders, RuntimeFolderLaunchTest,
                         ::testing::Values(FolderCase{"MadeByTheApplication", false},
                                           FolderCase{"ThereBefore", true}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });
