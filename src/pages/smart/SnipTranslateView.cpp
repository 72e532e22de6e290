/*
 * Builds the screenshot-translation row and keeps it in step with stored settings. The switch
 * reads and writes the user-info screenshot switch. The two pop-ups read and write the language
 * manager's source and target tags. The recorder stores a chord under kSnipShortcutKey through the
 * binder. The constructor builds the parts, localizes them, then subscribes to three notifications
 * that refill one or both pop-ups; the destructor removes those observers. layoutParts places
 * everything from the title outward, on resize and on reading-direction change.
 */
#include "pages/smart/SnipTranslateView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesNotifications.h"
#include "pages/shortcut/MASShortcutView.h"
#include "pages/smart/SettingRowParts.h"
#include "platform/ShortcutBinder.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"
#include "voice/QXTranslateNotifications.h"

#include <algorithm>

using namespace SettingRowParts;

const QString SnipTranslateView::kSnipShortcutKey = QStringLiteral("SnipShortcutKey");

SnipTranslateView::SnipTranslateView(std::function<void()> snipAction, ShortcutBinder *binder, QWidget *parent)
    : QXBaseView(parent), m_snipAction(std::move(snipAction)), m_binder(binder ? *binder : ShortcutBinder::shared())
{
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    configUI();
    configTitle();
    configData();
}

SnipTranslateView::~SnipTranslateView()
{
    // The observer callbacks capture this, so they are removed before the row goes away.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void SnipTranslateView::configUI()
{
    m_titleLabel = makeTitle(this);
    m_fromLanguageBtn = makePopUp(this);
    m_toLanguageBtn = makePopUp(this);
    m_arrowBtn = makeArrow(this);
    m_functionLabel1 = makeCaption(this);
    // makeSwitch runs switchBtnClicked once at once. m_switchChanged is still empty then, so
    // construction only writes the stored switch back.
    m_switchBtn = makeSwitch(this, QXUserInfoData::sharedInstance().screenshotsTranslateSwitch(),
                             [this](QXButton *sender) { switchBtnClicked(sender); });
    m_fromLanguageBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setScreenshotsFromTag(quint64(index)); });
    m_toLanguageBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setScreenshotsTag(quint64(index)); });

    m_recorderBox = makeRecorderBox(this);
    // The recorder is a child of the bordered box and uses the row's binder.
    m_shortcutsView = new MASShortcutView(m_recorderBox, &m_binder);
    m_shortcutsView->setStyle(MASShortcutView::kFlatStyle);
    m_shortcutsView->setAssociatedUserDefaultsKey(kSnipShortcutKey);
    m_shortcutsView->setGeometry(0, 0, kPopUpWidth - 20, kPopUpHeight);
    // The recorder has stored the new chord already; binding the key again
    // hands the frame's action the chord now stored. A key not bound now
    // (no device, or the switch off) stays free: the frame grabs the stored
    // chord when its action can act.
    m_shortcutsView->setShortcutValueChange([this](MASShortcutView *) {
        // If the key is not bound, only the stored chord changes.
        if (!m_binder.isBound(kSnipShortcutKey))
            return;
        // The binding holds its own copy of the frame's action rather than a pointer to this row.
        // An empty action makes a press do nothing.
        std::function<void()> action = m_snipAction;
        m_binder.bindShortcut(kSnipShortcutKey, [action] {
            if (action)
                action();
        });
    });
    // The parts stack 27 + 30 + 34 + 30 + 34 = 155 high, which fits inside 188.
    m_viewHeight = 188;
}

void SnipTranslateView::configTitle()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("截图翻译")));
    fill(m_fromLanguageBtn, languages.readScreenshotsFromNameList(), languages.screenshotsFromTag());
    fill(m_toLanguageBtn, languages.readScreenshotsNameList(), languages.screenshotsTag());
    m_functionLabel1->setText(rozAppLocalizedString(QStringLiteral("快捷键")));
    layoutParts();
}

void SnipTranslateView::configData()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, kUpdateSnipTranslateIndexNotification,
                       [this](const Notification &) { updateSnipTranslateIndexNotification(); });
    center.addObserver(this, kUpdateOCRListNotification,
                       [this](const Notification &) { updateSnipFromTranslateIndexNotification(); });
    // A new translation list refills both pop-ups and lays the row out again.
    center.addObserver(this, kUpdateTranslateListNotification, [this](const Notification &) { configTitle(); });
}

void SnipTranslateView::switchBtnClicked(QXButton *sender)
{
    // settle returns the clicked state, which is stored before the frame's callback runs.
    QXUserInfoData::sharedInstance().setScreenshotsTranslateSwitch(settle(sender));
    if (m_switchChanged)
        m_switchChanged();
}

void SnipTranslateView::updateSnipTranslateIndexNotification()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    fill(m_toLanguageBtn, languages.readScreenshotsNameList(), languages.screenshotsTag());
}

void SnipTranslateView::updateSnipFromTranslateIndexNotification()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    fill(m_fromLanguageBtn, languages.readScreenshotsFromNameList(), languages.screenshotsFromTag());
}

void SnipTranslateView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void SnipTranslateView::layoutParts()
{
    fitTitle(m_titleLabel);
    placeSwitch(m_titleLabel, m_switchBtn);
    placePair(m_fromLanguageBtn, m_toLanguageBtn, m_arrowBtn, kTitleHeight + 30);
    // The recorder after the title, further right where its caption (in a
    // longer language) would run under it, and wide enough for its prompt.
    const int recorderWidth = std::max(kPopUpWidth - 20, m_shortcutsView->promptWidth());
    m_shortcutsView->setGeometry(0, 0, recorderWidth, kPopUpHeight);
    // Example: with the title's right edge at 99 and a 60-wide caption, x is max(152, 80) = 152.
    // Its top is 30 below the target pop-up, which spans 57 to 90, so the top is 121. The box is
    // 20 wider than the recorder.
    m_recorderBox->setGeometry(std::max(m_titleLabel->geometry().right() + 1 + 52,
                                        8 + m_functionLabel1->sizeHint().width() + 12),
                               m_toLanguageBtn->geometry().bottom() + 1 + 30, recorderWidth + 20, kPopUpHeight);
    // The caption is centred vertically on the recorder box, at the row's left inset.
    placeCaption(m_functionLabel1, 8, centredOn(m_recorderBox, kCaptionHeight));
    // The box's children are mirrored first, so the recorder keeps its place inside the box; then
    // the whole row is mirrored.
    QXReadingDirection::mirrorChildren(m_recorderBox);
    QXReadingDirection::mirrorChildren(this);
}
