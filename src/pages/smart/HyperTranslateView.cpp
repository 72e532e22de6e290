/*
 * Builds the selected-text translation row from SettingRowParts pieces: a title with a switch
 * after it, and below them a source and a target language pop-up with an arrow between. Pop-up
 * choices and the switch write straight to QXLanguageManager and QXUserInfoData, and the pop-ups
 * are filled from those same stores. A translation-list notification refills the title and both
 * pop-ups, while a target-index notification refills the target pop-up only. Each layout pass ends
 * by mirroring the children for the reading direction.
 */
#include "pages/smart/HyperTranslateView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesNotifications.h"
#include "pages/smart/SettingRowParts.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"
#include "voice/QXTranslateNotifications.h"

using namespace SettingRowParts;

HyperTranslateView::HyperTranslateView(QWidget *parent) : QXBaseView(parent)
{
    // Its callback calls layoutParts, which uses the parts configUI creates.
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    configUI();
    configTitle();
    configData();
}

HyperTranslateView::~HyperTranslateView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void HyperTranslateView::configUI()
{
    m_titleLabel = makeTitle(this);
    m_fromLanguageBtn = makePopUp(this);
    m_toLanguageBtn = makePopUp(this);
    m_arrowBtn = makeArrow(this);
    m_switchBtn = makeSwitch(this, QXUserInfoData::sharedInstance().wordInputSwitch(),
                             [this](QXButton *sender) { switchBtnClicked(sender); });
    m_fromLanguageBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setFromWordInputTag(quint64(index)); });
    m_toLanguageBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setWordInputTag(quint64(index)); });
    // A fixed height that viewHeight reports; nothing here resizes the view to it.
    m_viewHeight = 99;
}

void HyperTranslateView::configTitle()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("划词翻译")));
    // fill takes the name list and the selected index from the manager, so each pop-up shows the
    // stored choice.
    fill(m_fromLanguageBtn, languages.readFromWordInputNameList(), languages.fromWordInputTag());
    fill(m_toLanguageBtn, languages.readWordInputNameList(), languages.wordInputTag());
    layoutParts();
}

void HyperTranslateView::configData()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, kUpdateHyperTranslateIndexNotification,
                       [this](const Notification &) { updateHyperTranslateIndexNotification(); });
    center.addObserver(this, kUpdateTranslateListNotification, [this](const Notification &) { configTitle(); });
}

void HyperTranslateView::switchBtnClicked(QXButton *sender)
{
    // The value settle returns for the switch is what gets stored.
    QXUserInfoData::sharedInstance().setWordInputSwitch(settle(sender));
}

void HyperTranslateView::updateHyperTranslateIndexNotification()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    fill(m_toLanguageBtn, languages.readWordInputNameList(), languages.wordInputTag());
}

void HyperTranslateView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

// Places the parts in left-to-right coordinates, with the pop-up pair 30 below the title's height,
// then mirrors all children last. It runs on each resize, each direction change and each
// configTitle.
void HyperTranslateView::layoutParts()
{
    fitTitle(m_titleLabel);
    placeSwitch(m_titleLabel, m_switchBtn);
    placePair(m_fromLanguageBtn, m_toLanguageBtn, m_arrowBtn, kTitleHeight + 30);
    QXReadingDirection::mirrorChildren(this);
}
