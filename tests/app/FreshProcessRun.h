#pragma once

// The application's shared managers are made once per process, around the
// device link, scheduler and services of their time. A test that starts the
// application the way it starts therefore runs its half in a child process
// of this binary, with Qt's offscreen platform and no display, or on the X
// display it is given.

#include "common/ChildHome.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Runs the test matching filter in a child of this binary with childVariable
// set, and fails unless it ran and ended with exit code 0. With a display
// (":<n>"), the child runs on that X server instead of offscreen.
inline void runInFreshProcess(const char *filter, const char *childVariable, const QByteArray &display = {})
{
    // The child ends without tearing anything down (endFreshProcess), so its
    // home and temporary folders live in a scratch folder that goes when the
    // child has.
    const ChildHome scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcessEnvironment env = scratch.environment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(filter)});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    ASSERT_TRUE(finished) << output.constData();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[ RUN      ]")) << output.constData();
}

// The first line of a child's half: skipped unless run by runInFreshProcess.
#define QX_FRESH_PROCESS_ONLY(childVariable)                                                                          \
    do {                                                                                                               \
        if (qEnvironmentVariableIsEmpty(childVariable))                                                                \
            GTEST_SKIP() << "runs as the child of another test only";                                                  \
    } while (0)

// The last line of a child's half: the application's shared objects are never
// torn down, so the child ends here, with its verdict as the exit code.
[[noreturn]] inline void endFreshProcess()
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}
