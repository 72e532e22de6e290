/*
 * Reads and writes the login result record through one table pairing JSON keys with text members,
 * shared by fromJson and toJson.
 */
#include "cloud/QXLoginResultModel.h"

using Field = QXJsonMapping::TextField<QXLoginResultModel>;

std::span<const Field> QXLoginResultModel::fields()
{
    // Built once on first use; the key "id" maps to m_idStr.
    static const Field table[] = {
        {"id", &QXLoginResultModel::m_idStr},
        {"version", &QXLoginResultModel::m_version},
        {"mac", &QXLoginResultModel::m_mac},
        {"lastUpdatedBy", &QXLoginResultModel::m_lastUpdatedBy},
        {"lastUpdatedDate", &QXLoginResultModel::m_lastUpdatedDate},
        {"createdDate", &QXLoginResultModel::m_createdDate},
        {"expiredTime", &QXLoginResultModel::m_expiredTime},
        {"type", &QXLoginResultModel::m_type},
        {"lastLoginDate", &QXLoginResultModel::m_lastLoginDate},
        {"password", &QXLoginResultModel::m_password},
        {"createdBy", &QXLoginResultModel::m_createdBy},
        {"token", &QXLoginResultModel::m_token},
        {"account", &QXLoginResultModel::m_account},
        {"lastLoginIp", &QXLoginResultModel::m_lastLoginIp},
        {"status", &QXLoginResultModel::m_status},
    };
    return table;
}

std::shared_ptr<QXLoginResultModel> QXLoginResultModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<QXLoginResultModel>();
    // Keys that are missing, or whose values are not text or numbers, leave their members null, so
    // toJson leaves them out.
    QXJsonMapping::readTexts(json, *record, fields());
    return record;
}

QJsonObject QXLoginResultModel::toJson() const
{
    QJsonObject json;
    QXJsonMapping::writeTexts(json, *this, fields());
    return json;
}

QString QXLoginResultModel::expiredTime() const
{
    // Example: "1234567890123", which has 13 characters, gives "1234567890"; a text of 12
    // characters or fewer is returned whole.
    return m_expiredTime.size() >= 13 ? m_expiredTime.left(10) : m_expiredTime;
}
