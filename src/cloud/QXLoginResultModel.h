#pragma once

#include "cloud/QXJsonMapping.h"

#include <QMetaType>

// The signed-in member as the sign-in, registration and member-information
// replies deliver it. The settings store keeps it as `loginResult`, a
// QVariant holding a QXLoginResultModelPtr.
class QXLoginResultModel {
  public:
    static std::shared_ptr<QXLoginResultModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The expiry in seconds: a 13-digit time stamp in milliseconds reads as
    // its first 10 digits; shorter texts read unchanged.
    QString expiredTime() const;
    void setExpiredTime(const QString &value) { m_expiredTime = value; }

    QX_JSON_TEXT(idStr, setIdStr)
    QX_JSON_TEXT(version, setVersion)
    QX_JSON_TEXT(mac, setMac)
    QX_JSON_TEXT(lastUpdatedBy, setLastUpdatedBy)
    QX_JSON_TEXT(lastUpdatedDate, setLastUpdatedDate)
    QX_JSON_TEXT(createdDate, setCreatedDate)
    QX_JSON_TEXT(type, setType)
    QX_JSON_TEXT(lastLoginDate, setLastLoginDate)
    QX_JSON_TEXT(password, setPassword)
    QX_JSON_TEXT(createdBy, setCreatedBy)
    QX_JSON_TEXT(token, setToken)
    QX_JSON_TEXT(account, setAccount)
    QX_JSON_TEXT(lastLoginIp, setLastLoginIp)
    QX_JSON_TEXT(status, setStatus)

  private:
    static std::span<const QXJsonMapping::TextField<QXLoginResultModel>> fields();

    QString m_expiredTime;
};

using QXLoginResultModelPtr = std::shared_ptr<QXLoginResultModel>;
Q_DECLARE_METATYPE(QXLoginResultModelPtr)
