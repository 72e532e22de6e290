/*
 * Builds the address the AI window loads. choose switches on the product code read as a number.
 * Several codes get fixed partner pages whose queries carry a time stamp and sometimes an MD5
 * signature. Two codes get a query that is XOR-scrambled, base64-encoded and checked with an MD5
 * value. Every other code goes to defaultPage, which picks a local resource page or a chat
 * address. Each host in Hosts comes from a user-defaults string, with a built-in fallback.
 * perLanguagePage maps a UI language index to a chat page on its own.
 */
#include "ai/QXAIPageAddress.h"

#include "ai/QXAIPageScripts.h"
#include "foundation/MMString.h"
#include "mmkit/UserDefaults.h"

#include <iterator>

namespace QXAIPageAddress {

// A fixed token of the JSON-web-token form the page checks for presence only.
const QString kBearerTokenC = QStringLiteral(
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
    "eyJpc3MiOiJxdWVsbGl4LWFpLXBhZ2UiLCJzdWIiOiJkZXNrdG9wLWNsaWVudCIsImF1ZCI6InBhcnRuZXIt"
    "cGFnZSIsImlhdCI6MTcwMDAwMDAwMCwic2NvcGUiOiJjaGF0In0."
    "Qm9ndXNTaWduYXR1cmVGb3JUaGVQbGFjZWhvbGRlclBhZ2VzXzAxMDIzNDU2");

namespace {

QString setting(const char *key, const QString &fallback)
{
    // Surrounding spaces are dropped; a missing or blank value uses the fallback.
    const QString value = UserDefaults::standard().stringForKey(QString::fromLatin1(key)).trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

Hosts Hosts::configured()
{
    Hosts h;
    h.partnerA = setting("QX_AIPageAURL_Key", QStringLiteral("https://ai-a.quellix.invalid"));
    h.partnerB = setting("QX_AIPageBURL_Key", QStringLiteral("https://ai-b.quellix.invalid"));
    h.partnerC = setting("QX_AIPageCURL_Key", QStringLiteral("https://ai-c.quellix.invalid"));
    h.partnerD = setting("QX_AIPageDURL_Key", QStringLiteral("https://ai-d.quellix.invalid"));
    h.partnerE = setting("QX_AIPageEURL_Key", QStringLiteral("https://ai-e.quellix.invalid"));
    h.defaultChat = setting("QX_AIChatDefaultHostURL_Key", QStringLiteral("http://chat.quellix.invalid"));
    h.otherChat = setting("QX_AIChatOtherHostURL_Key", QStringLiteral("http://chat-intl.quellix.invalid"));
    h.tokenChatHost = setting("QX_AITokenChatHost_Key", QStringLiteral("tokenchat.quellix.invalid"));
    h.defaultChatLabel = setting("QX_AIChatDefaultLabel_Key", QStringLiteral("quellixchat"));
    h.devicePage = setting("QX_AIDevicePageURL_Key", QStringLiteral("https://www.quellix.invalid/device"));
    h.chatPages = setting("QX_AIChatPagesHostURL_Key", QStringLiteral("http://chat-pages.quellix.invalid"));
    return h;
}

QString scramble(const QString &query, const QString &key)
{
    // XORs each UTF-16 unit with the key unit at i % 16, so the output has the query's length.
    // Applying it again with the same key gives the query back. The key must hold at least 16
    // units.
    QString out(query.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < query.size(); ++i)
        out[i] = QChar(char16_t(query[i].unicode() ^ key[i % 16].unicode()));
    return out;
}

namespace {

Choice address(const QString &text)
{
    return {Choice::Address, QUrl(text), {}};
}

Choice pageC(const Inputs &in, const Hosts &hosts, qint64 code)
{
    // Code 523 sends the register action with a customer id and key "QX"; code 44 sends the click
    // action with key "AI".
    const bool reg = code == 523;
    const QString key = reg ? kScrambleKey523 : kScrambleKey44;
    const QString query =
        reg ? QStringLiteral("channel_id=0l&device_id=%1&model=%2&pcid=%3&timestamp=%4&token=%5&action=register&customerId=%6")
                  .arg(in.sno, in.productCode, in.macAddress, in.timeStr, kBearerTokenC, kCustomerIdC)
            : QStringLiteral("channel_id=0l&device_id=%1&model=%2&pcid=%3&timestamp=%4&token=%5&action=click")
                  .arg(in.sno, in.productCode, in.macAddress, in.timeStr, kBearerTokenC);
    const QString data = MMString::qx_base64EncodeString(scramble(query, key));
    // cc is the MD5 of the encoded data with the key appended.
    const QString cc = MMString::qx_md5(data + key);
    return address(QStringLiteral("%1/#/home?key=%2&data=%3&cc=%4")
                       .arg(hosts.partnerC, reg ? QStringLiteral("QX") : QStringLiteral("AI"), data, cc));
}

Choice defaultPage(const Inputs &in, const Hosts &hosts)
{
    // With no chat address configured, the local page is loaded from the Qt resource system.
    if (in.chatGPTURL.isEmpty())
        return {Choice::LocalPage, QUrl(QStringLiteral("qrc") + kLocalPage), {}};
    // An empty service list becomes "1,2,3,4,5,6,7,8".
    const QString gpts = in.serviceGPTS.isEmpty() ? QStringLiteral("1,2,3,4,5,6,7,8") : in.serviceGPTS;
    QString text;
    if (in.isConfigAI) {
        text = QStringLiteral("%1?sno=%2&config=config%3&ua=IOS").arg(in.chatGPTURL, in.sno, in.productCode);
    } else {
        const QString head = QStringLiteral("%1?language=%2&xfText=%3");
        const QString poweredBy = QStringLiteral("Powered by ChatGPT ");
        QString h;
        // ZH_CN uses the configured address itself. Otherwise the default chat host is used when
        // the address contains the default label, else the other chat host with the UI language
        // code.
        if (in.uiLanguageCode == QLatin1String("ZH_CN"))
            h = head.arg(in.chatGPTURL, QStringLiteral("ZH_CN"), QStringLiteral("由讯飞星火认知大模型技术支持"));
        else if (in.chatGPTURL.contains(hosts.defaultChatLabel))
            h = head.arg(hosts.defaultChat, QStringLiteral("ZH_CN"), poweredBy);
        else
            h = head.arg(hosts.otherChat, in.uiLanguageCode, poweredBy);
        text = QStringLiteral("%1&sno=%2&logo=quellix&quellixAI=Quellix-AI&gpts=%3&ua=IOS").arg(h, in.sno, gpts);
        // An address on the token chat host replaces the whole query built above.
        if (in.chatGPTURL.contains(hosts.tokenChatHost))
            text = QStringLiteral("%1?appkey=%2&ts=%3&sno=%4&token=%5")
                       .arg(in.chatGPTURL, in.appKey, in.timeStr, in.sno, in.chipToken);
    }
    // Characters a query may hold stay; everything else is percent-encoded.
    const QString encoded =
        QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!$&'()*+,-./:;=?@_~")));
    // The third field is the log line that records the encoded address.
    return {Choice::Address, QUrl::fromEncoded(encoded.toLatin1()), QStringLiteral("加载AI：%1").arg(encoded)};
}

} // namespace

Choice choose(const Inputs &in, const Hosts &hosts)
{
    // A code that is not a number reads as 0, which matches no case and so goes to defaultPage.
    const qint64 code = in.productCode.toLongLong();
    switch (code) {
    case 216:
        return address(QStringLiteral("%1/web/#/?mouseDeviceId=%2&sign=%3&time=%4")
                           .arg(hosts.partnerA, in.sno,
                                MMString::qx_md5(QXAIPageScripts::kPartnerKeyA + in.sno + in.timeStr), in.timeStr));
    case 229:
    case 217:
    case 166:
        return address(QStringLiteral("%1?time=%2").arg(hosts.partnerB, in.timeStr));
    case 44:
    case 523:
        return pageC(in, hosts, code);
    case 266:
        return address(QStringLiteral("%1/workspace?sno=%2&time=%3").arg(hosts.partnerD, in.sno, in.timeStr));
    case 209:
    case 285:
        return address(QStringLiteral("%1/web/#/?sn=%2&sign=%3&timestamp=%4")
                           .arg(hosts.partnerE, in.sno, MMString::qx_md5(kSignKeyE + in.sno + in.timeStr), in.timeStr));
    default:
        return defaultPage(in, hosts);
    }
}

QUrl perLanguagePage(quint64 uiLanguageIndex, const Inputs &in, const QString &region, const Hosts &hosts)
{
    // Index 0 uses the configured chat address with the app key: the token form on the token chat
    // host, otherwise the iframe form.
    if (uiLanguageIndex == 0) {
        if (in.chatGPTURL.contains(hosts.tokenChatHost))
            return QUrl(QStringLiteral("%1?appkey=%2&ts=%3&sno=%4&token=%5")
                            .arg(in.chatGPTURL, in.appKey, in.timeStr, in.sno, in.chipToken));
        return QUrl(QStringLiteral("%1?appkey=%2&ts=%3&ppt=iframe&sno=%4&ua=IOS")
                        .arg(in.chatGPTURL, in.appKey, in.timeStr, in.sno));
    }
    static const char *const codes[] = {"tw", "en", "ja", "vi", "ru", "ar", "de",
                                        "es", "fr", "id", "it", "ko", "tr"};
    // Indexes 1 to 13 are valid, with 1 giving "tw"; 14 or more returns an empty QUrl.
    if (uiLanguageIndex > std::size(codes))
        return {};
    const QString code = QLatin1String(codes[uiLanguageIndex - 1]);
    // Region "out" picks the _out page. For example index 2 with region "out" gives chatPages +
    // "/v2/tcchrome_en_out.html?ppt=iframe".
    const QString page = region == QLatin1String("out") ? QStringLiteral("%1_out.html?ppt=iframe").arg(code)
                                                        : QStringLiteral("%1.html?ppt=iframe").arg(code);
    return QUrl(hosts.chatPages + QStringLiteral("/v2/tcchrome_") + page);
}

} // namespace QXAIPageAddress
