#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <span>

// Record mapping by property name: each record lists its text properties with
// their JSON keys once, and these helpers read and write them. A JSON number
// read into a text property becomes its decimal text; anything else that is
// not text leaves the property unset (null), and unset properties are left
// out when writing.

// A text property: `name()` and `setter()`.
#define QX_JSON_TEXT(name, setter)                                                                                     \
  public:                                                                                                              \
    QString name() const                                                                                               \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(const QString &value)                                                                                  \
    {                                                                                                                  \
        m_##name = value;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
  private:                                                                                                             \
    QString m_##name;

namespace QXJsonMapping {

template <class Record> struct TextField {
    const char *key;
    QString Record::*member;
};

QString text(const QJsonValue &value);

template <class Record>
void readTexts(const QJsonObject &json, Record &record, std::span<const TextField<Record>> fields)
{
    for (const TextField<Record> &field : fields)
        record.*field.member = text(json.value(QLatin1String(field.key)));
}

template <class Record>
void writeTexts(QJsonObject &json, const Record &record, std::span<const TextField<Record>> fields)
{
    for (const TextField<Record> &field : fields)
        if (!(record.*field.member).isNull())
            json.insert(QLatin1String(field.key), record.*field.member);
}

// Display names: the entry of `names` for the current UI language, else the
// stored name, else the empty text.
QString displayName(const QVariantMap &names, const QString &storedName);

// Containers of shared records, filled from the object elements of an array.
template <class Record> QList<std::shared_ptr<Record>> readList(const QJsonValue &value)
{
    QList<std::shared_ptr<Record>> list;
    for (const QJsonValue &element : value.toArray())
        if (element.isObject())
            list.append(Record::fromJson(element.toObject()));
    return list;
}

template <class Record> QJsonArray writeList(const QList<std::shared_ptr<Record>> &list)
{
    QJsonArray array;
    for (const auto &record : list)
        if (record)
            array.append(record->toJson());
    return array;
}

} // namespace QXJsonMapping
