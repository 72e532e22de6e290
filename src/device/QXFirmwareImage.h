#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A firmware image file: UTF-8 text with one hexadecimal value per line.
// Lines end in CR LF (a bare LF is taken as a line end too); empty lines are
// dropped wherever they stand. A line is read as an unsigned hexadecimal
// number (leading blanks, an optional "0x", up to the first character that is
// not a hexadecimal digit; no digit reads 0). The low 8 bits of each value are
// one image byte; the checksum adds the whole values.
//
// Device and remote-control images start with a 12-byte header, skipped
// before the text is split; receiver images start with three header lines.
class QXFirmwareImage {
public:
    enum class Layout { ByteHeader, LineHeader };
    static constexpr int kHeaderBytes = 12;
    static constexpr int kHeaderLines = 3;

    // Null for a file shorter than its header or without a single value after it.
    static std::optional<QXFirmwareImage> parse(const QByteArray &file, Layout layout);
    // The same for the file at path; null when it cannot be read.
    static std::optional<QXFirmwareImage> load(const QString &path, Layout layout);

    static quint64 parseLine(QByteArrayView line);

    // N: the number of value lines.
    qint64 count() const { return m_bytes.size(); }
    // S: the sum of the values (modulo 2^64).
    quint64 checksum() const { return m_checksum; }
    const QByteArray &bytes() const { return m_bytes; }

    // Packets of perPacket values each, the last one shorter: N / perPacket rounded up.
    qint64 packetCount(int perPacket) const;
    // The values of one packet, starting at value `first`; at most perPacket.
    QByteArray values(qint64 first, int perPacket) const;

private:
    QByteArray m_bytes;
    quint64 m_checksum = 0;
};
