/*
 * Maps one purchase option to and from JSON: the text members go through the key table, and the
 * selection flag is handled apart from it as a JSON bool.
 */
#include "cloud/QXGoodsSpecsModel.h"

using Field = QXJsonMapping::TextField<QXGoodsSpecsModel>;

std::span<const Field> QXGoodsSpecsModel::fields()
{
    static const Field table[] = {
        {"unit", &QXGoodsSpecsModel::m_unit},
        {"createTime", &QXGoodsSpecsModel::m_createTime},
        {"goodsId", &QXGoodsSpecsModel::m_goodsId},
        {"price", &QXGoodsSpecsModel::m_price},
        {"num", &QXGoodsSpecsModel::m_num},
        {"name", &QXGoodsSpecsModel::m_name},
        {"remark", &QXGoodsSpecsModel::m_remark},
        {"id", &QXGoodsSpecsModel::m_idStr},
        {"goodsName", &QXGoodsSpecsModel::m_goodsName},
        {"priceShow", &QXGoodsSpecsModel::m_priceShow},
        {"status", &QXGoodsSpecsModel::m_status},
    };
    return table;
}

std::shared_ptr<QXGoodsSpecsModel> QXGoodsSpecsModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<QXGoodsSpecsModel>();
    QXJsonMapping::readTexts(json, *record, fields());
    // toBool gives false for a missing key or for any non-bool value, such as the string "true".
    record->m_isSelected = json.value(QStringLiteral("isSelected")).toBool();
    return record;
}

QJsonObject QXGoodsSpecsModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    // Always written, so the output carries "isSelected": false even when the input had no such
    // key.
    json.insert(QStringLiteral("isSelected"), m_isSelected);
    return json;
}
