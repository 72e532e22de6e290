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
//
// xterm binds no paste to Control(+Shift)+V: there the text goes into the
// primary selection as well and the chord is Shift+Insert. A receiver whose
// dialect has no key-command frame cannot type the chord in compatible mode:
// then it is synthesised instead, and the app log says so once.
class QXTextDelivery : public QXTextDeliveryService {
  public:
    // HID chord the device types in compatible mode: left Control + "v".
    static constexpr qint64 kDevicePasteModifier = 0x01;
    static constexpr qint64 kDevicePasteUsage = 0x19;
    // xterm's paste chord: Shift+Insert, as the device types it (left Shift,
    // usage Insert) and as a key code (the Help key sits where PC keyboards
    // have Insert).
    static constexpr qint64 kDeviceShiftModifier = 0x02;
    static constexpr qint64 kDeviceInsertUsage = 0x49;
    static constexpr quint16 kKeyCodeInsert = 0x72;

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

    // Whether a key chord goes to the device to type (compatible mode, on a
    // device that can); false means it is synthesised. The first time
    // compatible mode meets a device that cannot type, the app log says so.
    static bool deviceTypesKeys(const QXUserInfoData &info, const QXMouseCommandManager *facade);
    // The next device that cannot type is logged again.
    static void resetForTesting();
    // xterm and uxterm, by the focused window's class.
    static bool isXtermWindow(const QStringList &windowClass);

  private:
    QXUserInfoData &m_info;
    Pasteboard &m_pasteboard;
    QXMouseCommandManager *m_facade;
    QXAIChatRoute *m_aiChat;
    QXLoopbackHook &m_hook;
};
