#pragma once

#include <QString>
#include <QVariant>

// Three one-line operations over the standard user-defaults store
// (UserDefaults::standard()): read, read with a checked default, write.
namespace MMUserDefaults {

// The kinds of value a stored object is checked against (Number covers
// integers, floating values and booleans).
enum class ValueClass { Number, String, Array, Dictionary, Data };

// Whether the value is of the kind.
bool isKindOf(const QVariant &value, ValueClass kind);

// The stored object, or an invalid QVariant.
QVariant mm_read(const QString &key);
// The stored object when present and of the kind; otherwise writes the
// default under the key (mm_write) and returns it.
QVariant mm_read(const QString &key, const QVariant &defaultValue, ValueClass checkClass);
// Stores the object (an invalid or null one removes the key) and
// synchronizes at once.
void mm_write(const QVariant &object, const QString &key);

} // namespace MMUserDefaults
