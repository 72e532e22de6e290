#pragma once

#include <QByteArray>
#include <QtGlobal>

// Where the inbound dispatcher hands the device's answers during a firmware
// transfer. The firmware-update feature registers its handler at start-up;
// until then QXNullFirmwareReplyHandler drops them.
class QXFirmwareReplyHandler {
  public:
    virtual ~QXFirmwareReplyHandler() = default;

    // A framed reply of the device (commands 0x70, 0x71, 0x72, 0x74) with its status byte.
    virtual void deviceFirmwareReply(qint64 command, qint64 status) = 0;
    // A receiver's acknowledgement (reports beginning 0D AB C0, C1 or C2).
    virtual void receiverFirmwareReply(const QByteArray &report) = 0;
    // A remote control's acknowledgement (reports beginning 0D 81 AB C0 64 00, C1 or C2).
    virtual void remoteFirmwareReply(const QByteArray &report) = 0;
};

class QXNullFirmwareReplyHandler final : public QXFirmwareReplyHandler {
  public:
    void deviceFirmwareReply(qint64, qint64) override {}
    void receiverFirmwareReply(const QByteArray &) override {}
    void remoteFirmwareReply(const QByteArray &) override {}
};
