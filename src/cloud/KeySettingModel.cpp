#include "cloud/KeySettingModel.h"

#include "cloud/QXReplyReader.h"

using Field = QXJsonMapping::TextField<KeySettingModel>;

std::span<const Field> KeySettingModel::fields()
{
    static const Field table[] = {
        {"id", &KeySettingModel::m_idStr},
        {"operation", &KeySettingModel::m_operation},
        {"name", &KeySettingModel::m_name},
        {"selectKey", &KeySettingModel::m_selectKey},
        {"selectValue", &KeySettingModel::m_selectValue},
        {"edit", &KeySettingModel::m_edit},
        {"keyName", &KeySettingModel::m_keyName},
        {"opId", &KeySettingModel::m_opId},
        {"keyId", &KeySettingModel::m_keyId},
        {"sort", &KeySettingModel::m_sort},
        {"parentId", &KeySettingModel::m_parentId},
        {"cmdId", &KeySettingModel::m_cmdId},
        {"opName", &KeySettingModel::m_opName},
        {"productModelId", &KeySettingModel::m_productModelId},
        {"first", &KeySettingModel::m_first},
    };
    return table;
}

std::shared_ptr<KeySettingModel> KeySettingModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<KeySettingModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    record->m_names = json.value(QStringLiteral("names")).toObject().toVariantMap();
    record->m_childs = QXJsonMapping::readList<KeySettingSubModel>(json.value(QStringLiteral("childs")));
    record->m_selectIndex = QXReplyReader::integerValue(json.value(QStringLiteral("selectIndex")));
    record->m_storedKeyPressType = quint64(json.value(QStringLiteral("keyPressType")).toInteger());
    return record;
}

QJsonObject KeySettingModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    if (!m_names.isEmpty())
        json.insert(QStringLiteral("names"), QJsonObject::fromVariantMap(m_names));
    json.insert(QStringLiteral("childs"), QXJsonMapping::writeList(m_childs));
    json.insert(QStringLiteral("selectIndex"), m_selectIndex);
    json.insert(QStringLiteral("keyPressType"), qint64(keyPressType()));
    return json;
}

quint64 KeySettingModel::keyPressType() const
{
    return keyPressTypeForOperation(m_operation);
}

quint64 KeySettingModel::keyPressTypeForOperation(const QString &operation)
{
    if (operation == QLatin1String("sk"))
        return 1;
    if (operation == QLatin1String("dk"))
        return 2;
    if (operation == QLatin1String("lk"))
        return 3;
    return 0;
}

QString KeySettingModel::name() const
{
    return QXJsonMapping::displayName(m_names, m_name);
}

void KeySettingModel::findSelection()
{
    for (qsizetype i = 0; i < m_childs.size(); ++i) {
        const KeySettingSubModelPtr &child = m_childs.at(i);
        if (child && child->first() == QLatin1String("1")) {
            m_selectKey = child->idStr();
            m_selectValue = child->name();
            m_selectIndex = i;
        }
    }
}

qint64 KeySettingModel::selectIndex()
{
    if (m_selectKey.isNull())
        findSelection();
    return m_selectIndex;
}

QString KeySettingModel::selectKey()
{
    if (m_selectKey.isNull())
        findSelection();
    return m_selectKey;
}

QString KeySettingModel::selectValue()
{
    if (m_selectValue.isNull())
        findSelection();
    return m_selectValue;
}

void KeySettingModel::setSelectIndex(qint64 index)
{
    m_selectIndex = index;
    if (index < 0 || index >= m_childs.size())
        return;
    for (qsizetype i = 0; i < m_childs.size(); ++i)
        if (m_childs.at(i))
            m_childs.at(i)->setFirst(i == index ? QStringLiteral("1") : QStringLiteral("0"));
    // The remembered selection follows the choice, so the name shown and the
    // key saved are the new option's.
    if (const KeySettingSubModelPtr &chosen = m_childs.at(index)) {
        m_selectKey = chosen->idStr();
        m_selectValue = chosen->name();
    }
}
