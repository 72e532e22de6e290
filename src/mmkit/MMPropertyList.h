#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// Property lists, the serialized form that the dictionary helpers read and
// write. Values: dictionary QVariantMap,
// array QVariantList, string QString, integer qint64 (quint64 above the
// signed range), real double, boolean bool, date QDateTime (UTC), data
// QByteArray; a binary UID reads as QVariantMap{"CF$UID": n}.
//
// read() takes outside bytes: both the XML form ("<?xml ... <plist>") and the
// binary form ("bplist00"). It checks every length, offset and reference,
// refuses reference cycles, nesting deeper than 512 and shared containers that
// would decode to more values than the file has references, and returns none for
// anything malformed. (The old OpenStep text form is not read.)
namespace MMPropertyList {

std::optional<QVariant> read(const QByteArray &data);
std::optional<QVariant> readBinary(const QByteArray &data);
std::optional<QVariant> readXml(const QByteArray &data);

// The value as a binary property list ("bplist00"); a null QByteArray when it
// holds something a property list cannot (a null, an unknown type, a
// dictionary key that is not text).
QByteArray writeBinary(const QVariant &value);
// The value as an XML property list (version 1.0); null on the same errors.
QByteArray writeXml(const QVariant &value);

} // namespace MMPropertyList
