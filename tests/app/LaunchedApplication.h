#pragma once

// The application started as its own process from the build folder, over a
// replayed receiver, with a home of its own and nothing that leaves the
// machine. What it logs is read back from its data folder.

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

class LaunchedApplication {
  public:
    // adjust, when given, changes the environment the application starts
    // with (home: the folder that holds its config, data, cache, run and tmp).
    explicit LaunchedApplication(
        const std::function<void(QProcessEnvironment &env, const QString &home)> &adjust = {})
    {
        const QString home = m_home.path();
        for (const char *sub : {"config/quellix", "data", "cache", "run", "tmp"})
            QDir().mkpath(home + "/" + sub);
        QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile defaults(home + "/config/quellix/defaults.json");
        defaults.open(QIODevice::WriteOnly);
        defaults.write(QJsonDocument(QJsonObject{
                                         {"QX_HidReplayFile_Key", transcript()},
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
        env.insert("TMPDIR", home + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (adjust)
            adjust(env, home);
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
    LaunchedApplication(const LaunchedApplication &) = delete;
    LaunchedApplication &operator=(const LaunchedApplication &) = delete;

    // The receiver it replays.
    static QString transcript()
    {
        return QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-2-mouse-3151-22ab.hid");
    }

    QProcess &process() { return m_process; }
    QString home() const { return m_home.path(); }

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

    // Whether the log came to hold what ready looks for within ms, while
    // the application ran.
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
    // Right in the build's test folder: the application's sockets live below
    // it, and a socket's path may not be longer than 107 bytes.
    QTemporaryDir m_home{QStringLiteral(QUELLIX_TEST_TMPDIR "/app-XXXXXX")};
    QProcess m_process;
};
