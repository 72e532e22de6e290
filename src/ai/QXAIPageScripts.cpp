/*
 * Builds the JavaScript calls the application runs in the AI page. Each text is first escaped by
 * literalContent into the content of a single-quoted literal, then placed in the call form that
 * the product code's page expects. MESSAGE_SEND also carries a JSON sign object holding the
 * serial, the time, and an MD5 over both joined with the salt.
 */
#include "ai/QXAIPageScripts.h"

#include "foundation/MMString.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace QXAIPageScripts {

QString literalContent(const QString &text)
{
    QString out;
    // Escapes only ever lengthen the text, so a little room is reserved beyond the input; longer
    // growth simply reallocates.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\'':
            out += QLatin1String("\\'");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            // Line and paragraph separators end a line in a script, and the
            // other controls are not worth sending raw.
            if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString messageSendSign(const QString &sno, const QString &timeStr)
{
    QJsonObject sign;
    sign.insert(QStringLiteral("sn"), sno);
    // toLongLong gives 0 for text that is not a whole number, while the sign below hashes timeStr
    // as written.
    sign.insert(QStringLiteral("timestamp"), timeStr.toLongLong());
    // The hashed text is serial, time and salt joined by '#': for serial "A1" and time "100" it
    // starts "A1#100#".
    sign.insert(QStringLiteral("sign"), MMString::qx_md5(sno + QLatin1Char('#') + timeStr + QLatin1Char('#') + kMessageSendSalt));
    return QString::fromUtf8(QJsonDocument(sign).toJson(QJsonDocument::Compact));
}

QString questionScript(qint64 productCode, const QString &text, const QString &sno, const QString &timeStr)
{
    const QString t = literalContent(text);
    switch (productCode) {
    case 216:
        return QStringLiteral("idallSendMessage('%1','%2',true)").arg(kPartnerKeyA, t);
    case 229:
    case 217:
    case 166:
        // The sign is compact JSON, which is also a JavaScript object literal, so it goes in
        // unquoted.
        return QStringLiteral("MESSAGE_SEND('%1',%2)").arg(t, messageSendSign(sno, timeStr));
    case 44:
    case 282:
    case 209:
    case 285:
        return QStringLiteral("externalFunc('send','%1')").arg(t);
    case 266:
        return QStringLiteral("daRavazExternalFunc('send','%1')").arg(t);
    default:
        // Any other code takes this form, including 0 from a product code that is not a number.
        return QStringLiteral("handlInputValue('%1',2)").arg(t);
    }
}

QString helperScript(const QString &helperId, const QString &content)
{
    return QStringLiteral("handlHelperInput('%1','%2',2)").arg(literalContent(helperId), literalContent(content));
}

} // namespace QXAIPageScripts
