/*
 * Implements the MMString codecs. Hashing, base64, JSON and HMAC use Qt classes, AES uses the
 * platform's aes128EcbEncrypt, and the MAC text comes from the SystemInfo service. Every
 * time-based result reads nowSeconds(), which setClockForTesting can redirect under a mutex.
 * formatDate is a hand-written Unicode date-pattern interpreter, used by ConvertStrToTime and the
 * RFC 1123 helpers.
 */
#include "foundation/MMString.h"

#include "foundation/ROZLocalizedString.h"
#include "platform/Aes128Ecb.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QStringDecoder>
#include <QTimeZone>
#include <QUrl>


#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

namespace {

// Guards g_clock, since setClockForTesting may run while another thread reads the clock.
std::mutex g_clockMutex;
std::function<double()> g_clock;

// Returns the value of one hexadecimal digit, or -1 so that convertHexStrToData can end a chunk at
// the first non-digit.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The characters deleteCharacters trims (all in the Basic Multilingual Plane).
bool isTrimmed(char16_t c)
{
    switch (c) {
    case 0x0020:
    case 0x002E:
    case 0x0040:
    case 0xFF0F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF08:
    case 0xFF09:
    case 0x00A5:
    case 0x300C:
    case 0x300D:
    case 0xFF02:
    case 0x3001:
    case 0x005B:
    case 0x005D:
    case 0x007B:
    case 0x007D:
    case 0x0023:
    case 0x0025:
    case 0x002D:
    case 0x002A:
    case 0x002B:
    case 0x003D:
    case 0x005F:
    case 0x005C:
    case 0x007C:
    case 0x007E:
    case 0xFF1C:
    case 0xFF1E:
    case 0x0024:
    case 0x20AC:
    case 0x005E:
    case 0x2022:
    case 0x0027:
    case 0x0026:
    case 0x0028:
    case 0x0029:
    case 0x0022:
        return true;
    default:
        return false;
    }
}

QString padded(qint64 value, int width)
{
    // Pads with zeros but never cuts: padded(7, 2) is "07", while padded(1234, 2) stays "1234".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Year of the week holding the date: weeks start on the locale's first day,
// and the week holding 1 January is week 1 of its year.
int weekYear(const QDate &date, const QLocale &locale)
{
    const int first = int(locale.firstDayOfWeek()); // 1 = Monday ... 7 = Sunday
    // offset counts the days since the week began, and 6 - offset moves to the week's last day,
    // whose year is the week-year. With Monday first, a Tuesday 31 December has offset 1; adding 5
    // days lands on 5 January, so the week-year is the following year.
    const int offset = (date.dayOfWeek() - first + 7) % 7;
    return date.addDays(6 - offset).year();
}

} // namespace

namespace MMString {

void setClockForTesting(std::function<double()> clock)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clock = std::move(clock);
}

double nowSeconds()
{
    {
        std::lock_guard<std::mutex> lock(g_clockMutex);
        // The test clock is called while the mutex is held, so it must not call setClockForTesting
        // itself.
        if (g_clock)
            return g_clock();
    }
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

QString qx_md5(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Bytes from the first NUL onward are dropped before hashing, so "a\0b" hashes the same as
    // "a".
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString qx_base64EncodeString(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString qx_base64DecodeString(const QString &base64)
{
    if (base64.isNull())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // AbortOnBase64DecodingErrors rejects any character outside the base64 alphabet instead of
    // skipping it.
    if (!decoded)
        return QString();
    // Invalid UTF-8 sets hasError, and the whole result is then thrown away.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(*decoded);
    if (decoder.hasError())
        return QString();
    // Keeps success apart from failure: valid input, including empty base64, never returns a null
    // string.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

QString AES128ECBEncryptWithKey(const QString &text, const QString &key)
{
    const std::optional<QByteArray> sealed = aes128EcbEncrypt(text.toUtf8(), key.toUtf8());
    return sealed ? QString::fromLatin1(sealed->toBase64()) : QString();
}

QVariant dictionaryWithJsonString(const QString &json)
{
    if (json.isNull())
        return QVariant();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Checking the error code also rejects text with extra characters after the JSON value.
    if (error.error != QJsonParseError::NoError)
        return QVariant();
    if (document.isArray())
        return document.array().toVariantList();
    if (document.isObject())
        return document.object().toVariantMap();
    return QVariant();
}

QString mm_urlencode(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // The loop works on UTF-8 bytes, so "é" (bytes C3 A9) becomes "%C3%A9".
        if (c == ' ') {
            out += QLatin1Char('+');
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                   c == '_' || c == '~') {
            out += QLatin1Char(char(c));
        } else {
            out += QLatin1Char('%');
            // The high nibble comes first, then the low one: byte 0x2F gives "%2F".
            out += QLatin1Char(digits[c >> 4]);
            out += QLatin1Char(digits[c & 0xF]);
        }
    }
    return out;
}

QString timeStrFromSeconds(double secondsSince1970)
{
    // Zero or negative times give "0".
    const auto whole = secondsSince1970 <= 0 ? quint64(0) : quint64(secondsSince1970);
    return QString::number(whole);
}

QString getTimeStr()
{
    return timeStrFromSeconds(nowSeconds());
}

// Walks the pattern once. A quoted run is copied literally, and a non-letter is copied as it is. A
// run of one repeated letter is a field, whose run length sets its width or form.
QString formatDate(const QDateTime &date, const QString &pattern, const QLocale &locale)
{
    QString out;
    const QDate d = date.date();
    const QTime t = date.time();
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar c = pattern.at(i);
        // Inside a quoted run, '' also stands for one quote and does not end the run, so
        // 'o''clock' gives o'clock.
        if (c == QLatin1Char('\'')) {
            // Quoted text; '' is a single quote.
            if (i + 1 < n && pattern.at(i + 1) == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i += 2;
                continue;
            }
            ++i;
            // An unclosed quote copies the rest of the pattern literally.
            while (i < n) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && pattern.at(i + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern.at(i++);
            }
            continue;
        }
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
            out += c;
            ++i;
            continue;
        }
        // Counts the run: "yyyy" gives w 4 and "MMM" gives w 3.
        qsizetype count = 1;
        while (i + count < n && pattern.at(i + count) == c)
            ++count;
        i += count;
        const int w = int(count);
        switch (c.unicode()) {
        case 'y':
        case 'Y': {
            const int year = c == QLatin1Char('y') ? d.year() : weekYear(d, locale);
            // Two letters keep year % 100 zero-padded, so the year 1907 gives "07". Any other
            // width pads the full year and never cuts it.
            out += w == 2 ? padded(year % 100, 2) : padded(year, w);
            break;
        }
        case 'M':
        case 'L':
            if (w >= 4)
                out += locale.monthName(d.month(), QLocale::LongFormat);
            else if (w == 3)
                out += locale.monthName(d.month(), QLocale::ShortFormat);
            else
                out += padded(d.month(), w);
            break;
        case 'd':
            out += padded(d.day(), w);
            break;
        case 'H':
            out += padded(t.hour(), w);
            break;
        case 'h': {
            // Twelve-hour clock: hours 0 and 12 both show as 12, and hour 13 shows as 1.
            const int h = t.hour() % 12;
            out += padded(h == 0 ? 12 : h, w);
            break;
        }
        case 'm':
            out += padded(t.minute(), w);
            break;
        case 's':
            out += padded(t.second(), w);
            break;
        case 'S': {
            // Fraction of the second, cut to the number of digits asked for.
            QString ms = padded(t.msec(), 3);
            // The milliseconds are written as three digits, then padded or cut: 45 ms gives "045",
            // so "S" gives "0" and "SSSSS" gives "04500".
            while (ms.size() < w)
                ms += QLatin1Char('0');
            out += ms.left(w);
            break;
        }
        case 'E':
            out += locale.dayName(d.dayOfWeek(), w >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
            break;
        case 'a':
            out += t.hour() < 12 ? locale.amText() : locale.pmText();
            break;
        default:
            // Letters with no meaning here are copied at their run length, so "GG" stays "GG".
            out += QString(w, c);
        }
    }
    return out;
}

QString ConvertStrToTime(const QString &secondsText, const QString &dateFormat)
{
    // Leading signed decimal digits after blanks; 0 when none, held to 64 bits.
    const QString s = secondsText.trimmed();
    // "+" and "-" are taken only as the very first character after trimming.
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Only ASCII digits count, since isDigit alone would also accept digits of other scripts.
    for (; i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128; ++i) {
        const int digit = s.at(i).unicode() - '0';
        // Stops at the largest qint64 instead of overflowing; with too many digits the value stays
        // at that maximum and the remaining digits are ignored.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10) {
            value = std::numeric_limits<qint64>::max();
            break;
        }
        value = value * 10 + digit;
    }
    if (negative)
        value = -value;
    // Keep the date inside what QDateTime represents.
    value = qBound<qint64>(-50'000'000'000LL, value, 50'000'000'000LL);
    const QDateTime date = QDateTime::fromSecsSinceEpoch(value, Qt::LocalTime);
    return formatDate(date, dateFormat, QLocale::system());
}

QString qx_getMacAddress()
{
    if (!Service<SystemInfo>::isInstalled())
        return QString();
    const QString hex = Service<SystemInfo>::get().primaryHardwareAddressHex();
    // Anything other than exactly twelve characters counts as no address.
    if (hex.size() != 12)
        return QString();
    QStringList pairs;
    // Each two-character pair is upper-cased, so "ab" becomes "AB", and the six pairs are joined
    // with colons.
    for (int i = 0; i < 12; i += 2)
        pairs.append(hex.mid(i, 2).toUpper());
    return pairs.join(QLatin1Char(':'));
}

QString convertToJsonData(const QVariant &object)
{
    const QJsonDocument document = QJsonDocument::fromVariant(object);
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString convertDataToHexStr(const QByteArray &data)
{
    // Gives an empty but non-null string.
    if (data.isEmpty())
        return QString(QLatin1String(""));
    return QString::fromLatin1(data.toHex());
}

QByteArray convertHexStrToData(const QString &hex)
{
    if (hex.isEmpty())
        return QByteArray();
    QByteArray out;
    out.reserve((hex.size() + 1) / 2);
    qsizetype i = 0;
    // An odd length reads one lone digit first, so "abc" gives the bytes 0x0A and 0xBC.
    qsizetype chunk = hex.size() % 2 == 1 ? 1 : 2;
    while (i < hex.size()) {
        unsigned value = 0;
        for (qsizetype k = i; k < i + chunk; ++k) {
            const int v = hexValue(hex.at(k));
            // A non-digit ends the chunk early and keeps only the digits before it: "1g" gives
            // 0x01.
            if (v < 0)
                break;
            value = value * 16 + unsigned(v);
        }
        out.append(char(value & 0xFF));
        i += chunk;
        chunk = 2;
    }
    return out;
}

QString ToHex(quint64 value)
{
    return QString::number(value, 16).toUpper();
}

qint32 numberWithHexString(const QString &hex)
{
    unsigned int value = 0;
    const QByteArray utf8 = hex.toUtf8();
    // sscanf skips leading white space and accepts an optional "0x" prefix, so " 0x1F" gives 31.
    if (std::sscanf(utf8.constData(), "%x", &value) != 1)
        return 0;
    return qint32(value);
}

QString secondToStr(qint64 seconds)
{
    // h, m and r split the total: 3725 seconds gives 1, 2 and 5, shown as hours, minutes and
    // seconds with the localized units.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds - 3600 * h) / 60;
    const qint64 r = seconds % 60;
    const QString hour = rozAppLocalizedString(QStringLiteral("小时"));
    const QString minute = rozAppLocalizedString(QStringLiteral("分"));
    const QString second = rozAppLocalizedString(QStringLiteral("秒"));
    // Zero seconds are left out once there are hours or minutes, but minutes are shown when hours
    // are, even at zero: 3600 gives 1 hour and 0 minutes.
    if (h >= 1) {
        if (r >= 1)
            return QString::number(h) + hour + QString::number(m) + minute + QString::number(r) + second;
        return QString::number(h) + hour + QString::number(m) + minute;
    }
    if (m >= 1) {
        if (r >= 1)
            return QString::number(m) + minute + QString::number(r) + second;
        return QString::number(m) + minute;
    }
    // Under a minute only seconds appear, so 0 gives "0" followed by the seconds unit.
    return QString::number(r) + second;
}

QString deleteCharacters(const QString &text)
{
    if (text.isEmpty())
        return QString();
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only the ends are trimmed, and the same marks inside the text are kept: " a.b. " gives
    // "a.b".
    while (start < end && isTrimmed(text.at(start).unicode()))
        ++start;
    while (end > start && isTrimmed(text.at(end - 1).unicode()))
        --end;
    QString result = text.mid(start, end - start);
    // Text made only of trimmed marks gives "", not null; only empty input gives a null string.
    if (result.isNull())
        result = QLatin1String("");
    return result;
}

QString qx_getCurrentTimeStamp()
{
    // The cast drops the fraction of the second.
    return QString::number(qint64(nowSeconds()));
}

QString rfc1123StringForDate(const QDateTime &date)
{
    return formatDate(date.toLocalTime(), QStringLiteral("EEE, dd MMM YYYY HH:mm:ss"),
                      QLocale(QStringLiteral("en_US"))) +
           QStringLiteral(" GMT");
}

QString qx_rfc1123String()
{
    return rfc1123StringForDate(QDateTime::fromMSecsSinceEpoch(qint64(nowSeconds() * 1000.0)));
}

QString hmacSHA256WithSecret(const QString &secret, const QString &content)
{
    // The secret is taken as Latin-1 bytes and the content as UTF-8, and the raw MAC is returned
    // as base64.
    const QByteArray mac =
        QMessageAuthenticationCode::hash(content.toUtf8(), secret.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toBase64());
}

QString urlEncodeStr(const QString &text)
{
    static const QString escaped = QStringLiteral("?!@#$^&%*+,:;='\"`<>()[]{}/\\| ");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each listed character becomes "%" followed by its upper-case code in at least two
        // hexadecimal digits, so a space gives "%20" and "/" gives "%2F". Any other character,
        // non-ASCII ones included, passes through unchanged.
        if (escaped.contains(c)) {
            out += QLatin1Char('%');
            out += QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString URLDecodedStringWithEncodedStr(const QString &text)
{
    // Decodes each %XX to a byte and reads the bytes as UTF-8; a "+" is left as it is.
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString mm_stringByCombineComponents(const QStringList &components, const QString &separator)
{
    // Checked first because join would return an empty, non-null string here.
    if (components.isEmpty())
        return QString();
    return components.join(separator);
}

} // namespace MMString
