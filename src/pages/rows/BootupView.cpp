/*
 * Drives the start-at-login switch row. On build it compares the application's own login entry
 * with the stored choice. A click writes the helper login item through StartAtLoginController. The
 * switch then shows the outcome of that write rather than the click, and a refused change moves
 * the switch back and shows a localized failure message.
 */
#include "pages/rows/BootupView.h"

#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "platform/LoginItems.h"
#include "platform/Service.h"
#include "ui/QXButton.h"

#include <QFileInfo>

// Delegates to the bundle constructor with the running application's bundle.
BootupView::BootupView(QWidget *parent) : BootupView(StartAtLoginController::mainBundle(), parent) {}

BootupView::BootupView(const StartAtLoginController::Bundle &bundle, QWidget *parent)
    : QXSwitchRowView(parent), m_bundle(bundle)
{
    configUI();
    configTitle();
    configData();
}

QString BootupView::helperIdentifier(const StartAtLoginController::Bundle &bundle)
{
    return bundle.identifier + QStringLiteral("-helper");
}

bool BootupView::isStartAtLogin()
{
    StartAtLoginController own;
    own.setBundle(m_bundle);
    return own.startAtLogin();
}

bool BootupView::setAppAutoStart(bool on)
{
    // Only a local file counts: a non-file URL, or a path that is not an existing regular file,
    // returns false before any login item is touched.
    const QString program = m_bundle.url.isLocalFile() ? m_bundle.url.toLocalFile() : QString();
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return false;
    StartAtLoginController helper;
    // The helper entry keeps the application's URL but takes the identifier with "-helper"
    // appended.
    helper.setBundle({helperIdentifier(m_bundle), m_bundle.url});
    helper.setStartAtLogin(on);
    return helper.enabled();
}

bool BootupView::setStartAtLogin(bool on)
{
    return setAppAutoStart(on);
}

void BootupView::configUI()
{
    switchBtn();
    setViewHeight(35);
}

void BootupView::configTitle()
{
    setTitleText(rozAppLocalizedString(QStringLiteral("开机自启动")));
}

void BootupView::configData()
{
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    // The own entry is read under the application's identifier, not the helper's. The key merely
    // existing counts as a stored choice, whatever its value.
    const bool ownEntry = isStartAtLogin();
    const bool chosen = UserDefaults::standard().contains(QStringLiteral("bootUpSwitchKey"));
    if (!ownEntry && !chosen) {
        // Never chosen: switch on by ourselves, silently when refused.
        if (setStartAtLogin(true)) {
            showState(true);
            settings.setBootUpSwitch(true);
        } else {
            showState(false);
        }
        return;
    }
    // Otherwise the stored choice is shown as it is, without reading the helper entry.
    showState(settings.bootUpSwitch());
}

void BootupView::switchBtnClicked()
{
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    if (switchBtn()->isChecked()) {
        if (setStartAtLogin(true)) {
            showState(true);
            settings.setBootUpSwitch(true);
        } else {
            showState(false);
            showRefusal();
        }
        return;
    }
    showState(false);
    if (setStartAtLogin(false)) {
        showState(false);
        settings.setBootUpSwitch(false);
    } else {
        showState(true);
        showRefusal();
    }
}

void BootupView::showState(bool on)
{
    setSwitchOn(switchBtn(), on);
}

void BootupView::showRefusal()
{
    QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("请求失败")), QString());
}
