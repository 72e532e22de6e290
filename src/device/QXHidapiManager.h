#pragma once

#include "device/QXVolumeStepper.h"
#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <functional>

class HidBackend;
class NotificationCenter;
class QXTipService;
class QXUserInfoData;
class ShortcutBinder;

// A second way to the receiver: opens it by vendor and product id through the
// HID backend, reads its information and key reports by polling feature
// report 0x0D, turns key codes into press types for `callbackBlock`, binds
// the hot keys of two keyboard-type receivers and writes a small set of
// commands. Nothing in the application starts it; the receiver link
// (HIDDevice) is the one in use.
//
// The poll runs on the scheduler every kPollIntervalMs, so it never keeps
// the main thread busy.
class QXHidapiManager {
public:
    using Callback = std::function<void(bool ok, qint64 pressType)>;
    using SendCallback = std::function<void(bool ok, const QString &message)>;

    static constexpr qint64 kPollIntervalMs = 10;
    static constexpr qint64 kInfoRetryMs = 10;
    static constexpr int kMaxOpenRetries = 10;
    static constexpr quint8 kReportId = 0x0D;
    // Shake duration, in tenths of a second, that keeps the pointer's motor running.
    static constexpr qint64 kMotorRunTenths = 0xFFFF;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        HidBackend *backend = nullptr;
        Scheduler *scheduler = nullptr;
        NotificationCenter *notifications = nullptr;
        ShortcutBinder *shortcuts = nullptr; // may be null: no hot keys
        QXTipService *tips = nullptr;        // may be null: no tips
    };

    explicit QXHidapiManager(const Collaborators &collaborators);
    ~QXHidapiManager();

    static QXHidapiManager &sharedInstance();

    void hidRequestReadMouseInfoVid(quint16 vendorId, quint16 productId, Callback callback);
    void hidRequestClose();
    bool isOpen() const { return !m_path.isEmpty(); }

    void getHidInfo();
    void startTime();
    void timerRun();
    void getDeivceInfoWithBuf(const QByteArray &report);
    void handleMouseCustomDataWithBuf(const QByteArray &report);
    qint64 convertPressTypeWithNum(qint64 code);
    void registerHotKey();
    void sendConfigurationRequest();
    void invalidateTimer();

    void hidRequestWriteLedOpen(bool open, SendCallback callback);
    void hidRequestWriteDpiNum(qint64 step, SendCallback callback);
    void hidRequestWriteCmd(qint64 keyCode1, qint64 keyCode2, SendCallback callback);
    void hidRequestWriteCmdReleaseCallback(SendCallback callback);
    void hidRequestResetKeyCmdCallback(SendCallback callback);
    void hidRequestOpenWebsiteCmd(bool open, SendCallback callback);
    void hidRequestOpenMic(bool open, SendCallback callback);
    void hidRequestGetMouseInfoCmdCallback(SendCallback callback);
    void hidRequestLaserPenMode(qint64 mode, SendCallback callback);
    void hidRequestLaserPenOpenWebsiteCmd(bool open, SendCallback callback);
    void hidRequestLaserPenOpenMic(bool open, SendCallback callback);
    void hidRequestLaserPenOpenLED(bool open, SendCallback callback);
    void hidRequestLaserPenDPI(qint64 dpi, SendCallback callback);
    void hidRequestLaserPenMotor(bool on, SendCallback callback);
    void hidRequestLaserPenResetKeyStatusCallback(SendCallback callback);
    void hidRequestLaserPenMotorShakeDuration(double seconds, SendCallback callback);
    void hidRequestLaserPenSendKeyCommand(qint64 keyCode1, qint64 keyCode2, SendCallback callback);
    void hidRequestSendCommand(const QByteArray &report, SendCallback callback);

    qint64 pressType() const { return m_pressType; }

private:
    bool tryOpen(quint16 vendorId, quint16 productId);
    void framed(int command, const QByteArray &args, SendCallback callback);
    void shake(qint64 tenths, SendCallback callback);
    void deliver(qint64 pressType);
    void toggle(qint64 start, qint64 stop);
    QXTipService &tips();

    QXUserInfoData &m_info;
    HidBackend *m_backend;
    Scheduler &m_scheduler;
    NotificationCenter &m_notifications;
    ShortcutBinder *m_shortcuts;
    QXTipService *m_tips;

    QString m_path;
    quint16 m_vendorId = 0;
    quint16 m_productId = 0;
    Callback m_callbackBlock;
    qint64 m_pressType = 0;
    qint64 m_pointerCode = 0;
    int m_openHandleNum = 0;
    bool m_infoAnnounced = false;
    bool m_translate = false;
    Scheduler::TimerId m_pollTimer = 0;
    Scheduler::TimerId m_infoTimer = 0;
    QXVolumeStepper m_volume;
};
