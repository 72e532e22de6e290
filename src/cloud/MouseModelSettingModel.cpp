/*
 * Maps a device model's key layout to and from JSON: the text members go through the shared key
 * table, and "keyInfos" is read and written as a list of key records.
 */
#include "cloud/MouseModelSettingModel.h"

using Field = QXJsonMapping::TextField<MouseModelSettingModel>;

std::span<const Field> MouseModelSettingModel::fields()
{
    // The JSON "id" fills modelId.
    static const Field table[] = {
        {"id", &MouseModelSettingModel::m_modelId},
        {"productId", &MouseModelSettingModel::m_productId},
        {"productModelId", &MouseModelSettingModel::m_productModelId},
        {"type", &MouseModelSettingModel::m_type},
        {"name", &MouseModelSettingModel::m_name},
        {"memberId", &MouseModelSettingModel::m_memberId},
        {"sno", &MouseModelSettingModel::m_sno},
        {"first", &MouseModelSettingModel::m_first},
    };
    return table;
}

std::shared_ptr<MouseModelSettingModel> MouseModelSettingModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<MouseModelSettingModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    record->m_keyInfos = QXJsonMapping::readList<MouseSettingModel>(json.value(QStringLiteral("keyInfos")));
    return record;
}

QJsonObject MouseModelSettingModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    // Written on every call, even for an empty list.
    json.insert(QStringLiteral("keyInfos"), QXJsonMapping::writeList(m_keyInfos));
    return json;
}
