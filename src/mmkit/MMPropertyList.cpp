/*
 * Converts property lists between bytes and QVariant trees, in both the binary form that starts
 * with "bplist00" and the XML form. read chooses a reader by the leading bytes. BinaryReader
 * checks the 32-byte trailer and then decodes objects by index, recursing into containers with
 * limits on depth, cycles and the total number of decoded objects. xmlValue recurses through the
 * elements inside <plist>. For writing, BinaryWriter first flattens the tree into a list of
 * objects that refer to each other by index and then serialises that list; xmlWrite streams
 * elements directly. A failure gives std::nullopt on reading and an empty QByteArray on writing.
 */
#include "mmkit/MMPropertyList.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Nesting limit shared by both readers; anything deeper fails, which bounds the recursion.
constexpr int kMaxDepth = 512;
// Seconds from 1970-01-01 to 2001-01-01, the property-list epoch.
constexpr double kEpochOffset = 978307200.0;

// Converts seconds since 2001 to milliseconds since 1970: 0 gives 978307200000 ms, which is
// 2001-01-01T00:00:00Z. A value that is not finite or is outside the bound gives an invalid date,
// and callers reject that.
QDateTime dateFromPlistSeconds(double seconds)
{
    const double ms = (seconds + kEpochOffset) * 1000.0;
    if (!std::isfinite(ms) || std::fabs(ms) > 8.0e15)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ms)), QTimeZone::utc());
}

// ---------------------------------------------------------------- binary read

class BinaryReader {
  public:
    // Keeps only a pointer into data, so the array must stay alive while run is working;
    // readBinary builds the reader and runs it in one expression.
    explicit BinaryReader(const QByteArray &data)
        : m_data(reinterpret_cast<const uchar *>(data.constData())), m_size(quint64(data.size()))
    {
    }

    // The trailer is the last 32 bytes: byte 6 is the offset width, byte 7 the reference width,
    // then three 8-byte big-endian fields hold the object count, the top object's index and the
    // offset table's position. The smallest accepted input is therefore 40 bytes.
    std::optional<QVariant> run()
    {
        if (m_size < 8 + 32 || std::memcmp(m_data, "bplist00", 8) != 0)
            return std::nullopt;
        const uchar *trailer = m_data + m_size - 32;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_count = be(trailer + 8, 8);
        const quint64 top = be(trailer + 16, 8);
        const quint64 tableOffset = be(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return std::nullopt;
        // The table must begin after the 8-byte header and before the trailer, and the top index
        // must name an existing object.
        if (m_count == 0 || top >= m_count || tableOffset < 8 || tableOffset >= m_size - 32)
            return std::nullopt;
        // The offset table must fit between its start and the trailer.
        if (m_count > (m_size - 32 - tableOffset) / m_offsetSize)
            return std::nullopt;
        m_table = tableOffset;
        // Marks the containers on the current decoding path, so a container that refers back to
        // one of its ancestors fails instead of looping.
        m_visiting.assign(size_t(m_count), false);
        // Each decoded value but the top comes from a reference slot; a file
        // whose containers share containers could decode far more values than
        // it holds (exponentially many), so decoding stops at one value per slot.
        m_budget = 1 + m_table / m_refSize;
        QVariant value;
        if (!object(top, 0, value))
            return std::nullopt;
        return value;
    }

  private:
    // Big-endian: the bytes 01 02 give 0x0102, which is 258.
    static quint64 be(const uchar *p, unsigned n)
    {
        quint64 v = 0;
        for (unsigned i = 0; i < n; ++i)
            v = (v << 8) | p[i];
        return v;
    }

    // An object must start after the header and before the offset table.
    bool offsetOf(quint64 index, quint64 &offset) const
    {
        if (index >= m_count)
            return false;
        offset = be(m_data + m_table + index * m_offsetSize, m_offsetSize);
        return offset >= 8 && offset < m_table;
    }

    // Bytes [offset, offset + n) lie inside the object area.
    bool fits(quint64 offset, quint64 n) const { return offset <= m_table && n <= m_table - offset; }

    // Reads the count of a container, data or string marker at offset; moves
    // offset past it.
    bool count(uchar marker, quint64 &offset, quint64 &n) const
    {
        n = marker & 0x0F;
        if (n != 0x0F)
            return true;
        if (!fits(offset, 1))
            return false;
        const uchar intMarker = m_data[offset];
        if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3)
            return false;
        const unsigned bytes = 1u << (intMarker & 0x0F);
        if (!fits(offset + 1, bytes))
            return false;
        n = be(m_data + offset + 1, bytes);
        offset += 1 + bytes;
        return true;
    }

    // Each call uses up one unit of the budget, whether or not the decode succeeds.
    bool object(quint64 index, int depth, QVariant &out)
    {
        if (depth > kMaxDepth || index >= m_count || m_visiting[size_t(index)] || m_budget == 0)
            return false;
        --m_budget;
        quint64 offset = 0;
        if (!offsetOf(index, offset) || !fits(offset, 1))
            return false;
        const uchar marker = m_data[offset++];
        const uchar low = marker & 0x0F;
        // The high nibble of the marker selects the object type, and the low nibble holds a size
        // or a count.
        switch (marker >> 4) {
        case 0x0:
            // The only values accepted here are 0x08 (false) and 0x09 (true).
            if (marker == 0x08 || marker == 0x09) {
                out = QVariant(marker == 0x09);
                return true;
            }
            return false; // null and fill are not property-list values
        // An integer takes 2^low bytes, so low 0 to 4 gives 1 to 16 bytes.
        case 0x1: {
            if (low > 4)
                return false;
            const unsigned bytes = 1u << low;
            if (!fits(offset, bytes))
                return false;
            if (bytes == 16) {
                const quint64 high = be(m_data + offset, 8);
                const quint64 value = be(m_data + offset + 8, 8);
                // The 16-byte form is accepted only when its high half is all zeros or all ones,
                // so the value fits in 64 bits. A zero high half with a low half above qint64's
                // maximum is returned as quint64; otherwise the low half is taken as a signed
                // value, which is negative when the high half is all ones.
                if (high != 0 && high != ~quint64(0))
                    return false;
                if (high == 0 && value > quint64(std::numeric_limits<qint64>::max()))
                    out = QVariant::fromValue<quint64>(value);
                else
                    out = QVariant::fromValue<qint64>(qint64(value));
                return true;
            }
            // The 1-, 2- and 4-byte forms are always non-negative, while 8 bytes with the top bit
            // set become a negative qint64.
            const quint64 value = be(m_data + offset, bytes);
            out = QVariant::fromValue<qint64>(bytes == 8 ? qint64(value) : qint64(value));
            return true;
        }
        case 0x2: {
            // A real is either a 4-byte float, widened to double, or an 8-byte double; any other
            // width fails.
            if (low == 2 && fits(offset, 4)) {
                const quint32 bits = quint32(be(m_data + offset, 4));
                float f;
                std::memcpy(&f, &bits, 4);
                out = QVariant(double(f));
                return true;
            }
            if (low == 3 && fits(offset, 8)) {
                const quint64 bits = be(m_data + offset, 8);
                double d;
                std::memcpy(&d, &bits, 8);
                out = QVariant(d);
                return true;
            }
            return false;
        }
        case 0x3: {
            // A date is an 8-byte double holding seconds since 2001.
            if (marker != 0x33 || !fits(offset, 8))
                return false;
            const quint64 bits = be(m_data + offset, 8);
            double d;
            std::memcpy(&d, &bits, 8);
            const QDateTime date = dateFromPlistSeconds(d);
            if (!date.isValid())
                return false;
            out = date;
            return true;
        }
        case 0x4: {
            quint64 n = 0;
            if (!count(marker, offset, n) || !fits(offset, n))
                return false;
            out = QByteArray(reinterpret_cast<const char *>(m_data + offset), qsizetype(n));
            return true;
        }
        case 0x5: {
            quint64 n = 0;
            if (!count(marker, offset, n) || !fits(offset, n))
                return false;
            // This is the one-byte string form, read as Latin-1, one character per byte.
            out = QString::fromLatin1(reinterpret_cast<const char *>(m_data + offset), qsizetype(n));
            return true;
        }
        case 0x6: {
            quint64 n = 0;
            // n counts UTF-16 code units. The n > m_size / 2 test keeps n * 2 from overflowing
            // before fits checks it.
            if (!count(marker, offset, n) || n > m_size / 2 || !fits(offset, n * 2))
                return false;
            QString text(qsizetype(n), Qt::Uninitialized);
            for (quint64 i = 0; i < n; ++i)
                text[qsizetype(i)] = QChar(char16_t(be(m_data + offset + 2 * i, 2)));
            out = text;
            return true;
        }
        case 0x7: { // UTF-8 string (newer writers)
            quint64 n = 0;
            if (!count(marker, offset, n) || !fits(offset, n))
                return false;
            out = QString::fromUtf8(reinterpret_cast<const char *>(m_data + offset), qsizetype(n));
            return true;
        }
        case 0x8: {
            const unsigned bytes = low + 1u;
            if (bytes > 8 || !fits(offset, bytes))
                return false;
            // A UID of low + 1 bytes is returned as a one-entry map under the key "CF$UID".
            out = QVariantMap{
                {QStringLiteral("CF$UID"), QVariant::fromValue<qint64>(qint64(be(m_data + offset, bytes)))}};
            return true;
        }
        case 0xA:
        case 0xC: { // array, set (read as an array)
            quint64 n = 0;
            // The cap on n keeps n * m_refSize from overflowing and limits how much list.reserve
            // can allocate. Sets are returned as arrays.
            if (!count(marker, offset, n) || n > m_table / m_refSize || !fits(offset, n * m_refSize))
                return false;
            // If a child fails, the mark stays set, but the whole read fails anyway, so the mark
            // is never seen again.
            m_visiting[size_t(index)] = true;
            QVariantList list;
            list.reserve(qsizetype(n));
            for (quint64 i = 0; i < n; ++i) {
                QVariant item;
                if (!object(be(m_data + offset + i * m_refSize, m_refSize), depth + 1, item))
                    return false;
                list.append(item);
            }
            m_visiting[size_t(index)] = false;
            out = list;
            return true;
        }
        case 0xD: {
            quint64 n = 0;
            // A dictionary stores n key references followed by n value references; the cap keeps 2
            // * n * m_refSize from overflowing.
            if (!count(marker, offset, n) || n > m_table / (2 * quint64(m_refSize)) || !fits(offset, 2 * n * m_refSize))
                return false;
            m_visiting[size_t(index)] = true;
            QVariantMap map;
            for (quint64 i = 0; i < n; ++i) {
                QVariant key, value;
                if (!object(be(m_data + offset + i * m_refSize, m_refSize), depth + 1, key) ||
                    key.typeId() != QMetaType::QString)
                    return false;
                if (!object(be(m_data + offset + (n + i) * m_refSize, m_refSize), depth + 1, value))
                    return false;
                // Keys must be strings. When a key appears twice, the later value replaces the
                // earlier one, and the resulting map is ordered by key, not by file order.
                map.insert(key.toString(), value);
            }
            m_visiting[size_t(index)] = false;
            out = map;
            return true;
        }
        default:
            return false;
        }
    }

    const uchar *m_data;
    quint64 m_size;
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_table = 0;
    quint64 m_budget = 0;
    std::vector<bool> m_visiting;
};

// ---------------------------------------------------------------- XML read

bool xmlValue(QXmlStreamReader &xml, int depth, QVariant &out);

// Reads the text of the current element; false when it holds an element.
bool elementText(QXmlStreamReader &xml, QString &text)
{
    text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    return !xml.hasError();
}

// Moves to the next start element, or returns false at the end of the parent.
bool nextChild(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement)
            return false;
        if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
            return false;
    }
    return false;
}

// Called with the reader on the value's start element, and returns with the reader on that
// element's end.
bool xmlValue(QXmlStreamReader &xml, int depth, QVariant &out)
{
    if (depth > kMaxDepth)
        return false;
    const QStringView name = xml.name();
    QString text;
    if (name == QLatin1String("dict")) {
        QVariantMap map;
        while (nextChild(xml)) {
            // Each entry is a <key> element followed by a value element; a key with no value after
            // it fails.
            if (xml.name() != QLatin1String("key") || !elementText(xml, text))
                return false;
            const QString key = text;
            if (!nextChild(xml))
                return false;
            QVariant value;
            if (!xmlValue(xml, depth + 1, value))
                return false;
            map.insert(key, value);
        }
        // The loop must stop on the dictionary's own end tag, not on stray text or an XML error.
        if (xml.hasError() || !xml.isEndElement())
            return false;
        out = map;
        return true;
    }
    if (name == QLatin1String("array")) {
        QVariantList list;
        while (nextChild(xml)) {
            QVariant value;
            if (!xmlValue(xml, depth + 1, value))
                return false;
            list.append(value);
        }
        if (xml.hasError() || !xml.isEndElement())
            return false;
        out = list;
        return true;
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        const bool value = name == QLatin1String("true");
        // <true/> and <false/> may contain only whitespace.
        if (!elementText(xml, text) || !text.trimmed().isEmpty())
            return false;
        out = value;
        return true;
    }
    // Every remaining type holds text only; a nested element makes the read fail.
    if (!elementText(xml, text))
        return false;
    if (name == QLatin1String("string")) {
        out = text;
        return true;
    }
    if (name == QLatin1String("integer")) {
        const QString t = text.trimmed();
        bool ok = false;
        const qint64 value = t.toLongLong(&ok, 10);
        if (ok) {
            out = QVariant::fromValue<qint64>(value);
            return true;
        }
        // Digits beyond qint64's range are tried as unsigned: "18446744073709551615" becomes a
        // quint64.
        const quint64 big = t.toULongLong(&ok, 10);
        if (!ok)
            return false;
        out = QVariant::fromValue<quint64>(big);
        return true;
    }
    if (name == QLatin1String("real")) {
        // The text is lowercased first, so spellings such as "NaN" or "+Inf" are matched by the
        // fallbacks below.
        const QString t = text.trimmed().toLower();
        bool ok = false;
        double value = t.toDouble(&ok);
        if (!ok) {
            if (t == QLatin1String("nan"))
                value = std::numeric_limits<double>::quiet_NaN();
            else if (t == QLatin1String("inf") || t == QLatin1String("+inf") || t == QLatin1String("infinity"))
                value = std::numeric_limits<double>::infinity();
            else if (t == QLatin1String("-inf") || t == QLatin1String("-infinity"))
                value = -std::numeric_limits<double>::infinity();
            else
                return false;
        }
        out = value;
        return true;
    }
    if (name == QLatin1String("date")) {
        const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        if (!date.isValid())
            return false;
        // The date is converted to UTC, which is how the binary reader returns dates too.
        out = date.toUTC();
        return true;
    }
    if (name == QLatin1String("data")) {
        QByteArray base64 = text.toLatin1();
        // Whitespace inside the base64 text is removed first, and then any decoding error makes
        // the read fail.
        base64.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        out = *decoded;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- binary write

class BinaryWriter {
  public:
    // Reserves this value's slot before its children, so a parent's index is always lower than its
    // children's and the first value added gets index 0, which finish writes as the top. Equal
    // values are not shared; each one gets its own object. A dictionary adds all its keys before
    // all its values, matching the layout the reader expects.
    bool add(const QVariant &value, quint64 &index)
    {
        if (m_objects.size() > 50'000'000)
            return false;
        index = quint64(m_objects.size());
        m_objects.push_back({});
        Object object;
        switch (value.typeId()) {
        case QMetaType::QVariantMap: {
            const QVariantMap map = value.toMap();
            object.kind = Object::Dict;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                quint64 k = 0;
                if (!add(it.key(), k))
                    return false;
                object.refs.push_back(k);
            }
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                quint64 v = 0;
                if (!add(it.value(), v))
                    return false;
                object.refs.push_back(v);
            }
            break;
        }
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            object.kind = Object::Array;
            for (const QVariant &item : value.toList()) {
                quint64 v = 0;
                if (!add(item, v))
                    return false;
                object.refs.push_back(v);
            }
            break;
        }
        default:
            if (!scalar(value, object.bytes))
                return false;
            object.kind = Object::Scalar;
        }
        m_objects[size_t(index)] = std::move(object);
        return true;
    }

    QByteArray finish() const
    {
        const quint64 n = quint64(m_objects.size());
        // The reference width depends on the object count: 300 objects give 2-byte references.
        const unsigned refSize = n <= 0xFF ? 1 : n <= 0xFFFF ? 2 : 4;
        QByteArray out("bplist00");
        std::vector<quint64> offsets;
        offsets.reserve(size_t(n));
        for (const Object &object : m_objects) {
            offsets.push_back(quint64(out.size()));
            if (object.kind == Object::Scalar) {
                out += object.bytes;
                continue;
            }
            const quint64 count = object.kind == Object::Dict ? object.refs.size() / 2 : object.refs.size();
            marker(out, object.kind == Object::Dict ? 0xD0 : 0xA0, count);
            for (const quint64 ref : object.refs)
                appendBe(out, ref, refSize);
        }
        const quint64 tableOffset = quint64(out.size());
        const quint64 maxOffset = offsets.empty() ? 0 : offsets.back();
        // Offsets only grow, so the last one is the largest and decides the offset width.
        const unsigned offsetSize = maxOffset <= 0xFF ? 1 : maxOffset <= 0xFFFF ? 2 : maxOffset <= 0xFFFFFFFFu ? 4 : 8;
        for (const quint64 offset : offsets)
            appendBe(out, offset, offsetSize);
        // The trailer has six zero bytes, the two widths, the object count, top index 0 and the
        // table's position, which is the layout run reads.
        out += QByteArray(6, '\0');
        out += char(offsetSize);
        out += char(refSize);
        appendBe(out, n, 8);
        appendBe(out, 0, 8);
        appendBe(out, tableOffset, 8);
        return out;
    }

  private:
    struct Object {
        enum Kind { Scalar, Array, Dict } kind = Scalar;
        QByteArray bytes;
        std::vector<quint64> refs;
    };

    static void appendBe(QByteArray &out, quint64 value, unsigned bytes)
    {
        for (int shift = int(bytes - 1) * 8; shift >= 0; shift -= 8)
            out += char((value >> shift) & 0xFF);
    }

    // Non-negative values use the smallest of 1, 2, 4 or 8 bytes. A negative value is always 8
    // bytes of two's complement, so -1 becomes 0x13 followed by eight 0xFF bytes. Unsigned values
    // above qint64's maximum use the 16-byte form with a zero high half, which the reader returns
    // as quint64.
    static void integer(QByteArray &out, quint64 value, bool negative)
    {
        if (!negative && value <= 0xFF) {
            out += char(0x10);
            appendBe(out, value, 1);
        } else if (!negative && value <= 0xFFFF) {
            out += char(0x11);
            appendBe(out, value, 2);
        } else if (!negative && value <= 0xFFFFFFFFu) {
            out += char(0x12);
            appendBe(out, value, 4);
        } else if (negative || value <= quint64(std::numeric_limits<qint64>::max())) {
            out += char(0x13);
            appendBe(out, value, 8);
        } else {
            out += char(0x14);
            appendBe(out, 0, 8);
            appendBe(out, value, 8);
        }
    }

    // Counts below 15 fit in the low nibble. A larger count is written as 0xF followed by an
    // integer object: 20 bytes of data start with 0x4F 0x10 0x14.
    static void marker(QByteArray &out, uchar high, quint64 count)
    {
        if (count < 15) {
            out += char(high | uchar(count));
        } else {
            out += char(high | 0x0F);
            integer(out, count, false);
        }
    }

    // A type not listed here, such as an invalid QVariant, returns false, and add then fails the
    // whole write.
    static bool scalar(const QVariant &value, QByteArray &out)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            out += char(value.toBool() ? 0x09 : 0x08);
            return true;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar: {
            const qint64 v = value.toLongLong();
            integer(out, quint64(v), v < 0);
            return true;
        }
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::ULong:
        case QMetaType::UShort:
        case QMetaType::UChar:
            integer(out, value.toULongLong(), false);
            return true;
        case QMetaType::Double:
        // A float is widened and written as an 8-byte double.
        case QMetaType::Float: {
            const double d = value.toDouble();
            quint64 bits;
            std::memcpy(&bits, &d, 8);
            out += char(0x23);
            appendBe(out, bits, 8);
            return true;
        }
        case QMetaType::QDateTime: {
            const QDateTime date = value.toDateTime();
            if (!date.isValid())
                return false;
            // Milliseconds since 1970 become seconds since 2001, the reverse of
            // dateFromPlistSeconds.
            const double d = double(date.toMSecsSinceEpoch()) / 1000.0 - kEpochOffset;
            quint64 bits;
            std::memcpy(&bits, &d, 8);
            out += char(0x33);
            appendBe(out, bits, 8);
            return true;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            marker(out, 0x40, quint64(bytes.size()));
            out += bytes;
            return true;
        }
        case QMetaType::QString: {
            const QString text = value.toString();
            // Pure ASCII text uses one byte per character; any other text uses big-endian UTF-16,
            // with the count given in code units.
            bool ascii = true;
            for (const QChar c : text)
                if (c.unicode() >= 0x80)
                    ascii = false;
            if (ascii) {
                marker(out, 0x50, quint64(text.size()));
                out += text.toLatin1();
            } else {
                marker(out, 0x60, quint64(text.size()));
                for (const QChar c : text)
                    appendBe(out, c.unicode(), 2);
            }
            return true;
        }
        default:
            return false;
        }
    }

    std::vector<Object> m_objects;
};

// ---------------------------------------------------------------- XML write

bool xmlWrite(QXmlStreamWriter &xml, const QVariant &value)
{
    // An unsupported value type returns false partway through the document; writeXml then returns
    // an empty array instead of that partial output.
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        xml.writeStartElement(QStringLiteral("dict"));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            xml.writeTextElement(QStringLiteral("key"), it.key());
            if (!xmlWrite(xml, it.value()))
                return false;
        }
        xml.writeEndElement();
        return true;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant &item : value.toList())
            if (!xmlWrite(xml, item))
                return false;
        xml.writeEndElement();
        return true;
    case QMetaType::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        // Integers are written in decimal with toString; the char types are not listed here, so
        // they fail.
        xml.writeTextElement(QStringLiteral("integer"), value.toString());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        xml.writeTextElement(QStringLiteral("real"),
                             QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        return true;
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            return false;
        // Dates are written in UTC ISO form, which xmlValue parses back.
        xml.writeTextElement(QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODate));
        return true;
    case QMetaType::QByteArray:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
        return true;
    case QMetaType::QString:
        xml.writeTextElement(QStringLiteral("string"), value.toString());
        return true;
    default:
        return false;
    }
}

} // namespace

namespace MMPropertyList {

std::optional<QVariant> readBinary(const QByteArray &data)
{
    return BinaryReader(data).run();
}

std::optional<QVariant> readXml(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    // Find <plist>, then its one value.
    bool inPlist = false;
    // Any text that is not whitespace before <plist> fails, and the first element must be <plist>.
    // A <plist> with no value inside also fails, because the loop then ends without returning.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (!inPlist) {
                if (xml.name() != QLatin1String("plist"))
                    return std::nullopt;
                inPlist = true;
                continue;
            }
            QVariant value;
            if (!xmlValue(xml, 0, value))
                return std::nullopt;
            // Nothing but the closing </plist> may follow.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() || (xml.isCharacters() && !xml.isWhitespace()))
                    return std::nullopt;
            }
            if (xml.hasError())
                return std::nullopt;
            return value;
        }
        if (xml.isCharacters() && !xml.isWhitespace())
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QVariant> read(const QByteArray &data)
{
    // Any input starting with "bplist" goes to the binary reader, which accepts only the
    // "bplist00" header.
    if (data.startsWith("bplist"))
        return readBinary(data);
    return readXml(data);
}

QByteArray writeBinary(const QVariant &value)
{
    BinaryWriter writer;
    quint64 top = 0;
    if (!writer.add(value, top))
        return QByteArray();
    return writer.finish();
}

QByteArray writeXml(const QVariant &value)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    // A negative indent makes the writer indent with tabs.
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (!xmlWrite(xml, value))
        return QByteArray();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace MMPropertyList
