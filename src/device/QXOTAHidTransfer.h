#pragma once

#include "device/QXFirmwareReplyHandler.h"
#include "device/QXOTATransfer.h"
#include "mmkit/Scheduler.h"

#include <memory>

class NotificationCenter;
class QXHidCommandManager;
class QXHidCommandSink;
class QXTipService;
class QXUserInfoData;

// Firmware transfers over the USB receiver: to the device (a mouse or
// pointer), to a remote control reached through the receiver (device kind 4;
// the device steps hand over to it) and to the receiver itself. Only
// receivers of the 0D A5 dialect (chip plan 2) take firmware; on others a
// device start sends an all-zero report and the other steps send nothing.
//
// The receiver link's status poll stops while packets flow and restarts
// after a refusal; a successful transfer marks the device gone and asks it
// for its information again 5 s later (the device restarts). A receiver
// removed in the middle ends the transfer as failed. Main thread only.
class QXOTAHidTransfer : public QXFirmwareReplyHandler {
public:
    static constexpr qint64 kInfoRequeryDelayMs = 5000;
    static constexpr quint8 kRemoteSuccess = 0x55;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        Scheduler *scheduler = nullptr;
        QXHidCommandSink *sink = nullptr;
        QXHidCommandManager *commands = nullptr; // status poll and information query
        QXTipService *tips = nullptr;            // null: a quiet stand-in until registered
    };

    explicit QXOTAHidTransfer(const Collaborators &collaborators);
    ~QXOTAHidTransfer() override;
    QXOTAHidTransfer(const QXOTAHidTransfer &) = delete;
    QXOTAHidTransfer &operator=(const QXOTAHidTransfer &) = delete;

    // The process's transfers over the shared receiver link.
    static QXOTAHidTransfer &sharedInstance();

    void setTipService(QXTipService *tips);

    // Device steps (the remote control's for device kind 4).
    void sendStartOTAData();
    void sendOTAFileData();
    void sendEndOTAData();
    void sendCancelOTAData();
    // Receiver steps.
    void sendStartOTADongleData();
    void sendOTADongleFileData();
    void sendEndOTADongleData();
    void sendCancelOTADongleData();
    // Remote-control steps.
    void sendStartOTARemoteControlData();
    void sendOTAFileRemoteControlData();
    void sendEndOTARemoteControlData();
    void sendCancelOTARemoteControlData();

    // The inbound dispatcher's hand-over of the answers.
    void deviceFirmwareReply(qint64 command, qint64 status) override;
    void receiverFirmwareReply(const QByteArray &report) override;
    void remoteFirmwareReply(const QByteArray &report) override;

    const QXOTATransfer &deviceTransfer() const { return m_device; }
    const QXOTATransfer &remoteTransfer() const { return m_remote; }
    const QXOTATransfer &receiverTransfer() const { return m_receiver; }

private:
    QXOTATransfer::Hooks hooks(bool receiverImage);
    bool send(const QByteArray &frame);
    bool takesFirmware() const;
    bool isRemote() const;
    void requeryInformationLater();
    void logReceiverReport(const QByteArray &report);

    QXUserInfoData &m_info;
    NotificationCenter &m_notifications;
    Scheduler &m_scheduler;
    QXHidCommandSink &m_sink;
    QXHidCommandManager &m_commands;
    QXTipService *m_tips;
    QXOTATransfer m_device;
    QXOTATransfer m_remote;
    QXOTATransfer m_receiver;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
