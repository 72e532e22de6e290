#pragma once

#include "device/QXFirmwareFrames.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

class NotificationCenter;

// One firmware transfer to one kind of target, packet by packet, each packet
// sent when the target acknowledged the one before. The image file is read
// and parsed again at every data step, so a file removed on the way stops the
// transfer with a tip instead of sending stale data. Progress goes out as
// kUpdateOTAProgressNotification, the outcome as the success, fail or cancel
// notification. Acknowledgements that do not fit the phase (a packet
// acknowledged before the start was, an end acknowledged twice) are ignored.
//
// The target-specific reactions (the receiver link's status poll, the BLE
// link's rescan) belong to the command managers that own a transfer.
class QXOTATransfer {
public:
    using Target = QXFirmwareFrames::Target;
    enum class Phase { Idle, Starting, Sending, Ending, Cancelling };

    struct Hooks {
        // Sends one frame; false when it could not go out.
        std::function<bool(const QByteArray &)> send;
        std::function<QString()> imagePath;
        std::function<void(const QString &text, const QString &image)> tip;
        NotificationCenter *notifications = nullptr;
    };

    QXOTATransfer(Target target, Hooks hooks);

    Target target() const { return m_target; }
    Phase phase() const { return m_phase; }
    bool isActive() const { return m_phase != Phase::Idle; }
    qint64 currentOTAIndex() const { return m_index; }
    qint64 otaDataTotalLength() const { return m_total; }
    qint64 otaDataChecksum() const { return m_checksum; }

    // Start frame; waits for the start to be acknowledged.
    void sendStart();
    // The start was acknowledged: the first packet goes out.
    void startAccepted();
    void startRefused();
    // The data step: the packet at the current index, or the end frame once
    // every packet is out.
    void sendData();
    // The packet at the current index was acknowledged: the next one.
    void packetAccepted();
    // The packet was refused: the transfer ends at once.
    void packetRefused();
    // The end frame with the total and checksum as they stand.
    void sendEnd();
    // The end was acknowledged: success or failure.
    void finish(bool success);
    void sendCancel();
    void cancelled();
    // The target went away in the middle: the transfer failed.
    void abort(const QString &reason);

private:
    void progress(qint64 index, qint64 packets);
    void post(const QString &name, const QVariant &object = {});
    bool send(const QByteArray &frame);
    // A frame of a running transfer; one that cannot go out ends the
    // transfer and releases the target with the cancel frame.
    bool sendOrRelease(const QByteArray &frame);
    // False when the target has no cancel frame.
    bool sendCancelFrame();

    Target m_target;
    Hooks m_hooks;
    Phase m_phase = Phase::Idle;
    qint64 m_index = 0;
    qint64 m_total = 0;
    qint64 m_checksum = 0;
};
