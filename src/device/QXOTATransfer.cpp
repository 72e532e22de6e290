/*
 * Drives one firmware transfer through the phases Idle, Starting, Sending, Ending and Cancelling;
 * each acknowledgement method checks the phase before it acts. Frames come from QXFirmwareFrames
 * for the target and go out through the send hook. Every data step reloads the image through the
 * imagePath hook and sends the packet at m_index. Progress and outcome notifications go to the
 * hooks' notification center when there is one. A frame that fails to send returns the transfer to
 * Idle and sends the target's cancel frame if it has one.
 */
#include "device/QXOTATransfer.h"

#include "device/QXFirmwareImage.h"
#include "device/QXOTANotifications.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"

QXOTATransfer::QXOTATransfer(Target target, Hooks hooks) : m_target(target), m_hooks(std::move(hooks)) {}

bool QXOTATransfer::send(const QByteArray &frame)
{
    return m_hooks.send && m_hooks.send(frame);
}

void QXOTATransfer::post(const QString &name, const QVariant &object)
{
    if (m_hooks.notifications)
        m_hooks.notifications->post(name, object);
}

void QXOTATransfer::sendStart()
{
    // If the start frame cannot go out, the transfer stays Idle, so a later start acknowledgement
    // is ignored.
    m_phase = send(QXFirmwareFrames::start(m_target)) ? Phase::Starting : Phase::Idle;
}

void QXOTATransfer::startAccepted()
{
    if (m_phase != Phase::Starting)
        return;
    // Receiver packets count from 1, the others from 0.
    m_index = m_target == Target::Receiver ? 1 : 0;
    m_phase = Phase::Sending;
    sendData();
}

void QXOTATransfer::startRefused()
{
    if (m_phase == Phase::Starting)
        m_phase = Phase::Idle;
}

void QXOTATransfer::sendData()
{
    // The receiver image is parsed with line headers, the other targets' images with byte headers.
    const auto layout = m_target == Target::Receiver ? QXFirmwareImage::Layout::LineHeader
                                                     : QXFirmwareImage::Layout::ByteHeader;
    const QString path = m_hooks.imagePath ? m_hooks.imagePath() : QString();
    const std::optional<QXFirmwareImage> image = QXFirmwareImage::load(path, layout);
    if (!image) {
        QXToolManager::writeLog(QStringLiteral("Firmware image missing, unreadable or empty: %1").arg(path));
        if (m_hooks.tip)
            m_hooks.tip(rozAppLocalizedString(QStringLiteral("没有找到OTA文件")), QStringLiteral("error_icon"));
        m_phase = Phase::Idle;
        return;
    }
    m_phase = Phase::Sending;
    const int perPacket = QXFirmwareFrames::valuesPerPacket(m_target);
    const qint64 packets = image->packetCount(perPacket);
    const qint64 first = m_target == Target::Receiver ? 1 : 0;
    const qint64 lastIndex = first + packets - 1;
    // Indices count from first. With first 1 and 10 packets the last index is 10, so index 11
    // means every packet is out, and the end frame follows with the image's count and checksum.
    if (m_index > lastIndex) {
        m_total = image->count();
        m_checksum = qint64(image->checksum());
        sendEnd();
        // Over BLE the step that ends the transfer reports it complete.
        if (m_target == Target::BleDevice)
            progress(m_index, packets);
        return;
    }
    // The slice starts at (index minus first) times perPacket. For example, with 16 values per
    // packet, receiver index 3 takes values 32 to 47.
    const QByteArray values = image->values((m_index - first) * perPacket, perPacket);
    if (!sendOrRelease(QXFirmwareFrames::packet(m_target, m_index, values)))
        return;
    progress(m_index, packets);
}

void QXOTATransfer::progress(qint64 index, qint64 packets)
{
    if (packets <= 0)
        return;
    // Progress is index times 100 divided by packets, clamped to 0 to 100; index 5 of 20 gives 25.
    // It reflects the packet just sent, not one acknowledged.
    post(QXOTANotifications::kUpdateOTAProgressNotification, int(qBound(qint64(0), index * 100 / packets, qint64(100))));
}

void QXOTATransfer::packetAccepted()
{
    if (m_phase != Phase::Sending)
        return;
    m_index += 1;
    sendData();
}

void QXOTATransfer::packetRefused()
{
    // A refusal skips the remaining packets and goes straight to the end frame, using the total
    // and checksum as they stand.
    if (m_phase == Phase::Sending)
        sendEnd();
}

void QXOTATransfer::sendEnd()
{
    // Only a frame that went out moves the phase to Ending; otherwise sendOrRelease has already
    // set Idle.
    if (sendOrRelease(QXFirmwareFrames::end(m_target, m_index, m_total, m_checksum)))
        m_phase = Phase::Ending;
}

bool QXOTATransfer::sendOrRelease(const QByteArray &frame)
{
    if (send(frame))
        return true;
    // The target accepted the start and waits in its update mode for frames
    // that will not come: the cancel frame lets it go. A link that is gone
    // takes nothing, and its answer, should one come, finds the transfer over.
    m_phase = Phase::Idle;
    sendCancelFrame();
    return false;
}

bool QXOTATransfer::sendCancelFrame()
{
    const std::optional<QByteArray> frame = QXFirmwareFrames::cancel(m_target);
    if (!frame)
        return false;
    send(*frame);
    return true;
}

void QXOTATransfer::finish(bool success)
{
    if (m_phase != Phase::Ending)
        return;
    m_phase = Phase::Idle;
    post(success ? QXOTANotifications::kUpdateOTASuccessNotification
                 : QXOTANotifications::kUpdateOTAFailNotification);
}

void QXOTATransfer::sendCancel()
{
    // Without a cancel frame for the target, the phase is left unchanged.
    if (sendCancelFrame())
        m_phase = Phase::Cancelling;
}

void QXOTATransfer::cancelled()
{
    // A cancel answer is taken in any phase but Idle, not only in Cancelling.
    if (m_phase == Phase::Idle)
        return;
    m_phase = Phase::Idle;
    post(QXOTANotifications::kUpdateOTACancelNotification);
}

void QXOTATransfer::abort(const QString &reason)
{
    if (m_phase == Phase::Idle)
        return;
    QXToolManager::writeLog(QStringLiteral("Firmware transfer stopped: %1").arg(reason));
    m_phase = Phase::Idle;
    post(QXOTANotifications::kUpdateOTAFailNotification);
}
