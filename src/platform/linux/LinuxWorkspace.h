#pragma once

#include "platform/Workspace.h"

class LinuxWorkspace : public Workspace {
public:
    QString applicationPathForId(const QString &applicationId) const override;
    bool launchApplication(const QString &desktopEntryPath) override;
    bool openUrl(const QUrl &url) override;
};
