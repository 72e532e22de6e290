#pragma once

#include <QString>

// The script calls the application makes into the AI page. Every text and id
// goes in as the content of a single-quoted JavaScript string literal, so the
// page function receives exactly the characters it was given and nothing in
// a spoken text can end the literal and run as code.
namespace QXAIPageScripts {

// The partner key of the page of product code 216 (also signs its address).
inline const QString kPartnerKeyA = QStringLiteral("KTRWPZLMQXNVBHEJCYDUAGFOS");
// The salt of the question sign of MESSAGE_SEND.
inline const QString kMessageSendSalt = QStringLiteral("plimsorravendu");

// The text escaped for a single-quoted literal: backslash, quote, CR, LF,
// U+2028, U+2029 and every other control character.
QString literalContent(const QString &text);

// The sign object of MESSAGE_SEND as compact JSON: sn, timestamp (a JSON
// integer, the same time as in the sign) and sign.
QString messageSendSign(const QString &sno, const QString &timeStr);

// The question call for the page of the product code.
QString questionScript(qint64 productCode, const QString &text, const QString &sno, const QString &timeStr);

// The helper call, the same for every page.
QString helperScript(const QString &helperId, const QString &content);

// The answer to a microphone permission question (always granted).
inline const QString kMicrophonePermissionAnswer = QStringLiteral("window.onMicrophonePermissionChanged(true);");

} // namespace QXAIPageScripts
