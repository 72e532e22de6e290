#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Reads the property names and values of a record. A record is a
// QObject whose own Q_PROPERTYs (those its class declares, not its bases')
// are the columns, in declaration order. Values are stored as text: numbers
// as their decimal text, booleans as 1 or 0, text as itself; a property whose
// value is nil (an invalid variant, a null QString or QByteArray) is left out.
class VEZSqliteTool {
  public:
    // The record class's own declared property names, in declaration order.
    static QStringList allPropertyNamesFieldNameModel(const QObject &model);
    static QStringList allPropertyNames(const QMetaObject &metaObject);
    // Name to text of every non-nil own property.
    static QVariantMap propertiesApsFieldNameModel(const QObject &model);
    // The same in declaration order (what the statements use).
    static QList<QPair<QString, QString>> orderedProperties(const QObject &model);
    // The text form of one property value, or a null QString for nil.
    static QString textOf(const QVariant &value);
    // Sets a property from a column's text (a null text sets the property's
    // empty value). Columns that name no property are ignored.
    static void setPropertyFromText(QObject &model, const QString &name, const QString &text);

    // from + a 32-bit random value modulo (to - from + 1).
    static qint64 getRandomNumber(qint64 from, qint64 to);
};
