// The script calls into the AI page: the call form per product code, the
// question sign, and the literal that carries any text unchanged.
#include "ai/QXAIPageScripts.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Hashes the UTF-8 bytes of the text and returns the lowercase hex digest. The expected sign is
// then worked out here on its own, without going through the code under test.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Each row gives raw text and the content expected between single quotes. The quote, the
// backslash, CR, LF, U+2028 and U+2029 (JavaScript line terminators) and other control characters
// are escaped. Double quotes, % and ${ pass through, since none of them can end a single-quoted
// literal. For the row with a backslash then a quote, the backslash doubles and the quote gains
// one, giving three backslashes before the quote.
TEST(AIPageScripts, LiteralEscapesWhatCouldEndOrBreakIt)
{
    struct Row {
        QString text;
        QString literal;
    };
    const QList<Row> rows = {
        {"plain 中文", "plain 中文"},
        {"it's", "it\\'s"},
        {"'); x=1; ('", "\\'); x=1; (\\'"},
        {"a\\b", "a\\\\b"},
        {"\\'", "\\\\\\'"},
        {"one\ntwo\r", "one\\ntwo\\r"},
        {QString(QChar(0x2028)) + QChar(0x2029), "\\u2028\\u2029"},
        {QString(QChar(0)) + QChar(0x1b) + QChar('\t') + QChar(0x7f), "\\u0000\\u001b\\u0009\\u007f"},
        {"\"double\" %1 ${x}", "\"double\" %1 ${x}"},
    };
    for (const Row &r : rows) {
        // Tags any failure with the row's input text, so a failing row can be told apart inside
        // the loop.
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(QXAIPageScripts::literalContent(r.text), r.literal);
    }
}

// Code 216 takes an extra fixed first argument and a trailing true. Codes 44, 282, 209 and 285
// share one externalFunc form, and 266 has its own function. Any other code, 0 and 1234 included,
// falls to handlInputValue(...,2). None of these forms carries the sn or timestamp passed in.
TEST(AIPageScripts, QuestionFormByProductCode)
{
    struct Row {
        qint64 code;
        QString script;
    };
    const QList<Row> rows = {
        {216, "idallSendMessage('KTRWPZLMQXNVBHEJCYDUAGFOS','it\\'s',true)"},
        {44, "externalFunc('send','it\\'s')"},
        {282, "externalFunc('send','it\\'s')"},
        {209, "externalFunc('send','it\\'s')"},
        {285, "externalFunc('send','it\\'s')"},
        {266, "daRavazExternalFunc('send','it\\'s')"},
        {523, "handlInputValue('it\\'s',2)"},
        {0, "handlInputValue('it\\'s',2)"},
        {1234, "handlInputValue('it\\'s',2)"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(QXAIPageScripts::questionScript(r.code, "it's", "SN1", "1700000000"), r.script);
    }
}

// Codes 229, 217 and 166 pass a JSON sign object as the second argument of MESSAGE_SEND.
TEST(AIPageScripts, MessageSendCarriesTheSignObject)
{
    for (qint64 code : {229, 217, 166}) {
        SCOPED_TRACE(code);
        // A time past 2038 stays whole.
        const QString script = QXAIPageScripts::questionScript(code, "hi", "SN1", "4102444800");
        ASSERT_TRUE(script.startsWith("MESSAGE_SEND('hi',"));
        ASSERT_TRUE(script.endsWith(")"));
        // "MESSAGE_SEND('hi'," is 18 characters long, so mid(18, size - 19) drops that prefix and
        // the closing parenthesis, leaving only the JSON.
        const QString json = script.mid(18, script.size() - 19);
        const QJsonObject sign = QJsonDocument::fromJson(json.toUtf8()).object();
        // QJsonObject::keys() comes back sorted, so this requires exactly these three keys and no
        // others.
        EXPECT_EQ(sign.keys(), QStringList({"sign", "sn", "timestamp"}));
        EXPECT_EQ(sign.value("sn").toString(), "SN1");
        // The timestamp goes in as a string but must come out as a JSON number. 4102444800 is
        // larger than a signed 32-bit value can hold, so toInteger shows it was not cut short.
        ASSERT_TRUE(sign.value("timestamp").isDouble());
        EXPECT_EQ(sign.value("timestamp").toInteger(), 4102444800LL);
        // The sign is the MD5 of the sn, the timestamp and a fixed suffix, joined by '#'.
        EXPECT_EQ(sign.value("sign").toString(), md5("SN1#4102444800#plimsorravendu"));
    }
}

// Only a type and a text are taken, both escaped. The second case shows that a type carrying a
// quote cannot close its literal, and that empty text gives ''.
TEST(AIPageScripts, HelperFormIsTheSameForEveryPage)
{
    EXPECT_EQ(QXAIPageScripts::helperScript("xml", "a'b\nc"), "handlHelperInput('xml','a\\'b\\nc',2)");
    EXPECT_EQ(QXAIPageScripts::helperScript("x');alert(1);//", ""), "handlHelperInput('x\\');alert(1);//','',2)");
}

} // namespace
