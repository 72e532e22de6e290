/*
 * Sends a session's final text into the focused application and to the loopback hook.
 * copyAndPasteResult chooses the thread. deliver runs on the main thread, so calls from other
 * threads post it there and then make the blocking hook post themselves. deliver puts the text on
 * the clipboard, then either hands it to the AI chat route or sends the paste chord. The chord is
 * Shift+Insert for xterm and Control+V otherwise; the device types it when deviceTypesKeys allows,
 * and it is synthesized otherwise.
 */
#include "voice/QXTextDelivery.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "platform/KeyboardEvents.h"
#include "platform/Pasteboard.h"
#include "platform/Service.h"
#include "voice/QXAIChatRoute.h"
#include "voice/QXLoopbackHook.h"

#include <algorithm>
#include <atomic>

namespace {

QXAIChatRoute &noChat()
{
    // Shared by every instance whose collaborators give no AI chat route, so m_aiChat is never
    // null.
    static QXNullAIChatRoute route;
    return route;
}

// Process-wide and atomic, so the "cannot type" log appears once across all instances and threads
// until resetForTesting.
std::atomic<bool> g_loggedDeviceCannotType{false};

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
        // This blocks the calling thread until the hook answers or gives up.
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
    // If the clipboard refuses the text, nothing is pasted or sent to the chat; the hook post in
    // copyAndPasteResult still runs.
    if (!m_pasteboard.setString(text))
        return;
    const qint64 product = m_info.productCode().toLongLong();
    // The chat takes the text only while its window shows, the key action is 18, and the product
    // code is neither 209 nor 285; a non-numeric code reads as 0.
    if (m_aiChat->isShowAIWindow() && m_info.keyAction() == 18 && product != 209 && product != 285) {
        m_aiChat->requestChatGPT(text);
        return;
    }
    const bool xterm =
        Service<KeyboardEvents>::isInstalled() && isXtermWindow(Service<KeyboardEvents>::get().focusedWindowClass());
    // If the primary selection fails, the paste still goes ahead; the failure is only logged.
    if (xterm && !m_pasteboard.setPrimaryString(text))
        QXToolManager::writeLog(QStringLiteral("paste into xterm: the primary selection did not take the text"));
    if (deviceTypesKeys(m_info, m_facade)) {
        if (xterm)
            m_facade->sendKeyCommandDataKeyCode1(kDeviceShiftModifier, kDeviceInsertUsage);
        else
            m_facade->sendKeyCommandDataKeyCode1(kDevicePasteModifier, kDevicePasteUsage);
    } else if (xterm) {
        // Synthesized Shift+Insert uses key code 0x72.
        PostKeyboardEvent(kKeyCodeInsert, true, QXEventFlagShift);
    } else {
        PostKeyboardEvent(QXKeyCodeV, true, QXEventFlagCommand);
    }
}

bool QXTextDelivery::deviceTypesKeys(const QXUserInfoData &info, const QXMouseCommandManager *facade)
{
    if (!info.compatibleModeSwitch() || !facade)
        return false;
    if (facade->canTypeKeyCommand())
        return true;
    // exchange returns the previous value, so only the first caller after a reset sees false and
    // writes the log.
    if (!g_loggedDeviceCannotType.exchange(true))
        QXToolManager::writeLog(QStringLiteral("compatible mode: the receiver (chip plan %1) cannot type key "
                                               "commands; paste and Enter are synthesised instead")
                                    .arg(info.chipPlan()));
    return false;
}

void QXTextDelivery::resetForTesting()
{
    g_loggedDeviceCannotType = false;
}

bool QXTextDelivery::isXtermWindow(const QStringList &windowClass)
{
    return std::any_of(windowClass.cbegin(), windowClass.cend(), [](const QString &name) {
        // Whole-name, case-insensitive matches: "XTerm" matches, but "xterm-256color" does not.
        return name.compare(QLatin1String("xterm"), Qt::CaseInsensitive) == 0 ||
               name.compare(QLatin1String("uxterm"), Qt::CaseInsensitive) == 0;
    });
}

void QXTextDelivery::sendLocalhostHttp(const QString &text)
{
    QString serial;
    // m_info is read on the main thread; from another thread, runSync blocks until the main thread
    // has read the serial.
    if (MainThread::isCurrent())
        serial = m_info.sno();
    else
        MainThread::runSync([&] { serial = m_info.sno(); });
    m_hook.sendLocalhostHttp(text, serial);
}
