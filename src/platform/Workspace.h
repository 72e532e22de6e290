#pragma once

#include <QFileInfo>
#include <QString>
#include <QUrl>

// Opening things the way the desktop does: web pages, files, and installed
// applications found by their application id.
class Workspace {
public:
    virtual ~Workspace() = default;

    // Path of the installed application's .desktop entry, or empty.
    virtual QString applicationPathForId(const QString &applicationId) const = 0;
    virtual bool launchApplication(const QString &desktopEntryPath) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    // Shows the file selected in the desktop's file manager. Where nothing
    // takes that request, opens the folder that holds the file instead.
    virtual bool revealFile(const QString &path)
    {
        return openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
};
