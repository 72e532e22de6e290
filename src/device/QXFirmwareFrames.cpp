/*
 * Builds the frame for each step of a firmware transfer for each target kind: start, indexed data
 * packets, an end frame carrying count and checksum, and cancel. Every function switches on
 * Target. Numbers are written little-endian by appendLittleEndian, which keeps only as many low
 * bytes as requested.
 */
#include "device/QXFirmwareFrames.h"

namespace QXFirmwareFrames {

namespace {

void appendLittleEndian(QByteArray &frame, quint64 value, int bytes)
{
    // For example, 0x1234 in 2 bytes is 34 12. 0x123456789 in 3 bytes is 89 67 45, and the higher
    // bytes are dropped.
    for (int i = 0; i < bytes; ++i)
        frame.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

int valuesPerPacket(Target target)
{
    switch (target) {
    case Target::RemoteControl:
        return 56;
    case Target::BleDevice:
        return 128;
    case Target::UsbDevice:
    case Target::Receiver:
        break;
    }
    // The USB device and the receiver reach this line and get 57.
    return 57;
}

QByteArray start(Target target)
{
    switch (target) {
    case Target::UsbDevice:
        return QByteArray::fromHex("0da64d04704c");
    case Target::RemoteControl:
        return QByteArray::fromHex("0d80bac0");
    case Target::Receiver:
        return QByteArray::fromHex("0dbac0");
    case Target::BleDevice:
        break;
    }
    return QByteArray::fromHex("4d04704c");
}

QByteArray packet(Target target, qint64 index, const QByteArray &values)
{
    // Values beyond the per-packet limit are dropped. For example, 60 values for the receiver send
    // only 57.
    const QByteArray data = values.left(valuesPerPacket(target));
    const auto n = quint64(data.size());
    QByteArray frame;
    switch (target) {
    case Target::UsbDevice:
        frame = QByteArray::fromHex("0da64d");
        // The length byte is n + 5. For BLE at most 128 values are sent, which gives 133.
        frame.append(char(n + 5));
        frame.append(char(0x71));
        break;
    case Target::BleDevice:
        frame = QByteArray::fromHex("4d");
        frame.append(char(n + 5));
        frame.append(char(0x71));
        break;
    case Target::RemoteControl:
        frame = QByteArray::fromHex("0d80bac1");
        break;
    case Target::Receiver:
        frame = QByteArray::fromHex("0dbac1");
        break;
    }
    // The index keeps 16 bits, so index 70000 is written as 4464.
    appendLittleEndian(frame, quint64(index), 2);
    // The remote's count is 16-bit; the receiver's is one byte and a zero.
    if (target == Target::RemoteControl || target == Target::Receiver)
        appendLittleEndian(frame, n, 2);
    frame.append(data);
    return frame;
}

QByteArray end(Target target, qint64 index, qint64 count, qint64 checksum)
{
    QByteArray frame;
    switch (target) {
    case Target::UsbDevice:
    case Target::BleDevice:
        // Device end frames return here. They put the count before the checksum, 4 bytes each, and
        // close with 4C.
        frame = QByteArray::fromHex(target == Target::UsbDevice ? "0da64d0c72" : "4d0c72");
        appendLittleEndian(frame, quint64(count), 4);
        appendLittleEndian(frame, quint64(checksum), 4);
        frame.append(char(0x4C));
        return frame;
    case Target::RemoteControl:
        frame = QByteArray::fromHex("0d80bac2");
        break;
    case Target::Receiver:
        frame = QByteArray::fromHex("0dbac2");
        break;
    }
    // Remote and receiver end frames put the checksum before the count, 3 bytes each. Values above
    // 0xFFFFFF lose their high bytes.
    appendLittleEndian(frame, quint64(index), 2);
    appendLittleEndian(frame, quint64(checksum), 3);
    appendLittleEndian(frame, quint64(count), 3);
    return frame;
}

std::optional<QByteArray> cancel(Target target)
{
    switch (target) {
    case Target::UsbDevice:
        return QByteArray::fromHex("0da64d04744c");
    case Target::BleDevice:
        return QByteArray::fromHex("4d04744c");
    case Target::Receiver:
        // An empty frame, which is different from nullopt.
        return QByteArray();
    case Target::RemoteControl:
        break;
    }
    return std::nullopt;
}

} // namespace QXFirmwareFrames
