/*
 * Turns raw HTTP replies into QXNetResult values. parseBody checks the status, content type and
 * JSON syntax; readScene then applies the scene's reply mode from QXReplyFields to pick the
 * success value or build a QXNetError. Failures carry that error as a QVariant, except in the OCR
 * and chip-token readers, which hand back the reply itself. Code fields go through integerValue,
 * so a code may arrive as a number, a numeric text or a boolean. The chat helpers split a streamed
 * reply on a marker and read each part on its own.
 */
#include "cloud/QXReplyReader.h"

#include "cloud/QXJsonMapping.h"
#include "mmkit/MMNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <limits>

namespace {

QXNetResult unexpected()
{
    return QXNetResult::failure(QXNetError::system(QXNetError::UnexpectedReply));
}

// The server's message as the error's domain; a reply without one reads as a
// system error, so the user never sees an empty message.
QXNetError serverError(const QJsonObject &reply, const QString &messageField, qint64 code)
{
    // An empty field name means the scene has no message field, so the reply is not consulted at
    // all.
    const QJsonValue message = messageField.isEmpty() ? QJsonValue() : reply.value(messageField);
    QString text;
    if (message.isString())
        text = message.toString();
    else if (message.isDouble())
        text = QString::number(message.toDouble(), 'g', 17);
    if (text.isEmpty())
        text = QXNetError::system().domain;
    // The 64-bit code is clamped into int range, so 5000000000 is stored as 2147483647 rather than
    // wrapping.
    return {text, int(qBound(qint64(std::numeric_limits<int>::min()), code, qint64(std::numeric_limits<int>::max())))};
}

// Mode 1's rule, shared with mode 4: a non-zero code fails.
bool codeFails(const QXReplyFields &fields, const QJsonObject &reply, QXNetResult *out)
{
    // A scene with no code field can never fail this check; a missing code value reads as 0 and
    // also passes.
    if (fields.codeField.isEmpty())
        return false;
    const qint64 code = QXReplyReader::integerValue(reply.value(fields.codeField));
    if (code == 0)
        return false;
    *out = QXNetResult::failure(serverError(reply, fields.messageField, code));
    return true;
}

QString mimeOf(const QByteArray &contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    // Only the part before any parameters counts, lowercased and trimmed, so "Application/JSON;
    // charset=utf-8" matches "application/json".
    return QString::fromLatin1(semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

} // namespace

QXReplyFields QXReplyFields::of(const QXNetSceneInterface &scene)
{
    return {scene.resultBackType(),
            scene.resultCodeParsingField(),
            scene.resultSuccessCode(),
            scene.resultMessageParsingField(),
            scene.resultDataOneFloorParsingField(),
            scene.resultDataTwoFloorParsingField()};
}

const QStringList &QXReplyReader::sceneContentTypes()
{
    static const QStringList types{QStringLiteral("application/json"), QStringLiteral("text/json"),
                                   QStringLiteral("text/plain"), QStringLiteral("text/html")};
    return types;
}

const QStringList &QXReplyReader::oneOffContentTypes()
{
    static const QStringList types{QStringLiteral("application/json"), QStringLiteral("text/json"),
                                   QStringLiteral("text/javascript"), QStringLiteral("text/html"),
                                   QStringLiteral("text/plain")};
    return types;
}

QXNetResult QXReplyReader::parseBody(int status, const QByteArray &contentType, const QByteArray &body,
                                     const QStringList &accepted, QJsonValue *json)
{
    *json = QJsonValue(QJsonValue::Undefined);
    // The status is checked first, so a 500 reply with a JSON error body still fails as BadStatus
    // without its body being read.
    if (status < 200 || status > 299)
        return QXNetResult::failure(QXNetError::system(QXNetError::BadStatus));
    const bool empty = body.trimmed().isEmpty();
    const QString mime = mimeOf(contentType);
    // The content-type check is skipped only when the type is missing and the body is blank, for
    // example a 204 with no headers. A blank body under an unlisted type still fails.
    if (!(mime.isEmpty() && empty) && !accepted.contains(mime))
        return QXNetResult::failure(QXNetError::system(QXNetError::BadContentType));
    // Success with the undefined value; readScene then turns this into the system error.
    if (empty)
        return QXNetResult::success({});
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QXNetResult::failure(QXNetError::system(QXNetError::NotJSON));
    *json = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return QXNetResult::success({});
}

QXNetResult QXReplyReader::readScene(const QXReplyFields &fields, const QJsonValue &reply)
{
    // This catches both the empty body from parseBody and a literal JSON null.
    if (reply.isUndefined() || reply.isNull())
        return QXNetResult::failure(QXNetError::system());

    QXNetResult out;
    switch (fields.mode) {
    case QXResultBackTypeRaw:
        // Raw mode never fails once something was parsed; the whole JSON goes to the callback.
        return QXNetResult::success(reply.toVariant());

    case QXResultBackTypeCodeOnly: {
        if (!reply.isObject())
            return unexpected();
        if (codeFails(fields, reply.toObject(), &out))
            return out;
        return QXNetResult::success(reply.toVariant());
    }

    case QXResultBackTypeCodeMessageData: {
        if (!reply.isObject())
            return unexpected();
        const QJsonObject object = reply.toObject();
        // Without a code field the code counts as 0, so such a scene succeeds only when its
        // success code is 0.
        const qint64 code = fields.codeField.isEmpty() ? 0 : integerValue(object.value(fields.codeField));
        if (qint64(qint32(code)) != fields.successCode)
            return QXNetResult::failure(serverError(object, fields.messageField, code));
        const QJsonValue data =
            fields.dataField.isEmpty() ? QJsonValue(QJsonValue::Undefined) : object.value(fields.dataField);
        // The second field is read only when data is an object. Otherwise data itself is returned,
        // so a data array ignores the second field.
        if (data.isObject() && !fields.secondDataField.isEmpty())
            return QXNetResult::success(data.toObject().value(fields.secondDataField).toVariant());
        return QXNetResult::success(data.toVariant());
    }

    case QXResultBackTypeTranslatorArray: {
        if (!reply.isArray())
            return unexpected();
        const QJsonArray items = reply.toArray();
        // An empty array counts as a successful empty translation, not a failure.
        if (items.isEmpty())
            return QXNetResult::success(QStringLiteral(""));
        // The first item is read as an object before its type is checked. A non-object gives an
        // empty object here, and the check below then rejects it.
        const QJsonValue translations = items.first().toObject().value(QStringLiteral("translations"));
        if (!items.first().isObject() || !translations.isArray())
            return unexpected();
        const QJsonArray list = translations.toArray();
        if (list.isEmpty())
            return QXNetResult::success(QStringLiteral(""));
        if (!list.first().isObject())
            return unexpected();
        return QXNetResult::success(list.first().toObject().value(QStringLiteral("text")).toVariant());
    }

    case QXResultBackTypeSemanticArray: {
        if (!reply.isObject())
            return unexpected();
        const QJsonObject object = reply.toObject();
        // The code check runs before the semantic field is looked at, so a refused request reports
        // the server's message.
        if (codeFails(fields, object, &out))
            return out;
        const QJsonValue semantic = object.value(QStringLiteral("semantic"));
        if (!semantic.isArray())
            return unexpected();
        const QJsonArray entries = semantic.toArray();
        // No entries gives an empty list; an entry with an empty "pars" array returns the whole
        // semantic array instead.
        if (entries.isEmpty())
            return QXNetResult::success(QVariantList{});
        const QJsonValue pars = entries.first().toObject().value(QStringLiteral("pars"));
        if (!entries.first().isObject() || !pars.isArray())
            return unexpected();
        const QJsonArray parList = pars.toArray();
        if (parList.isEmpty())
            return QXNetResult::success(semantic.toVariant());
        if (!parList.first().isObject())
            return unexpected();
        return QXNetResult::success(parList.first().toObject().value(QStringLiteral("value")).toVariant());
    }

    default:
        return unexpected();
    }
}

QXNetResult QXReplyReader::readSceneReply(const QXReplyFields &fields, int status, const QByteArray &contentType,
                                          const QByteArray &body)
{
    QJsonValue json;
    const QXNetResult parsed = parseBody(status, contentType, body, sceneContentTypes(), &json);
    // A transport or parse failure is passed on unchanged, and readScene runs only on a parsed
    // body.
    return parsed.ok ? readScene(fields, json) : parsed;
}

qint64 QXReplyReader::integerValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String:
        return leadingInteger(value.toString());
    case QJsonValue::Double:
        return MMNumber::clampedInteger(value.toDouble());
    default:
        return 0;
    }
}

qint64 QXReplyReader::leadingInteger(QStringView text)
{
    qsizetype i = 0;
    // Leading spaces and one sign are allowed; reading stops at the first non-digit, so "  +42abc"
    // gives 42 and "abc" or "-" give 0.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const quint64 digit = quint64(text.at(i).unicode() - u'0');
        // The magnitude sticks at limit + 1 once it would overflow. "-9223372036854775808" reaches
        // exactly limit + 1 and returns the minimum; the same digits without a sign saturate to
        // the maximum.
        magnitude = magnitude > (limit + 1 - digit) / 10 ? limit + 1 : magnitude * 10 + digit;
    }
    if (negative)
        return magnitude > limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return magnitude > limit ? std::numeric_limits<qint64>::max() : qint64(magnitude);
}

QString QXReplyReader::joinLines(const QStringList &texts)
{
    QString result;
    for (const QString &text : texts)
        result = result.isEmpty() ? text : result + QLatin1Char('\n') + text;
    return result;
}

QXNetResult QXReplyReader::readOcrReply(const QJsonValue &reply)
{
    const QJsonValue data = reply.toObject().value(QStringLiteral("data"));
    // A reply without a data object fails with the reply itself as the result, or with the system
    // error when there was no reply.
    if (!data.isObject())
        return {false, reply.isUndefined() ? QXNetError::system().toVariant() : reply.toVariant()};
    QStringList texts;
    for (const QJsonValue &word : data.toObject().value(QStringLiteral("words")).toArray())
        texts << QXJsonMapping::text(word.toObject().value(QStringLiteral("text")));
    return QXNetResult::success(joinLines(texts));
}

QXNetResult QXReplyReader::readDocumentOcrReply(const QJsonValue &reply)
{
    const QJsonValue data = reply.toObject().value(QStringLiteral("data"));
    if (!data.isObject())
        return {false, reply.isUndefined() ? QXNetError::system().toVariant() : reply.toVariant()};
    const QJsonArray blocks =
        data.toObject().value(QStringLiteral("document")).toObject().value(QStringLiteral("blocks")).toArray();
    QStringList texts;
    for (const QJsonValue &block : blocks) {
        const QJsonArray lines = block.toObject().value(QStringLiteral("lines")).toArray();
        // Only the first line of each block is kept; later lines of a block are dropped.
        texts << QXJsonMapping::text(lines.first().toObject().value(QStringLiteral("text")));
    }
    return QXNetResult::success(joinLines(texts));
}

QXNetResult QXReplyReader::readChipTokenReply(const QJsonValue &reply)
{
    const QString token = QXJsonMapping::text(reply.toObject().value(QStringLiteral("token")));
    // An object without a usable token fails the same way as a missing data object in the OCR
    // readers.
    if (!reply.isObject() || token.isEmpty())
        return {false, reply.isUndefined() ? QXNetError::system().toVariant() : reply.toVariant()};
    const QString expireAt = QXJsonMapping::text(reply.toObject().value(QStringLiteral("expireAt")));
    return QXNetResult::success(
        QVariantMap{{QStringLiteral("token"), token},
                    {QStringLiteral("expireAt"), expireAt.isNull() ? QStringLiteral("") : expireAt}});
}

const QString &QXReplyReader::chatMarker()
{
    static const QString marker = QStringLiteral("=====end=====");
    return marker;
}

namespace {

// The answer text of one chat part, or a null text when that part is not
// JSON or its "data" is not an object.
QString partAnswer(const QString &part)
{
    // A part that is not JSON reads as an empty object, which leaves data undefined and the answer
    // null.
    const QJsonValue data = QJsonDocument::fromJson(part.toUtf8()).object().value(QStringLiteral("data"));
    if (!data.isObject())
        return QString();
    const QString text = QXJsonMapping::text(data.toObject().value(QStringLiteral("text")));
    // A data object with no text gives the empty text rather than null, so that part still counts
    // as an answer.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QStringList QXReplyReader::chatAnswers(const QString &reply)
{
    QStringList answers;
    for (const QString &part : reply.split(chatMarker())) {
        const QString answer = partAnswer(part);
        if (!answer.isNull())
            answers << answer;
    }
    return answers;
}

QString QXReplyReader::lastChatAnswer(const QString &reply)
{
    const QStringList parts = reply.split(chatMarker());
    // Index 0 is never read. "A=====end=====B=====end=====" splits into "A", "B" and an empty
    // tail; the tail is null, so "B" is returned. A reply without any marker yields null.
    for (qsizetype i = parts.size() - 1; i >= 1; --i) {
        const QString answer = partAnswer(parts.at(i));
        if (!answer.isNull())
            return answer;
    }
    return QString();
}
