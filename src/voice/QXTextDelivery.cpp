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
    if (!MainThread::isCurrent()) {
        // Another thread may wait for the hook; the delivery waits for nobody.
        MainThread::post([this, text] { deliver(text); });
        sendLocalhostHttp(text);
        return;
    }
    deliver(text);
    // The hook may take up to 10 s to answer. Meanwhile the window the text
    // was pasted into asks this process for the clipboard's contents, and on
    // X11 that request is answered by the main thread's event loop: the post
    // waits on the hook's worker thread so the paste is not held up.
    m_hook.sendLocalhostHttpInBackground(text, m_info.sno(), {});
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
