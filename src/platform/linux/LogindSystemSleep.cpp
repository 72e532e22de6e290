/*
 * Sends logind's Suspend call on the system bus and returns before any answer. A refusal or bus
 * error is only logged under the quellix.sleep category.
 */
#include "platform/linux/LogindSystemSleep.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSleep, "quellix.sleep")
}

LogindSystemSleep::LogindSystemSleep() : m_bus(QDBusConnection::systemBus()) {}

LogindSystemSleep::LogindSystemSleep(const QDBusConnection &bus) : m_bus(bus) {}

bool LogindSystemSleep::sleepSystem()
{
    if (!m_bus.isConnected()) {
        qCInfo(lcSleep) << "no system bus: cannot ask the login manager to suspend";
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Suspend"));
    call << true; // interactive: the policy agent may ask the user
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<> reply = *w;
        if (reply.isError())
            qCInfo(lcSleep) << "suspend refused:" << reply.error().name() << reply.error().message();
        // The watcher has no parent and is freed here, once the reply or error has been read.
        w->deleteLater();
    });
    // True means the request went out, not that the machine will suspend.
    return true;
}
