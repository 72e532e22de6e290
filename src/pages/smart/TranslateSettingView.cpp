/*
 * Builds the translation settings row: a title, a caption, two language pop-ups and an arrow
 * between them, placed by the SettingRowParts helpers. A pick in the first pop-up stores the
 * spoken-language index in QXLanguageManager and posts kUpdateInputAudioNotification. A pick in
 * the second pop-up stores only the target index. configTitle fills both pop-ups from the
 * manager's lists and current indices, and it runs again whenever one of the three notifications
 * registered in configData arrives. The destructor removes those observers.
 */
#include "pages/smart/TranslateSettingView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesNotifications.h"
#include "pages/smart/SettingRowParts.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"

using namespace SettingRowParts;

TranslateSettingView::TranslateSettingView(QWidget *parent) : QXBaseView(parent)
{
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    // configUI must come first: configTitle and layoutParts use the labels and pop-ups it creates,
    // and the observers added by configData call configTitle.
    configUI();
    configTitle();
    configData();
}

TranslateSettingView::~TranslateSettingView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void TranslateSettingView::configUI()
{
    m_titleLabel = makeTitle(this);
    m_functionLabel2 = makeCaption(this);
    m_fromLanguageBtn = makePopUp(this);
    m_toLanguageBtn = makePopUp(this);
    m_arrowBtn = makeArrow(this);
    // The notification posted here is one of the names this view observes in configData, so each
    // spoken-language pick comes back as a full configTitle refill of both pop-ups.
    m_fromLanguageBtn->setSelectBlock([](qint64 index) {
        QXLanguageManager::sharedInstance().setAudioLanguageIndex(quint64(index));
        NotificationCenter::defaultCenter().post(kUpdateInputAudioNotification);
    });
    // Only the index is stored; no notification is posted, so nothing here refills the pop-ups
    // after a target pick.
    m_toLanguageBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setToLanguageIndex(quint64(index)); });
    // A fixed height that callers read through viewHeight(); it does not follow the laid-out
    // parts.
    m_viewHeight = 152;
}

void TranslateSettingView::configTitle()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("翻译设置")));
    m_functionLabel2->setText(rozAppLocalizedString(QStringLiteral("翻译语种")));
    // Each pop-up gets its name list together with the index to select, so the list and the
    // selection are always set in one step.
    fill(m_fromLanguageBtn, languages.readAudioLanguageNameList(), languages.audioLanguageIndex());
    fill(m_toLanguageBtn, languages.readToLanguageNameList(), languages.toLanguageIndex());
    layoutParts();
}

void TranslateSettingView::configData()
{
    // All three names share one handler: any change to the spoken language or to either list
    // refills both pop-ups and lays the row out again.
    for (const QString &name :
         {kUpdateInputAudioNotification, kUpdateInputAudioListNotification, kUpdateTranslateListNotification})
        NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification &) { configTitle(); });
}

void TranslateSettingView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void TranslateSettingView::layoutParts()
{
    fitTitle(m_titleLabel);
    // The caption sits 30 pixels under the title, and the pop-ups sit 30 pixels under the caption.
    // Each top is computed from the one above it.
    const int captionTop = kTitleHeight + 30;
    placeCaption(m_functionLabel2, 8, captionTop);
    const int popUpTop = captionTop + kCaptionHeight + 30;
    placePair(m_fromLanguageBtn, m_toLanguageBtn, m_arrowBtn, popUpTop);
    // Mirroring runs last, so it works on the final geometry of every part.
    QXReadingDirection::mirrorChildren(this);
}
