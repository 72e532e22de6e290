/*
 * Tracks the device side of the AI window: whether it counts as shown and which helper was last
 * asked for. Both helper requests set the AI-chat key action in the shared user info.
 */
#include "device/QXAIWindowSwitch.h"

#include "device/QXInboundContext.h"
#include "device/QXKeyEventHandler.h"
#include "device/QXPressType.h"
#include "foundation/QXUserInfoData.h"

QXAIWindowSwitch::QXAIWindowSwitch(QXInboundContext &context) : m_ctx(context) {}

void QXAIWindowSwitch::showInWindow()
{
    m_isShowAIWindow = true;
}

void QXAIWindowSwitch::hiddenWindow()
{
    m_isShowAIWindow = false;
}

void QXAIWindowSwitch::requestChatGPTWithHelperID(const QString &helperID, const QString &)
{
    m_helperID = helperID;
    m_ctx.info.setKeyAction(kKeyActionAIChat);
    showInWindow();
}

void QXAIWindowSwitch::requestChatGPTWithHelperID(const QString &helperID, const QString &, bool)
{
    m_helperID = helperID;
    m_ctx.info.setKeyAction(kKeyActionAIChat);
    showInWindow();
    // Uses the same down/up pair as the keyboard receivers' voice keys, so one request acts as one
    // key press.
    QXKeyEventHandler::toggleVoice(m_ctx, QXPressType::VoiceTypingDown, QXPressType::VoiceTypingUp);
}

void QXAIWindowSwitch::initSubViews()
{
    // The page is reloaded and the window ordered out.
    m_isShowAIWindow = false;
}
