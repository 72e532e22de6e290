#pragma once

#include <QByteArray>
#include <QtGlobal>

class QXUserInfoData;

// The fixed-position fields of an older receiver's report (byte 0 is the
// report id): 1 connection, 2 battery, 3 device kind, 4 sensor and model,
// 5 DPI, 6 LED; bytes 7 (key code) and 8 (status) are for the caller.
namespace QXOlderReceiverReport {

// The byte's two hexadecimal digits read as a decimal number (0x64 is 64;
// only leading decimal digits count, so 0x0A is 0 and 0x1F is 1).
qint64 decimalDigits(quint8 byte);

// Writes bytes 1 to 6, as far as the report goes, into the record and the
// settings store. Returns true when the connection state changed.
bool applyFields(const QByteArray &report, QXUserInfoData &info);

} // namespace QXOlderReceiverReport
