#pragma once

#include "platform/Workspace.h"

class LinuxWorkspace : public Workspace {
public:
    QString applicationPathForId(const QString &applicationId) const override;
    bool launchApplication(const QString &desktopEntryPath) override;
    bool openUrl(const QUrl &url) override;
    // Asks the file manager over D-Bus (org.freedesktop.FileManager1
    // ShowItems) without waiting; when it does not answer, opens the folder.
    bool revealFile(const QString &path) override;
};
