#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Dictionary helpers: typed getters that accept the loosely typed
// values of server replies and device-state dictionaries (a number as a
// number or as text, a flag as "true" or "YES", a missing value as null), and
// JSON and property-list conversions. Dictionaries are QVariantMap (the getters
// also take a QJsonObject); the null object is a null QVariant (an invalid one
// or one holding nullptr, as QJsonValue::Null converts). Pure functions,
// callable from any thread.
namespace MMDictionary {

// NumberFromValue: an absent or null value gives none; a number gives itself;
// a text, lower-cased: "true"/"yes" give true and "false"/"no" false (as bool),
// "nil"/"null" none, a text with "." its floating value (double, leading
// number, 0 when none), any other text its 64-bit integer value (leading
// digits, 0 when none); any other object gives none. A number is returned as a
// QVariant holding bool, qint64, quint64 or double.
std::optional<QVariant> NumberFromValue(const QVariant &value);
// Whether the value is a number (integers, floating values, bool).
bool isNumber(const QVariant &value);
// Whether the value is the null object or no value at all.
bool isNull(const QVariant &value);

// Typed getters: a null key, an absent value or the null object give the
// default; a number its value converted to the type; a text NumberFromValue of
// it converted (0, false or 0.0 when that yields none, not the default); any
// other object the default.
#define MM_DICTIONARY_GETTER(type, name)                                                                               \
    type name(const QVariantMap &dictionary, const QString &key, type def);                                            \
    type name(const QJsonObject &dictionary, const QString &key, type def);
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

// A number unchanged; a text NumberFromValue of it (an invalid QVariant for
// none); absent, null or any other object the default.
QVariant numberValueForKey(const QVariantMap &dictionary, const QString &key, const QVariant &def);
QVariant numberValueForKey(const QJsonObject &dictionary, const QString &key, const QVariant &def);
// A text unchanged; a number its description text (booleans as 1 or 0);
// absent, null or any other object the default.
QString stringValueForKey(const QVariantMap &dictionary, const QString &key, const QString &def);
QString stringValueForKey(const QJsonObject &dictionary, const QString &key, const QString &def);

// Compact (or pretty) JSON text of the dictionary when it is a valid JSON
// object (texts, finite numbers, booleans, null, arrays and dictionaries of
// them); a null QString otherwise.
QString jsonStringEncoded(const QVariantMap &dictionary);
QString jsonPrettyStringEncoded(const QVariantMap &dictionary);
// Whether the value can be written as JSON.
bool isValidJsonObject(const QVariant &value);

// The property list read from the bytes (XML or binary) when it is a
// dictionary; none for empty bytes, a parse error or another type. The text
// form reads the text's UTF-8 bytes.
std::optional<QVariantMap> dictionaryWithPlistData(const QByteArray &data);
std::optional<QVariantMap> dictionaryWithPlistString(const QString &text);
// The dictionary as a binary property list; a null QByteArray on error.
QByteArray plistData(const QVariantMap &dictionary);

// Keys sorted by case-insensitive comparison, and the values in that order.
QStringList allKeysSorted(const QVariantMap &dictionary);
QVariantList allValuesSortedByKeys(const QVariantMap &dictionary);
// False for a null key; else whether a value exists under the key.
bool containsObjectForKey(const QVariantMap &dictionary, const QString &key);
// The entries whose keys exist.
QVariantMap entriesForKeys(const QVariantMap &dictionary, const QStringList &keys);

// An invalid QVariant for a null key; else the value (invalid when absent),
// removed from the dictionary.
QVariant popObjectForKey(QVariantMap &dictionary, const QString &key);
// The entries that exist for the keys, removed from the dictionary.
QVariantMap popEntriesForKeys(QVariantMap &dictionary, const QStringList &keys);

} // namespace MMDictionary
