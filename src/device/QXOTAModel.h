#pragma once

#include "cloud/QXJsonMapping.h"

#include <QVariant>

#include <memory>

// The cloud's answer to a firmware check: the newest version for the product
// and where its image file is, mapped from the reply's data by property name.
class QXOTAModel {
public:
    static std::shared_ptr<QXOTAModel> fromJson(const QJsonObject &json);
    // The reply's data as the request manager hands it over; a value that is
    // not a dictionary gives a model with every property unset.
    static std::shared_ptr<QXOTAModel> fromVariant(const QVariant &data);
    QJsonObject toJson() const;

    QX_JSON_TEXT(showNum, setShowNum)         // version text for display
    QX_JSON_TEXT(num, setNum)                 // version
    QX_JSON_TEXT(downloadUrl, setDownloadUrl) // address of the image file
    QX_JSON_TEXT(remark, setRemark)           // release notes
    QX_JSON_TEXT(attr1, setAttr1)
    QX_JSON_TEXT(attr2, setAttr2)
    QX_JSON_TEXT(type, setType)
    QX_JSON_TEXT(planCode, setPlanCode)

private:
    static std::span<const QXJsonMapping::TextField<QXOTAModel>> fields();
};

using QXOTAModelPtr = std::shared_ptr<QXOTAModel>;
