#pragma once

#include "common/ChildHome.h"

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

// A message bus of the test's own, gone with the object. The daemon and the
// services it starts on demand (the accessibility bus's launcher) have a home
// of their own (common/ChildHome.h), removed with it, and the socket lives in
// its runtime folder: the daemon's default place is /tmp, where a daemon that
// is stopped hard leaves its socket behind.
class PrivateBus {
public:
    // env: what the daemon and its services start with, less the home.
    explicit PrivateBus(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (binary.isEmpty())
            return;
        m_found = true;
        if (!m_home.isValid())
            return;
        m_daemon.setProcessEnvironment(m_home.environment(env));
        m_daemon.start(binary, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--address=unix:dir=") + m_home.runtimeDir(),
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
    ChildHome m_home;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
    bool m_found = false;
};
