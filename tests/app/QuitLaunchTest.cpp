// The application started as its own process over a replayed receiver, asked
// to end by the signals of a logout (SIGTERM) and of Ctrl+C (SIGINT) while its
// main window is open: it runs its quit path, so the receiver is written the
// quit command once, and the process is gone within 3 s.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <gtest/gtest.h>

namespace {

const QString kTranscript =
    QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-2-mouse-3151-22ab.hid");
// The receiver's "pop-up website on" command (0x66 in the 0D A5 dialect),
// the first step of quitting.
const QString kQuitFrame = QStringLiteral("HID replay > ctl 0da54d04664c ");

// The application's own process with a home of its own.
class LaunchedApplication {
  public:
    LaunchedApplication()
    {
        const QString home = m_home.path();
        for (const char *sub : {"config/quellix", "data", "cache", "run"})
            QDir().mkpath(home + "/" + sub);
        QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile defaults(home + "/config/quellix/defaults.json");
        defaults.open(QIODevice::WriteOnly);
        defaults.write(QJsonDocument(QJsonObject{
                                         {"QX_HidReplayFile_Key", kTranscript},
                                         // Nothing leaves the machine.
                                         {"QX_ReachabilityHost_Key", "127.0.0.1"},
                                         {"QX_AppVersionURL_Key", "http://127.0.0.1:9/version.txt"},
                                     })
                           .toJson());
        defaults.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(QUELLIX_BINARY_DIR "/quellix"), {});
    }
    ~LaunchedApplication()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }

    // Everything the application logged so far.
    QString log() const
    {
        QString text;
        QDirIterator files(m_home.path() + "/data", {"*_log.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    bool waitForLog(const std::function<bool(const QString &)> &ready, int ms)
    {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (ready(log()))
                return true;
            m_process.waitForFinished(50);
        }
        return ready(log());
    }

  private:
    QTemporaryDir m_home;
    QProcess m_process;
};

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
