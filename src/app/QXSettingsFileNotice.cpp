/*
 * Turns what UserDefaults reports into messages for the user and lines in the app log. start()
 * first reports a set-aside copy of a file that could not be read, then installs a write-failure
 * handler and probes a write; both write paths lead to tellChangesAreNotKept. The destructor
 * clears the handler because it captures this.
 */
#include "app/QXSettingsFileNotice.h"

#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "platform/Alerts.h"
#include "platform/Service.h"

#include <QDir>

namespace {

// When no Alerts service is installed, nothing is shown and the caller's log line is all that
// remains.
void tell(const QString &message, const QString &detail)
{
    if (Service<Alerts>::isInstalled())
        Service<Alerts>::get().showInformational(message, detail, rozAppLocalizedString(QStringLiteral("知道了")));
}

} // namespace

QXSettingsFileNotice::QXSettingsFileNotice(UserDefaults &defaults) : m_defaults(defaults) {}

QXSettingsFileNotice::~QXSettingsFileNotice()
{
    m_defaults.setWriteFailureHandler(nullptr);
}

void QXSettingsFileNotice::start()
{
    const QString copy = m_defaults.setAsideCopy();
    if (!copy.isEmpty()) {
        QXToolManager::writeLog(QStringLiteral("Settings file %1 is not valid JSON: kept as %2; started on defaults")
                                    .arg(m_defaults.filePath(), copy));
        tell(rozAppLocalizedString(QStringLiteral("设置文件无法读取")),
             rozAppLocalizedString(QStringLiteral("已使用默认设置启动。原来的设置文件已保留为：\n%1"))
                 .arg(QDir::toNativeSeparators(copy)));
    }
    // Installed before the probe so that a write failing later in the run is reported too;
    // m_toldNotKept keeps that message to once per run.
    m_defaults.setWriteFailureHandler([this] { tellChangesAreNotKept(); });
    if (!m_defaults.probeWrite())
        tellChangesAreNotKept();
}

void QXSettingsFileNotice::tellChangesAreNotKept()
{
    if (m_toldNotKept)
        return;
    m_toldNotKept = true;
    QXToolManager::writeLog(QStringLiteral("Settings cannot be written to %1: changes are kept until quit only")
                                .arg(m_defaults.filePath()));
    tell(rozAppLocalizedString(QStringLiteral("设置无法保存")),
         rozAppLocalizedString(QStringLiteral("设置无法写入以下文件，退出后所做的更改将不会保留：\n%1"))
             .arg(QDir::toNativeSeparators(m_defaults.filePath())));
}
