/*
 * Turns the command bytes and key codes of the receiver's chip plans into press types, and hands
 * each one to the voice session controller through hand(). It also drives the laser pen, AI helper
 * and screenshot-translation services. Each plan has its own entry point: plan2Command,
 * plan3KeyCode, plan4KeyCode, plan6Command and plan7Command. Plans 6 and 7 end in commonCommand,
 * which owns the range 0x80 to 0xC3. The tables in the anonymous namespace map codes to press
 * types or helper IDs. All services are reached through the shared QXInboundContext. Two kinds of
 * timer state must be cancelled before destruction: the plan-3 pause and the pending plan-4
 * hand-ons.
 */
#include "device/QXKeyEventHandler.h"

#include "device/QXAIWindowService.h"
#include "device/QXHidCommandManager.h"
#include "device/QXInboundContext.h"
#include "device/QXKeyPressService.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXPressType.h"
#include "device/QXTipService.h"
#include "device/QXTranslateService.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace QXPressType;

// The key action that sends the recognized text to the AI chat.
constexpr quint64 kKeyActionAIChat = 18;

enum class AIForm { Plain, SpokenYes, SpokenNo };

struct AIHelperKey {
    quint8 code;
    const char *helperID;
    AIForm form;
};

// AI helper keys of chip plans 6 and 7 (Plain: the helper alone; SpokenYes
// and SpokenNo: the helper with a spoken question, flag YES or NO).
constexpr std::array<AIHelperKey, 33> kAIKeys{{
    {0x86, "aiImg", AIForm::SpokenYes},
    {0x87, "aiImg", AIForm::SpokenNo},
    {0x88, "fileChange", AIForm::Plain},
    {0x8B, "fileChange", AIForm::Plain},
    {0x8C, "xml", AIForm::Plain},
    {0x8E, "xml", AIForm::SpokenYes},
    {0x8F, "xml", AIForm::SpokenNo},
    {0x90, "og8n92sxc6jd_v1", AIForm::Plain},
    {0x92, "og8n92sxc6jd_v1", AIForm::SpokenYes},
    {0x93, "og8n92sxc6jd_v1", AIForm::SpokenNo},
    {0x94, "template", AIForm::Plain},
    {0x97, "template", AIForm::Plain},
    {0x98, "aiReading", AIForm::Plain},
    {0x9A, "aiReading", AIForm::SpokenYes},
    {0x9B, "aiReading", AIForm::SpokenNo},
    {0x9C, "table", AIForm::Plain},
    {0x9E, "table", AIForm::SpokenYes},
    {0x9F, "table", AIForm::SpokenNo},
    {0xA0, "g5wrtd2jx1s1_v1", AIForm::Plain},
    {0xA2, "g5wrtd2jx1s1_v1", AIForm::SpokenYes},
    {0xA3, "g5wrtd2jx1s1_v1", AIForm::SpokenNo},
    {0xA4, "1ajruc2aglo3_v1", AIForm::Plain},
    {0xA6, "1ajruc2aglo3_v1", AIForm::SpokenYes},
    {0xA7, "1ajruc2aglo3_v1", AIForm::SpokenNo},
    {0xA8, "writingAssistant", AIForm::Plain},
    {0xAA, "writingAssistant", AIForm::SpokenYes},
    {0xAB, "writingAssistant", AIForm::SpokenNo},
    {0xAC, "ppt", AIForm::Plain},
    {0xAE, "ppt", AIForm::SpokenYes},
    {0xAF, "ppt", AIForm::SpokenNo},
    {0xC0, "lohuy8eicunq_v1", AIForm::Plain},
    {0xC2, "lohuy8eicunq_v1", AIForm::SpokenYes},
    {0xC3, "lohuy8eicunq_v1", AIForm::SpokenNo},
}};

struct CodeMap {
    quint8 code;
    qint64 pressType;
};

// Extra keys of chip-plan-6 receivers that are not keyboards (keys 8 to 10;
// the code is the press type).
constexpr std::array<CodeMap, 6> kPlan6MouseExtra{
    {{0xB0, 176}, {0xB2, 178}, {0xB3, 179}, {0xB4, 180}, {0xB6, 182}, {0xB7, 183}}};

// Extra keys of keyboard receivers, chip plans 6 and 7.
constexpr std::array<CodeMap, 9> kKeyboardExtra{
    {{0xB0, 51}, {0xB2, 53}, {0xB3, 54}, {0xB4, 59}, {0xB6, 61}, {0xB7, 62}, {0xB8, 55}, {0xBA, 57}, {0xBB, 58}}};

// Chip plan 6 keyboards only.
constexpr std::array<CodeMap, 3> kPlan6KeyboardM{{{0xF0, 63}, {0xF2, 65}, {0xF3, 66}}};

// Linear search of a code table that yields None when the code is absent. For example,
// lookup(kKeyboardExtra, 0xB4) gives 59, while 0xB5 gives None.
template <size_t N> qint64 lookup(const std::array<CodeMap, N> &map, quint8 code)
{
    const auto it = std::find_if(map.begin(), map.end(), [code](const CodeMap &m) { return m.code == code; });
    return it == map.end() ? qint64(None) : it->pressType;
}

// A code counts as a key of the shared QXPressType table exactly when the table maps it to
// something other than None.
bool isTableKeyCode(quint8 code)
{
    return pressTypeForKeyCode(code) != None;
}

} // namespace

QXKeyEventHandler::QXKeyEventHandler(QXInboundContext &context) : m_ctx(context) {}

// Both timer callbacks capture this, so every timer still pending must be cancelled before the
// handler is gone.
QXKeyEventHandler::~QXKeyEventHandler()
{
    m_ctx.scheduler.cancel(m_pauseTimer);
    for (Scheduler::TimerId id : m_delayed)
        m_ctx.scheduler.cancel(id);
}

// Every press type of this file leaves through here to the voice session controller.
void QXKeyEventHandler::hand(qint64 pressType)
{
    m_ctx.voice->hidCallbackType(pressType);
}

// The link stores the press type first, and the value handed on is the one read back from the
// link.
void QXKeyEventHandler::storeAndHand(qint64 pressType)
{
    m_ctx.commands.setPressType(pressType);
    hand(m_ctx.commands.pressType());
}

void QXKeyEventHandler::handOnStoredPressType()
{
    hand(m_ctx.commands.pressType());
}

// The key-action runner's last press type marks which voice action owns the key. It is set to
// start on entry and cleared when the action stops, which frees the key for any action. Example:
// if VoiceTypingDown is held and start is VoiceSearchDown, the call returns false and sends
// nothing.
bool QXKeyEventHandler::toggleVoice(QXInboundContext &ctx, qint64 start, qint64 stop)
{
    const qint64 held = ctx.keyPress->lastPressType();
    if (held != None && held != start)
        return false;
    ctx.keyPress->setLastPressType(start);
    if (ctx.voice->hadStart()) {
        ctx.keyPress->setLastPressType(None);
        ctx.facade.sendCloseMicData();
        ctx.voice->hidCallbackType(stop);
    } else {
        ctx.facade.sendOpenMicData();
        ctx.voice->hidCallbackType(start);
    }
    return true;
}

void QXKeyEventHandler::showModeTip(qint64 mode)
{
    // Mode 1 shows the typing-mode tip and mode 2 the translation-mode tip. Any other value,
    // including 3 from the plan-2 mode cycle, shows the third tip.
    switch (mode) {
    case 1:
        m_ctx.tips->showTipMessage(rozAppLocalizedString(QStringLiteral("切换到打字模式")),
                                   QStringLiteral("laserPen_icon-6"));
        break;
    case 2:
        m_ctx.tips->showTipMessage(rozAppLocalizedString(QStringLiteral("切换到翻译模式")),
                                   QStringLiteral("laserPen_icon-7"));
        break;
    default:
        m_ctx.tips->showTipMessage(rozAppLocalizedString(QStringLiteral("切换到投屏模式")),
                                   QStringLiteral("laserPen_icon-2"));
        break;
    }
}

// Laser pen and voice commands are matched first. After that, only 0x31 to 0x53 count as keys;
// anything else is NotAKey, so the caller can try other readers.
QXKeyEventHandler::Outcome QXKeyEventHandler::plan2Command(quint8 command)
{
    QXLaserPenService &pen = *m_ctx.laserPen;
    switch (command) {
    case 0x90:
        pen.changeLaserPenStatus(false);
        return Outcome::Handled;
    case 0x92:
        // Command 0x92 toggles the pen effect, while 0x93 only dismisses it.
        if (pen.hasShowEffecf())
            pen.dismissEffect();
        else
            pen.showLaserPenEffect();
        return Outcome::Handled;
    case 0x93:
        if (pen.hasShowEffecf())
            pen.dismissEffect();
        return Outcome::Handled;
    // The press type depends on the pen's voice mode and on whether a session is running. The
    // microphone command follows the same running flag, so a running session is closed and an idle
    // one is opened.
    case 0x9A: {
        const bool running = m_ctx.voice->hadStart();
        const qint64 type = pointerVoicePressType(pen.vioceMode(), running);
        if (running)
            m_ctx.commands.sendCloseMicData();
        else
            m_ctx.commands.sendOpenMicData();
        storeAndHand(type);
        return Outcome::Handled;
    }
    case 0x9B: {
        m_ctx.voice->cancelAsr();
        // The voice mode cycles from 1 to 2 to 3 and back to 1. A stored value outside 1 to 3,
        // such as 0, also restarts the cycle at 1.
        qint64 mode = pen.vioceMode() + 1;
        if (mode >= 4 || mode <= 0)
            mode = 1;
        pen.setVioceMode(mode);
        showModeTip(mode);
        return Outcome::Handled;
    }
    case 0x9C:
        // The link holds the search start while the voice key's long-press
        // start goes to the consumer (as the pointer receivers send it).
        m_ctx.commands.sendOpenMicData();
        m_ctx.commands.setPressType(VoiceSearchDown);
        hand(53);
        return Outcome::Handled;
    case 0x9D:
        m_ctx.commands.sendCloseMicData();
        storeAndHand(VoiceSearchUp);
        return Outcome::Handled;
    default:
        break;
    }
    if (command < 0x31 || command > 0x53)
        return Outcome::NotAKey;
    // Keys 3 to 6; the AI key's codes and the gaps do nothing here.
    const qint64 type = command < 0x50 ? pressTypeForKeyCode(command) : qint64(None);
    if (type != None) {
        if (command == 0x33)
            m_ctx.commands.setPressType(51);
        hand(type);
    }
    return Outcome::Handled;
}

bool QXKeyEventHandler::plan3KeyCode(quint8 code)
{
    // Code 0 and every code that arrives during the pause are dropped, but they still return true,
    // so the caller goes on reading the report.
    if (m_isPauseHandle || code == 0)
        return true;
    m_isPauseHandle = true;
    m_ctx.scheduler.cancel(m_pauseTimer);
    // The pause starts before the code is acted on. A refused mode key (0x51) therefore still
    // blocks the next kPlan3PauseMs.
    m_pauseTimer = m_ctx.scheduler.after(kPlan3PauseMs, [this] {
        m_pauseTimer = 0;
        m_isPauseHandle = false;
    });

    QXVoiceSessionControl &voice = *m_ctx.voice;
    // On mouse type 55 the translation flag is ignored, and the mode and Enter keys do nothing.
    const bool model55 = m_ctx.info.mouseInfoItem().mouseType() == 55;
    const bool translate = voice.isTranslate() && !model55;
    switch (code) {
    case 0x50: {
        const bool running = voice.hadStart();
        const qint64 type = translate ? (running ? VoiceTranslationUp : VoiceTranslationDown)
                                      : (running ? VoiceTypingUp : VoiceTypingDown);
        if (running)
            m_ctx.commands.sendCloseMicData();
        else
            m_ctx.commands.sendOpenMicData();
        storeAndHand(type);
        break;
    }
    case 0x51: {
        if (model55)
            break;
        const qint64 held = voice.pressType();
        // While a typing or translation start is held, the mode key is refused and returns false,
        // so the voice action's mode cannot change under it.
        if (held == VoiceTypingDown || held == VoiceTranslationDown)
            return false;
        const bool on = !voice.isTranslate();
        voice.setIsTranslate(on);
        showModeTip(on ? 2 : 1);
        break;
    }
    case 0x52:
        m_ctx.commands.sendOpenMicData();
        storeAndHand(translate ? VoiceTranslationDown : VoiceTypingDown);
        break;
    case 0x53:
        m_ctx.commands.sendCloseMicData();
        storeAndHand(translate ? VoiceTranslationUp : VoiceTypingUp);
        break;
    case 0x58:
        if (!model55)
            hand(Enter);
        break;
    case 0x5A:
        m_ctx.commands.sendOpenMicData();
        storeAndHand(VoiceSearchDown);
        break;
    case 0x5B:
        m_ctx.commands.sendCloseMicData();
        storeAndHand(VoiceSearchUp);
        break;
    default:
        break;
    }
    return true;
}

void QXKeyEventHandler::plan4KeyCode(quint8 code)
{
    const qint64 type = pressTypeForKeyCode(code);
    // The acknowledgement goes out for every code, including codes with no press type.
    m_ctx.commands.sendGetReceiveData();
    if (type == None)
        return;
    // The timer ID is only known once after() returns, so the callback reads it through a shared
    // cell that is filled in right after scheduling.
    auto id = std::make_shared<Scheduler::TimerId>(0);
    *id = m_ctx.scheduler.after(kPlan4DelayMs, [this, type, id] {
        // A fired hand-on removes its own ID, so the destructor cancels only timers that are still
        // pending.
        m_delayed.erase(std::remove(m_delayed.begin(), m_delayed.end(), *id), m_delayed.end());
        hand(type);
    });
    m_delayed.push_back(*id);
}

QXKeyEventHandler::Outcome QXKeyEventHandler::commonCommand(quint8 command, bool keyboard)
{
    // Codes 0x80 to 0xC3 are all Handled here, even those with no action below. Anything outside
    // that range is NotAKey.
    if (command < 0x80 || command > 0xC3)
        return Outcome::NotAKey;
    const bool connected = m_ctx.info.isConnect();
    switch (command) {
    case 0x80:
        if (connected)
            m_ctx.translate->snipTranslate();
        return Outcome::Handled;
    case 0x83:
        if (keyboard && connected)
            m_ctx.translate->snipTranslate();
        return Outcome::Handled;
    case 0x84:
        if (keyboard && connected)
            m_ctx.aiWindow->requestChatGPTWithHelperID(QStringLiteral("aiImg"), QString());
        return Outcome::Handled;
    case 0xBC:
        m_ctx.tips->showTipMessage(rozAppLocalizedString(QStringLiteral("AI模式")), QStringLiteral("aimode"));
        return Outcome::Handled;
    case 0xBE:
        m_ctx.tips->showTipMessage(rozAppLocalizedString(QStringLiteral("普通键盘模式")), QStringLiteral("kbmode"));
        return Outcome::Handled;
    default:
        break;
    }
    // SpokenYes and SpokenNo pass a third argument of true or false. Plain calls leave it out. A
    // code in range but absent from the table does nothing.
    for (const AIHelperKey &key : kAIKeys) {
        if (key.code != command)
            continue;
        const QString helper = QString::fromLatin1(key.helperID);
        if (key.form == AIForm::Plain)
            m_ctx.aiWindow->requestChatGPTWithHelperID(helper, QString());
        else
            m_ctx.aiWindow->requestChatGPTWithHelperID(helper, QString(), key.form == AIForm::SpokenYes);
        break;
    }
    return Outcome::Handled;
}

QXKeyEventHandler::Outcome QXKeyEventHandler::plan6KeyboardCommand(quint8 command)
{
    QXUserInfoData &info = m_ctx.info;
    // Each voice release on a keyboard clears the runner's held press type, closes the microphone
    // and hands on the stop type, whatever was held.
    auto closeAndHand = [this](qint64 type) {
        m_ctx.keyPress->setLastPressType(None);
        m_ctx.facade.sendCloseMicData();
        hand(type);
    };
    switch (command) {
    case 0x31:
        info.setKeyAction(0);
        // Each voice key first records key action 0. A refused toggle reports Refused to the
        // dispatcher.
        return toggleVoice(m_ctx, VoiceSearchDown, VoiceSearchUp) ? Outcome::Handled : Outcome::Refused;
    case 0x32:
        info.setKeyAction(0);
        closeAndHand(VoiceSearchUp);
        return Outcome::Handled;
    case 0x33:
    case 0x37:
        info.setKeyAction(0);
        return toggleVoice(m_ctx, VoiceTypingDown, VoiceTypingUp) ? Outcome::Handled : Outcome::Refused;
    case 0x35:
        info.setKeyAction(0);
        return Outcome::Handled;
    case 0x38:
        info.setKeyAction(0);
        closeAndHand(VoiceTypingUp);
        return Outcome::Handled;
    case 0x42:
    case 0x44:
        info.setKeyAction(0);
        return toggleVoice(m_ctx, VoiceTranslationDown, VoiceTranslationUp) ? Outcome::Handled : Outcome::Refused;
    case 0x45:
        info.setKeyAction(0);
        closeAndHand(VoiceTranslationUp);
        return Outcome::Handled;
    case 0x50:
        // These codes record the AI-chat key action before showing the AI window. Codes 0x52 and
        // 0x53 also toggle voice typing for it.
        info.setKeyAction(kKeyActionAIChat);
        m_ctx.aiWindow->showInWindow();
        return Outcome::Handled;
    case 0x52:
    case 0x53:
        info.setKeyAction(kKeyActionAIChat);
        m_ctx.aiWindow->showInWindow();
        return toggleVoice(m_ctx, VoiceTypingDown, VoiceTypingUp) ? Outcome::Handled : Outcome::Refused;
    default:
        break;
    }
    // Unlisted codes in 0x31 to 0x53 are swallowed here, so they never reach the table lookups
    // below.
    if (command >= 0x31 && command <= 0x53)
        return Outcome::Handled; // the other key codes do nothing on a keyboard
    // The extra tables must come before commonCommand. Otherwise codes such as 0xB0, which fall in
    // its range, would be Handled there with no action. Codes 0xF0 to 0xF3 lie outside that range
    // and would be NotAKey.
    qint64 type = lookup(kKeyboardExtra, command);
    if (type == None)
        type = lookup(kPlan6KeyboardM, command);
    if (type != None) {
        hand(type);
        return Outcome::Handled;
    }
    return commonCommand(command, true);
}

QXKeyEventHandler::Outcome QXKeyEventHandler::plan6Command(quint8 command)
{
    // Keyboards have their own voice and AI key codes. Other receivers use the shared table for
    // 0x31 to 0x53.
    if (m_ctx.info.isKeyboard())
        return plan6KeyboardCommand(command);
    if (command >= 0x31 && command <= 0x53) {
        if (isTableKeyCode(command))
            hand(pressTypeForKeyCode(command));
        return Outcome::Handled;
    }
    const qint64 type = lookup(kPlan6MouseExtra, command);
    if (type != None) {
        hand(type);
        return Outcome::Handled;
    }
    // These codes are keyboard keys and are consumed on a mouse. Without this check, 0xF0 to 0xF3
    // would fall through as NotAKey.
    if (command == 0xB8 || command == 0xBA || command == 0xBB || (command >= 0xF0 && command <= 0xF3))
        return Outcome::Handled; // keyboard keys: nothing on a mouse
    return commonCommand(command, false);
}

QXKeyEventHandler::Outcome QXKeyEventHandler::plan7Command(quint8 command)
{
    const bool keyboard = m_ctx.info.isKeyboard();
    if (command >= 0x31 && command <= 0x53) {
        if (isTableKeyCode(command))
            hand(pressTypeForKeyCode(command));
        return Outcome::Handled;
    }
    // Plan 7 shares the keyboard extras between receiver types, but only keyboards hand them on.
    // Mice consume them silently.
    const qint64 type = lookup(kKeyboardExtra, command);
    if (type != None) {
        if (keyboard)
            hand(type);
        return Outcome::Handled;
    }
    return commonCommand(command, keyboard);
}
