#pragma once

#include "cloud/QXNetError.h"
#include "cloud/QXNetSceneInterface.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

// One outcome of a cloud request, as its callback receives it.
struct QXNetResult {
    bool ok = false;
    QVariant result;

    static QXNetResult success(const QVariant &value) { return {true, value}; }
    static QXNetResult failure(const QXNetError &error) { return {false, error.toVariant()}; }
};

// The result fields of a scene, read once when its reply arrives.
struct QXReplyFields {
    int mode = QXResultBackTypeCodeMessageData;
    QString codeField = QStringLiteral("rc");
    qint64 successCode = 0;
    QString messageField = QStringLiteral("msg");
    QString dataField = QStringLiteral("data");
    QString secondDataField;

    static QXReplyFields of(const QXNetSceneInterface &scene);
};

// Reads the bytes that come back from the cloud and the outside services.
// Pure functions of their input, so they can be fed anything.
class QXReplyReader {
  public:
    // Content types a scene reply may carry, and those of the one-off requests.
    static const QStringList &sceneContentTypes();
    static const QStringList &oneOffContentTypes();

    // A complete reply at the HTTP level: a status outside 200 to 299, a
    // content type outside `accepted` or a body that is not JSON fails. An
    // empty body gives ok with an undefined value (nothing to read).
    static QXNetResult parseBody(int status, const QByteArray &contentType, const QByteArray &body,
                                 const QStringList &accepted, QJsonValue *json);

    // The scene's reply mode applied to the parsed reply (undefined: no reply).
    static QXNetResult readScene(const QXReplyFields &fields, const QJsonValue &reply);
    // parseBody followed by readScene.
    static QXNetResult readSceneReply(const QXReplyFields &fields, int status, const QByteArray &contentType,
                                      const QByteArray &body);

    // A number's integer part, a text's leading decimal integer (0 when it
    // does not start with one), 1 or 0 for a boolean, 0 for anything else.
    static qint64 integerValue(const QJsonValue &value);
    static qint64 leadingInteger(QStringView text);

    // Screenshot OCR: the "text" of each data.words entry, one per line.
    static QXNetResult readOcrReply(const QJsonValue &reply);
    // Document OCR: the first line of each block of data.document.blocks.
    static QXNetResult readDocumentOcrReply(const QJsonValue &reply);
    // Speech-chip token: ok with {"token", "expireAt"} texts when the reply
    // holds a token; otherwise the reply itself as the failure result.
    static QXNetResult readChipTokenReply(const QJsonValue &reply);

    // Chat replies arrive as JSON parts separated by this marker.
    static const QString &chatMarker();
    // The "text" of every part whose "data" is an object, in order.
    static QStringList chatAnswers(const QString &reply);
    // The "text" of the last such part, scanning back to the second part
    // (the first may be the cut-off tail of an earlier one); null when none.
    static QString lastChatAnswer(const QString &reply);

    // Joins texts as a line list: the first non-empty text starts it, every
    // later text follows a line feed.
    static QString joinLines(const QStringList &texts);
};
