/*
 * Reads loosely typed values out of QVariantMap and QJsonObject dictionaries, and converts
 * dictionaries to JSON text and property lists. Each typed getter calls lookup and then typed,
 * which passes numbers straight to convertNumber and sends texts through NumberFromValue first.
 * NumberFromValue does its text parsing with leadingDouble and leadingInteger. numberValueForKey
 * and stringValueForKey use the same lookup but return a QVariant or a text. Only the pop
 * functions change the dictionary passed in.
 */
#include "mmkit/MMDictionary.h"

#include "mmkit/MMNumber.h"
#include "mmkit/MMPropertyList.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>
#include <type_traits>

namespace MMDictionary {

namespace {

// The leading floating number of a text: leading white space, an optional sign, digits with one ".", an optional
// exponent; 0 when none.
double leadingDouble(const QString &text)
{
    // Scanning UTF-8 bytes keeps every check a plain ASCII comparison; only space, tab, newline
    // and carriage return are skipped as white space.
    const QByteArray bytes = text.toUtf8();
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
        ++i;
    const qsizetype start = i;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        ++i;
    bool digits = false;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < bytes.size() && bytes[i] == '.') {
        ++i;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    // A sign or a lone "." with no digit is no number: "-." and "abc" give 0, while ".5" gives
    // 0.5.
    if (!digits)
        return 0.0;
    // The exponent is taken only when a digit follows it. "2.5e" and "2.5e+" stop before the e and
    // give 2.5, while "  -3.25e2x" gives -325.
    if (i < bytes.size() && (bytes[i] == 'e' || bytes[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < bytes.size() && (bytes[j] == '+' || bytes[j] == '-'))
            ++j;
        if (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9') {
            while (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9')
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = QByteArray(bytes.constData() + start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

// The leading 64-bit integer of a text (longLongValue): leading white space, an
// optional sign, digits; saturates on overflow; 0 when none.
qint64 leadingInteger(const QString &text)
{
    qsizetype i = 0;
    // Unlike leadingDouble, this skips any Unicode white space that QChar::isSpace accepts.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    quint64 value = 0;
    // The magnitude limit is one larger for negatives, so "-9223372036854775808" fits exactly,
    // while the same digits without a sign saturate at the qint64 maximum.
    const quint64 limit =
        negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < '0' || c > '9')
            break;
        // This tests value * 10 + digit > limit without overflowing quint64. The first digit that
        // would pass the limit pins the value there and stops the scan, so "99999999999999999999"
        // gives 9223372036854775807.
        if (value > (limit - (c - '0')) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + (c - '0');
    }
    // The most negative qint64 has no positive counterpart to negate, so that magnitude is mapped
    // to min directly.
    if (negative)
        return value == quint64(std::numeric_limits<qint64>::max()) + 1 ? std::numeric_limits<qint64>::min()
                                                                        : -qint64(value);
    return qint64(value);
}

// A double as T: bool is "not zero", floating types keep it, integer types
// take its clamped whole part.
template <class T> T fromDouble(double d)
{
    if constexpr (std::is_same_v<T, bool>)
        return d != 0.0;
    else if constexpr (std::is_floating_point_v<T>)
        return T(d);
    else
        return MMNumber::clampedInteger<T>(d);
}

template <class T> T convertNumber(const QVariant &number)
{
    // NumberFromValue yields only bool, qint64 or double, so numbers parsed from text reach the
    // Bool, Double or default branch. The other cases serve numbers stored in the dictionary as
    // such.
    switch (number.typeId()) {
    case QMetaType::Bool:
        return T(number.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble<T>(number.toDouble());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        // Unsigned sources go through toULongLong, so values above the qint64 range keep their
        // magnitude. A narrower T keeps only the low bits: 300 read as quint8 gives 44, whereas a
        // double 300 goes through fromDouble instead.
        if constexpr (std::is_same_v<T, bool>)
            return number.toULongLong() != 0;
        else
            return T(number.toULongLong());
    default:
        if constexpr (std::is_same_v<T, bool>)
            return number.toLongLong() != 0;
        else
            return T(number.toLongLong());
    }
}

std::optional<QVariant> lookup(const QVariantMap &dictionary, const QString &key)
{
    // A null QString compares equal to an empty one, so without this check a null key would find
    // an entry stored under "".
    if (key.isNull())
        return std::nullopt;
    const auto it = dictionary.constFind(key);
    if (it == dictionary.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<QVariant> lookup(const QJsonObject &dictionary, const QString &key)
{
    if (key.isNull())
        return std::nullopt;
    const auto it = dictionary.constFind(key);
    if (it == dictionary.constEnd())
        return std::nullopt;
    // toVariant turns a JSON null into a QVariant holding nullptr, which isNull in the callers
    // then treats as the null object.
    return it.value().toVariant();
}

template <class T> T typed(const std::optional<QVariant> &value, T def)
{
    if (!value || isNull(*value))
        return def;
    if (isNumber(*value))
        return convertNumber<T>(*value);
    if (value->typeId() == QMetaType::QString) {
        const std::optional<QVariant> number = NumberFromValue(*value);
        // Example: "YES" becomes bool true and so 1 for integer types, while "nil" gives T(0)
        // instead of def.
        return number ? convertNumber<T>(*number) : T(0);
    }
    return def;
}

QString numberText(const QVariant &number)
{
    switch (number.typeId()) {
    case QMetaType::Bool:
        return number.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        // Uses the shortest form that reads back to the same double: 0.1 gives "0.1" and 3.0 gives
        // "3".
        return QString::number(number.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return number.toString();
    }
}

QVariant numberValue(const std::optional<QVariant> &value, const QVariant &def)
{
    if (!value || isNull(*value))
        return def;
    if (isNumber(*value))
        return *value;
    if (value->typeId() == QMetaType::QString) {
        const std::optional<QVariant> number = NumberFromValue(*value);
        return number ? *number : QVariant();
    }
    return def;
}

QString stringValue(const std::optional<QVariant> &value, const QString &def)
{
    if (!value || isNull(*value))
        return def;
    if (value->typeId() == QMetaType::QString)
        return value->toString();
    if (isNumber(*value))
        return numberText(*value);
    return def;
}

QString jsonText(const QVariantMap &dictionary, QJsonDocument::JsonFormat format)
{
    // A dictionary that fails the check yields a null QString before any JSON document is built.
    if (!isValidJsonObject(dictionary))
        return QString();
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(dictionary)).toJson(format));
}

} // namespace

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> NumberFromValue(const QVariant &value)
{
    if (isNull(value))
        return std::nullopt;
    if (isNumber(value))
        return value;
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    const QString lower = text.toLower();
    // Words are matched on the lower-cased text, so "Yes" and "TRUE" both give true. They are
    // checked before the "." test, so none of them reaches the numeric parsers.
    if (lower == QLatin1String("true") || lower == QLatin1String("yes"))
        return QVariant(true);
    if (lower == QLatin1String("false") || lower == QLatin1String("no"))
        return QVariant(false);
    if (lower == QLatin1String("nil") || lower == QLatin1String("null"))
        return std::nullopt;
    // A "." anywhere picks floating parsing: "1.0" gives the double 1.0 and "1.2.3" gives 1.2.
    // "1e5" has no dot, so it takes the integer path and gives 1.
    if (text.contains(QLatin1Char('.')))
        return QVariant(leadingDouble(text));
    return QVariant::fromValue<qint64>(leadingInteger(text));
}

// Each use defines two overloads, one per dictionary kind, that differ only in which lookup
// overload they call.
#define MM_DICTIONARY_GETTER(type, name)                                                                               \
    type name(const QVariantMap &dictionary, const QString &key, type def)                                             \
    {                                                                                                                  \
        return typed<type>(lookup(dictionary, key), def);                                                              \
    }                                                                                                                  \
    type name(const QJsonObject &dictionary, const QString &key, type def)                                             \
    {                                                                                                                  \
        return typed<type>(lookup(dictionary, key), def);                                                              \
    }
// The long, long long and integer getters all return 64-bit values, so they give identical
// results.
MM_DICTIONARY_GETTER(bool, boolValueForKey)
MM_DICTIONARY_GETTER(qint8, charValueForKey)
MM_DICTIONARY_GETTER(quint8, unsignedCharValueForKey)
MM_DICTIONARY_GETTER(qint16, shortValueForKey)
MM_DICTIONARY_GETTER(quint16, unsignedShortValueForKey)
MM_DICTIONARY_GETTER(qint32, intValueForKey)
MM_DICTIONARY_GETTER(quint32, unsignedIntValueForKey)
MM_DICTIONARY_GETTER(qint64, longValueForKey)
MM_DICTIONARY_GETTER(quint64, unsignedLongValueForKey)
MM_DICTIONARY_GETTER(qint64, longLongValueForKey)
MM_DICTIONARY_GETTER(quint64, unsignedLongLongValueForKey)
MM_DICTIONARY_GETTER(float, floatValueForKey)
MM_DICTIONARY_GETTER(double, doubleValueForKey)
MM_DICTIONARY_GETTER(qint64, integerValueForKey)
MM_DICTIONARY_GETTER(quint64, unsignedIntegerValueForKey)
#undef MM_DICTIONARY_GETTER

QVariant numberValueForKey(const QVariantMap &dictionary, const QString &key, const QVariant &def)
{
    return numberValue(lookup(dictionary, key), def);
}

QVariant numberValueForKey(const QJsonObject &dictionary, const QString &key, const QVariant &def)
{
    return numberValue(lookup(dictionary, key), def);
}

QString stringValueForKey(const QVariantMap &dictionary, const QString &key, const QString &def)
{
    return stringValue(lookup(dictionary, key), def);
}

QString stringValueForKey(const QJsonObject &dictionary, const QString &key, const QString &def)
{
    return stringValue(lookup(dictionary, key), def);
}

bool isValidJsonObject(const QVariant &value)
{
    if (isNull(value))
        return true;
    if (isNumber(value))
        return value.typeId() == QMetaType::Bool || std::isfinite(value.toDouble());
    switch (value.typeId()) {
    case QMetaType::QString:
        return true;
    // A QStringList holds only texts, so its elements need no check.
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList())
            if (!isValidJsonObject(item))
                return false;
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (!isValidJsonObject(it.value()))
                return false;
        return true;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            if (!isValidJsonObject(it.value()))
                return false;
        return true;
    }
    // Any other type, such as a QByteArray or a QObject pointer, fails, and so does every list or
    // map that contains one.
    default:
        return false;
    }
}

QString jsonStringEncoded(const QVariantMap &dictionary)
{
    return jsonText(dictionary, QJsonDocument::Compact);
}

QString jsonPrettyStringEncoded(const QVariantMap &dictionary)
{
    return jsonText(dictionary, QJsonDocument::Indented);
}

std::optional<QVariantMap> dictionaryWithPlistData(const QByteArray &data)
{
    // Empty input returns none before MMPropertyList::read is reached.
    if (data.isEmpty())
        return std::nullopt;
    const std::optional<QVariant> value = MMPropertyList::read(data);
    // A property list that parsed but whose root is an array or a scalar still gives none.
    if (!value || value->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value->toMap();
}

std::optional<QVariantMap> dictionaryWithPlistString(const QString &text)
{
    return dictionaryWithPlistData(text.toUtf8());
}

QByteArray plistData(const QVariantMap &dictionary)
{
    return MMPropertyList::writeBinary(dictionary);
}

QStringList allKeysSorted(const QVariantMap &dictionary)
{
    QStringList keys = dictionary.keys();
    // stable_sort keeps the QMap's case-sensitive order among keys that differ only in case: keys
    // B, a and b come out as a, B, b.
    std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return keys;
}

QVariantList allValuesSortedByKeys(const QVariantMap &dictionary)
{
    QVariantList values;
    for (const QString &key : allKeysSorted(dictionary))
        values.append(dictionary.value(key));
    return values;
}

bool containsObjectForKey(const QVariantMap &dictionary, const QString &key)
{
    // With an entry under "", an empty key gives true here and a null key false.
    return !key.isNull() && dictionary.contains(key);
}

QVariantMap entriesForKeys(const QVariantMap &dictionary, const QStringList &keys)
{
    QVariantMap entries;
    // There is no null-key check here, so a null key matches an entry under "". A key listed twice
    // yields a single entry.
    for (const QString &key : keys) {
        const auto it = dictionary.constFind(key);
        if (it != dictionary.constEnd())
            entries.insert(key, it.value());
    }
    return entries;
}

QVariant popObjectForKey(QVariantMap &dictionary, const QString &key)
{
    if (key.isNull())
        return QVariant();
    // take both removes the value and returns it, or returns an invalid QVariant when the key is
    // absent, so no separate lookup is needed.
    return dictionary.take(key);
}

QVariantMap popEntriesForKeys(QVariantMap &dictionary, const QStringList &keys)
{
    QVariantMap entries;
    for (const QString &key : keys) {
        // Erasing through the found iterator avoids a second search. A key repeated in the list
        // finds nothing the second time because its entry is already gone.
        const auto it = dictionary.find(key);
        if (it != dictionary.end()) {
            entries.insert(key, it.value());
            dictionary.erase(it);
        }
    }
    return entries;
}

} // namespace MMDictionary
