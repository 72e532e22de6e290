/*
 * Runs voice sessions from device key events. hidCallbackType maps press types onto beginSession
 * on a voice key press and endSession or cancelAsr on its release. Recognizer results arrive
 * through onResult and finalDispatch, and translation updates through the status listener and
 * requestTranslation. The scheduler drives three timers: the no-speech tip, the end time-out that
 * can wait for the offline engine before manualEndAsr gives up, and the failure tip. Every
 * deferred callback holds a weak copy of m_self, so callbacks that fire after destruction do
 * nothing. The flags m_hadStart, m_sessionOver and m_isManualEnd decide which later results still
 * count.
 */
#include "voice/QXAudioMonitorService.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/QXKeyPressService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXPressType.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"
#include "voice/QXAsrRecognizer.h"
#include "voice/QXAudioCapture.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXTextDeliveryService.h"
#include "voice/QXTextCuts.h"
#include "voice/QXVoiceNotifications.h"
#include "voice/QXVoicePopup.h"
#include "voice/QXVoiceServices.h"

#include <QDateTime>
#include <QJsonObject>

namespace {

// Shared do-nothing service, so m_keyPress is never null, here or after
// setKeyPressService(nullptr).
QXKeyPressService &noKeyActions()
{
    static QXNullKeyPressService service;
    return service;
}

// Default translate requester: builds a translate scene and passes the callback through to the
// request manager.
void cloudTranslate(const QString &from, const QString &to, const QString &text, QXNetCallback callback)
{
    auto scene = std::make_shared<QXTranslateScene>();
    scene->setFromLanguage(from);
    scene->setToLanguage(to);
    scene->setText(text);
    QXHttpRequestManager::sharedInstance().httpRequestWithScene(scene, std::move(callback));
}

// The reply data as a dictionary, when it is one.
std::optional<QVariantMap> dictionary(const QVariant &data)
{
    // Only map and JSON-object replies count; anything else gives nothing, which callers treat as
    // a reply that does not match.
    if (data.typeId() == QMetaType::QVariantMap)
        return data.toMap();
    if (data.typeId() == QMetaType::QJsonObject)
        return data.toJsonObject().toVariantMap();
    return std::nullopt;
}

// Shared throttle identifier, so resetKey calls that come close together collapse into one.
const QString kKeyResetThrottleKey = QStringLiteral("QXAudioMonitorService.keyReset");

// The popup's message for a session that failed: what failed, the
// microphone, or else the recognizer, as it says when it cannot reach its
// service.
QString failureMessage(bool microphoneFailed)
{
    return microphoneFailed ? rozAppLocalizedString("麦克风不可用,请检查音频输入设备")
                            : rozAppLocalizedString("连接服务器失败,请检查网络");
}

} // namespace

// The collaborators are dereferenced except facade, keyPress, capture, translate, clock and
// textArea, which may be absent. m_self holds this so that callbacks can keep a weak copy.
QXAudioMonitorService::QXAudioMonitorService(const Collaborators &c)
    : m_info(*c.info), m_languages(*c.languages), m_scheduler(*c.scheduler), m_notifications(*c.notifications),
      m_popup(*c.popup), m_recognizer(*c.recognizer), m_facade(c.facade), m_delivery(*c.delivery),
      m_keyPress(c.keyPress ? c.keyPress : &noKeyActions()), m_translate(c.translate ? c.translate : cloudTranslate),
      m_clock(c.clock), m_textArea(c.textArea), m_capture(c.capture), m_self(std::make_shared<QXAudioMonitorService *>(this))
{
    // The failure handler goes through the weak pointer, so a capture failure after destruction
    // reaches nothing.
    if (m_capture) {
        std::weak_ptr<QXAudioMonitorService *> weak = m_self;
        m_capture->setFailureHandler([weak](const QString &reason) {
            if (auto self = weak.lock())
                (*self)->captureFailed(reason);
        });
    }
}

QXAudioMonitorService::~QXAudioMonitorService()
{
    // m_self is reset first, so any callback already queued finds an expired pointer. The timers,
    // the capture hook and the listener are then removed.
    m_self.reset();
    m_scheduler.cancel(m_timer);
    m_scheduler.cancel(m_timeOutTimer);
    m_scheduler.cancel(m_failureTipTimer);
    if (m_capture)
        m_capture->setFailureHandler(nullptr);
    m_recognizer.removeStatusListener(this);
}

QXAudioMonitorService &QXAudioMonitorService::sharedInstance()
{
    return QXVoiceServices::shared().controller();
}

double QXAudioMonitorService::now() const
{
    // Seconds, either from the injected clock or from system milliseconds; for example 1500 ms
    // gives 1.5.
    return m_clock ? m_clock() : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void QXAudioMonitorService::setKeyPressService(QXKeyPressService *service)
{
    m_keyPress = service ? service : &noKeyActions();
}

void QXAudioMonitorService::setLastPressType(qint64 type)
{
    m_keyPress->setLastPressType(type);
}

void QXAudioMonitorService::copyAndPasteResult(const QString &text)
{
    m_delivery.copyAndPasteResult(text);
}

void QXAudioMonitorService::endIMouseMonitor()
{
    if (m_receiverCloser)
        m_receiverCloser();
}

bool QXAudioMonitorService::isNoSpeechTimerActive() const
{
    // A zero id means no timer; the timer callbacks zero their ids when they fire.
    return m_timer != 0 && m_scheduler.isActive(m_timer);
}

bool QXAudioMonitorService::isEndTimeOutActive() const
{
    return m_timeOutTimer != 0 && m_scheduler.isActive(m_timeOutTimer);
}

bool QXAudioMonitorService::isFailureTipShown() const
{
    return m_failureShown;
}

// ---- Event intake ----

void QXAudioMonitorService::hidCallbackType(qint64 type)
{
    // With product code 260 and funcSwitch off, every key event is ignored.
    if (m_info.productCode().toLongLong() == 260 && !m_info.funcSwitch())
        return;
    switch (type) {
    // The mode keys only change the press type and show a tip; no session begins.
    case QXPressType::TypingModeChosen:
        m_pressType = QXPressType::VoiceTypingDown;
        m_popup.showTipMessage(rozAppLocalizedString("切换到打字模式"), QStringLiteral("laserPen_icon-6"));
        return;
    case QXPressType::TranslationModeChosen:
        m_pressType = QXPressType::VoiceTranslationDown;
        m_popup.showTipMessage(rozAppLocalizedString("切换到翻译模式"), QStringLiteral("laserPen_icon-7"));
        return;
    case QXPressType::VoiceTypingDown:
    case QXPressType::VoiceSearchDown:
    case QXPressType::VoiceTranslationDown:
        // A new press while the end time-out still waits for the offline engine is logged here.
        // stopEndTimeOut below cancels that wait, so the earlier session's text never arrives.
        if (m_waitedForEngine && isEndTimeOutActive())
            QXToolManager::writeLog(QStringLiteral("voice session: a new press %1 ms after the release ends the wait "
                                                   "for the offline engine; the last session's text is dropped")
                                        .arg(m_scheduler.nowMs() - m_releaseMs));
        // The press type is set before beginSession, which shows the popup with it. stopEndTimeOut
        // also clears m_isManualEnd, so the new session's results are not swallowed.
        m_pressType = type;
        m_searchString.clear();
        m_popup.setIsLast(false);
        stopEndTimeOut();
        beginSession();
        if (type == QXPressType::VoiceSearchDown)
            m_longPressTime = now();
        return;
    case QXPressType::VoiceTypingUp:
    case QXPressType::VoiceSearchUp:
    case QXPressType::VoiceTranslationUp:
        // A release that follows another release, with no press in between, only closes the popup.
        if (QXPressType::isVoiceUp(m_pressType)) {
            m_popup.dismissSpeechView();
            return;
        }
        m_pressType = type;
        // Releasing the search key too soon cancels instead of ending. For example, down at 10.0
        // and up at 11.2 gives 1.2 < 1.5, so cancelAsr runs.
        if (type == QXPressType::VoiceSearchUp && now() - m_longPressTime < kShortSearchSeconds)
            cancelAsr();
        else
            endSession();
        return;
    case QXPressType::Enter:
        // Enter goes to the device as a key command when deviceTypesKeys allows it, otherwise as a
        // posted keypad Enter.
        if (QXTextDelivery::deviceTypesKeys(m_info, m_facade))
            m_facade->sendKeyCommandDataKeyCode1(0, 0x28);
        else
            PostKeyboardEvent(QXKeyCodeKeypadEnter, true, QXEventFlagNonCoalesced);
        return;
    default:
        break;
    }
    // Any other type runs its assigned key action, if assignableKey maps it to one; all other
    // types are ignored.
    if (const auto key = QXPressType::assignableKey(type))
        m_keyPress->handlePressKeyEvent(key->pressKind, key->keyNumber);
}

// ---- Sessions ----

void QXAudioMonitorService::beginSession()
{
    // A second press during a running session is ignored.
    if (m_hadStart)
        return;
    // A failure message still up gives way to the new press.
    stopFailureTip();
    const double t = now();
    // Repeat guard. A start at 100.0 and a press at 101.0 gives 1.0 < 1.5, so the press is refused
    // and the window moves to 101.0. A press at 102.2 is then refused too, and one at 102.6 is
    // accepted. The very first press is never refused.
    if (m_hasStartAttempt && t - m_startTime < kRepeatGuardSeconds) {
        m_startTime = t; // a refused press restarts the window too
        m_popup.showSpeechView(rozAppLocalizedString("点击太快了"), m_pressType);
        m_popup.dismissSpeechView(kTooFastDismissSeconds);
        // The flag lets the throttled reset send; a later accepted start clears it, and the
        // throttled closure then sends nothing.
        m_isResetKey = true;
        resetKey();
        if (m_facade && m_facade->isStartVoice())
            m_facade->sendCloseMicData();
        return;
    }
    // Per-session state is cleared here; m_sessionOver and m_microphoneFailed in particular must
    // not carry over from the last session.
    m_hasStartAttempt = true;
    m_startTime = t;
    m_hadStart = true;
    m_sessionOver = false;
    m_microphoneFailed = false;
    m_isResetKey = false;
    m_yiResultText.clear();
    m_currentTranslateIndex = 0;
    m_phraseArray.clear();

    m_recognizer.addStatusListener(this);
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    // Results come back through the weak pointer into onResult.
    m_recognizer.beginAsrIsTransferAudio(false, [weak](bool ok, const QString &text, bool isLast) {
        if (auto self = weak.lock())
            (*self)->onResult(ok, text, isLast);
    });
    m_popup.showSpeechView(rozAppLocalizedString("请说话..."), m_pressType);
    startNoSpeechTimer();
    m_notifications.post(QXVoiceNotifications::ASRStartNotification);
}

bool QXAudioMonitorService::popupHiddenForAIChat() const
{
    const QString code = m_info.productCode();
    const qint64 number = code.toLongLong();
    // Under this product and key-action combination, onResult processes results even when the
    // popup is not showing.
    return (code == QLatin1String("41") || number == 209 || number == 285) && m_info.keyAction() == 18;
}

void QXAudioMonitorService::onResult(bool ok, const QString &text, bool isLast)
{
    // m_isManualEnd is set when the end time-out gave up. It swallows exactly one later result and
    // then clears itself.
    if (m_isManualEnd) {
        if (isLast && !text.isEmpty())
            QXToolManager::writeLog(QStringLiteral("voice session: a final result came %1 ms after the release, "
                                                   "after the end time-out; its text is dropped")
                                        .arg(m_scheduler.nowMs() - m_releaseMs));
        // The failure message stays up for its time.
        if (!isFailureTipShown())
            m_popup.dismissSpeechView();
        m_isManualEnd = false;
        return;
    }
    // After the microphone failed or the time-out passed, everything the recognizer still sends is
    // dropped until the next press.
    if (m_sessionOver) {
        // The session has ended without its text; whatever the recognizer
        // still sends for it leaves the popup as it is and goes nowhere.
        if (isLast && !text.isEmpty())
            QXToolManager::writeLog(
                QStringLiteral("voice session: a final result came after the session had ended; its text is dropped"));
        return;
    }
    // isLast is stored before dispatch: finalDispatch reads it for search, and manualEndAsr uses
    // it to know that a final result arrived.
    m_popup.setIsLast(isLast);
    if (!ok) {
        m_popup.dismissSpeechView();
        return;
    }
    // A popup that is no longer showing discards the result, except in the AI-chat case.
    if (!m_popup.isShow() && !popupHiddenForAIChat()) {
        m_popup.dismissSpeechView();
        return;
    }
    m_resultText = text;
    // Without the popup's text, the field under the pointer shows it live.
    if (!m_isShowTextPopWindow && m_textArea)
        m_textArea(text);
    // On a final result the failure tip is cleared, the popup closes and the device microphone is
    // closed.
    if (isLast) {
        stopFailureTip();
        m_popup.dismissSpeechView();
        if (m_facade && m_facade->isStartVoice())
            m_facade->sendCloseMicData();
    } else if (m_isShowTextPopWindow) {
        m_popup.showSpeechView(text, m_pressType);
    }
    // keyHeld is read before finalDispatch, because a final result resets the press type there and
    // isVoiceDown would then be false.
    const bool keyHeld = QXPressType::isVoiceDown(m_pressType);
    finalDispatch(text, isLast);
    // A final result while the key is held ends the session, and the release
    // will find none to end: the recognizer's capture stops now, so that it
    // does not run on into the next session.
    if (isLast && keyHeld)
        m_recognizer.endAsr();
}

void QXAudioMonitorService::finalDispatch(const QString &text, bool isLast)
{
    // Empty text is ignored, even when final, and leaves the press type and m_hadStart untouched.
    if (text.isEmpty())
        return;
    // Search text is handled only after release, and sent to matching once final with the
    // full-width period and '!' removed. Typing text is delivered only when final, after release,
    // and with the semantic switch off.
    if (m_pressType == QXPressType::VoiceSearchUp) {
        m_searchString = text;
        if (m_popup.isLast()) {
            m_searchString.remove(QStringLiteral("。"));
            m_searchString.remove(QLatin1Char('!'));
            if (m_commandMatcher)
                m_commandMatcher(m_searchString);
        }
    } else if (m_pressType == QXPressType::VoiceTypingUp && isLast && !m_info.semanticSwitch()) {
        copyAndPasteResult(text);
    }
    // A final result clears the press type and m_hadStart, so the next press can begin a session.
    if (isLast) {
        resetPressType();
        m_hadStart = false;
    }
}

void QXAudioMonitorService::endSession()
{
    // A release with no session running only closes the popup.
    if (!m_hadStart) {
        m_popup.dismissSpeechView();
        return;
    }
    m_resultText.clear();
    stopNoSpeechTimer();
    m_hadStart = false;
    m_isResetKey = false;
    m_recognizer.endAsr();
    m_notifications.post(QXVoiceNotifications::ASRFinishNotification);
    // The release time is recorded before startEndTimeOut, which computes its delay from it.
    m_releaseMs = m_scheduler.nowMs();
    m_waitedForEngine = false;
    startEndTimeOut();
}

// Unlike endSession, this asks the recognizer to cancel, and it starts no end time-out. The popup
// and the press type are reset even when no session runs.
void QXAudioMonitorService::cancelAsr()
{
    stopFailureTip();
    if (m_hadStart) {
        m_resultText.clear();
        stopNoSpeechTimer();
        m_hadStart = false;
        m_isResetKey = false;
        m_recognizer.cancelAsr();
        m_notifications.post(QXVoiceNotifications::ASRFinishNotification);
    }
    m_popup.dismissSpeechView();
    resetPressType();
}

void QXAudioMonitorService::resetPressType()
{
    m_pressType = 0;
    if (m_blePressTypeSink)
        m_blePressTypeSink(0);
}

// ---- Timers ----

void QXAudioMonitorService::startNoSpeechTimer()
{
    // Starting the timer cancels any earlier one. The callback zeroes m_timer first so that
    // isNoSpeechTimerActive turns false. The tip appears only with no text yet, a running session
    // and an open websocket, and never for microphone-only typing.
    stopNoSpeechTimer();
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    m_timer = m_scheduler.after(kNoSpeechTipMs, [weak] {
        auto alive = weak.lock();
        if (!alive)
            return;
        QXAudioMonitorService &self = **alive;
        self.m_timer = 0;
        if (self.isMicrophoneOnly() && self.m_pressType == QXPressType::VoiceTypingDown)
            return;
        if (self.m_resultText.isEmpty() && self.m_hadStart && self.m_recognizer.isWebSocketOpen())
            self.m_popup.showSpeechView(rozAppLocalizedString("没有听到您说话，请按语音键重说"), 0);
    });
}

void QXAudioMonitorService::stopNoSpeechTimer()
{
    m_scheduler.cancel(m_timer);
    m_timer = 0;
}

void QXAudioMonitorService::startEndTimeOut()
{
    m_scheduler.cancel(m_timeOutTimer);
    // Right after a release sinceRelease is about 0, so the delay is 3000. Later calls from
    // onEndTimeOut come at 3000 ms or more and wait min(500, 30000 - sinceRelease). At 29800 that
    // is 200 ms; past 30000 the delay is negative and is clamped to 0 below.
    const qint64 sinceRelease = m_scheduler.nowMs() - m_releaseMs;
    const qint64 delay = sinceRelease < kEndTimeOutMs
                             ? kEndTimeOutMs - sinceRelease
                             : std::min(kEngineFinishStepMs, kEngineFinishBoundMs - sinceRelease);
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    m_timeOutTimer = m_scheduler.after(std::max<qint64>(delay, 0), [weak] {
        if (auto self = weak.lock()) {
            (*self)->m_timeOutTimer = 0;
            (*self)->onEndTimeOut();
        }
    });
}

void QXAudioMonitorService::onEndTimeOut()
{
    // The websocket path ends here, 3 s after the release. The offline
    // engine may still be finishing text for audio it already has: that text
    // is waited for, in steps, up to the bound.
    const qint64 sinceRelease = m_scheduler.nowMs() - m_releaseMs;
    // Waiting continues only while no final result has come, the bound is not reached and the
    // engine is still finishing; otherwise the session is ended.
    if (!m_popup.isLast() && sinceRelease < kEngineFinishBoundMs && m_recognizer.isOfflineEngineFinishing()) {
        if (!m_waitedForEngine)
            QXToolManager::writeLog(
                QStringLiteral("voice session: the offline engine is still finishing %1 ms after the release; "
                               "waiting for its final result (at most %2 ms)")
                    .arg(sinceRelease)
                    .arg(kEngineFinishBoundMs));
        m_waitedForEngine = true;
        startEndTimeOut();
        return;
    }
    manualEndAsr();
}

void QXAudioMonitorService::stopEndTimeOut()
{
    m_isManualEnd = false;
    m_scheduler.cancel(m_timeOutTimer);
    m_timeOutTimer = 0;
}

void QXAudioMonitorService::manualEndAsr()
{
    // The partial text held now is not delivered: a session that got no
    // final result ends without text.
    if (m_popup.isLast())
        return;
    const qint64 sinceRelease = m_scheduler.nowMs() - m_releaseMs;
    if (isMicrophoneOnly() && m_pressType == QXPressType::VoiceTypingUp) {
        // The pointer as a plain microphone has no recognizer and no text.
        m_popup.dismissSpeechView();
    } else {
        QString why;
        if (m_waitedForEngine && m_recognizer.isOfflineEngineFinishing())
            why = QStringLiteral("the offline engine was still finishing");
        else if (m_waitedForEngine)
            why = QStringLiteral("the offline engine stopped without a final result");
        else
            why = QStringLiteral("no final result came from the recognizer");
        QXToolManager::writeLog(
            QStringLiteral("voice session: %1 %2 ms after the release; the session ends without its text")
                .arg(why)
                .arg(sinceRelease));
        // The failure message closes by itself after kFailureTipMs.
        showFailureTip(true);
    }
    // m_isManualEnd swallows the next result, m_sessionOver drops the rest until the next press,
    // and clearing m_hadStart lets that press begin.
    resetPressType();
    m_isManualEnd = true;
    m_sessionOver = true;
    m_hadStart = false;
}

bool QXAudioMonitorService::isMicrophoneOnly() const
{
    return m_info.isLaser() && m_info.isVoice() && m_info.laserPenVoiceFunctionIndex() == 0;
}

void QXAudioMonitorService::showFailureTip(bool dismissLater)
{
    // The message follows m_microphoneFailed. Any earlier dismissal timer is cancelled, so without
    // dismissLater the message stays until something else replaces or closes the popup.
    m_popup.showSpeechView(failureMessage(m_microphoneFailed), 0);
    m_failureShown = true;
    m_scheduler.cancel(m_failureTipTimer);
    m_failureTipTimer = 0;
    if (!dismissLater)
        return;
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    // After kFailureTipMs the flag clears and the popup closes.
    m_failureTipTimer = m_scheduler.after(kFailureTipMs, [weak] {
        auto alive = weak.lock();
        if (!alive)
            return;
        QXAudioMonitorService &self = **alive;
        self.m_failureTipTimer = 0;
        self.m_failureShown = false;
        self.m_popup.dismissSpeechView();
    });
}

void QXAudioMonitorService::stopFailureTip()
{
    // Only the timer and the flag are cleared; the popup itself stays as it is, and callers either
    // show another view or dismiss it.
    m_scheduler.cancel(m_failureTipTimer);
    m_failureTipTimer = 0;
    m_failureShown = false;
}

void QXAudioMonitorService::captureFailed(const QString &reason)
{
    QXToolManager::writeLog(QStringLiteral("voice session: the microphone failed (%1)").arg(reason));
    // Failures outside a session are only logged.
    if (!m_hadStart)
        return;
    // The session goes on until the key is released, without audio: the
    // popup says the microphone failed instead of asking the user to speak,
    // and no text the recognizer still sends can be the user's words.
    m_microphoneFailed = true;
    // m_hadStart stays true, so the release still runs endSession and the end time-out. Unless a
    // final result is marked, manualEndAsr then shows the microphone message again, this time
    // closing after 2 s, because m_microphoneFailed stays set.
    m_sessionOver = true;
    stopNoSpeechTimer();
    showFailureTip(false);
}

void QXAudioMonitorService::resetKey()
{
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    // The closure reads m_isResetKey when it runs, so a session started in the meantime cancels
    // the reset.
    MKRThrottleInvoke(
        kKeyResetThrottleKey,
        [weak] {
            auto self = weak.lock();
            if (self && (*self)->m_isResetKey && (*self)->m_facade)
                (*self)->m_facade->sendResetKeyStatusData();
        },
        nullptr, kKeyResetIntervalSeconds);
}

// ---- Voice translation ----

QStringList QXAudioMonitorService::clauses(const QString &text)
{
    return partsEndingAtMarks(text, QStringLiteral(".?!。？！"));
}

namespace {

// Scripts written without spaces between words: lines of them join directly.
bool writtenWithoutSpaces(QChar c)
{
    // Han and kana scripts, the CJK symbols and punctuation block, and the halfwidth and fullwidth
    // forms block.
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

} // namespace

QString QXAudioMonitorService::joinLines(const QString &text)
{
    // The lines of a selection are one text to the translator. A line break
    // (or a run of them) becomes one space, so that words of two lines do not
    // run together; between two characters of a script written without
    // spaces (Chinese, Japanese) the lines join directly.
    QString joined;
    joined.reserve(text.size());
    // A run of breaks collapses into one pending break. "hello\r\nworld" gives "hello world",
    // while "你好\n世界" gives "你好世界". Breaks at the start or the end vanish, because there is nothing
    // on one side to join.
    bool pendingBreak = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            pendingBreak = true;
            continue;
        }
        if (pendingBreak && !joined.isEmpty()) {
            const QChar before = joined.back();
            // A space already on either side needs no extra one.
            const bool direct = before.isSpace() || c.isSpace() || (writtenWithoutSpaces(before) && writtenWithoutSpaces(c));
            if (!direct)
                joined.append(QLatin1Char(' '));
        }
        pendingBreak = false;
        joined.append(c);
    }
    return joined;
}

QString QXAudioMonitorService::translationSourceCode(const QString &code)
{
    // For example, "ZH_TW" becomes "ZH_CN" and "EN" stays as it is.
    return code.startsWith(QLatin1String("ZH")) ? QStringLiteral("ZH_CN") : code;
}

void QXAudioMonitorService::speechManagerRecognitionStatusChangeRecognizingAsr(const QString &allText,
                                                                               const QString &newText, qint64 status)
{
    Q_UNUSED(newText)
    if (m_sessionOver)
        return;
    // Only translation sessions take this path, and only until the session is over.
    if (m_pressType != QXPressType::VoiceTranslationDown && m_pressType != QXPressType::VoiceTranslationUp)
        return;
    m_lastResultText = allText;
    // Status 2 goes down the whole-text path; any other status translates clause by clause.
    if (status == 2)
        requestTranslation(allText, true);
    else
        clauseFlow(allText);
}

void QXAudioMonitorService::clauseFlow(const QString &allText)
{
    // The clause list is rebuilt from the whole text on each update, while the index keeps the
    // position of the first clause not yet committed.
    m_phraseArray = clauses(allText);
    if (m_currentTranslateIndex < m_phraseArray.size())
        requestTranslation(m_phraseArray.at(m_currentTranslateIndex), false);
}

void QXAudioMonitorService::requestTranslation(const QString &requested, bool isLast)
{
    if (requested.isEmpty())
        return;
    // The whole-text path runs only for a final text with no session running. It then translates
    // m_lastResultText instead of the requested text and clears the clause state.
    const bool whole = isLast && !m_hadStart;
    QString text = requested;
    if (whole) {
        m_phraseArray.clear();
        m_currentTranslateIndex = 0;
        text = m_lastResultText;
        m_yiResultText.clear();
    }
    const QString from = translationSourceCode(m_languages.readAudioLanguageCode());
    const QString to = m_languages.readToLanguageCode();
    std::weak_ptr<QXAudioMonitorService *> weak = m_self;
    // The request's text is captured so that a reply whose "text" field differs, such as one for
    // an older request, is ignored.
    m_translate(from, to, text, [weak, text, whole](bool ok, const QVariant &result) {
        auto alive = weak.lock();
        if (!alive)
            return;
        QXAudioMonitorService &self = **alive;
        const std::optional<QVariantMap> data = dictionary(result);
        const bool matches = data && data->value(QStringLiteral("text")).toString() == text;
        if (whole) {
            if (ok && matches) {
                const QString translation = data->value(QStringLiteral("transText")).toString();
                self.m_popup.showYiText(translation);
                self.copyAndPasteResult(translation);
            }
            return;
        }
        if (!ok) {
            // Nothing is shown for the clause and the finished part starts over.
            self.m_yiResultText.clear();
            return;
        }
        if (!matches || self.m_phraseArray.isEmpty())
            return;
        const QString translation = data->value(QStringLiteral("transText")).toString();
        // Translations accumulate. For clauses ["A.", "B."], index 0 shows "a", commits it and
        // moves to 1. Index 1 then shows "a"+"b" without committing, so the last, possibly growing
        // clause is translated again on the next update.
        const QString shown = self.m_yiResultText.isEmpty() ? translation : self.m_yiResultText + translation;
        self.m_popup.showYiText(shown);
        if (self.m_currentTranslateIndex != self.m_phraseArray.size() - 1) {
            self.m_yiResultText = shown;
            self.m_currentTranslateIndex += 1;
            if (self.m_currentTranslateIndex < self.m_phraseArray.size())
                self.requestTranslation(self.m_phraseArray.at(self.m_currentTranslateIndex), false);
        }
    });
}

void QXAudioMonitorService::requestTranslateText(const QString &text, const QString &from, const QString &to,
                                                 std::function<void(bool ok, const QString &translation)> callback)
{
    // Empty text answers (false, "") at once, without a request.
    if (text.isEmpty()) {
        if (callback)
            callback(false, QString());
        return;
    }
    // The lines are joined and the source code is mapped; the target code is passed through
    // unchanged.
    const QString cleaned = joinLines(text);
    m_translate(translationSourceCode(from), to, cleaned, [callback](bool ok, const QVariant &result) {
        if (!callback)
            return;
        if (!ok) {
            callback(false, QString());
            return;
        }
        const std::optional<QVariantMap> data = dictionary(result);
        // A successful reply that is not a dictionary gives (true, "").
        callback(true, data ? data->value(QStringLiteral("transText")).toString() : QString());
    });
}
