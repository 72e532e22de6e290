/*
 * Builds the input settings block: a title, four captioned rows (three switches and a
 * speech-language pop-up) and, for some receivers, a block of three shortcut recorders, each tied
 * to its own stored key. configData subscribes first, configUI then makes the parts and decides
 * whether the shortcut block shows, and configTitle sets the texts and lays everything out. USB
 * insert and remove notifications check the receiver again and switch the view height between
 * kPlainHeight and kShortcutsHeight, telling the owner through m_refreshUIBlock.
 */
#include "pages/smart/InputSettingView.h"

#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/QXPagesNotifications.h"
#include "pages/shortcut/MASShortcutView.h"
#include "pages/smart/SettingRowParts.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"

#include <algorithm>

using namespace SettingRowParts;

namespace {

QXUserInfoData &settings()
{
    return QXUserInfoData::sharedInstance();
}

// Keys and captions share an index: slot i of each array belongs to the same recorder.
const char *const kShortcutKeys[3] = {"WordShortcutKey", "TranslateShortcutKey", "SearchShortcutKey"};
// configTitle translates these through rozAppLocalizedString each time it runs, so a language
// change picks up the new wording.
const char *const kShortcutTitles[3] = {ROZ_NOOP("语音打字快捷键"), ROZ_NOOP("语音翻译快捷键"),
                                        ROZ_NOOP("语音搜索快捷键")};

} // namespace

// configUI must run before configTitle, which writes to the labels configUI makes; configUI
// already calls showShortcutsView, which builds the recorders whose captions configTitle fills.
InputSettingView::InputSettingView(ReceiverIds receiverIds, ShortcutBinder *binder, QWidget *parent)
    : QXBaseView(parent), m_receiverIds(std::move(receiverIds)), m_binder(binder)
{
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    configData();
    configUI();
    configTitle();
}

InputSettingView::~InputSettingView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void InputSettingView::configData()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Changes to the audio list and to the chosen audio language both refill the language pop-up.
    for (const QString &name : {kUpdateInputAudioListNotification, kUpdateInputAudioNotification})
        center.addObserver(this, name, [this](const Notification &) { updateInputAudioNotification(); });
    // Inserting or removing a USB device checks again whether the shortcut block shows.
    for (const QString &name :
         {QXDeviceNotifications::kUSBInsertNotification, QXDeviceNotifications::kUSBRemoveNotification})
        center.addObserver(this, name, [this](const Notification &) { showShortcutsView(); });
}

void InputSettingView::configUI()
{
    m_titleLabel = makeTitle(this);
    // The four rows, top to bottom: punctuation, typing-compatible mode,
    // long voice, speech language.
    m_functionLabel1 = makeCaption(this);
    m_functionLabel6 = makeCaption(this);
    m_functionLabel7 = makeCaption(this);
    m_functionLabel2 = makeCaption(this);

    m_punctuationBtn =
        makeSwitch(this, settings().punctuationSwitch(), [this](QXButton *sender) { punctuationBtnClicked(sender); });
    m_compatibleModeBtn = makeSwitch(this, settings().compatibleModeSwitch(),
                                     [this](QXButton *sender) { compatibleModeBtnClicked(sender); });
    m_longVoiceModeBtn = makeSwitch(this, settings().longVoiceModeSwitch(),
                                    [this](QXButton *sender) { longVoiceModeBtnClicked(sender); });

    m_languageBtn = makePopUp(this);
    // A pick stores the index and then posts the audio notification, which this view observes, so
    // the pop-up is refilled from the stored index.
    m_languageBtn->setSelectBlock([](qint64 index) {
        QXLanguageManager::sharedInstance().setAudioLanguageIndex(quint64(index));
        NotificationCenter::defaultCenter().post(kUpdateInputAudioNotification);
    });

    // showShortcutsView below may raise this to kShortcutsHeight.
    m_viewHeight = kPlainHeight;
    showShortcutsView();
}

void InputSettingView::buildShortcutsContentView()
{
    // Built once; later calls from the USB notifications only toggle its visibility.
    if (m_shortcutsContentView)
        return;
    m_shortcutsContentView = new QWidget(this);
    m_shortcutsContentView->setObjectName(QStringLiteral("shortcutsContentView"));
    for (int i = 0; i < 3; ++i) {
        m_shortcutLabels[i] = makeCaption(m_shortcutsContentView);
        m_shortcutBoxes[i] = makeRecorderBox(m_shortcutsContentView);
        // Each recorder sits inside its box and uses this view's binder, or the shared one when
        // m_binder is null.
        auto *recorder = new MASShortcutView(m_shortcutBoxes[i], m_binder);
        recorder->setStyle(MASShortcutView::kFlatStyle);
        recorder->setAssociatedUserDefaultsKey(QLatin1String(kShortcutKeys[i]));
        // Initial size only; layoutParts widens it to fit the prompts.
        recorder->setGeometry(0, 0, kPopUpWidth - 20, kPopUpHeight);
        m_shortcutsViews[i] = recorder;
    }
}

void InputSettingView::configTitle()
{
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("输入设置")));
    m_functionLabel1->setText(rozAppLocalizedString(QStringLiteral("识别带标点")));
    m_functionLabel6->setText(rozAppLocalizedString(QStringLiteral("打字兼容模式")));
    m_functionLabel7->setText(rozAppLocalizedString(QStringLiteral("长语音识别")));
    m_functionLabel2->setText(rozAppLocalizedString(QStringLiteral("输入语种")));
    for (int i = 0; i < 3; ++i)
        m_shortcutLabels[i]->setText(rozAppLocalizedString(QString::fromUtf8(kShortcutTitles[i])));
    // Refills the language pop-up so its names follow the new language too.
    updateInputAudioNotification();
    layoutParts();
}

void InputSettingView::updateInputAudioNotification()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    fill(m_languageBtn, languages.readAudioLanguageNameList(), languages.audioLanguageIndex());
}

bool InputSettingView::wantsShortcuts(qint64 vid, qint64 pid, quint64 deviceType)
{
    // True for either of two fixed vendor and product id pairs, or for device type 3 from the
    // stored mouse info, whatever the ids.
    return (vid == 0x13BA && pid == 0x12AB) || (vid == 0x13CA && pid == 0x12AC) || deviceType == 3;
}

void InputSettingView::showShortcutsView()
{
    buildShortcutsContentView();
    // The ids stay 0, 0 when neither the injected callback nor a device link supplies any; then
    // only the device type can show the block. An injected m_receiverIds takes the place of the
    // live link.
    std::pair<qint64, qint64> ids{0, 0};
    if (m_receiverIds)
        ids = m_receiverIds();
    else if (QXDeviceLink *link = QXDeviceLink::existing()) // no link yet: no receiver either
        ids = {link->hidDevice().currentVid(), link->hidDevice().currentPid()};
    const bool shows = wantsShortcuts(ids.first, ids.second, settings().mouseInfoItem().deviceType());
    m_shortcutsContentView->setVisible(shows);
    m_viewHeight = shows ? kShortcutsHeight : kPlainHeight;
    // The owner learns of the height change here; with no block set, nothing is told.
    if (m_refreshUIBlock)
        m_refreshUIBlock();
}

void InputSettingView::punctuationBtnClicked(QXButton *sender)
{
    settings().setPunctuationSwitch(settle(sender));
}

void InputSettingView::compatibleModeBtnClicked(QXButton *sender)
{
    settings().setCompatibleModeSwitch(settle(sender));
}

void InputSettingView::longVoiceModeBtnClicked(QXButton *sender)
{
    settings().setLongVoiceModeSwitch(settle(sender));
}

void InputSettingView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void InputSettingView::layoutParts()
{
    fitTitle(m_titleLabel);
    // The title's right edge, which sets the least x for the switches and the pop-up.
    const int titleRight = m_titleLabel->geometry().right() + 1;
    QXLabel *labels[4] = {m_functionLabel1, m_functionLabel6, m_functionLabel7, m_functionLabel2};
    // Rows are 52 apart: the first sits at kTitleHeight + 30, the fourth at kTitleHeight + 186.
    for (int i = 0; i < 4; ++i)
        placeCaption(labels[i], 8, kTitleHeight + 30 + 52 * i);
    // The switches and the drop-down keep their places after the title,
    // further right where a caption (in a longer language) would run under them.
    int captionsRight = 0;
    for (QXLabel *label : labels)
        captionsRight = std::max(captionsRight, label->geometry().right() + 1 + 12);
    QXButton *switches[3] = {m_punctuationBtn, m_compatibleModeBtn, m_longVoiceModeBtn};
    // Switches go on the first three rows only. The fourth row holds the pop-up, which stays 52
    // after the title rather than kSwitchGap.
    for (int i = 0; i < 3; ++i)
        switches[i]->move(std::max(titleRight + kSwitchGap, captionsRight), centredOn(labels[i], kSwitchHeight));
    m_languageBtn->move(std::max(titleRight + 52, captionsRight), centredOn(m_functionLabel2, kPopUpHeight));

    // The recorder block starts 30 below the pop-up and is 192 high, whether or not it is visible.
    m_shortcutsContentView->setGeometry(0, m_languageBtn->geometry().bottom() + 1 + 30, width(), 192);
    // The recorders stand 180 from the block's edge, further right when a
    // label (in a longer language) would run under them.
    int boxLeft = 180;
    for (int i = 0; i < 3; ++i) {
        // Shortcut rows are 69 apart inside the block, starting at y 10.
        placeCaption(m_shortcutLabels[i], 8, 10 + 69 * i);
        boxLeft = qMax(boxLeft, m_shortcutLabels[i]->geometry().right() + 1 + 12);
    }
    // The recorders show their prompts whole.
    int recorderWidth = kPopUpWidth - 20;
    for (MASShortcutView *recorder : m_shortcutsViews)
        recorderWidth = std::max(recorderWidth, recorder->promptWidth());
    for (int i = 0; i < 3; ++i) {
        // Each box is 20 wider than its recorder, which sits at the box's left edge before
        // mirroring.
        m_shortcutBoxes[i]->setGeometry(boxLeft, centredOn(m_shortcutLabels[i], kPopUpHeight), recorderWidth + 20,
                                        kPopUpHeight);
        m_shortcutsViews[i]->setGeometry(0, 0, recorderWidth, kPopUpHeight);
        // Mirroring goes from the inside out: each box's recorder, then the block's rows, then the
        // view's own children.
        QXReadingDirection::mirrorChildren(m_shortcutBoxes[i]);
    }
    QXReadingDirection::mirrorChildren(m_shortcutsContentView);
    QXReadingDirection::mirrorChildren(this);
}
