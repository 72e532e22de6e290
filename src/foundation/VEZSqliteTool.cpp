/*
 * Converts between a QObject record's own declared Qt properties and text column values.
 * orderedProperties reads each own property through textOf, which turns a variant into text or
 * into a null QString for nil, and it leaves out the nil ones. propertiesApsFieldNameModel repacks
 * that list as a map. setPropertyFromText goes the other way and writes one column's text into the
 * matching writable property, converted to its type. getRandomNumber is a separate helper with no
 * shared state.
 */
#include "foundation/VEZSqliteTool.h"

#include <QLocale>
#include <QMetaProperty>
#include <QRandomGenerator>

QStringList VEZSqliteTool::allPropertyNames(const QMetaObject &metaObject)
{
    QStringList names;
    // Starting at propertyOffset skips every base-class property, QObject's objectName included,
    // so only the record class's own ones are listed, in declaration order.
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i)
        names.append(QString::fromLatin1(metaObject.property(i).name()));
    return names;
}

QStringList VEZSqliteTool::allPropertyNamesFieldNameModel(const QObject &model)
{
    return allPropertyNames(*model.metaObject());
}

QString VEZSqliteTool::textOf(const QVariant &value)
{
    // An invalid or null variant is nil. The null QString returned lets callers tell it apart from
    // empty text.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString(); // a null QString stays null (nil)
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // A null byte array keeps the nil meaning; an empty but non-null one becomes empty text.
        return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest precision gives the fewest digits that read back as the same value, so 0.1
        // becomes "0.1" rather than a 17-digit expansion.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        break;
    }
    // Other types, such as integers, use QVariant's own string conversion. A type with no
    // conversion counts as nil.
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

QList<QPair<QString, QString>> VEZSqliteTool::orderedProperties(const QObject &model)
{
    QList<QPair<QString, QString>> values;
    const QMetaObject *meta = model.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString text = textOf(property.read(&model));
        // Null text means nil, so that property gets no pair at all rather than an empty one.
        if (!text.isNull())
            values.append({QString::fromLatin1(property.name()), text});
    }
    return values;
}

QVariantMap VEZSqliteTool::propertiesApsFieldNameModel(const QObject &model)
{
    QVariantMap map;
    // A QVariantMap is sorted by key, so declaration order is lost here.
    for (const auto &[name, text] : orderedProperties(model))
        map.insert(name, text);
    return map;
}

void VEZSqliteTool::setPropertyFromText(QObject &model, const QString &name, const QString &text)
{
    const QMetaObject *meta = model.metaObject();
    // Unlike the readers, this lookup also finds inherited properties.
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return;
    if (text.isNull()) {
        // Writes a default-constructed value of the property's type, such as 0, false or an empty
        // string.
        property.write(&model, QVariant(property.metaType()));
        return;
    }
    QVariant value(text);
    if (property.metaType().id() == QMetaType::Bool) {
        const QString t = text.trimmed().toLower();
        // Empty text, "0", "false" or "no" are false, in any case and ignoring surrounding spaces.
        // Any other text, for example "yes" or "2", is true.
        value = !(t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no"));
    } else if (property.metaType().id() != QMetaType::QString && !value.convert(property.metaType())) {
        value = QVariant(property.metaType()); // text that is not a number gives 0
    }
    property.write(&model, value);
}

qint64 VEZSqliteTool::getRandomNumber(qint64 from, qint64 to)
{
    // The range is inclusive: from 3 to 5 gives span 3 and results 3, 4 or 5.
    const qint64 span = to - from + 1;
    const quint32 random = QRandomGenerator::global()->generate();
    // An empty or reversed range, such as from 5 to 3 (span -1), returns from.
    if (span <= 0)
        return from;
    return from + qint64(random % quint64(span));
}
