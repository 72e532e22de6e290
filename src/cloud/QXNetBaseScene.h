#pragma once

#include "cloud/QXNetSceneInterface.h"

#include <QStringList>

#include <optional>

// The default answers of every endpoint: a GET of the API base with the six
// common parameters, 10 s to wait, and a reply of the form
// {"rc": 0, "msg": …, "data": …}. Endpoints override what differs.
class QXNetBaseScene : public QXNetSceneInterface {
  public:
    void setMyParameters(const QXStringMap &parameters) override { m_myParam = parameters; }
    void setMyRequestHeader(const QXStringMap &header) override { m_myHeaderParam = header; }
    void setMyRequestBody(const QByteArray &body) override { m_myBodyData = body; }

    QString schema() const override { return QStringLiteral("HTTP"); }
    QString requestURL() override;
    QString httpMethod() const override { return QStringLiteral("GET"); }
    QXStringMap requestHeader() const override;
    QXStringMap requestParameters() const override;
    QByteArray requestBody() const override { return m_myBodyData.value_or(QByteArray()); }
    int timeOutInterval() const override { return 10; }
    int resultBackType() const override { return QXResultBackTypeCodeMessageData; }
    QString resultCodeParsingField() const override { return QStringLiteral("rc"); }
    qint64 resultSuccessCode() const override { return 0; }
    QString resultMessageParsingField() const override { return QStringLiteral("msg"); }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("data"); }
    QString resultDataTwoFloorParsingField() const override { return QStringLiteral(""); }

    // vid, pid, sn, channelName, macAddr and clientversion of this host and
    // the connected device, read afresh.
    static QXStringMap commonParameters();

    // Replaces each "%@" of the template, in order, with the next value
    // escaped as a query component. Values are never read as templates.
    static QString fillTemplate(const QString &urlTemplate, const QStringList &values);

    // The connected device's serial number, the empty text when none is stored.
    static QString deviceSerial();

  protected:
    bool hasMyParameters() const { return m_myParam.has_value(); }

  private:
    std::optional<QXStringMap> m_myParam;
    std::optional<QXStringMap> m_myHeaderParam;
    std::optional<QByteArray> m_myBodyData;
};
