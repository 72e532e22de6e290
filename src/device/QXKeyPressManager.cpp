/*
 * Turns middle-button presses into single, double and long presses. For each press it finds the
 * operation chosen in the stored key layout and runs it: voice toggles, key chords, opening files
 * or pages, repeated delete, showing the desktop and translating the selection. The monitors feed
 * centerMouseDown and invalidateTimer, which classify each press by counting ticks and presses.
 * The result goes to handlePressKeyEvent, which picks the operation, and then to runOperation,
 * which carries it out. Shared state holds the press count, the tick count, the repeating timers
 * and the voice start code that owns the keys. Deferred callbacks check a weak reference to
 * m_alive before touching the manager. Neighbours that are not set fall back to quiet null
 * objects.
 */
#include "device/QXKeyPressManager.h"

#include "cloud/KeySettingModel.h"
#include "cloud/MouseSettingModel.h"
#include "device/QXBLEManager.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXKeyPressNeighbours.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXQuietNeighbour.h"
#include "device/QXTipService.h"
#include "device/QXVoiceSessionService.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Pasteboard.h"
#include "platform/Service.h"
#include "platform/ShowDesktop.h"
#include "platform/SystemSleep.h"

namespace {

// Operation codes of the key layout's options.
enum Operation : quint64 {
    OpDefault = 0,
    OpDpiOption = 1,
    OpVoiceTyping = 2,
    OpVoiceSearch = 3,
    OpVoiceTranslation = 4,
    OpShortcut = 5,
    OpOpenWeb = 6,
    OpOpenFile = 7,
    OpOpenFolder = 8,
    OpScreenshotTranslate = 9,
    OpFixedText = 10,
    OpShowDesktop = 11,
    OpDelete = 12,
    OpEnter = 13,
    OpVoiceByMode = 14,
    OpSwitchMode = 15,
    OpSwitchWindow = 16,
    OpNextDpi = 17,
    OpAIVoice = 18,
    OpCopy = 19,
    OpPaste = 20,
    OpForward = 21,
    OpBack = 22,
    OpSleep = 23,
    OpTranslateSelection = 24,
    OpReportRateOption = 25,
    OpOpenAI = 26,
    OpOpenOfficialWeb = 27,
    OpLast = OpOpenOfficialWeb,
};

// Press types handed to the voice session controller.
constexpr qint64 kVoiceTypingStart = 33;
constexpr qint64 kVoiceSearchStart = 35;
constexpr qint64 kVoiceTranslationStart = 37;
constexpr qint64 kEnterKey = 50;

// HID modifier bits and keyboard usages for the chords the device types.
constexpr int kHidNoModifier = 0x00;
constexpr int kHidLeftControl = 0x01;
constexpr int kHidLeftAlt = 0x04;
constexpr int kHidUsageC = 0x06;
constexpr int kHidUsageV = 0x19;
constexpr int kHidUsageBackspace = 0x2A;
constexpr int kHidUsageTab = 0x2B;
constexpr int kHidUsageRightArrow = 0x4F;
constexpr int kHidUsageLeftArrow = 0x50;

// The chords of the key operations. Copy and paste use the platform's
// shortcut modifier (Control; the keystroke service turns the Command flag
// into it, and into Control+Shift in terminals). Switching windows and
// stepping back and forward in a browser are Alt chords on Linux desktops.
struct Chord {
    int deviceModifier;
    int deviceUsage;
    quint16 keyCode;
    quint64 flags;
};
constexpr Chord kCopy{kHidLeftControl, kHidUsageC, QXKeyCodeC, QXEventFlagCommand};
constexpr Chord kPaste{kHidLeftControl, kHidUsageV, QXKeyCodeV, QXEventFlagCommand};
constexpr Chord kSwitchWindow{kHidLeftAlt, kHidUsageTab, QXKeyCodeTab, QXEventFlagOption};
constexpr Chord kForward{kHidLeftAlt, kHidUsageRightArrow, QXKeyCodeRightArrow, QXEventFlagOption};
constexpr Chord kBack{kHidLeftAlt, kHidUsageLeftArrow, QXKeyCodeLeftArrow, QXEventFlagOption};
constexpr Chord kDelete{kHidNoModifier, kHidUsageBackspace, QXKeyCodeDelete, QXEventFlagNonCoalesced};

// Names the pending single-press check given to MKRDebounceInvoke.
const QString kSinglePressCheckKey = QStringLiteral("QXKeyPressManager.singlePressCheck");

// A monitor of events of this application and of others that acts on
// buttons other than the left (0) and right (1) one; the wheel never
// arrives as a button. Events always go on to their target.
std::shared_ptr<MMEventMonitor> centerButtonMonitor(int type, std::function<void()> action)
{
    return MMEventMonitor::bothMonitorWithEvent(MMEventMaskForType(type), [action](const MMEvent &event) {
        if (event.buttonNumber >= 2)
            action();
    });
}

} // namespace

// The info, scheduler and facade pointers are dereferenced at once, so they must not be null.
// Notifications may be null, in which case no observers are added.
QXKeyPressManager::QXKeyPressManager(const Collaborators &c)
    : m_info(*c.info),
      m_scheduler(*c.scheduler),
      m_facade(*c.facade),
      m_notifications(c.notifications),
      m_voice(c.voice ? c.voice : &quietNeighbour<QXNullVoiceSessionService>()),
      m_aiWindow(c.aiWindow ? c.aiWindow : &quietNeighbour<QXNullKeyPressAIWindow>()),
      m_translator(c.translator ? c.translator : &quietNeighbour<QXNullKeyPressTranslator>()),
      m_tips(c.tips ? c.tips : &quietNeighbour<QXNullTipService>())
{
    // The manager's existence marks key settings as supported in the shared user info.
    m_info.setIsSupportKeySetting(true);
    if (m_notifications) {
        // A held device key whose device went away never reports its release.
        for (const QString &name :
             {QXDeviceNotifications::kUSBRemoveNotification, QXBLEManager::kBleDisConnectNotification})
            m_notifications->addObserver(this, name, [this](const Notification &) { invalidateDelTimer(); });
    }
}

// The monitors, the timers and the notification observers all capture this, so each is stopped or
// removed before the manager goes.
QXKeyPressManager::~QXKeyPressManager()
{
    if (m_notifications)
        m_notifications->removeObserver(this);
    if (m_centerMouseDownMonitor)
        m_centerMouseDownMonitor->stop();
    if (m_centerMouseUpMonitor)
        m_centerMouseUpMonitor->stop();
    m_scheduler.cancel(m_timer);
    m_scheduler.cancel(m_delTimer);
}

QXKeyPressManager &QXKeyPressManager::sharedInstance()
{
    // The shared instance starts with quiet voice, AI window, translator and tip neighbours until
    // the features register theirs.
    static QXKeyPressManager manager([] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.scheduler = &Scheduler::main();
        c.facade = &QXMouseCommandManager::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        return c;
    }());
    return manager;
}

// Passing null restores the null object, so m_voice and the other neighbours are never null.
void QXKeyPressManager::setVoiceSessionService(QXVoiceSessionService *voice)
{
    m_voice = voice ? voice : &quietNeighbour<QXNullVoiceSessionService>();
}

void QXKeyPressManager::setAIWindow(QXKeyPressAIWindow *window)
{
    m_aiWindow = window ? window : &quietNeighbour<QXNullKeyPressAIWindow>();
}

void QXKeyPressManager::setTranslator(QXKeyPressTranslator *translator)
{
    m_translator = translator ? translator : &quietNeighbour<QXNullKeyPressTranslator>();
}

void QXKeyPressManager::setTipService(QXTipService *tips)
{
    m_tips = tips ? tips : &quietNeighbour<QXNullTipService>();
}

// ---- Middle-button gestures ----

std::shared_ptr<MMEventMonitor> QXKeyPressManager::centerMouseDownMonitor()
{
    // The monitor is created lazily and kept, so that the destructor can stop it.
    if (!m_centerMouseDownMonitor)
        m_centerMouseDownMonitor = centerButtonMonitor(MMEventTypeOtherMouseDown, [this] { centerMouseDown(); });
    return m_centerMouseDownMonitor;
}

std::shared_ptr<MMEventMonitor> QXKeyPressManager::centerMouseUpMonitor()
{
    if (!m_centerMouseUpMonitor)
        m_centerMouseUpMonitor = centerButtonMonitor(MMEventTypeOtherMouseUp, [this] { invalidateTimer(); });
    return m_centerMouseUpMonitor;
}

void QXKeyPressManager::startCenterMouseMonitor()
{
    centerMouseDownMonitor()->start();
    centerMouseUpMonitor()->start();
}

void QXKeyPressManager::centerMouseDown()
{
    // A third press counts as a first one again: the count goes 2, then 3, then 1.
    m_pressCount += 1;
    if (m_pressCount == 3)
        m_pressCount = 1;
    startTimer();
}

void QXKeyPressManager::startTimer()
{
    m_timeCount = 0;
    // A press still being timed (a second button went down first) ends as
    // a release with no ticks counted.
    invalidateTimer();
    // Each tick calls timeCountAdd, which turns the press into a long press once kLongPressTicks
    // ticks have passed.
    m_timer = m_scheduler.every(kTickMs, [this] { timeCountAdd(); });
}

void QXKeyPressManager::timeCountAdd()
{
    m_timeCount += 1;
    // The m_lastKeyPressType guard makes LongPressStart fire once per hold, even though ticks keep
    // coming.
    if (m_timeCount >= kLongPressTicks && m_lastKeyPressType != LongPressStart) {
        m_pressCount = 0;
        m_lastKeyPressType = LongPressStart;
        handlePressKeyEvent(LongPressStart, kCenterKey);
    }
}

void QXKeyPressManager::invalidateTimer()
{
    // With no press being timed, a release does nothing.
    if (m_timer == 0)
        return;
    m_scheduler.cancel(m_timer);
    m_timer = 0;
    m_lastKeyPressType = 0;
    // Checks run from longest to shortest. A hold of kLongPressTicks or more ends a long press. A
    // hold longer than kSinglePressTicks is a single press. A quick second release is a double
    // press. A quick first release waits for a possible second press.
    if (m_timeCount >= kLongPressTicks) {
        m_pressCount = 0;
        handlePressKeyEvent(LongPressEnd, kCenterKey);
    } else if (m_timeCount > kSinglePressTicks) {
        m_pressCount = 0;
        handlePressKeyEvent(SinglePress, kCenterKey);
    } else if (m_pressCount == 2) {
        m_pressCount = 0;
        handlePressKeyEvent(DoublePress, kCenterKey);
    } else {
        // The check fires a single press only if no second press arrived. A second press would
        // have raised the count to 2, and its release resets the count to 0.
        MKRDebounceInvoke(
            kSinglePressCheckKey,
            [this, alive = std::weak_ptr<bool>(m_alive)] {
                if (!alive.expired() && m_pressCount == 1) {
                    m_pressCount = 0;
                    handlePressKeyEvent(SinglePress, kCenterKey);
                }
            },
            nullptr, kSecondPressWindowSeconds);
    }
}

// ---- Delete repeat ----

void QXKeyPressManager::startDelTimer()
{
    // At most one delete repeat runs at a time.
    invalidateDelTimer();
    m_delTimer = m_scheduler.every(kDeleteRepeatMs, [this] { sendDelOperation(); });
}

void QXKeyPressManager::invalidateDelTimer()
{
    m_scheduler.cancel(m_delTimer);
    m_delTimer = 0;
}

void QXKeyPressManager::sendDelOperation()
{
    typeChord(kDelete.deviceModifier, kDelete.deviceUsage, kDelete.keyCode, kDelete.flags);
}

// ---- Operations ----

void QXKeyPressManager::handlePressKeyEvent(qint64 press, qint64 keyType)
{
    // Product code 260 acts on key events only while its function switch is on.
    if (m_info.productCode().toInt() == 260 && !m_info.funcSwitch())
        return;
    // A long press's release looks up the same layout group as its start, so one option serves
    // both ends.
    const quint64 kind = quint64(press == LongPressEnd ? LongPressStart : press);

    // Every qualifying option is visited; the last one wins.
    quint64 code = OpDefault;
    KeySettingSubModelPtr chosen;
    // Only options whose first field is "1" count. Each match overwrites code and chosen, so the
    // last match in layout order wins. With no match, code stays OpDefault and chosen stays null.
    for (const MouseSettingModelPtr &key : MouseSettingModel::fromVariantList(m_info.mouseSettingArr())) {
        if (qint64(key->keyType()) != keyType)
            continue;
        for (const KeySettingModelPtr &group : key->childs()) {
            if (!group || group->keyPressType() != kind)
                continue;
            for (const KeySettingSubModelPtr &option : group->childs()) {
                if (option && option->first() == QLatin1String("1")) {
                    code = option->operationType();
                    chosen = option;
                }
            }
        }
    }
    // The key action is recorded even when the code is unknown. Codes above OpLast then run
    // nothing.
    m_info.setKeyAction(code);
    if (code > OpLast)
        return;
    runOperation(code, press, keyType, chosen.get());
}

void QXKeyPressManager::runOperation(quint64 code, qint64 press, qint64 keyType, const KeySettingSubModel *option)
{
    // A null option, as with OpDefault, gives an empty attribute.
    const QString attr0 = option ? option->attr0() : QString();
    const bool onRelease = press == LongPressEnd;
    // Operations in this first switch run on every press kind, including a long press's release.
    // The voice toggles use that release to stop.
    switch (code) {
    case OpDefault:
        defaultCenterAction(press, keyType);
        return;
    // The DPI and report-rate options do nothing here.
    case OpDpiOption:
    case OpReportRateOption:
        return;
    case OpVoiceTyping:
        voiceToggle(kVoiceTypingStart, press);
        return;
    case OpVoiceSearch:
        voiceToggle(kVoiceSearchStart, press);
        return;
    case OpVoiceTranslation:
        voiceToggle(kVoiceTranslationStart, press);
        return;
    case OpVoiceByMode:
        voiceToggle(m_voice->isTranslate() ? kVoiceTranslationStart : kVoiceTypingStart, press);
        return;
    case OpAIVoice:
        m_aiWindow->showInWindow();
        voiceToggle(kVoiceTypingStart, press);
        return;
    case OpSwitchMode: {
        // Switching mode frees the keys from any held voice action.
        m_lastPressType = 0;
        const bool translate = !m_voice->isTranslate();
        m_voice->setIsTranslate(translate);
        showModeTip(translate);
        return;
    }
    case OpCopy:
        typeChord(kCopy.deviceModifier, kCopy.deviceUsage, kCopy.keyCode, kCopy.flags);
        return;
    case OpPaste:
        typeChord(kPaste.deviceModifier, kPaste.deviceUsage, kPaste.keyCode, kPaste.flags);
        return;
    case OpForward:
        typeChord(kForward.deviceModifier, kForward.deviceUsage, kForward.keyCode, kForward.flags);
        return;
    case OpBack:
        typeChord(kBack.deviceModifier, kBack.deviceUsage, kBack.keyCode, kBack.flags);
        return;
    case OpSleep:
        // A failed sleep request is only logged.
        if (!Service<SystemSleep>::get().sleepSystem())
            QXToolManager::writeLog(QStringLiteral("Sleep could not be requested"));
        return;
    case OpTranslateSelection:
        translateSelection();
        return;
    case OpOpenAI:
        m_aiWindow->showInWindow();
        return;
    case OpDelete:
        // A long press starts repeated deletes every kDeleteRepeatMs, and its release stops them.
        // Any other press deletes once.
        if (press == LongPressStart)
            startDelTimer();
        else if (press == LongPressEnd)
            invalidateDelTimer();
        else
            sendDelOperation();
        return;
    default:
        break;
    }

    // The rest run once per long press, at its start.
    if (onRelease)
        return;
    // Everything below runs at most once per press, and never on a long press's release.
    switch (code) {
    case OpShortcut:
        QXToolManager::sharedInstance().handleShortcut(attr0);
        break;
    case OpOpenWeb:
    case OpOpenOfficialWeb:
        QXToolManager::sharedInstance().openBrowserWithCmdString(attr0);
        break;
    case OpOpenFile:
    case OpOpenFolder:
        QXToolManager::sharedInstance().openFileWithPath(attr0);
        break;
    case OpScreenshotTranslate:
        if (m_info.isConnect())
            m_translator->snipTranslate();
        break;
    case OpFixedText:
        // In compatible mode the text goes to the pasteboard and the device types the paste chord.
        // Otherwise the tool manager copies and pastes it.
        if (m_info.compatibleModeSwitch()) {
            Pasteboard &pasteboard = Service<Pasteboard>::get();
            pasteboard.clearContents();
            pasteboard.setString(attr0);
            m_facade.sendKeyCommandDataKeyCode1(kPaste.deviceModifier, kPaste.deviceUsage);
        } else {
            QXToolManager::sharedInstance().copyAndPaste(attr0);
        }
        break;
    case OpShowDesktop:
        showDesktop();
        break;
    case OpEnter:
        m_voice->hidCallbackType(kEnterKey);
        break;
    case OpSwitchWindow:
        typeChord(kSwitchWindow.deviceModifier, kSwitchWindow.deviceUsage, kSwitchWindow.keyCode,
                  kSwitchWindow.flags);
        break;
    case OpNextDpi: {
        // Steps to the next DPI entry and wraps at the end. Example: with four entries and current
        // index 3, next is 4, which is greater than 3, so 0 is sent.
        qint64 next = m_info.mouseInfoItem().dpi() + 1;
        if (next > qint64(m_info.getMouseDpiArray().size()) - 1)
            next = 0;
        m_facade.sendSetDpiData(next);
        break;
    }
    default:
        break;
    }
}

void QXKeyPressManager::defaultCenterAction(qint64 press, qint64 keyType)
{
    // A keyboard-type receiver on the 0D A5 dialect with a known serial
    // uses a held middle button as its voice key.
    if (!m_info.isConnect() || (press != LongPressStart && press != LongPressEnd) || keyType != kCenterKey ||
        m_info.mouseInfoItem().deviceType() != 3 || m_info.chipPlan() != 2 || m_info.sno().isEmpty())
        return;
    // A long press's release with no session running does nothing, so letting go never opens the
    // microphone.
    if (press == LongPressEnd && !m_voice->hadStart())
        return;
    const bool translate = m_voice->isTranslate();
    if (!m_voice->hadStart()) {
        m_facade.sendOpenMicData();
        m_voice->hidCallbackType(translate ? kVoiceTranslationStart : kVoiceTypingStart);
    } else {
        m_facade.sendCloseMicData();
        // Each stop press type is its start plus one, for example 33 for the typing start and 34
        // for its stop.
        m_voice->hidCallbackType(translate ? kVoiceTranslationStart + 1 : kVoiceTypingStart + 1);
    }
}

// m_lastPressType holds the start code of the voice action that owns the keys. Example: while
// search (35) is held, a typing press (33) is ignored. A long press's release or a running session
// stops the action and frees the keys; otherwise the action starts.
void QXKeyPressManager::voiceToggle(qint64 startCode, qint64 press)
{
    // Another voice action holds the keys.
    if (m_lastPressType != 0 && m_lastPressType != startCode)
        return;
    m_lastPressType = startCode;
    if (press == LongPressEnd || m_voice->hadStart()) {
        m_lastPressType = 0;
        m_facade.sendCloseMicData();
        m_voice->hidCallbackType(startCode + 1);
    } else {
        m_facade.sendOpenMicData();
        m_voice->hidCallbackType(startCode);
    }
}

void QXKeyPressManager::typeChord(int deviceModifier, int deviceUsage, quint16 keyCode, quint64 flags)
{
    // In compatible mode the receiver types the HID chord itself. Otherwise a key event is posted
    // locally with the given flags.
    if (m_info.compatibleModeSwitch())
        m_facade.sendKeyCommandDataKeyCode1(deviceModifier, deviceUsage);
    else
        PostKeyboardEvent(keyCode, true, flags);
}

void QXKeyPressManager::showDesktop()
{
    // The AI window leaves full screen first, and the desktop toggle follows kShowDesktopDelayMs
    // later.
    if (m_aiWindow->isFullScreen())
        m_aiWindow->toggleFullScreen();
    // The window manager hides the windows once the full-screen window has left.
    m_scheduler.after(kShowDesktopDelayMs, [alive = std::weak_ptr<bool>(m_alive)] {
        // The manager may be gone when the delay ends, so the weak reference is checked first.
        if (alive.expired())
            return;
        if (!Service<ShowDesktop>::get().toggleShowDesktop())
            QXToolManager::writeLog(QStringLiteral("Show desktop is not available"));
    });
}

void QXKeyPressManager::translateSelection()
{
    // Clearing the pasteboard first keeps earlier contents from being read as the selection when
    // the copy produces nothing.
    Service<Pasteboard>::get().clearContents();
    typeChord(kCopy.deviceModifier, kCopy.deviceUsage, kCopy.keyCode, kCopy.flags);
    // The copy chord takes effect asynchronously, so the pasteboard is read kPasteboardReadDelayMs
    // later and then passed to hyperTranslate.
    m_scheduler.after(kPasteboardReadDelayMs, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        m_info.setPasteboardContent(Service<Pasteboard>::get().string());
        m_translator->hyperTranslate();
    });
}

// Shows the translation-mode tip when translate is true and the typing-mode tip otherwise, with
// the same icons as the key event handler's mode tips.
void QXKeyPressManager::showModeTip(bool translate)
{
    if (translate)
        m_tips->showTipMessage(rozAppLocalizedString(QStringLiteral("切换到翻译模式")),
                               QStringLiteral("laserPen_icon-7"));
    else
        m_tips->showTipMessage(rozAppLocalizedString(QStringLiteral("切换到打字模式")),
                               QStringLiteral("laserPen_icon-6"));
}
