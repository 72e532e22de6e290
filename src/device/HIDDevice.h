#pragma once

#include "device/QXHidCommandSink.h"
#include "device/QXVolumeStepper.h"
#include "mmkit/Scheduler.h"
#include "platform/HidBackend.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class NotificationCenter;
class QXBleLinkService;
class QXHidCommandManager;
class QXInboundReportHandler;
class QXLaserPenService;
class QXMouseCommandManager;
class QXTipService;
class QXUserInfoData;
class QXVoiceSessionService;
class ShortcutBinder;
struct QXReceiverModel;

// The link to the USB receiver: watches for the known receivers, picks each
// one's control interface (and, for one kind, a separate voice interface),
// classifies it into chip plan, device kind, edition and key-settings
// support, sends output reports one at a time 50 ms apart, routes input
// reports to the inbound dispatcher or decodes older receivers' reports
// itself, binds the keyboard-type receivers' hot keys, and resets the voice,
// pointer and shortcut state when the receiver goes away.
class HIDDevice : public QXHidCommandSink {
public:
    // Platform status codes of sendData().
    static constexpr int kIOReturnSuccess = 0;
    static constexpr int kIOReturnNoDevice = int(0xE00002C0);
    static constexpr int kIOReturnNotOpen = int(0xE00002CD);
    static constexpr int kIOReturnError = int(0xE00002BC);
    static constexpr qint64 kSendSpacingMs = 50;
    static constexpr qint64 kInfoDebounceMs = 1000;
    static constexpr int kMaxOpenRetries = 20;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        Scheduler *scheduler = nullptr;
        QXHidCommandManager *commands = nullptr;
        QXMouseCommandManager *facade = nullptr;
        ShortcutBinder *shortcuts = nullptr; // may be null: no hot keys
    };

    explicit HIDDevice(const Collaborators &collaborators);
    ~HIDDevice() override;

    static HIDDevice &sharedInstance();

    // The HID manager. Left unset, startMonitor() asks the provider for one
    // the first time it needs it.
    void setBackend(HidBackend *backend)
    {
        if (backend != m_backend)
            m_watching = false; // the new manager has not been asked to watch
        m_backend = backend;
    }
    void setBackendProvider(std::function<HidBackend *()> provider) { m_backendProvider = std::move(provider); }
    HidBackend *backend() const { return m_backend; }

    // Neighbours registered at start-up by the features that own them.
    void setInboundReportHandler(QXInboundReportHandler *handler);
    void setLaserPenService(QXLaserPenService *service);
    void setVoiceSessionService(QXVoiceSessionService *service);
    void setBleLinkService(QXBleLinkService *service);
    void setTipService(QXTipService *service);

    void startMonitor();
    void openHIDDevice();
    void closeHIDDevice();
    // Treats the current control interface as removed.
    void resetHIDDevice();

    void hidRequestSendCommand(const QByteArray &frame, Completion callback) override;
    int sendData(const QByteArray &frame);

    qint64 currentVid() const { return m_currentVid; }
    qint64 currentPid() const { return m_currentPid; }
    bool isLength33() const { return m_isLength33; }
    bool isSendingData() const { return m_isSendingData; }
    int queuedFrameCount() const { return int(m_commandArr.size()); }
    qint64 pressType() const { return m_pressType; }
    // The link's own view of the voice stream, set by the dispatcher's completion.
    bool isStartVoice() const { return m_isStartVoice; }
    bool hasControlInterface() const { return m_control.has_value(); }
    bool hasVoiceInterface() const { return m_voice.has_value(); }
    QString controlPath() const { return m_control ? m_control->path : QString(); }

    // Output report length for the current chip plan and device kind.
    int reportLength() const;

    // Interface arrival and removal, as the HID manager reports them.
    void setDeviceRef(const HidInterfaceInfo &interface, bool isRemove);
    // Input reports of the control interface.
    void usbhidDidRecvData(const QByteArray &report);
    // Older receivers' reports.
    void getDeivceInfoWithBuf(const QByteArray &report);
    qint64 convertPressTypeWithNum(qint64 code);
    void registerHotKey();
    void getHidInfo();

    // "3.00" from 0x0300: hexadecimal digits, padded to three, a point after the first.
    static QString dongleVersionText(quint32 versionNumber);

private:
    struct Expected {
        quint16 usagePage = 0;
        quint16 usage = 0;
        bool anyUsage = false;
        bool everyInterface = false;
        bool onlyExpected = false; // the fallback pages are not accepted for this receiver
        bool length33 = false;
    };
    Expected expectedInterface(const HidInterfaceInfo &interface, const QString &versionText);
    void interfaceArrived(const HidInterfaceInfo &interface);
    void interfaceRemoved(const HidInterfaceInfo &interface);
    void classify(const QXReceiverModel &model, const QString &serial);
    void onInput(const QString &path, const QByteArray &report);
    void step();
    void clearQueue();
    bool handOnKeyCode(qint64 code); // false: stop decoding this report
    void hotKeyPressed(int key);
    void showTip(const QString &text, const QString &image);
    HidBackend *ensureBackend();

    QXUserInfoData &m_info;
    NotificationCenter &m_notifications;
    Scheduler &m_scheduler;
    QXHidCommandManager &m_commands;
    QXMouseCommandManager &m_facade;
    ShortcutBinder *m_shortcuts;
    QXInboundReportHandler *m_inbound;
    QXLaserPenService *m_laserPen;
    QXVoiceSessionService *m_voiceSession;
    QXBleLinkService *m_ble;
    QXTipService *m_tips;

    HidBackend *m_backend = nullptr;
    std::function<HidBackend *()> m_backendProvider;
    bool m_watching = false;

    std::optional<HidInterfaceInfo> m_control;
    bool m_controlIsExpected = false;
    std::optional<HidInterfaceInfo> m_voice;
    qint64 m_currentVid = 0;
    qint64 m_currentPid = 0;
    bool m_isLength33 = false;
    bool m_isSendingData = false;
    std::deque<QByteArray> m_commandArr;
    Scheduler::TimerId m_stepTimer = 0;
    int m_openHandleNum = 0;
    qint64 m_pressType = 0;
    qint64 m_tempNum = 0;
    bool m_isStartVoice = false;
    Scheduler::TimerId m_infoTimer = 0;
    QXVolumeStepper m_volume;
};
