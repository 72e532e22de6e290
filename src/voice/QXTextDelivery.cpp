#include "voice/QXTextDelivery.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "platform/Pasteboard.h"
#include "voice/QXAIChatRoute.h"
#include "voice/QXLoopbackHook.h"

namespace {

QXAIChatRoute &noChat()
{
    static QXNullAIChatRoute route;
    return route;
}

} // namespace

QXTextDelivery::QXTextDelivery(const Collaborators &c)
    : m_info(*c.info), m_pasteboard(*c.pasteboard), m_facade(c.facade), m_aiChat(c.aiChat ? c.aiChat : &noChat()),
      m_hook(*c.hook)
{
}

void QXTextDelivery::setAIChatRoute(QXAIChatRoute *route)
{
    m_aiChat = route ? route : &noChat();
}

void QXTextDelivery::copyAndPasteResult(const QString &text)
{
    if (text.isEmpty())
        return;
    if (MainThread::isCurrent())
        deliver(text);
    else
        MainThread::post([this, text] { deliver(text); });
    sendLocalhostHttp(text);
}

void QXTextDelivery::deliver(const QString &text)
{
    m_pasteboard.clearContents();
    if (!m_pasteboard.setString(text))
        return;
    const qint64 product = m_info.productCode().toLongLong();
    if (m_aiChat->isShowAIWindow() && m_info.keyAction() == 18 && product != 209 && product != 285) {
        m_aiChat->requestChatGPT(text);
        return;
    }
    if (!m_info.compatibleModeSwitch())
        PostKeyboardEvent(QXKeyCodeV, true, QXEventFlagCommand);
    else if (m_facade)
        m_facade->sendKeyCommandDataKeyCode1(kDevicePasteModifier, kDevicePasteUsage);
}

void QXTextDelivery::sendLocalhostHttp(const QString &text)
{
    QString serial;
    if (MainThread::isCurrent())
        serial = m_info.sno();
    else
        MainThread::runSync([&] { serial = m_info.sno(); });
    m_hook.sendLocalhostHttp(text, serial);
}
