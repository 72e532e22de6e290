/*
 * Dispatches one voice command's target by its command type. Files and folders, shortcuts and
 * pasted text go through the tool manager, and any other type is treated as a web address that the
 * Workspace service opens.
 */
#include "voice/QXCmdService.h"

#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "ui/QXPopupWindowTool.h"

#include <QUrl>

QXCmdService &QXCmdService::sharedInstance()
{
    static QXCmdService service;
    return service;
}

QXCmdService::QXCmdService(Tip tip) : m_tip(std::move(tip)) {}

bool QXCmdService::openFileWithCmdPath(const QString &target, const QString &cmdType)
{
    // Only a null target is refused; an empty but non-null target still goes on to the type
    // checks.
    if (target.isNull())
        return false;
    if (cmdType == QLatin1String("file") || cmdType == QLatin1String("folder")) {
        const QVariant stored = UserDefaults::standard().value(target);
        // The stored value only gates the command; the path actually opened is the target text
        // itself.
        if (!stored.isValid() || stored.toString().isEmpty())
            return false;
        if (!QXToolManager::sharedInstance().openFileWithPath(target)) {
            // The command counts as done (no web search instead), but the
            // user must learn that nothing opened.
            QXToolManager::writeLog(QStringLiteral("voice command: could not open ") + target);
            const QString text = rozAppLocalizedString(QStringLiteral("无法打开文件或文件夹"));
            const QString image = QStringLiteral("info_icon");
            // An injected tip takes the place of the shared popup window.
            if (m_tip)
                m_tip(text, image);
            else
                QXPopupWindowTool::sharedInstance().showTipMessage(text, image);
        }
        // True even when opening failed, so the caller does not fall back to other handling.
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
    // An address that does not parse or has no host is only logged, and the command still counts
    // as handled.
    if (url.isValid() && !url.host().isEmpty())
        Service<Workspace>::get().openUrl(url);
    else
        QXToolManager::writeLog(QStringLiteral("voice command: not a web address: ") + target);
    return true;
}
