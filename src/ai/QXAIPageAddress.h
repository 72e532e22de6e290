#pragma once

#include <QString>
#include <QUrl>

// Which page the AI window shows, and its address: a partner page bound to
// the product code, or the maker's chat page configured per model.
namespace QXAIPageAddress {

// The hosts of the pages. Each has a placeholder default and is replaced
// through its user-defaults key (see README).
struct Hosts {
    QString partnerA;       // QX_AIPageAURL_Key
    QString partnerB;       // QX_AIPageBURL_Key
    QString partnerC;       // QX_AIPageCURL_Key
    QString partnerD;       // QX_AIPageDURL_Key
    QString partnerE;       // QX_AIPageEURL_Key
    QString defaultChat;    // QX_AIChatDefaultHostURL_Key
    QString otherChat;      // QX_AIChatOtherHostURL_Key
    QString tokenChatHost;  // QX_AITokenChatHost_Key: a host name found in the chat address
    QString defaultChatLabel; // QX_AIChatDefaultLabel_Key: a word found in the chat address
    QString devicePage;     // QX_AIDevicePageURL_Key: the maker's device page
    QString chatPages;      // QX_AIChatPagesHostURL_Key: the per-language chat pages of loadHtml

    // The configured values, or the defaults.
    static Hosts configured();
};

// What the build reads from the device configuration and the machine.
struct Inputs {
    QString productCode;
    QString sno;
    QString chatGPTURL;
    QString serviceGPTS;
    bool isConfigAI = false;
    QString appKey;
    QString chipToken;
    QString uiLanguageCode;
    QString macAddress;
    QString timeStr;
};

struct Choice {
    enum Kind { LocalPage, Address };
    Kind kind = LocalPage;
    QUrl url;
    // The line for the app log; empty for the pages that write none.
    QString logLine;
};

// The XOR keys of page C, by product code 44 and 523.
inline const QString kScrambleKey44 = QStringLiteral("Tq7Lw2Zb9XkR4vNe");
inline const QString kScrambleKey523 = QStringLiteral("Hd3Qm8Yp1GsW6cJf");
// The sign key of page E.
inline const QString kSignKeyE = QStringLiteral("6d1f0b93e4a2c857");
inline const QString kCustomerIdC = QStringLiteral("5306218847109532761");
// The bearer token of page C.
extern const QString kBearerTokenC;

// query[i] XOR key[i mod 16], unit by unit; a unit that comes out as zero
// stays a zero unit (a zero byte once the text is UTF-8).
QString scramble(const QString &query, const QString &key);

// The page for these inputs. The local page is "qrc:/ai/chrome.html".
Choice choose(const Inputs &in, const Hosts &hosts);

inline const QString kLocalPage = QStringLiteral(":/ai/chrome.html");

// The older per-language page: for UI language 0 the model's chat address
// with its appkey, time and serial (the token form on the token-chat host);
// for languages 1 to 13 a fixed page of the chat-page host ("_out" for the
// region "out"); none (an empty URL) for any other. The text is taken as it
// is, without percent-encoding. in.uiLanguageCode is not used.
QUrl perLanguagePage(quint64 uiLanguageIndex, const Inputs &in, const QString &region, const Hosts &hosts);

} // namespace QXAIPageAddress
