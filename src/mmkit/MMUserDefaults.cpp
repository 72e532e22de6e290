/*
 * Wraps the standard UserDefaults store with a kind check. The checked read returns the stored
 * value only when its type matches the requested ValueClass. Otherwise it writes the default back
 * through mm_write, so later plain reads see the default. Every write synchronizes at once.
 */
#include "mmkit/MMUserDefaults.h"

#include "mmkit/MMDictionary.h"
#include "mmkit/UserDefaults.h"

namespace MMUserDefaults {

bool isKindOf(const QVariant &value, ValueClass kind)
{
    switch (kind) {
    case ValueClass::Number:
        return MMDictionary::isNumber(value);
    case ValueClass::String:
        return value.typeId() == QMetaType::QString;
    case ValueClass::Array:
        // A QStringList counts as an array too, the same as arrayForKey in the store, so string
        // lists saved by Qt code pass the check.
        return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
    case ValueClass::Dictionary:
        return value.typeId() == QMetaType::QVariantMap;
    case ValueClass::Data:
        return value.typeId() == QMetaType::QByteArray;
    }
    // Reached only for a value cast into the enum outside its five enumerators.
    return false;
}

QVariant mm_read(const QString &key)
{
    return UserDefaults::standard().value(key);
}

QVariant mm_read(const QString &key, const QVariant &defaultValue, ValueClass checkClass)
{
    const QVariant stored = mm_read(key);
    if (stored.isValid() && isKindOf(stored, checkClass))
        return stored;
    // A stored value of the wrong kind is replaced, not just ignored: a string found under a key
    // checked as Number is overwritten with the default.
    mm_write(defaultValue, key);
    return defaultValue;
}

void mm_write(const QVariant &object, const QString &key)
{
    UserDefaults &store = UserDefaults::standard();
    if (MMDictionary::isNull(object))
        store.remove(key);
    else
        store.setValue(key, object);
    store.synchronize();
}

} // namespace MMUserDefaults
