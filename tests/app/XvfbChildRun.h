#pragma once

// Qt picks its platform once per process and the test binary runs offscreen,
// so a test that needs Qt on the private X server runs its other half in a
// child process of this binary, on that server.

#include "common/ChildHome.h"
#include "common/PostedWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

// Xlib's own header would bring its macros into every test that includes
// this one: the one call needed is declared here.
extern "C" int XSync(Display *display, int discard);

// Lets the child's event loop run for ms of real time. Only for a pause that
// must pass (clicks further apart than a double click), never to let
// something happen: settleWithX and waits for conditions do that.
inline void spinEvents(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Brings the child up to date with the X server, however slow the machine:
// a round trip on the application's own connection (the server has carried
// out every request the application made, and sent every event it had for it
// before the answer), then the events and the posted work they set off, again
// until a round brings nothing new. What another client did before its own
// XSync is seen too.
inline bool settleWithX(int timeoutMs = 10000)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return runPostedWork(timeoutMs, [x11] {
        if (x11)
            XSync(x11->display(), 0);
    });
}

// Runs the tests matching filter in a child of this binary on the X display
// with childVariable set, and fails unless exactly one of them ran and passed.
// The child has a home of its own, gone when it has ended.
inline void runXvfbChild(const QByteArray &display, const char *filter, const char *childVariable,
                         const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment())
{
    const ChildHome home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = home.environment(base);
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
