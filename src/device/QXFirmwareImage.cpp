/*
 * Reads a firmware image from text that holds one hexadecimal number per line. An optional
 * fixed-size byte header or a count of header lines is skipped first. The image keeps the low byte
 * of each number, and the checksum sums the full numbers. load reads the file and hands its bytes
 * to parse. packetCount and values then cut the image into packets.
 */
#include "device/QXFirmwareImage.h"

#include <QFile>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

} // namespace

quint64 QXFirmwareImage::parseLine(QByteArrayView line)
{
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && isBlank(line[i]))
        ++i;
    // A 0x prefix is skipped only when a hex digit follows it. A bare "0x" therefore parses as 0
    // from its leading zero.
    if (i + 1 < n && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X') && i + 2 < n &&
        hexDigit(line[i + 2]) >= 0)
        i += 2;
    quint64 value = 0;
    for (; i < n; ++i) {
        const int digit = hexDigit(line[i]);
        // Parsing stops at the first non-hex character: "1F ;x" gives 0x1F. A line with no leading
        // hex digit still yields a byte of 0.
        if (digit < 0)
            break;
        // An overlong number saturates rather than wrapping into a small value.
        if (value > (~quint64(0) >> 4))
            return ~quint64(0);
        value = (value << 4) | quint64(digit);
    }
    return value;
}

std::optional<QXFirmwareImage> QXFirmwareImage::parse(const QByteArray &file, Layout layout)
{
    QByteArrayView text(file);
    if (layout == Layout::ByteHeader) {
        if (text.size() < kHeaderBytes)
            return std::nullopt;
        text = text.sliced(kHeaderBytes);
    }
    QXFirmwareImage image;
    int headerLinesLeft = layout == Layout::LineHeader ? kHeaderLines : 0;
    qsizetype start = 0;
    // The comparison is <= so that a last line without a newline is still read. A trailing newline
    // only adds an empty slice, which is skipped.
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        // Only truly empty lines are skipped, and they do not use up header lines. A line of
        // spaces parses as 0.
        if (line.isEmpty())
            continue;
        if (headerLinesLeft > 0) {
            --headerLinesLeft;
            continue;
        }
        const quint64 value = parseLine(line);
        image.m_bytes.append(char(value & 0xFF));
        // The checksum adds the full value, not the stored byte. For example, "1FF" stores FF but
        // adds 511.
        image.m_checksum += value;
    }
    // Text with no data lines gives no image.
    if (image.m_bytes.isEmpty())
        return std::nullopt;
    return image;
}

std::optional<QXFirmwareImage> QXFirmwareImage::load(const QString &path, Layout layout)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll(), layout);
}

qint64 QXFirmwareImage::packetCount(int perPacket) const
{
    if (perPacket <= 0)
        return 0;
    // Rounds up. For example, 130 values at 57 per packet make 3 packets.
    return (count() + perPacket - 1) / perPacket;
}

QByteArray QXFirmwareImage::values(qint64 first, int perPacket) const
{
    if (first < 0 || first >= count() || perPacket <= 0)
        return {};
    // The last packet may be short. For example, with first at 114 and 130 values, 16 bytes are
    // returned.
    return m_bytes.mid(first, perPacket);
}
