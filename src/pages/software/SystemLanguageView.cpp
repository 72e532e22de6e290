/*
 * Shows a title and a pop-up of interface languages taken from QXLanguageManager. A pick stores
 * the index, asks the manager to refresh its data and posts kUpdateTitleNotification. When the
 * current product code is "114", it also sets the manual-choice flag in user defaults and writes
 * them out. The constructor observes that same notification to reselect the manager's current
 * index after the names are refilled, and the destructor removes the observer.
 */
#include "pages/software/SystemLanguageView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXUiNotifications.h"

namespace {

const QColor kTitleColor(38, 12, 12);

} // namespace

SystemLanguageView::SystemLanguageView(QWidget *parent)
    : QXBaseView(parent), m_titleLabel(new QXLabel(this)), m_languageSettingBtn(new QXPopUpButton(this))
{
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    m_titleLabel->setObjectName(QStringLiteral("languageTitleLabel"));
    m_titleLabel->setFont(QXFont::systemFontOfSize(20));
    m_titleLabel->setTextColor(kTitleColor);
    m_languageSettingBtn->setObjectName(QStringLiteral("languageSettingBtn"));
    // Geometry does not depend on the view's size, so it can be set before the pop-up is filled.
    layoutParts();
    configUI();
    configTitle();
    // The device page may switch the language on its own (product "114"):
    // the drop-down then shows what the interface really uses. Registered
    // after the base's re-titling, so it runs once the names are refilled.
    NotificationCenter::defaultCenter().addObserver(this, kUpdateTitleNotification, [this](const Notification &) {
        m_languageSettingBtn->setSelectIndex(qint64(QXLanguageManager::sharedInstance().uiLanguageIndex()));
    });
}

SystemLanguageView::~SystemLanguageView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void SystemLanguageView::configUI()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    // Sets the list, then the selection, then the handler, so filling and selecting do not go
    // through uiLanguageSelected.
    m_languageSettingBtn->setItemsArr(languages.readUiLanguageNameList());
    m_languageSettingBtn->setSelectIndex(qint64(languages.uiLanguageIndex()));
    m_languageSettingBtn->setSelectBlock([this](qint64 index) { uiLanguageSelected(index); });
    // A fixed height. The pop-up's bottom at 89 lies within it.
    m_viewHeight = 99;
}

void SystemLanguageView::configTitle()
{
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("系统语言设置")));
    // Only the names are refilled here. The selection is set in configUI and again by the
    // kUpdateTitleNotification observer.
    m_languageSettingBtn->setItemsArr(QXLanguageManager::sharedInstance().readUiLanguageNameList());
}

void SystemLanguageView::layoutParts()
{
    // The title is 400 by 27 and the pop-up is 240 by 32, 57 pixels down. Neither follows the
    // view's width.
    m_titleLabel->setGeometry(0, 0, 400, 27);
    m_languageSettingBtn->setGeometry(0, 57, 240, 32);
    QXReadingDirection::mirrorChildren(this);
}

void SystemLanguageView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void SystemLanguageView::uiLanguageSelected(qint64 index)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    languages.setUiLanguageIndex(quint64(index));
    // The manager refreshes before the notification is posted, so observers see the new language's
    // data. This view's own observer then reselects the stored index.
    languages.shouldRefreshData();
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    // The flag is set only for product code "114". Every other product writes nothing to user
    // defaults.
    if (QXUserInfoData::sharedInstance().productCode() == QLatin1String("114")) {
        UserDefaults::standard().setValue(QLatin1String(kManualSelect114), true);
        UserDefaults::standard().synchronize();
    }
}
