/*
 * Converts a QObject's own properties, and the lists and maps inside them, into plain QVariantMap
 * and QVariantList trees, and reverses a QVariantMap by its values' text. dicFrom hands list and
 * map values to convertContainer, which converts each element through convertElement. A QObject
 * element goes back into dicFrom one level deeper, so depth grows only when an object is entered,
 * never for plain list or map nesting.
 */
#include "mmkit/MMCollections.h"

#include "mmkit/MMDictionary.h"

#include <QMetaProperty>

namespace MMCollections {

namespace {

// The top object is depth 0 and depth 64 is still read, so a chain of 65 objects is converted
// before an empty map appears.
constexpr int kMaxDepth = 64;

QVariantMap dicFrom(const QObject *object, int depth);
QVariant convertContainer(const QVariant &value, int depth);

bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString;
}

bool isContainer(const QVariant &v)
{
    return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList ||
           v.typeId() == QMetaType::QVariantMap;
}

QObject *objectIn(const QVariant &v)
{
    if (v.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return v.value<QObject *>();
    return nullptr;
}

// An element of a list or a value of a map.
QVariant convertElement(const QVariant &item, int depth)
{
    // Lists and maps keep the same depth. A null element is neither text, number, container nor
    // object, so it becomes an empty map.
    if (isText(item) || MMDictionary::isNumber(item))
        return item;
    if (isContainer(item))
        return convertContainer(item, depth);
    if (QObject *object = objectIn(item))
        return dicFrom(object, depth + 1);
    return QVariantMap();
}

QVariant convertContainer(const QVariant &value, int depth)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QVariant &item : value.toList())
            out.append(convertElement(item, depth));
        return out;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap out;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.insert(it.key(), convertElement(it.value(), depth));
        return out;
    }
    return QVariant::fromValue(nullptr);
}

QVariantMap dicFrom(const QObject *object, int depth)
{
    QVariantMap out;
    if (!object || depth > kMaxDepth)
        return out;
    const QMetaObject *meta = object->metaObject();
    // Starting at propertyOffset skips every inherited property, QObject's objectName included.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        const QString name = QString::fromLatin1(property.name());
        if (MMDictionary::isNull(value))
            continue;
        if (isText(value)) {
            // Only a null QString is dropped; an empty but non-null text "" is kept.
            if (!value.toString().isNull())
                out.insert(name, value);
        } else if (MMDictionary::isNumber(value)) {
            out.insert(name, value);
        } else if (isContainer(value)) {
            out.insert(name, convertContainer(value, depth));
        } else if (objectIn(value) || value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (QObject *child = objectIn(value))
                out.insert(name, dicFrom(child, depth + 1));
        } else {
            out.insert(name, QVariantMap());
        }
    }
    return out;
}

} // namespace

std::optional<QVariantMap> mm_reverseKeysAndObjectsDictionary(const QVariantMap &dictionary)
{
    QVariantMap out;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        out.insert(it.value().toString(), it.key());
    if (out.size() != dictionary.size())
        return std::nullopt;
    return out;
}

QVariantMap dicFromObject(const QObject *object)
{
    return dicFrom(object, 0);
}

QVariant arrayOrDicWithObject(const QVariant &value)
{
    return convertContainer(value, 0);
}

} // namespace MMCollections
