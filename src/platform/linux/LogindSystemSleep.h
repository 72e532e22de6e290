#pragma once

#include "platform/SystemSleep.h"

#include <QDBusConnection>
#include <QString>

// Suspends through systemd-logind's Manager.Suspend on the system bus. The
// call is interactive, so the desktop's policy agent may ask the user, and it
// is sent without waiting for the answer: suspending takes the machine away
// before a reply would matter, and a refusal is only logged.
class LogindSystemSleep : public SystemSleep {
public:
    LogindSystemSleep();
    // Another bus (tests run a private one with their own login manager).
    explicit LogindSystemSleep(const QDBusConnection &bus);

    bool sleepSystem() override;

    static inline const QString kService = QStringLiteral("org.freedesktop.login1");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/login1");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

private:
    QDBusConnection m_bus;
};
