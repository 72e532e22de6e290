#include "voice/QXCmdService.h"

#include "foundation/QXToolManager.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/Workspace.h"

#include <QUrl>

QXCmdService &QXCmdService::sharedInstance()
{
    static QXCmdService service;
    return service;
}

bool QXCmdService::openFileWithCmdPath(const QString &target, const QString &cmdType)
{
    if (target.isNull())
        return false;
    if (cmdType == QLatin1String("file") || cmdType == QLatin1String("folder")) {
        const QVariant stored = UserDefaults::standard().value(target);
        if (!stored.isValid() || stored.toString().isEmpty())
            return false;
        if (!QXToolManager::sharedInstance().openFileWithPath(target))
            QXToolManager::writeLog(QStringLiteral("voice command: could not open ") + target);
        return true;
    }
    if (cmdType == QLatin1String("shortcuts")) {
        QXToolManager::sharedInstance().handleShortcut(target);
        return true;
    }
    if (cmdType == QLatin1String("text")) {
        QXToolManager::sharedInstance().copyAndPaste(target);
        return true;
    }
    QString address = target;
    if (!address.startsWith(QLatin1String("http://")) && !address.startsWith(QLatin1String("https://")))
        address = QStringLiteral("http://") + address;
    // Tolerant parsing escapes what a URL cannot hold (spaces, non-ASCII,
    // a "%" that starts no escape) and leaves existing escapes alone.
    const QUrl url(address, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty())
        Service<Workspace>::get().openUrl(url);
    else
        QXToolManager::writeLog(QStringLiteral("voice command: not a web address: ") + target);
    return true;
}
