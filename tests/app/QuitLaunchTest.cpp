// The application started as its own process over a replayed receiver, asked
// to end by the signals of a logout (SIGTERM) and of Ctrl+C (SIGINT) while its
// main window is open: it runs its quit path, so the receiver is written the
// quit command once, and the process is gone within 3 s.

#include "LaunchedApplication.h"

#include <QElapsedTimer>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// The receiver's "pop-up website on" command (0x66 in the 0D A5 dialect),
// the first step of quitting.
const QString kQuitFrame = QStringLiteral("HID replay > ctl 0da54d04664c ");

} // namespace

TEST(QuitLaunchTest, TerminationSignalsRunTheQuitPathWithTheMainWindowOpen)
{
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        LaunchedApplication app;
        ASSERT_TRUE(app.process().waitForStarted(10000));
        // Started, the receiver connected, and the main window opened by
        // itself a second later. Offscreen there is no status area, so the
        // window was open from the launch on as well: three openings.
        ASSERT_TRUE(app.waitForLog(
            [](const QString &log) {
                return log.contains(QString::fromUtf8("启动完成------")) &&
                       log.contains("-[AppDelegate addStatusItem]_block_invoke---1") &&
                       log.count("-[AppDelegate openApp]") >= 3;
            },
            30000))
            << app.log().toStdString() << app.process().readAll().toStdString();
        ASSERT_EQ(app.log().count(kQuitFrame), 0);

        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(::kill(pid_t(app.process().processId()), signalNumber), 0);
        const bool ended = app.process().waitForFinished(3000);
        const qint64 tookMs = clock.elapsed();
        const QString log = app.log();
        ASSERT_TRUE(ended) << "still running 3 s after the signal\n" << log.toStdString();
        EXPECT_LT(tookMs, 3000);
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0) << app.process().readAll().toStdString();
        EXPECT_EQ(log.count(kQuitFrame), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Signal %1: quitting").arg(signalNumber)));
    }
}
