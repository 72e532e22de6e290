// Fuzz target for firmware image files and the transfer that carries them:
// the input is parsed as a device image and as a receiver image, cut into the
// packets of every kind of target, and sent through a whole transfer whose
// target acknowledges everything.
#include "device/QXFirmwareFrames.h"
#include "device/QXFirmwareImage.h"
#include "device/QXOTATransfer.h"
#include "mmkit/AppPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using Target = QXFirmwareFrames::Target;

QTemporaryDir &folder()
{
    static QTemporaryDir dir; // removed when the run ends
    return dir;
}

void checkPackets(const QXFirmwareImage &image, Target target)
{
    const int perPacket = QXFirmwareFrames::valuesPerPacket(target);
    const qint64 packets = image.packetCount(perPacket);
    if (packets * perPacket < image.count() || (packets - 1) * perPacket >= image.count())
        __builtin_trap();
    QByteArray joined;
    for (qint64 k = 0; k < packets; ++k) {
        const QByteArray values = image.values(k * perPacket, perPacket);
        const QByteArray frame = QXFirmwareFrames::packet(target, k, values);
        // Every frame fits one USB report or one BLE write of the largest link.
        if (frame.size() > (target == Target::BleDevice ? 133 : 64) || !frame.endsWith(values))
            __builtin_trap();
        joined += values;
    }
    if (joined != image.bytes())
        __builtin_trap();
    (void)QXFirmwareFrames::end(target, packets, image.count(), qint64(image.checksum()));
}

// A whole transfer from a file holding the input, every step acknowledged:
// the start frame, one frame per packet and the end frame, or only the start
// when the file holds no image.
void transfer(const QString &path, Target target, const std::optional<QXFirmwareImage> &image)
{
    qint64 sent = 0;
    QXOTATransfer::Hooks hooks;
    hooks.send = [&sent](const QByteArray &) {
        ++sent;
        return true;
    };
    hooks.imagePath = [path] { return path; };
    QXOTATransfer t(target, hooks);
    t.sendStart();
    t.startAccepted();
    while (t.phase() == QXOTATransfer::Phase::Sending)
        t.packetAccepted();
    const qint64 expected = image ? image->packetCount(QXFirmwareFrames::valuesPerPacket(target)) + 2 : 1;
    if (sent != expected || t.phase() != (image ? QXOTATransfer::Phase::Ending : QXOTATransfer::Phase::Idle))
        __builtin_trap();
    if (image && (t.otaDataTotalLength() != image->count() || quint64(t.otaDataChecksum()) != image->checksum()))
        __builtin_trap();
    t.finish(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        AppPaths::setRootOverride(folder().path()); // the app log goes here
        return true;
    }();
    (void)ready;
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto device = QXFirmwareImage::parse(file, QXFirmwareImage::Layout::ByteHeader);
    const auto receiver = QXFirmwareImage::parse(file, QXFirmwareImage::Layout::LineHeader);
    if (device) {
        for (Target t : {Target::UsbDevice, Target::RemoteControl, Target::BleDevice})
            checkPackets(*device, t);
    }
    if (receiver)
        checkPackets(*receiver, Target::Receiver);

    if (size <= 16384) {
        const QString path = folder().filePath(QStringLiteral("image.hex"));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(file);
            out.close();
            transfer(path, Target::UsbDevice, device);
            transfer(path, Target::Receiver, receiver);
        }
    }
    return 0;
}
