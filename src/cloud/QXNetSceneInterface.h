#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Parameters and header fields: text to text, kept in ascending key order.
using QXStringMap = QMap<QString, QString>;

// How the request manager reads a scene's JSON reply.
enum QXResultBackType {
    QXResultBackTypeRaw = 0,             // the whole reply
    QXResultBackTypeCodeOnly = 1,        // a non-zero code fails, else the whole reply
    QXResultBackTypeCodeMessageData = 2, // code must equal the success code; then the data field
    QXResultBackTypeTranslatorArray = 3, // the first translation's text of a translator array
    QXResultBackTypeSemanticArray = 4,   // the first "pars" value of a semantic-analysis reply
};

// What the request manager asks of an endpoint: where, how, with what, how
// long to wait, and how to read the reply.
class QXNetSceneInterface {
  public:
    virtual ~QXNetSceneInterface() = default;

    virtual void setMyParameters(const QXStringMap &parameters) = 0;
    virtual void setMyRequestHeader(const QXStringMap &header) = 0;
    virtual void setMyRequestBody(const QByteArray &body) = 0;

    virtual QString schema() const = 0;
    // May refresh the scene's own fields from the stored settings first.
    virtual QString requestURL() = 0;
    virtual QString httpMethod() const = 0;
    virtual QXStringMap requestHeader() const = 0;
    virtual QXStringMap requestParameters() const = 0;
    virtual QByteArray requestBody() const = 0;
    virtual int timeOutInterval() const = 0; // seconds
    virtual int resultBackType() const = 0;
    virtual QString resultCodeParsingField() const = 0;
    virtual qint64 resultSuccessCode() const = 0;
    virtual QString resultMessageParsingField() const = 0;
    virtual QString resultDataOneFloorParsingField() const = 0;
    virtual QString resultDataTwoFloorParsingField() const = 0;
};
