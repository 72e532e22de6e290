#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

// A message bus of the test's own, gone with the object. Its socket lives in a
// folder of its own, removed with it: the daemon's default place is /tmp, where
// a daemon that is stopped hard leaves its socket behind.
class PrivateBus {
public:
    explicit PrivateBus(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (binary.isEmpty())
            return;
        m_found = true;
        if (!m_socketDir.isValid())
            return;
        m_daemon.setProcessEnvironment(env);
        m_daemon.start(binary, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--address=unix:dir=") + m_socketDir.path(),
                                QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        stop(m_daemon);
    }

    bool found() const { return m_found; }
    QString address() const { return m_address; }
    QDBusConnection connect(const QString &name)
    {
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

    // Asks a helper process to end, and ends it when it does not.
    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

private:
    QTemporaryDir m_socketDir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
    bool m_found = false;
};
