/*
 * Declares the purchase-option record: text members generated by QX_JSON_TEXT plus one bool
 * selection flag, shared through QXGoodsSpecsModelPtr and registered as a Qt meta type for use in
 * QVariant.
 */
#pragma once

#include "cloud/QXJsonMapping.h"

#include <QMetaType>

// One purchase option of a product (a recharge option).
class QXGoodsSpecsModel {
  public:
    static std::shared_ptr<QXGoodsSpecsModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // Not among the text fields; fromJson and toJson read and write it separately.
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    QX_JSON_TEXT(unit, setUnit)
    QX_JSON_TEXT(createTime, setCreateTime)
    QX_JSON_TEXT(goodsId, setGoodsId)
    QX_JSON_TEXT(price, setPrice)
    QX_JSON_TEXT(num, setNum)
    QX_JSON_TEXT(name, setName)
    QX_JSON_TEXT(remark, setRemark)
    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(goodsName, setGoodsName)
    QX_JSON_TEXT(priceShow, setPriceShow) // the price as displayed
    QX_JSON_TEXT(status, setStatus)

  private:
    static std::span<const QXJsonMapping::TextField<QXGoodsSpecsModel>> fields();

    bool m_isSelected = false;
};

using QXGoodsSpecsModelPtr = std::shared_ptr<QXGoodsSpecsModel>;
Q_DECLARE_METATYPE(QXGoodsSpecsModelPtr)
