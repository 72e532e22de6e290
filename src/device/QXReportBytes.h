#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

// Reading fields out of one input report. Every reader is safe at any
// position: a byte past the end reads as 0 and a range is cut to the report,
// so a handler that has checked its minimum length cannot be made to read
// outside the report by a shorter one.
namespace QXReportBytes {

// The unsigned value of byte i, 0 past the end.
quint8 at(const QByteArray &report, qsizetype i);
// Whether the report begins with the given bytes (the lower-case hex prefix
// tests of the receiver protocol, as bytes).
bool hasPrefix(const QByteArray &report, std::initializer_list<quint8> prefix);
// Up to count bytes from position from, cut to the report.
QByteArray mid(const QByteArray &report, qsizetype from, qsizetype count);
// Bytes from position from up to (not including) position to, cut to the report.
QByteArray range(const QByteArray &report, qsizetype from, qsizetype to);
// Two bytes as one number.
quint16 le16(const QByteArray &report, qsizetype i);
qint16 signedLe16(const QByteArray &report, qsizetype i);
qint16 signedBe16(const QByteArray &report, qsizetype i);
// Lower-case hexadecimal text, two digits per byte, no separators.
QString hexText(const QByteArray &bytes);
// The two lower-case hexadecimal digits of one byte.
QString byteText(quint8 byte);
// The bytes as Latin-1 text (the device's ASCII fields).
QString asciiText(const QByteArray &bytes);
// The integer value of a text: its leading decimal digits ("27" is 27, "2a"
// is 2, "a1" is 0).
qint64 leadingInteger(const QString &text);

} // namespace QXReportBytes
