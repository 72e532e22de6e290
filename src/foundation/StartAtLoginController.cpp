/*
 * Switches the application's login item through the platform LoginItems service and mirrors its
 * state in `m_enabled`, which only `storeEnabled` writes while emitting `enabledChanged`. Reading
 * and switching both need an identifier, and switching also needs a location.
 */
#include "foundation/StartAtLoginController.h"

#include "platform/LoginItems.h"
#include "platform/Service.h"

#include <QCoreApplication>
#include <QGuiApplication>

StartAtLoginController::Bundle StartAtLoginController::mainBundle()
{
    // Uses the desktop file name, falling back to the application name when it is empty.
    QString identifier = QGuiApplication::desktopFileName();
    if (identifier.isEmpty())
        identifier = QCoreApplication::applicationName();
    return {identifier, QUrl::fromLocalFile(QCoreApplication::applicationFilePath())};
}

StartAtLoginController::StartAtLoginController(QObject *parent) : QObject(parent) {}

StartAtLoginController::StartAtLoginController(const Bundle &bundle, QObject *parent) : QObject(parent)
{
    setBundle(bundle);
    // Reads the state at once, so `enabled` reflects the login item right after construction.
    startAtLogin();
}

void StartAtLoginController::setBundle(const Bundle &bundle)
{
    m_identifier = bundle.identifier;
    m_url = bundle.url;
}

void StartAtLoginController::storeEnabled(bool value)
{
    m_enabled = value;
    emit enabledChanged(value);
}

bool StartAtLoginController::startAtLogin()
{
    if (m_identifier.isEmpty())
        return false;
    const bool on = Service<LoginItems>::get().isEnabled(m_identifier);
    // Emits only when the value differs from the one stored.
    if (on != m_enabled)
        storeEnabled(on);
    return on;
}

void StartAtLoginController::setStartAtLogin(bool flag)
{
    if (m_identifier.isEmpty() || m_url.isEmpty())
        return;
    emit startAtLoginWillChange();
    // A local file URL is passed as a path; any other URL as its string form.
    const QString program = m_url.isLocalFile() ? m_url.toLocalFile() : m_url.toString();
    // Stores the service's result, not the requested flag, so a failed switch leaves `enabled`
    // false.
    storeEnabled(Service<LoginItems>::get().setEnabled(m_identifier, program, flag));
    emit startAtLoginChanged();
}
