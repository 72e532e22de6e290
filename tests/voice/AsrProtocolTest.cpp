/*
 * Checks the ASR wire format and the transcript built from it. decodeReply accepts only JSON
 * objects whose status reads as the whole number 200. encodeFrame writes one compact JSON line
 * carrying base64 audio, and adds the rate and nlu fields only when they are set. QXAsrTranscript
 * takes typed replies one at a time and returns the text to show, a status and end flags. Each
 * table row streams its message or step into the failure text.
 */
#include "voice/QXAsrProtocol.h"
#include "voice/QXAsrTranscript.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(AsrProtocol, OnlyObjectsWithStatus200AreReplies)
{
    struct Case {
        QByteArray message;
        bool reply;
    };
    // The status may be a number or a numeric string, and a fraction is cut toward zero: 200.9
    // reads as 200 and passes, while 199.99 reads as 199 and fails. Values beyond any integer,
    // non-objects, empty input and broken JSON all give no reply.
    const Case cases[] = {
        {R"({"status":200,"data":{"type":"MID","text":"a"}})", true},
        {R"({"status":"200","data":{"type":"FIN","text":"a"}})", true},
        {R"({"status":200.0,"data":{}})", true},
        // A fraction is cut as for every whole number read from outside.
        {R"({"status":200.9,"data":{"type":"FIN","text":"a"}})", true},
        {R"({"status":199.99,"data":{"type":"FIN","text":"a"}})", false},
        // Beyond any integer: no status, and no undefined conversion.
        {R"({"status":1e19})", false},
        {R"({"status":-1e300,"data":{"type":"FIN","text":"a"}})", false},
        {R"({"status":"99999999999999999999","data":{"type":"FIN","text":"a"}})", false},
        {R"({"status":201,"data":{"type":"MID","text":"a"}})", false},
        {R"({"status":"ok"})", false},
        {R"({"data":{"type":"MID"}})", false},
        {R"([200])", false},
        {"", false},
        {"{", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QXAsrProtocol::decodeReply(c.message).has_value(), c.reply) << c.message;
}

TEST(AsrProtocol, AMissingOrNonTextTextCountsAsEmpty)
{
    // A text that is not a string, here the number 5, reads as empty, while the dm object is kept
    // as it is.
    const auto reply = QXAsrProtocol::decodeReply(R"({"status":200,"data":{"type":"LAST","text":5,"dm":{"a":1}}})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->type, "LAST");
    EXPECT_EQ(reply->text, "");
    EXPECT_TRUE(reply->dm.isObject());
}

TEST(AsrProtocol, AFrameIsCompactJsonWithOptionalRateAndNlu)
{
    QXAsrProtocol::Frame f;
    f.apiKey = "k";
    // The two bytes 0x00 and 0xff encode in base64 as "AP8=".
    f.audio = QByteArray("\x00\xff", 2);
    f.format = "pcm";
    f.start = true;
    const QByteArray text = QXAsrProtocol::encodeFrame(f);
    EXPECT_FALSE(text.contains('\n'));
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(o["content"].toString(), "AP8=");
    EXPECT_FALSE(o.contains("rate"));
    EXPECT_FALSE(o.contains("nlu"));
    EXPECT_TRUE(o["start"].toBool());
    EXPECT_FALSE(o["end"].toBool());
    // Once set, rate is written as given, and nlu is written as the string "1" rather than a
    // boolean.
    f.rate = "8k";
    f.nlu = true;
    const QJsonObject withRate = QJsonDocument::fromJson(QXAsrProtocol::encodeFrame(f)).object();
    EXPECT_EQ(withRate["rate"].toString(), "8k");
    EXPECT_EQ(withRate["nlu"].toString(), "1");
}

TEST(AsrTranscript, RepliesBuildTheShownTextSentenceBySentence)
{
    // One reply in a session, together with the shown text, status and isLast flag expected after
    // it.
    struct Step {
        QString type;
        QString text;
        QString shown;
        qint64 status;
        bool isLast;
    };
    // FIN sets a sentence in place with status 1, and a later MID shows after it on a new line. An
    // empty MID drops the unfinished part, LAST gives status 2, and an unknown type such as PING
    // changes nothing. In the last session, a MID followed by an empty LAST shows nothing.
    const QList<QList<Step>> sessions = {
        {{"MID", "今天", "今天", 0, false},
         {"FIN", "今天天气", "今天天气", 1, false},
         {"MID", "很", "今天天气\n很", 0, false},
         {"MID", "", "今天天气", 0, false},
         {"FIN", "很好", "今天天气\n很好", 1, false},
         {"LAST", "", "今天天气\n很好", 2, true}},
        {{"FIN", "first", "first", 1, false}, {"LAST", "", "first", 2, true}},
        {{"LAST", "only", "only", 2, true}},
        {{"FIN", "a", "a", 1, false}, {"PING", "x", "a", 0, false}, {"LAST", "b", "a\nb", 2, true}},
        {{"MID", "x", "x", 0, false}, {"LAST", "", "", 2, true}},
    };
    for (const auto &session : sessions) {
        QXAsrTranscript transcript;
        for (const Step &s : session) {
            const auto u = transcript.apply(s.type, s.text);
            EXPECT_EQ(u.allText, s.shown) << s.type << s.text;
            EXPECT_EQ(u.status, s.status) << s.type;
            EXPECT_EQ(u.isLast, s.isLast) << s.type;
            // hasWholeText holds on every step except the LAST one.
            EXPECT_EQ(u.hasWholeText, !s.isLast) << s.type;
        }
        // After LAST the transcript's result text is empty again.
        EXPECT_EQ(transcript.resultText(), "") << "the last reply ends the session's text";
    }
}

} // namespace
