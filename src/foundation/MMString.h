#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The string and data codecs: MD5, time stamps, the MAC text, AES-128 request
// bodies, base64, hexadecimal text, JSON text, duration text and trimming. The
// formats are fixed by what the servers and devices expect. Every operation is
// a pure function of its inputs and the clock, callable from any thread.
namespace MMString {

// --- operations on a text -------------------------------------------------

// MD5 of the text's UTF-8 bytes (up to the first zero byte) as 32 lower-case
// hexadecimal digits.
QString qx_md5(const QString &text);
// Base64 of the text's UTF-8 bytes.
QString qx_base64EncodeString(const QString &text);
// Base64 text to UTF-8 text; a null QString when the base64 or the UTF-8 is
// not valid.
QString qx_base64DecodeString(const QString &base64);
// The AES body: AES-128, ECB, PKCS7 padding, no IV, of the text's UTF-8 bytes,
// as standard base64 without line breaks. The key text's UTF-8 bytes fill a
// zero-padded 16-byte key; a key longer than 16 bytes is refused. A null
// QString on any failure.
QString AES128ECBEncryptWithKey(const QString &text, const QString &key);
// JSON text to the parsed object (a QVariantMap or a QVariantList); an
// invalid QVariant for a null text or a parse error.
QVariant dictionaryWithJsonString(const QString &json);
// mm_urlencode: a space becomes "+", A-Z a-z 0-9 - . _ ~ stay, every other
// UTF-8 byte becomes %XX (upper-case).
QString mm_urlencode(const QString &text);

// --- operations on other inputs -------------------------------------------

// Whole seconds since 1970-01-01 UTC of now, decimal ("%llu").
QString getTimeStr();
// The same for a given time in seconds since 1970 (fraction cut off).
QString timeStrFromSeconds(double secondsSince1970);
// Reads the leading signed decimal number of seconds (0 when none), makes the
// date that many seconds after 1970 and formats it with the pattern, in the
// user's locale and local time zone. The pattern is a Unicode date pattern
// (see formatDate), such as "yyyy-MM-dd HH:mm:ss.SSS".
QString ConvertStrToTime(const QString &secondsText, const QString &dateFormat);
// Six upper-case hexadecimal pairs joined by ":" of the machine's primary
// network card (platform SystemInfo), or a null QString when there is none.
QString qx_getMacAddress();
// Pretty-printed JSON of the object with every space and line break removed,
// even inside string values.
QString convertToJsonData(const QVariant &object);
// Two lower-case hexadecimal digits per byte; "" for empty bytes.
QString convertDataToHexStr(const QByteArray &data);
// Hexadecimal text to bytes, two characters a byte, the first chunk one
// character when the length is odd; a null QByteArray for empty text. A chunk
// that is not hexadecimal gives the value of its leading hex digits (0 when
// none), so a stray character spoils one byte, not the whole text.
QByteArray convertHexStrToData(const QString &hex);
// Upper-case hexadecimal digits of the value without leading zeros ("0" for 0).
QString ToHex(quint64 value);
// The value of the text's leading hexadecimal number read as C's "%x", as a
// signed 32-bit value (FFFFFFFF gives -1); 0 when the text does not begin with
// one.
qint32 numberWithHexString(const QString &hex);
// Duration text with the localized units "小时", "分", "秒".
QString secondToStr(qint64 seconds);
// The text trimmed at both ends of spaces and a fixed set of ASCII,
// full-width and CJK punctuation marks and symbols (listed in MMString.cpp);
// a null QString for a null or empty text.
QString deleteCharacters(const QString &text);

// Operations nothing in the system calls.
QString qx_getCurrentTimeStamp();
QString qx_rfc1123String();
QString rfc1123StringForDate(const QDateTime &date);
QString hmacSHA256WithSecret(const QString &secret, const QString &content);
QString urlEncodeStr(const QString &text);
QString URLDecodedStringWithEncodedStr(const QString &text);
// Null QString for an empty list.
QString mm_stringByCombineComponents(const QStringList &components, const QString &separator);

// Formats a date with a Unicode date pattern (the CLDR pattern language, not
// Qt's): quoted text and the fields y Y M d H h m s S E a are understood;
// Y is the week-based year of the locale's week (first day from the locale,
// the week holding 1 January being week 1). Other letters are copied.
QString formatDate(const QDateTime &date, const QString &pattern, const QLocale &locale);

// The clock of getTimeStr and friends: seconds since 1970 as a double. Tests
// fix it; an empty function puts the real clock back.
void setClockForTesting(std::function<double()> clock);
double nowSeconds();

} // namespace MMString
