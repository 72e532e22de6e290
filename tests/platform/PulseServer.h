#pragma once

#include "common/ChildHome.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// A private sound server for one test: PulseAudio with its own home, runtime
// folder and socket, holding the null devices the test names. Stopped when
// the object goes away, and its folders with it.
class PulseServer {
public:
    // modules: extra "-L" module lines, e.g. "module-null-sink sink_name=out".
    explicit PulseServer(const QStringList &modules)
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (binary.isEmpty() || !m_home.isValid())
            return;
        m_found = true;
        const QString socket = m_home.runtimeDir() + QStringLiteral("/native");
        QProcessEnvironment env = m_home.environment();
        env.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        QStringList args{QStringLiteral("-n"),
                         QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--disable-shm=yes"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)};
        for (const QString &module : modules)
            args << QStringLiteral("-L") << module;
        m_process.start(binary, args);
        if (!m_process.waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            if (QFileInfo::exists(socket)) {
                m_server = QStringLiteral("unix:") + socket;
                return;
            }
            m_process.waitForFinished(20);
        }
    }
    ~PulseServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    bool binaryFound() const { return m_found; }
    // The libpulse server string; empty when the server did not come up.
    QString server() const { return m_server; }

private:
    ChildHome m_home;
    QProcess m_process;
    QString m_server;
    bool m_found = false;
};
