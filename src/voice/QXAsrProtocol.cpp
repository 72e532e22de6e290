/*
 * Builds the outgoing JSON frame and reads the service's replies. encodeFrame writes each field,
 * base64-encoding the audio and leaving out an empty rate and an unset nlu. decodeReply accepts
 * only an object whose status reads as 200 and takes type, text and dm from its data object.
 */
#include "voice/QXAsrProtocol.h"

#include "mmkit/MMNumber.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace QXAsrProtocol {

QByteArray encodeFrame(const Frame &f)
{
    QJsonObject o;
    o.insert(QStringLiteral("apiKey"), f.apiKey);
    o.insert(QStringLiteral("language"), f.language);
    o.insert(QStringLiteral("clientId"), f.clientId);
    o.insert(QStringLiteral("content"), QString::fromLatin1(f.audio.toBase64()));
    o.insert(QStringLiteral("deviceNo"), f.deviceNo);
    o.insert(QStringLiteral("serialNo"), f.serialNo);
    // ptt and nlu are sent as the texts "1" or "0", while start and end stay JSON booleans.
    o.insert(QStringLiteral("ptt"), f.punctuation ? QStringLiteral("1") : QStringLiteral("0"));
    o.insert(QStringLiteral("phrases"), f.phrases);
    if (!f.rate.isEmpty())
        o.insert(QStringLiteral("rate"), f.rate);
    o.insert(QStringLiteral("format"), f.format);
    if (f.nlu)
        o.insert(QStringLiteral("nlu"), QStringLiteral("1"));
    o.insert(QStringLiteral("start"), f.start);
    o.insert(QStringLiteral("end"), f.end);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

namespace {

// The integer value of a number or of the digits a text starts with.
std::optional<qint64> integerValue(const QJsonValue &v)
{
    if (v.isDouble())
        return MMNumber::clampedInteger(v.toDouble());
    if (v.isString()) {
        const QString t = v.toString().trimmed();
        qsizetype end = 0;
        // Only leading digits count: "200 OK" gives 200, while "-200" or text with no leading
        // digits leaves an empty prefix that toLongLong rejects, giving no value.
        while (end < t.size() && t[end].isDigit())
            ++end;
        bool ok = false;
        const qint64 n = t.left(end).toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

} // namespace

std::optional<Reply> decodeReply(const QByteArray &message)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (integerValue(o.value(QLatin1String("status"))) != 200)
        return std::nullopt;
    // A missing or non-object data gives an empty object, so the reply still counts, with empty
    // type and text.
    const QJsonObject data = o.value(QLatin1String("data")).toObject();
    Reply r;
    r.type = data.value(QLatin1String("type")).toString();
    r.text = data.value(QLatin1String("text")).toString();
    r.dm = data.value(QLatin1String("dm"));
    return r;
}

} // namespace QXAsrProtocol
