#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

// The recognition service's wire format: one compact JSON text message per
// audio block, and JSON replies carrying the recognised text.
namespace QXAsrProtocol {

struct Frame {
    QString apiKey;
    QString language;
    QString clientId;
    QByteArray audio; // sent as standard base64; empty for an end frame without audio
    QString deviceNo;
    QString serialNo;
    bool punctuation = false;
    QString phrases;
    QString rate; // left out when empty
    QString format;
    bool nlu = false; // "nlu": "1" only when set
    bool start = false;
    bool end = false;
};

// The frame as sent.
QByteArray encodeFrame(const Frame &frame);

struct Reply {
    QString type; // "MID", "FIN", "LAST" or another value
    QString text; // empty when missing or not text
    QJsonValue dm;
};

// A reply that counts: a JSON object whose "status" has the integer value
// 200 (number or text). Anything else gives nothing.
std::optional<Reply> decodeReply(const QByteArray &message);

} // namespace QXAsrProtocol
