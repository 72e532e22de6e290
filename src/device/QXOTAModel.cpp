/*
 * Maps the cloud's firmware-check reply to and from JSON through one static table of key and
 * member pairs. Reading and writing therefore cover the same eight text properties.
 */
#include "device/QXOTAModel.h"

std::span<const QXJsonMapping::TextField<QXOTAModel>> QXOTAModel::fields()
{
    static const QXJsonMapping::TextField<QXOTAModel> table[] = {
        {"showNum", &QXOTAModel::m_showNum}, {"num", &QXOTAModel::m_num},
        {"downloadUrl", &QXOTAModel::m_downloadUrl}, {"remark", &QXOTAModel::m_remark},
        {"attr1", &QXOTAModel::m_attr1}, {"attr2", &QXOTAModel::m_attr2},
        {"type", &QXOTAModel::m_type}, {"planCode", &QXOTAModel::m_planCode},
    };
    return table;
}

std::shared_ptr<QXOTAModel> QXOTAModel::fromJson(const QJsonObject &json)
{
    // fromJson never returns null, whatever json holds.
    auto model = std::make_shared<QXOTAModel>();
    QXJsonMapping::readTexts(json, *model, fields());
    return model;
}

std::shared_ptr<QXOTAModel> QXOTAModel::fromVariant(const QVariant &data)
{
    // Anything but a variant map becomes an empty object, which gives a model with nothing read
    // into it.
    return fromJson(data.typeId() == QMetaType::QVariantMap ? QJsonObject::fromVariantMap(data.toMap())
                                                            : QJsonObject());
}

QJsonObject QXOTAModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    return json;
}
