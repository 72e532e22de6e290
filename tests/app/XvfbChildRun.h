#pragma once

// Qt picks its platform once per process and the test binary runs offscreen,
// so a test that needs Qt on the private X server runs its other half in a
// child process of this binary, on that server.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

// Lets the child's event loop run for ms of real time (X events, the tray's
// messages).
inline void spinEvents(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the tests matching filter in a child of this binary on the X display
// with childVariable set, and fails unless exactly one of them ran and passed.
inline void runXvfbChild(const QByteArray &display, const char *filter, const char *childVariable,
                         QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess child;
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(filter)});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(60000);
    const QByteArray output = child.readAll();
    ASSERT_TRUE(finished) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

// The first line of a child's half: skipped unless run by runXvfbChild.
#define QX_XVFB_CHILD_ONLY(childVariable)                                                                              \
    do {                                                                                                               \
        if (qEnvironmentVariableIsEmpty(childVariable))                                                                \
            GTEST_SKIP() << "runs as the child of another test only";                                                  \
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));                                             \
    } while (0)
