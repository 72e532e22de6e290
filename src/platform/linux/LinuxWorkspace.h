#pragma once

#include "platform/Workspace.h"

#include <QDBusConnection>

class LinuxWorkspace : public Workspace {
public:
    // The file manager is asked on the session bus, or on the given one.
    LinuxWorkspace();
    explicit LinuxWorkspace(const QDBusConnection &bus);

    QString applicationPathForId(const QString &applicationId) const override;
    bool launchApplication(const QString &desktopEntryPath) override;
    bool openUrl(const QUrl &url) override;
    // Asks the file manager over D-Bus (org.freedesktop.FileManager1
    // ShowItems) without waiting; when it does not answer, opens the folder.
    bool revealFile(const QString &path) override;

private:
    QDBusConnection m_bus;
};
