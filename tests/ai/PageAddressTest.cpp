// Which page the AI window loads for a device model, and its address.
#include "AIWindowRig.h"
#include "ai/QXAIPageAddress.h"

#include <QCryptographicHash>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using QXAIPageAddress::Choice;
using QXAIPageAddress::Hosts;
using QXAIPageAddress::Inputs;

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

Hosts hosts()
{
    return testHosts();
}

// A fixed time, serial and MAC make every built address deterministic; chatGPTURL stays empty
// unless a row sets it.
Inputs inputs(const QString &code)
{
    Inputs in;
    in.productCode = code;
    in.sno = "SN42";
    in.macAddress = "AA:BB:CC:DD:EE:FF";
    in.timeStr = "1700000000";
    in.uiLanguageCode = "ZH_CN";
    return in;
}

TEST(AIPageAddress, PartnerPagesByProductCode)
{
    struct Row {
        QString code;
        QString address;
    };
    // Codes 229, 217 and 166 share host B, and 209 and 285 share host E; each sign is the md5 of a
    // fixed string followed by the serial SN42 and the time.
    const QList<Row> rows = {
        {"216", "https://a.test/web/#/?mouseDeviceId=SN42&sign=" + md5("KTRWPZLMQXNVBHEJCYDUAGFOSSN421700000000") +
                    "&time=1700000000"},
        {"229", "https://b.test?time=1700000000"},
        {"217", "https://b.test?time=1700000000"},
        {"166", "https://b.test?time=1700000000"},
        {"266", "https://d.test/workspace?sno=SN42&time=1700000000"},
        {"209", "https://e.test/web/#/?sn=SN42&sign=" + md5("6d1f0b93e4a2c857SN421700000000") + "&timestamp=1700000000"},
        {"285", "https://e.test/web/#/?sn=SN42&sign=" + md5("6d1f0b93e4a2c857SN421700000000") + "&timestamp=1700000000"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code.toStdString());
        const Choice c = QXAIPageAddress::choose(inputs(r.code), hosts());
        EXPECT_EQ(c.kind, Choice::Address);
        EXPECT_EQ(c.url.toString(), r.address);
        // Partner pages produce no log line.
        EXPECT_TRUE(c.logLine.isEmpty());
    }
}

// Undoes page C's scramble: the Base64 of the data, unit by unit XOR the key.
QString unscramble(const QString &data, const QString &key)
{
    const QString scrambled = QString::fromUtf8(QByteArray::fromBase64(data.toLatin1()));
    QString out;
    for (qsizetype i = 0; i < scrambled.size(); ++i)
        out += QChar(char16_t(scrambled[i].unicode() ^ key[i % 16].unicode()));
    return out;
}

TEST(AIPageAddress, PageCScramblesItsQueryWithTheKeyOfTheCode)
{
    struct Row {
        QString code;
        QString key;
        QString keyWord;
        QString tail;
        QString sno; // its first unit meets the key's unit 8: a zero unit
    };
    const QList<Row> rows = {
        {"44", "Tq7Lw2Zb9XkR4vNe", "AI", "&action=click", "9SN"},
        {"523", "Hd3Qm8Yp1GsW6cJf", "QX", "&action=register&customerId=5306218847109532761", "1SN"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code.toStdString());
        Inputs in = inputs(r.code);
        in.sno = r.sno;
        const Choice c = QXAIPageAddress::choose(in, hosts());
        const QString text = c.url.toString();
        ASSERT_TRUE(text.startsWith("https://c.test/#/home?key=" + r.keyWord + "&data=")) << text.toStdString();
        // The parameters sit after '?' inside the fragment, not in the URL's query, so they are
        // parsed from the fragment's second section.
        const QUrlQuery query(c.url.fragment().section('?', 1));
        const QString data = query.queryItemValue("data");
        // cc guards data: it is the md5 of the Base64 text with the code's key appended.
        EXPECT_EQ(query.queryItemValue("cc"), md5(data + r.key));
        const QString expected = "channel_id=0l&device_id=" + r.sno + "&model=" + r.code +
                                 "&pcid=AA:BB:CC:DD:EE:FF&timestamp=1700000000&token=" +
                                 QXAIPageAddress::kBearerTokenC + r.tail;
        EXPECT_EQ(unscramble(data, r.key), expected);
        // The expected text starts with the 24-unit "channel_id=0l&device_id=", so the sno's first
        // unit lands at index 24 and meets key unit 24 % 16 = 8; this checks that the zero unit
        // survives into the Base64 data.
        EXPECT_EQ(QByteArray::fromBase64(data.toLatin1()).at(24), '\0');
        // One unit comes out for each unit in, so the scrambled text is exactly as long as the
        // plain one.
        EXPECT_EQ(QXAIPageAddress::scramble(expected, r.key).size(), expected.size());
    }
    EXPECT_EQ(QXAIPageAddress::kBearerTokenC.size(), 233);
    EXPECT_EQ(QXAIPageAddress::kBearerTokenC.count('.'), 2);
}

TEST(AIPageAddress, NoChatAddressLoadsTheLocalPageUnlogged)
{
    // 523x matches none of the partner codes above and the inputs carry no chat URL, so the choice
    // falls back to the local qrc page.
    const Choice c = QXAIPageAddress::choose(inputs("523x"), hosts());
    EXPECT_EQ(c.kind, Choice::LocalPage);
    EXPECT_EQ(c.url, QUrl("qrc:/ai/chrome.html"));
    EXPECT_TRUE(c.logLine.isEmpty());
}

TEST(AIPageAddress, MakerChatPageAddress)
{
    struct Row {
        const char *name;
        QString language;
        QString chatURL;
        bool configAI;
        QString gpts;
        QString address; // before percent-encoding
    };
    // The query tail shared by the plain chat rows; the configured rows carry sno, config followed
    // by the product code 7, and ua instead.
    const QString tail = "&sno=SN42&logo=quellix&quellixAI=Quellix-AI&gpts=1,2,3,4,5,6,7,8&ua=IOS";
    // In these rows, a URL on the labelled host is replaced by defaultChat and asks for ZH_CN
    // although EN_US was set; DE_DE on an ordinary URL goes to otherChat; empty gpts becomes 1 to
    // 8; and the token host gets appkey, ts and token unless the AI is configured.
    const QList<Row> rows = {
        {"Chinese head", "ZH_CN", "http://own.test/chat", false, "",
         "http://own.test/chat?language=ZH_CN&xfText=由讯飞星火认知大模型技术支持" + tail},
        {"labelled host", "EN_US", "http://makerchat.test/x", false, "",
         "http://chat.test?language=ZH_CN&xfText=Powered by ChatGPT " + tail},
        {"other host", "DE_DE", "http://own.test/chat", false, "3,4",
         "http://intl.test?language=DE_DE&xfText=Powered by ChatGPT &sno=SN42&logo=quellix&quellixAI=Quellix-AI&gpts=3,4&ua=IOS"},
        {"configured AI", "EN_US", "http://own.test/chat", true, "", "http://own.test/chat?sno=SN42&config=config7&ua=IOS"},
        {"token chat", "ZH_CN", "http://tokens.test/c", false, "", "http://tokens.test/c?appkey=KEY&ts=1700000000&sno=SN42&token=TOK"},
        {"token chat, configured", "ZH_CN", "http://tokens.test/c", true, "",
         "http://tokens.test/c?sno=SN42&config=config7&ua=IOS"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Inputs in = inputs("7");
        in.uiLanguageCode = r.language;
        in.chatGPTURL = r.chatURL;
        in.isConfigAI = r.configAI;
        in.serviceGPTS = r.gpts;
        in.appKey = "KEY";
        in.chipToken = "TOK";
        const Choice c = QXAIPageAddress::choose(in, hosts());
        EXPECT_EQ(c.kind, Choice::Address);
        // fromPercentEncoding undoes the escaping, so rows can be written with plain spaces and
        // Chinese characters.
        EXPECT_EQ(QUrl::fromPercentEncoding(c.url.toEncoded()), r.address);
        // Encoded as a query may hold it: spaces and non-ASCII are escaped.
        EXPECT_FALSE(c.url.toEncoded().contains(' '));
        // The log line carries the encoded form of the address after a fixed Chinese prefix.
        EXPECT_EQ(c.logLine, "加载AI：" + QString::fromLatin1(c.url.toEncoded()));
    }
}

} // namespace
