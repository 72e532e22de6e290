/*
 * Reads fields from one report, with bounds checks in every reader: a position outside the report
 * reads as 0, and a range is cut to the report or comes back empty. Numbers are assembled from
 * bytes read through at().
 */
#include "device/QXReportBytes.h"

#include <limits>

namespace QXReportBytes {

quint8 at(const QByteArray &report, qsizetype i)
{
    // A negative index counts as out of range too, so at(report, -1) is 0.
    return i >= 0 && i < report.size() ? quint8(report[i]) : 0;
}

bool hasPrefix(const QByteArray &report, std::initializer_list<quint8> prefix)
{
    if (report.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (quint8 b : prefix) {
        if (quint8(report[i++]) != b)
            return false;
    }
    return true;
}

QByteArray mid(const QByteArray &report, qsizetype from, qsizetype count)
{
    // A count of zero or less, a negative start or a start at or past the end all give an empty
    // array; for a 10-byte report, mid(report, 8, 5) gives bytes 8 and 9.
    if (from < 0 || count <= 0 || from >= report.size())
        return {};
    return report.mid(from, qMin(count, report.size() - from));
}

QByteArray range(const QByteArray &report, qsizetype from, qsizetype to)
{
    // If to is at or before from, the count is not positive and the result is empty.
    return mid(report, from, to - from);
}

quint16 le16(const QByteArray &report, qsizetype i)
{
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    return quint16(at(report, i) | (at(report, i + 1) << 8));
}

qint16 signedLe16(const QByteArray &report, qsizetype i)
{
    return qint16(le16(report, i));
}

qint16 signedBe16(const QByteArray &report, qsizetype i)
{
    // Big-endian: bytes 0xFF, 0xFE give 0xFFFE, which is -2 as signed.
    return qint16(quint16((at(report, i) << 8) | at(report, i + 1)));
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString byteText(quint8 byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

QString asciiText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

qint64 leadingInteger(const QString &text)
{
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Stops before value * 10 + 9 could pass the qint64 maximum, so a very long run of digits
        // yields the value of its leading digits rather than overflowing.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace QXReportBytes
