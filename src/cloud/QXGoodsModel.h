/*
 * Declares the product record. Its text members come from QX_JSON_TEXT, and its purchase options
 * are held as shared pointers, so copies of a record share the same option objects.
 */
#pragma once

#include "cloud/QXGoodsSpecsModel.h"

// A product on sale with its purchase options (the reply's "goodsSpecs").
class QXGoodsModel {
  public:
    static std::shared_ptr<QXGoodsModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // Returns the list by reference, so callers can edit it without calling the setter.
    QList<QXGoodsSpecsModelPtr> &goodsSpecs() { return m_goodsSpecs; }
    const QList<QXGoodsSpecsModelPtr> &goodsSpecs() const { return m_goodsSpecs; }
    void setGoodsSpecs(const QList<QXGoodsSpecsModelPtr> &specs) { m_goodsSpecs = specs; }

    QX_JSON_TEXT(alipa, setAlipa)
    QX_JSON_TEXT(createTime, setCreateTime)
    QX_JSON_TEXT(name, setName)
    QX_JSON_TEXT(wechat, setWechat)
    QX_JSON_TEXT(remark, setRemark)
    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(type, setType)
    QX_JSON_TEXT(status, setStatus)

  private:
    static std::span<const QXJsonMapping::TextField<QXGoodsModel>> fields();

    QList<QXGoodsSpecsModelPtr> m_goodsSpecs;
};

using QXGoodsModelPtr = std::shared_ptr<QXGoodsModel>;
Q_DECLARE_METATYPE(QXGoodsModelPtr)
