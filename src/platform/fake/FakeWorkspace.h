/*
 * Records every launch, opened address and revealed path. Launch and reveal always succeed,
 * openUrl fails only with openFails set, and an unknown application id gives an empty path.
 */
#pragma once

#include "platform/Workspace.h"

#include <QMap>
#include <QStringList>

class FakeWorkspace : public Workspace {
public:
    QMap<QString, QString> installed; // application id -> entry path
    QStringList launched;
    QList<QUrl> opened;
    QStringList revealed;
    bool openFails = false; // openUrl records the address and reports a failure

    QString applicationPathForId(const QString &applicationId) const override
    {
        return installed.value(applicationId);
    }
    bool launchApplication(const QString &desktopEntryPath) override
    {
        launched << desktopEntryPath;
        return true;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return !openFails;
    }
    bool revealFile(const QString &path) override
    {
        revealed << path;
        return true;
    }
};
