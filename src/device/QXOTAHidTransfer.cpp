/*
 * Runs firmware transfers over the USB receiver link for three targets, each a QXOTATransfer
 * driven by hooks that this class binds. The send hook pads every frame to a fixed-size report.
 * The device and remote transfers read the stored device image, and the receiver transfer reads
 * the chosen or stored receiver image. Outbound steps pick the target by device kind and chip
 * plan. Reply handlers check the transfer's phase before passing answers on, and they stop or
 * restart the link's status poll around those answers. A USB removal notification aborts all three
 * transfers.
 */
#include "device/QXOTAHidTransfer.h"

#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXOTAUpdateManager.h"
#include "device/QXQuietNeighbour.h"
#include "device/QXTipService.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"

namespace {

constexpr int kFrameBuffer = 256;
constexpr quint64 kRemoteControlType = 4;

} // namespace

// Every collaborator pointer except tips is dereferenced at once and must be non-null. The hooks
// capture this, so the transfers call back into this very object.
QXOTAHidTransfer::QXOTAHidTransfer(const Collaborators &c)
    : m_info(*c.info),
      m_notifications(*c.notifications),
      m_scheduler(*c.scheduler),
      m_sink(*c.sink),
      m_commands(*c.commands),
      m_tips(c.tips ? c.tips : &quietNeighbour<QXNullTipService>()),
      m_device(QXOTATransfer::Target::UsbDevice, hooks(false)),
      m_remote(QXOTATransfer::Target::RemoteControl, hooks(false)),
      m_receiver(QXOTATransfer::Target::Receiver, hooks(true))
{
    // A receiver (or device) gone in the middle ends the transfer.
    m_notifications.addObserver(this, QXDeviceNotifications::kUSBRemoveNotification, [this](const Notification &) {
        const QString why = QStringLiteral("the receiver or device went away");
        // Abort does nothing for a transfer that is already idle, so only the one in progress
        // posts a failure.
        m_device.abort(why);
        m_remote.abort(why);
        m_receiver.abort(why);
    });
}

QXOTAHidTransfer::~QXOTAHidTransfer()
{
    m_notifications.removeObserver(this);
}

QXOTAHidTransfer &QXOTAHidTransfer::sharedInstance()
{
    static QXOTAHidTransfer transfer([] {
        QXDeviceLink &link = QXDeviceLink::shared();
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        c.scheduler = &Scheduler::main();
        c.sink = &link.hidDevice();
        c.commands = &link.hidCommands();
        return c;
    }());
    return transfer;
}

QXOTATransfer::Hooks QXOTAHidTransfer::hooks(bool receiverImage)
{
    QXOTATransfer::Hooks h;
    h.send = [this](const QByteArray &frame) { return send(frame); };
    if (receiverImage)
        h.imagePath = [this] {
            const QString chosen = m_info.dongleOTAFilePath();
            return chosen.isEmpty() ? QXOTAUpdateManager::storedDongleFilePath(m_info.productCode()) : chosen;
        };
    else
        h.imagePath = [this] { return QXOTAUpdateManager::storedFilePath(m_info.productCode()); };
    // m_tips is read each time a tip fires, so a service set later with setTipService also reaches
    // transfers already under way.
    h.tip = [this](const QString &text, const QString &image) { m_tips->showTipMessage(text, image); };
    h.notifications = &m_notifications;
    return h;
}

void QXOTAHidTransfer::setTipService(QXTipService *tips)
{
    m_tips = tips ? tips : &quietNeighbour<QXNullTipService>();
}

bool QXOTAHidTransfer::send(const QByteArray &frame)
{
    // A receiver without a frame for the step is sent nothing: a report of
    // zeros is no command to any of them.
    if (frame.count('\0') == frame.size()) {
        // An empty frame also lands here, since its zero count equals its size of zero. A send of
        // {} therefore only logs and returns false.
        QXToolManager::writeLog(QStringLiteral("firmware transfer: no frame on chip plan %1: not sent")
                                    .arg(m_info.chipPlan()));
        return false;
    }
    // Frames are cut or zero-padded to 256 bytes: a 20-byte frame gains 236 zero bytes, and a
    // 300-byte frame loses its last 44.
    QByteArray report = frame.left(kFrameBuffer);
    report.append(QByteArray(kFrameBuffer - report.size(), '\0'));
    // True only means the report was handed to the sink, which is given no completion callback.
    m_sink.hidRequestSendCommand(report, nullptr);
    return true;
}

bool QXOTAHidTransfer::takesFirmware() const
{
    return m_info.chipPlan() == 2;
}

bool QXOTAHidTransfer::isRemote() const
{
    return m_info.mouseInfoItem().deviceType() == kRemoteControlType;
}

void QXOTAHidTransfer::requeryInformationLater()
{
    // The weak pointer expires when m_alive is destroyed with this object, so a timer that fires
    // afterwards sends nothing.
    m_scheduler.after(kInfoRequeryDelayMs, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired())
            m_commands.sendGetMouseInfoData();
    });
}

// ---- Device ----

void QXOTAHidTransfer::sendStartOTAData()
{
    // Device kind is checked before chip plan, so a remote control goes to the remote steps, which
    // apply the chip-plan check themselves.
    if (isRemote()) {
        sendStartOTARemoteControlData();
        return;
    }
    if (!takesFirmware()) {
        send({});
        return;
    }
    m_device.sendStart();
}

void QXOTAHidTransfer::sendOTAFileData()
{
    if (isRemote())
        sendOTAFileRemoteControlData();
    else if (takesFirmware())
        m_device.sendData();
}

void QXOTAHidTransfer::sendEndOTAData()
{
    if (isRemote())
        sendEndOTARemoteControlData();
    else if (takesFirmware())
        m_device.sendEnd();
}

void QXOTAHidTransfer::sendCancelOTAData()
{
    if (isRemote())
        sendCancelOTARemoteControlData();
    else if (takesFirmware())
        m_device.sendCancel();
}

void QXOTAHidTransfer::deviceFirmwareReply(qint64 command, qint64 status)
{
    const bool ok = status == 0;
    switch (command) {
    case 0x70:
        // A start answer outside the Starting phase, such as a repeat, is dropped.
        if (m_device.phase() != QXOTATransfer::Phase::Starting)
            return;
        if (ok) {
            // The status poll stops before packets flow and restarts after a refused start, so the
            // link is watched again.
            m_commands.invalidateTimer();
            m_device.startAccepted();
        } else {
            m_commands.startTimer();
            m_device.startRefused();
        }
        return;
    case 0x71:
        // No phase check here: packetAccepted and packetRefused ignore answers outside Sending on
        // their own.
        ok ? m_device.packetAccepted() : m_device.packetRefused();
        return;
    case 0x72:
        if (m_device.phase() != QXOTATransfer::Phase::Ending)
            return;
        if (ok) {
            m_device.finish(true);
            // The device restarts into the new firmware.
            m_info.setMouseIsConnect(false);
            // Five seconds later the device, which has restarted, is asked for its information
            // again.
            requeryInformationLater();
        } else {
            m_commands.startTimer();
            m_device.finish(false);
        }
        return;
    case 0x74:
        m_device.cancelled();
        return;
    default:
        return;
    }
}

// ---- Remote control ----

void QXOTAHidTransfer::sendStartOTARemoteControlData()
{
    if (!takesFirmware()) {
        send({});
        return;
    }
    m_remote.sendStart();
}

void QXOTAHidTransfer::sendOTAFileRemoteControlData()
{
    if (takesFirmware())
        m_remote.sendData();
}

void QXOTAHidTransfer::sendEndOTARemoteControlData()
{
    if (takesFirmware())
        m_remote.sendEnd();
}

void QXOTAHidTransfer::sendCancelOTARemoteControlData()
{
    // A remote control has no cancel frame.
}

void QXOTAHidTransfer::remoteFirmwareReply(const QByteArray &report)
{
    const QByteArray hex = report.toHex();
    if (hex.startsWith("0d81abc06400")) {
        if (m_remote.phase() != QXOTATransfer::Phase::Starting)
            return;
        m_commands.invalidateTimer();
        m_remote.startAccepted();
    } else if (hex.startsWith("0d81abc1")) {
        if (report.size() < 6)
            return;
        // The acknowledged index is little-endian in bytes 4 and 5. For example, bytes 0x03 and
        // 0x01 give 259, and this must equal the current index for the transfer to advance; any
        // other value refuses the packet.
        const qint64 acknowledged = quint8(report.at(4)) | (quint8(report.at(5)) << 8);
        if (acknowledged == m_remote.currentOTAIndex())
            m_remote.packetAccepted();
        else
            m_remote.packetRefused();
    } else if (hex.startsWith("0d81abc2")) {
        if (m_remote.phase() != QXOTATransfer::Phase::Ending)
            return;
        // Success needs a seventh byte equal to kRemoteSuccess; a shorter report or any other
        // value ends the transfer as failed.
        if (report.size() > 6 && quint8(report.at(6)) == kRemoteSuccess) {
            m_remote.finish(true);
            // Unlike the device and receiver paths, no delayed information query follows.
            m_info.setMouseIsConnect(false);
        } else {
            m_commands.startTimer();
            m_remote.finish(false);
        }
    }
}

// ---- Receiver ----

void QXOTAHidTransfer::sendStartOTADongleData()
{
    if (takesFirmware())
        m_receiver.sendStart();
}

void QXOTAHidTransfer::sendOTADongleFileData()
{
    if (takesFirmware())
        m_receiver.sendData();
}

void QXOTAHidTransfer::sendEndOTADongleData()
{
    if (takesFirmware())
        m_receiver.sendEnd();
}

void QXOTAHidTransfer::sendCancelOTADongleData()
{
    // Cancel is not gated on chip plan. For a target without a cancel frame, the transfer's phase
    // stays as it was.
    m_receiver.sendCancel();
}

void QXOTAHidTransfer::logReceiverReport(const QByteArray &report)
{
    QXToolManager::writeLog(QStringLiteral("\nreceiveData=%1\n").arg(QString::fromLatin1(report.toHex())));
}

void QXOTAHidTransfer::receiverFirmwareReply(const QByteArray &report)
{
    const QByteArray hex = report.toHex();
    if (hex.startsWith("0dabc0")) {
        logReceiverReport(report);
        if (m_receiver.phase() != QXOTATransfer::Phase::Starting)
            return;
        m_commands.invalidateTimer();
        m_receiver.startAccepted();
    } else if (hex.startsWith("0dabc1")) {
        logReceiverReport(report);
        // Receiver packet acknowledgements carry no index check and no failure case, so any such
        // report advances the transfer.
        m_receiver.packetAccepted();
    } else if (hex.startsWith("0dabc2")) {
        logReceiverReport(report);
        if (m_receiver.phase() != QXOTATransfer::Phase::Ending)
            return;
        m_receiver.finish(true);
        m_info.setMouseIsConnect(false);
        requeryInformationLater();
    }
}
