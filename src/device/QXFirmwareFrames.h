#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The frames of a firmware transfer, for each kind of target. USB frames
// are output reports of the 0D A5 dialect (zero-filled to the report length
// by the receiver link); BLE frames are written exactly as long as built.
//
//   target           start        data packet k (n values)             end                           cancel
//   device (USB)     0D A6 4D 04  0D A6 4D L 71 klo khi + n; n<=57     0D A6 4D 0C 72 N4 S4 4C        0D A6 4D 04 74 4C
//                    70 4C        L = n + 5
//   remote (USB)     0D 80 BA C0  0D 80 BA C1 klo khi nlo nhi + n;     0D 80 BA C2 klo khi S3 N3      nothing
//                                 n<=56
//   receiver (USB)   0D BA C0     0D BA C1 klo khi n 00 + n; n<=57     0D BA C2 klo khi S3 N3         all-zero report
//   device (BLE)     4D 04 70 4C  4D L 71 klo khi + n; n<=128,         4D 0C 72 N4 S4 4C              4D 04 74 4C
//                                 L = n + 5
//
// Numbers are little-endian; N4/S4 are the value count and checksum in four
// bytes, S3/N3 in three. Data packets carry no closing 4C.
namespace QXFirmwareFrames {

enum class Target { UsbDevice, RemoteControl, Receiver, BleDevice };

// Values per data packet.
int valuesPerPacket(Target target);
QByteArray start(Target target);
QByteArray packet(Target target, qint64 index, const QByteArray &values);
QByteArray end(Target target, qint64 index, qint64 count, qint64 checksum);
// Null when the target has no cancel frame; an empty frame is an all-zero report.
std::optional<QByteArray> cancel(Target target);

} // namespace QXFirmwareFrames
