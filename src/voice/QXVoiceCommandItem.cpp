/*
 * Converts voice commands between their cloud JSON form and QXVoiceCommandItem, and compares
 * command lists by content. A table of five text columns pairs each JSON key with the item's
 * getter and setter, so fromJson, toJson and sameContent all walk the same keys in the same order.
 * The type index is not a column: it is kept in JSON under its own key and derived from cmdType
 * through the type-name table. Reply parsing turns the "data" and "cmds" arrays of a variant map
 * into lists of shared items.
 */
#include "voice/QXVoiceCommandItem.h"

#include "cloud/QXJsonMapping.h"
#include "mmkit/MMNumber.h"

#include <QJsonArray>
#include <QJsonValue>

#include <array>

namespace {

// The position in this table is the type's index and matches the TypeIndex enum, so "website" is 2
// and "phrase" is 5.
const std::array<QLatin1String, 6> kTypes = {QLatin1String("file"),      QLatin1String("folder"),
                                             QLatin1String("website"),   QLatin1String("shortcuts"),
                                             QLatin1String("text"),      QLatin1String("phrase")};

// One text column: its JSON key and member-function pointers that read and write it on an item.
struct Column {
    const char *key;
    QString (QXVoiceCommandItem::*get)() const;
    void (QXVoiceCommandItem::*set)(const QString &);
};

const std::array<Column, 5> kColumns = {{
    {"cmdType", &QXVoiceCommandItem::cmdType, &QXVoiceCommandItem::setCmdType},
    {"customCmd", &QXVoiceCommandItem::customCmd, &QXVoiceCommandItem::setCustomCmd},
    {"customName", &QXVoiceCommandItem::customName, &QXVoiceCommandItem::setCustomName},
    {"cmdWord", &QXVoiceCommandItem::cmdWord, &QXVoiceCommandItem::setCmdWord},
    {"cmdExecute", &QXVoiceCommandItem::cmdExecute, &QXVoiceCommandItem::setCmdExecute},
}};

} // namespace

qint64 QXVoiceCommandItem::typeIndex() const
{
    for (size_t i = 0; i < kTypes.size(); ++i)
        if (m_cmdType == kTypes[i])
            return qint64(i);
    return File;
}

void QXVoiceCommandItem::setTypeIndex(qint64 index)
{
    if (index == typeIndex())
        return;
    writeTypeIndex(index);
}

void QXVoiceCommandItem::writeTypeIndex(qint64 index)
{
    // Example: index 3 stores "shortcuts", while -1 or 6 stores the empty string, which typeIndex
    // then reads back as 0.
    m_cmdType = index >= 0 && size_t(index) < kTypes.size() ? QString(kTypes[size_t(index)]) : QStringLiteral("");
}

std::shared_ptr<QXVoiceCommandItem> QXVoiceCommandItem::fromJson(const QJsonObject &json)
{
    auto item = std::make_shared<QXVoiceCommandItem>();
    for (const Column &column : kColumns)
        ((*item).*column.set)(QXJsonMapping::text(json.value(QLatin1String(column.key))));
    const QJsonValue index = json.value(QLatin1String("typeIndex"));
    // A typeIndex that is not a number leaves the JSON's cmdType as it is. A numeric one replaces
    // cmdType only when it differs from the index cmdType already reads as: cmdType "blog" with
    // typeIndex 0 keeps "blog".
    if (index.isDouble())
        item->setTypeIndex(MMNumber::clampedInteger(index.toDouble()));
    return item;
}

QJsonObject QXVoiceCommandItem::toJson() const
{
    QJsonObject json;
    for (const Column &column : kColumns)
        if (!(this->*column.get)().isNull())
            json.insert(QLatin1String(column.key), (this->*column.get)());
    // typeIndex is always written and is derived from cmdType, so an unknown type goes out as 0.
    json.insert(QLatin1String("typeIndex"), typeIndex());
    return json;
}

bool QXVoiceCommandItem::sameContent(const QXVoiceCommandItem &other) const
{
    for (const Column &column : kColumns)
        if ((this->*column.get)() != (other.*column.get)())
            return false;
    return true;
}

bool sameCommandContent(const QXVoiceCommandList &a, const QXVoiceCommandList &b)
{
    // Lists match only pair by pair in order, so the same commands in a different order count as
    // different. Every entry is dereferenced and must be non-null.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a[i]->sameContent(*b[i]))
            return false;
    return true;
}

QXVoiceCommandList QXVoiceCommandListItem::listFrom(const QVariant &array)
{
    QXVoiceCommandList list;
    // Anything but a variant list, including the invalid variant that a missing key gives, yields
    // an empty list.
    if (array.typeId() != QMetaType::QVariantList)
        return list;
    for (const QJsonValue &element : QJsonArray::fromVariantList(array.toList()))
        if (element.isObject())
            list.append(QXVoiceCommandItem::fromJson(element.toObject()));
    return list;
}

QXVoiceCommandListItem QXVoiceCommandListItem::fromReply(const QVariant &reply)
{
    QXVoiceCommandListItem item;
    // A reply that is not a variant map leaves both lists empty.
    if (reply.typeId() != QMetaType::QVariantMap)
        return item;
    const QVariantMap map = reply.toMap();
    item.data = listFrom(map.value(QStringLiteral("data")));
    item.cmds = listFrom(map.value(QStringLiteral("cmds")));
    return item;
}
