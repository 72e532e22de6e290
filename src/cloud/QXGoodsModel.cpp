/*
 * Maps a product record to and from JSON: the table covers its text fields, and "goodsSpecs" is
 * read and written as a list of purchase-option records.
 */
#include "cloud/QXGoodsModel.h"

using Field = QXJsonMapping::TextField<QXGoodsModel>;

std::span<const Field> QXGoodsModel::fields()
{
    // The JSON "id" fills idStr.
    static const Field table[] = {
        {"alipa", &QXGoodsModel::m_alipa},   {"createTime", &QXGoodsModel::m_createTime},
        {"name", &QXGoodsModel::m_name},     {"wechat", &QXGoodsModel::m_wechat},
        {"remark", &QXGoodsModel::m_remark}, {"id", &QXGoodsModel::m_idStr},
        {"type", &QXGoodsModel::m_type},     {"status", &QXGoodsModel::m_status},
    };
    return table;
}

std::shared_ptr<QXGoodsModel> QXGoodsModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<QXGoodsModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    record->m_goodsSpecs = QXJsonMapping::readList<QXGoodsSpecsModel>(json.value(QStringLiteral("goodsSpecs")));
    return record;
}

QJsonObject QXGoodsModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    // Written on every call, as an empty array when there are no options.
    json.insert(QStringLiteral("goodsSpecs"), QXJsonMapping::writeList(m_goodsSpecs));
    return json;
}
