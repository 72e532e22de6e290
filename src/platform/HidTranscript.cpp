/*
 * Turns the transcript text into HidTranscriptLine records. load() opens the file, refuses one
 * that is too large and hands its bytes to parse(). parse() walks the lines in order: it splits
 * each into words, reads the time offset and direction, then the fields that direction takes.
 * Arrivals declare interfaces by @name, kept in a local table and in m_names in first-declaration
 * order, and later lines name one of them or fall back to the first declared. The first bad line
 * stops the walk through fail(), which records its number and reason.
 */
#include "platform/HidTranscript.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// Splits a line into words; a word may hold a double-quoted part (key="a b")
// and '#' outside quotes starts a comment. Returns false on an open quote.
bool splitWords(const QString &line, QStringList &words)
{
    // A quote only toggles quoting inside the current word, so key="a b" yields the single word
    // key=a b, and "" alone yields an empty word because inWord is already set.
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (QChar c : line) {
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
            continue;
        }
        // Only reached outside quotes, so a '#' inside a quoted value stays part of the word.
        if (c == QLatin1Char('#'))
            break;
        if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"'))
            quoted = true;
        else
            word += c;
    }
    if (quoted)
        return false;
    if (inWord)
        words << word;
    return true;
}

// Takes an optional 0x prefix, then 1 to 8 hex digits so the number fits in 32 bits, and accepts
// it only up to limit: "0x046D" gives 0x46D, while "10000" with limit 0xFFFF is refused.
bool parseHexNumber(QString text, quint32 limit, quint32 &value)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    if (text.isEmpty() || text.size() > 8)
        return false;
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 16);
    if (!ok || v > limit)
        return false;
    value = v;
    return true;
}

} // namespace

bool HidTranscript::fail(int lineNumber, const QString &why)
{
    // Only the first failure is kept, since parse() returns at once after calling this.
    m_error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
    return false;
}

bool HidTranscript::load(const QString &filePath)
{
    QFile file(filePath);
    // Only this failure clears what a previous load or parse left behind.
    if (!file.open(QIODevice::ReadOnly)) {
        m_lines.clear();
        m_names.clear();
        m_error = QStringLiteral("cannot read %1").arg(filePath);
        return false;
    }
    // Anything larger than the longest allowed transcript is refused unread.
    if (file.size() > qint64(kMaxLines) * kMaxLineLength) {
        m_error = QStringLiteral("%1 is too large").arg(filePath);
        return false;
    }
    return parse(file.readAll());
}

bool HidTranscript::parse(const QByteArray &text)
{
    // Each parse starts from nothing; declared maps each name to the interface its latest arrival
    // described.
    m_lines.clear();
    m_names.clear();
    m_error.clear();
    QHash<QString, HidInterfaceInfo> declared;

    // Line numbers count every raw line, blank and comment-only ones too, so errors point at the
    // line in the file; a trailing newline leaves one empty piece, which is skipped below.
    const QList<QByteArray> rawLines = text.split('\n');
    int number = 0;
    for (const QByteArray &raw : rawLines) {
        ++number;
        if (raw.size() > kMaxLineLength)
            return fail(number, QStringLiteral("line too long"));
        QStringList words;
        if (!splitWords(QString::fromUtf8(raw), words))
            return fail(number, QStringLiteral("unterminated quote"));
        if (words.isEmpty())
            continue;
        // Only lines that carry words count toward kMaxLines.
        if (m_lines.size() >= kMaxLines)
            return fail(number, QStringLiteral("too many lines"));
        if (words.size() < 2)
            return fail(number, QStringLiteral("expected a time offset and a direction"));

        HidTranscriptLine line;
        line.lineNumber = number;
        bool ok = false;
        line.offsetMs = words[0].toLongLong(&ok);
        if (!ok || line.offsetMs < 0 || line.offsetMs > kMaxOffsetMs)
            return fail(number, QStringLiteral("bad time offset \"%1\"").arg(words[0]));

        const QString dir = words[1];
        if (dir == QLatin1String("+"))
            line.kind = HidTranscriptLine::Kind::Arrive;
        else if (dir == QLatin1String("-"))
            line.kind = HidTranscriptLine::Kind::Remove;
        else if (dir == QLatin1String("<"))
            line.kind = HidTranscriptLine::Kind::Input;
        else if (dir == QLatin1String(">"))
            line.kind = HidTranscriptLine::Kind::Output;
        else if (dir == QLatin1String("f"))
            line.kind = HidTranscriptLine::Kind::Feature;
        else if (dir == QLatin1String("="))
            line.kind = HidTranscriptLine::Kind::Wait;
        else
            return fail(number, QStringLiteral("unknown direction \"%1\"").arg(dir));

        int next = 2;
        // A wait carries no interface and no bytes, only its offset and the '=' direction.
        if (line.kind == HidTranscriptLine::Kind::Wait) {
            if (words.size() != 2)
                return fail(number, QStringLiteral("a wait takes nothing but its time"));
            m_lines << line;
            continue;
        }
        // The @name word is optional and, when present, must come right after the direction.
        if (next < words.size() && words[next].startsWith(QLatin1Char('@'))) {
            line.interfaceName = words[next].mid(1);
            if (line.interfaceName.isEmpty())
                return fail(number, QStringLiteral("empty interface name"));
            ++next;
        }

        if (line.kind == HidTranscriptLine::Kind::Arrive) {
            if (line.interfaceName.isEmpty())
                return fail(number, QStringLiteral("an arrival needs an @name"));
            // A repeated arrival starts from the fields its name last declared, so it only needs
            // the keys that change.
            HidInterfaceInfo info = declared.value(line.interfaceName);
            for (; next < words.size(); ++next) {
                const QString &w = words[next];
                const qsizetype eq = w.indexOf(QLatin1Char('='));
                // A word starting with '=' (eq == 0) has no key and is refused as well.
                if (eq <= 0)
                    return fail(number, QStringLiteral("expected key=value, got \"%1\"").arg(w));
                const QString key = w.left(eq);
                const QString value = w.mid(eq + 1);
                quint32 v = 0;
                if (key == QLatin1String("product")) {
                    info.product = value;
                } else if (key == QLatin1String("serial")) {
                    info.serialNumber = value;
                } else if (key == QLatin1String("interface")) {
                    info.interfaceNumber = value.toInt(&ok);
                    if (!ok)
                        return fail(number, QStringLiteral("bad interface number"));
                } else if (parseHexNumber(value, 0xFFFF, v)) {
                    if (key == QLatin1String("vid"))
                        info.vendorId = quint16(v);
                    else if (key == QLatin1String("pid"))
                        info.productId = quint16(v);
                    else if (key == QLatin1String("page"))
                        info.usagePage = quint16(v);
                    else if (key == QLatin1String("usage"))
                        info.usage = quint16(v);
                    else if (key == QLatin1String("version"))
                        info.releaseNumber = quint16(v);
                    else
                        return fail(number, QStringLiteral("unknown key \"%1\"").arg(key));
                } else {
                    return fail(number, QStringLiteral("bad value for %1").arg(key));
                }
            }
            // kMaxInterfaces limits distinct names only; re-declaring a known name never hits it.
            if (!declared.contains(line.interfaceName)) {
                if (declared.size() >= kMaxInterfaces)
                    return fail(number, QStringLiteral("too many interfaces"));
                m_names << line.interfaceName;
            }
            declared.insert(line.interfaceName, info);
            line.info = info;
            m_lines << line;
            continue;
        }

        if (line.interfaceName.isEmpty()) {
            // A line without @name goes to the first interface declared, so a transcript with one
            // interface can leave names out.
            if (m_names.isEmpty())
                return fail(number, QStringLiteral("no interface declared yet"));
            line.interfaceName = m_names.first();
        } else if (!declared.contains(line.interfaceName)) {
            return fail(number, QStringLiteral("unknown interface @%1").arg(line.interfaceName));
        }

        if (line.kind == HidTranscriptLine::Kind::Remove) {
            if (next != words.size())
                return fail(number, QStringLiteral("a removal takes no bytes"));
            m_lines << line;
            continue;
        }

        for (; next < words.size(); ++next) {
            const QString &w = words[next];
            // Words are joined into one report, so "01 02ff" gives three bytes; each word must
            // hold whole bytes.
            if (w.size() % 2 != 0)
                return fail(number, QStringLiteral("odd number of hex digits in \"%1\"").arg(w));
            // Every character is checked first so that no character that is not hex is dropped
            // quietly when the word is converted to bytes.
            const bool allHex = std::all_of(w.begin(), w.end(), [](QChar c) {
                return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
            });
            if (!allHex)
                return fail(number, QStringLiteral("not hexadecimal: \"%1\"").arg(w));
            const QByteArray chunk = QByteArray::fromHex(w.toLatin1());
            // The limit covers the whole report across all its words, not each word alone.
            if (line.bytes.size() + chunk.size() > kMaxReportBytes)
                return fail(number, QStringLiteral("report longer than %1 bytes").arg(kMaxReportBytes));
            line.bytes += chunk;
        }
        if (line.bytes.isEmpty())
            return fail(number, QStringLiteral("a report needs at least one byte"));
        m_lines << line;
    }
    return true;
}
