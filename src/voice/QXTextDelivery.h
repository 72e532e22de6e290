#pragma once

#include "voice/QXTextDeliveryService.h"

#include <QString>

class Pasteboard;
class QXAIChatRoute;
class QXLoopbackHook;
class QXMouseCommandManager;
class QXUserInfoData;

// Delivers a session's final text: onto the clipboard and into the focused
// application with the paste chord (synthesised, or typed by the device in
// compatible mode), or into the AI chat while its window is up for the AI
// key action; then to the loopback hook.
class QXTextDelivery : public QXTextDeliveryService {
  public:
    // HID chord the device types in compatible mode: left Control + "v".
    static constexpr qint64 kDevicePasteModifier = 0x01;
    static constexpr qint64 kDevicePasteUsage = 0x19;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        Pasteboard *pasteboard = nullptr;
        QXMouseCommandManager *facade = nullptr;
        QXAIChatRoute *aiChat = nullptr;
        QXLoopbackHook *hook = nullptr;
    };

    explicit QXTextDelivery(const Collaborators &collaborators);

    // Empty text: nothing. Called on the main thread: the delivery, then the
    // hook post on the hook's worker thread, so that the event loop goes on
    // serving the clipboard while the hook takes its time. Called on another
    // thread: the delivery is queued to the main thread and the hook post
    // blocks the calling thread until the hook answered or gave up.
    void copyAndPasteResult(const QString &text) override;
    // The delivery alone; main thread.
    void deliver(const QString &text);
    // The hook post alone, blocking the calling thread.
    void sendLocalhostHttp(const QString &text);

    void setAIChatRoute(QXAIChatRoute *route);

  private:
    QXUserInfoData &m_info;
    Pasteboard &m_pasteboard;
    QXMouseCommandManager *m_facade;
    QXAIChatRoute *m_aiChat;
    QXLoopbackHook &m_hook;
};
