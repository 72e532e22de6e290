// The requests that are not scenes: screenshot OCR upload, AI chat, the
// speech-chip token and the document OCR.

#include "CloudTestSupport.h"
#include "common/PostedWork.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXReplyReader.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <openssl/evp.h>

namespace {

// One part of a multipart body. Its headers keep their order, and header() returns the first
// case-insensitive match or empty.
struct FormPart {
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// Splits a multipart/form-data body by the boundary its content type names.
QList<FormPart> formParts(const HttpPeerRequest &request)
{
    const QByteArray type = request.header("Content-Type");
    // "boundary=" is 9 bytes long, so the boundary starts at at + 9. A quoted value loses its
    // first and last byte.
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return {};
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<FormPart> parts;
    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> chunks;
    // Each chunk starts after a delimiter and its CRLF (+2) and stops before the CRLF that
    // precedes the next delimiter (-4 covers both). The loop stops at the closing "--boundary--",
    // so that marker never becomes a part.
    qsizetype from = request.body.indexOf(delimiter);
    while (from >= 0) {
        const qsizetype next = request.body.indexOf(delimiter, from + delimiter.size());
        if (next < 0)
            break;
        chunks.append(request.body.mid(from + delimiter.size() + 2, next - from - delimiter.size() - 4));
        from = next;
    }
    for (const QByteArray &chunk : chunks) {
        FormPart part;
        // Headers end at the blank line. Splitting on '\n' then trimming drops each '\r', and
        // lines without a colon are skipped.
        const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
        for (const QByteArray &line : chunk.left(headEnd).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        part.body = chunk.mid(headEnd + 4);
        parts.append(part);
    }
    return parts;
}

// Deciphers base64 AES-128-ECB with PKCS7 padding, independently of the code under test.
QByteArray decipher(const QByteArray &base64, const QByteArray &key)
{
    const QByteArray sealed = QByteArray::fromBase64(base64);
    // The key is placed in a zeroed 16-byte buffer, the AES-128 key size.
    unsigned char keyBuffer[16] = {};
    std::copy(key.cbegin(), key.cend(), keyBuffer);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // The output gets one spare block. The final padding check fails on a wrong key or damaged
    // text, and the result is then empty.
    QByteArray plain(sealed.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, keyBuffer, nullptr) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(plain.data()), &written,
                          reinterpret_cast<const unsigned char *>(sealed.constData()), int(sealed.size())) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(plain.data()) + written, &tail) == 1;
    // The context is freed whether or not decryption succeeded.
    EVP_CIPHER_CTX_free(ctx);
    return ok ? plain.left(written + tail) : QByteArray();
}

QXAIContentModelPtr turn(const QString &question, const QString &answer, bool finished)
{
    auto model = std::make_shared<QXAIContentModel>();
    model->setQuestion(question);
    model->setAnswer(answer);
    model->setIsFinished(finished);
    return model;
}

} // namespace

class OneOffRequestTest : public CloudTest {
  protected:
    // Adds the OCR and chat addresses, under "/api" at the peer, to the base fixture's settings.
    OneOffRequestTest()
    {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setValue(QLatin1String(QXCloudURLs::kOcrURLKey), peer.baseUrl() + QStringLiteral("/api/ocr"));
        defaults.setValue(QLatin1String(QXCloudURLs::kChatURLKey), peer.baseUrl() + QStringLiteral("/api/chat"));
    }
};

TEST_F(OneOffRequestTest, OcrUploadIsAMultipartFormTheServerCanParse)
{
    // The language part sends the code at index 0 of the source-language list, which
    // screenshotsFromTag 0 selects.
    QXLanguageManager::sharedInstance().setScreenshotsTranslateFromLanguageArray(
        {QVariantMap{{QStringLiteral("code"), QStringLiteral("JA_JP")}}});
    QXLanguageManager::sharedInstance().setScreenshotsFromTag(0);
    // Words are joined with a newline before each word once text exists, so A, "", B gives
    // "A\n\nB".
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"words":[{"text":"A"},{"text":""},{"text":"B"}]}})"));
    // The explicit length keeps the NUL byte. The bytes include a "--" run that must not end the
    // part.
    const QByteArray png("\x89PNG\r\n\x1a\n--not a boundary--\x00\xff", 27);
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    CallbackLog log;
    manager.doubleMonkeyOcrWithBase64ImageData(png, log.callback());
    ASSERT_TRUE(log.waitFor(1));

    const HttpPeerRequest &request = lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/ocr");
    const QList<FormPart> parts = formParts(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].header("Content-Disposition"), "form-data; name=\"language\"");
    EXPECT_EQ(parts[0].body, "JA_JP");
    const QByteArray disposition = parts[1].header("Content-Disposition");
    const QByteArray prefix = "form-data; name=\"file\"; filename=\"";
    ASSERT_TRUE(disposition.startsWith(prefix)) << disposition.constData();
    ASSERT_TRUE(disposition.endsWith(".png\"")) << disposition.constData();
    // The file name is the upload time in seconds followed by ".png". The stamp lies between the
    // closing quote's 5 bytes and the prefix, bounded by the time before and after sending.
    const qint64 stamp = disposition.mid(prefix.size(), disposition.size() - prefix.size() - 5).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, QDateTime::currentSecsSinceEpoch());
    EXPECT_EQ(parts[1].header("Content-Type"), "image");
    EXPECT_EQ(parts[1].body, png);

    EXPECT_TRUE(log.calls.front().ok);
    EXPECT_EQ(log.calls.front().result, QStringLiteral("A\n\nB"));
    EXPECT_TRUE(log.calls.front().onMainThread);
}

TEST_F(OneOffRequestTest, OcrReplies)
{
    const struct {
        const char *name;
        HttpPeerAnswer answer;
        bool ok;
        QVariant result;
    } rows[] = {
        {"empty first text adds nothing",
         HttpPeerAnswer::json(R"({"data":{"words":[{"text":""},{"text":"X"},{"text":"Y"}]}})"), true,
         QStringLiteral("X\nY")},
        {"entry without text", HttpPeerAnswer::json(R"({"data":{"words":[{"text":"X"},{}]}})"), true,
         QStringLiteral("X\n")},
        {"no words", HttpPeerAnswer::json(R"({"data":{}})"), true, QStringLiteral("")},
        {"words not an array", HttpPeerAnswer::json(R"({"data":{"words":"X"}})"), true, QStringLiteral("")},
        {"data not an object", HttpPeerAnswer::json(R"({"code":3,"data":"no"})"), false,
         QJsonDocument::fromJson(R"({"code":3,"data":"no"})").toVariant()},
        {"javascript content type accepted",
         [] {
             HttpPeerAnswer a = HttpPeerAnswer::json(R"({"data":{"words":[{"text":"J"}]}})");
             a.contentType = "text/javascript";
             return a;
         }(),
         true, QStringLiteral("J")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        peer.enqueue(row.answer);
        CallbackLog log;
        manager.doubleMonkeyOcrWithBase64ImageData("img", log.callback());
        ASSERT_TRUE(log.waitFor(1));
        EXPECT_EQ(log.calls.front().ok, row.ok);
        EXPECT_EQ(log.calls.front().result, row.result);
    }

    peer.enqueue(HttpPeerAnswer::json("", 503));
    CallbackLog failed;
    manager.doubleMonkeyOcrWithBase64ImageData("img", failed.callback());
    ASSERT_TRUE(failed.waitFor(1));
    EXPECT_FALSE(failed.calls.front().ok);
    // A 503 status fails, and its error code is recovered from the result.
    EXPECT_EQ(failed.error().code, QXNetError::BadStatus);
}

TEST_F(OneOffRequestTest, ChatSendsTheLastFiveTurnsEnciphered)
{
    // Seven finished turns are built. Only the last five, q3 to q7, are sent.
    QList<QXAIContentModelPtr> turns;
    for (int i = 1; i <= 7; ++i)
        turns << turn(QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i), true);
    // The text after the marker is parsed, and its data.text "full 4" replaces the stored partial
    // answer in what is sent.
    turns[3]->setAnswer(QStringLiteral("partial") + QXReplyReader::chatMarker() + R"({"data":{"text":"full 4"}})");
    // Unfinished, turn 7 contributes only its question, as the last user message.
    turns[6]->setIsFinished(false); // the turn being asked
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"text":"hi"}})"));

    CallbackLog log;
    manager.chatGPT(turns, turns[6], log.callback());
    // Two calls are expected: one with the answer and one that marks the turn finished.
    ASSERT_TRUE(log.waitFor(2));

    const HttpPeerRequest &request = lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/chat");
    EXPECT_EQ(request.header("Accept"), "text/event-stream");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // The body is base64 of AES-128-ECB under the manager's chat key. It decrypts to a JSON array
    // of role and content pairs.
    const QByteArray plain = decipher(request.body, QXHttpRequestManager::chatBodyKey().toLatin1());
    const QJsonArray messages = QJsonDocument::fromJson(plain).array();
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        {"role":"user","content":"q3"},{"role":"assistant","content":"a3"},
        {"role":"user","content":"q4"},{"role":"assistant","content":"full 4"},
        {"role":"user","content":"q5"},{"role":"assistant","content":"a5"},
        {"role":"user","content":"q6"},{"role":"assistant","content":"a6"},
        {"role":"user","content":"q7"}])")
                                    .array();
    EXPECT_EQ(messages, expected) << plain.constData();
    // A reply without the marker is one whole answer for the turn being asked.
    EXPECT_EQ(turns[6]->answer(), "hi");
    EXPECT_TRUE(turns[6]->isFinished());
}

TEST_F(OneOffRequestTest, ChatReplyPartsReachTheCallerInOrderThenTheFinish)
{
    // Three segments are split by the marker. The middle one's data is not an object and yields no
    // call.
    const QByteArray reply = R"({"data":{"text":"Hel"}})"
                             "=====end====="
                             R"({"data":"not an object"})"
                             "=====end=====\n"
                             R"({"data":{"text":"Hello"}})"
                             "=====end=====";
    HttpPeerAnswer answer = HttpPeerAnswer::json(reply);
    answer.contentType = "text/event-stream";
    peer.enqueue(answer);
    QXAIContentModelPtr current = turn(QString::fromUtf8("你好"), {}, false);

    std::vector<std::pair<QString, bool>> seen;
    CallbackLog log;
    manager.chatGPT({current}, current, [&](bool ok, const QVariant &result) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(result.value<QXAIContentModelPtr>(), current);
        // The answer is recorded at each call, showing the model is updated before the callback
        // and finished only by the last call.
        seen.emplace_back(current->answer(), current->isFinished());
        log.callback()(ok, result);
    });
    ASSERT_TRUE(log.waitFor(3));
    watchThatNothingHappens(); // no fourth call
    const std::vector<std::pair<QString, bool>> expected{{"Hel", false}, {"Hello", false}, {"Hello", true}};
    EXPECT_EQ(seen, expected);
    for (const CallbackRecord &call : log.calls)
        EXPECT_TRUE(call.onMainThread);
}

TEST_F(OneOffRequestTest, ChatFailureIsReportedOnce)
{
    // A 500 status fails even though the body carries text, and the model keeps no answer and
    // stays unfinished.
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"text":"x"}})", 500));
    QXAIContentModelPtr current = turn(QStringLiteral("q"), {}, false);
    CallbackLog log;
    manager.chatGPT({current}, current, log.callback());
    ASSERT_TRUE(log.waitFor(1));
    watchThatNothingHappens(); // no second call
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_FALSE(log.calls.front().ok);
    EXPECT_TRUE(current->answer().isEmpty());
    EXPECT_FALSE(current->isFinished());
}

TEST_F(OneOffRequestTest, ChipTokenRequestSendsTheAuthorizationAndStoresTheToken)
{
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    // The device id, checksum and time stored here are sent as-is. curtime goes out as a JSON
    // number, not text.
    settings.setIFlytekChip_DeviceID(QStringLiteral("dev-1"));
    settings.setIFlytekChip_AuthDataStr(QStringLiteral("CHECK+SUM="));
    settings.setIFlytekChip_time(1700000000);
    peer.enqueue(HttpPeerAnswer::json(R"({"token":"tk-1","expireAt":1700086400})"));

    CallbackLog log;
    manager.getIFlytekTokenWithCallback(log.callback());
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_TRUE(log.calls.front().ok);
    EXPECT_EQ(log.calls.front().result, QStringLiteral("tk-1"));

    const HttpPeerRequest &request = lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/auth/tokens");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("productId").toString(), QXHttpRequestManager::chipProductId());
    EXPECT_EQ(body.value("deviceId").toString(), "dev-1");
    EXPECT_TRUE(body.value("curtime").isDouble());
    EXPECT_EQ(body.value("curtime").toInteger(), 1700000000);
    EXPECT_EQ(body.value("checksum").toString(), "CHECK+SUM=");

    // The token and expiry land both in the shared user data and under their own UserDefaults
    // keys. The expiry is stored as text.
    EXPECT_EQ(settings.IFlytekChip_token(), "tk-1");
    EXPECT_EQ(settings.IFlytekChip_tokenExpireAt(), "1700086400");
    EXPECT_EQ(UserDefaults::standard().stringForKey("IFlytekChip_tokenKey"), "tk-1");
    EXPECT_EQ(UserDefaults::standard().stringForKey("IFlytekChip_tokenExpireAtKey"), "1700086400");
}

TEST_F(OneOffRequestTest, ChipTokenRepliesWithoutATokenFailAndStoreNothing)
{
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    settings.setIFlytekChip_token(QStringLiteral("old"));
    // An error object, an array and an empty token each fail with the whole reply as the result.
    // The stored token stays "old".
    const char *replies[] = {R"({"code":401,"message":"bad checksum"})", R"(["tk"])", R"({"token":""})"};
    for (const char *reply : replies) {
        SCOPED_TRACE(reply);
        peer.enqueue(HttpPeerAnswer::json(reply));
        CallbackLog log;
        manager.getIFlytekTokenWithCallback(log.callback());
        ASSERT_TRUE(log.waitFor(1));
        EXPECT_FALSE(log.calls.front().ok);
        EXPECT_EQ(log.calls.front().result, QJsonDocument::fromJson(reply).toVariant());
    }
    EXPECT_EQ(settings.IFlytekChip_token(), "old");

    // A token without an expiry is stored; the empty expiry is not.
    peer.enqueue(HttpPeerAnswer::json(R"({"token":"new"})"));
    CallbackLog log;
    manager.getIFlytekTokenWithCallback(log.callback());
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_TRUE(log.calls.front().ok);
    EXPECT_EQ(settings.IFlytekChip_token(), "new");
}

TEST_F(OneOffRequestTest, DocumentOcrSignsItsHeadersAndJoinsFirstLines)
{
    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    settings.setXunFeiAppId(QStringLiteral("app-7"));
    settings.setXunFeiAppKey(QStringLiteral("secret"));
    // Only each block's first line is used. The empty middle block adds an empty entry, giving
    // "one\n\nthree".
    peer.enqueue(HttpPeerAnswer::json(R"({"data":{"document":{"blocks":[
        {"lines":[{"text":"one"},{"text":"ignored"}]},{"lines":[]},{"lines":[{"text":"three"}]}]}}})"));

    CallbackLog log;
    manager.ocrWithBase64ImageData("IMG", log.callback());
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_TRUE(log.calls.front().ok);
    EXPECT_EQ(log.calls.front().result, QStringLiteral("one\n\nthree"));

    const HttpPeerRequest &request = lastRequest();
    EXPECT_EQ(request.target, "/webocr");
    const QByteArray param = request.header("X-Param");
    EXPECT_EQ(QByteArray::fromBase64(param), R"({"engine_type":"recognize_document"})");
    const QByteArray time = request.header("X-CurTime");
    EXPECT_EQ(request.header("X-Appid"), "app-7");
    // The checksum is the MD5 hex of the app key, then X-CurTime, then X-Param exactly as sent
    // (the base64 text).
    EXPECT_EQ(request.header("X-CheckSum"),
              QCryptographicHash::hash("secret" + time + param, QCryptographicHash::Md5).toHex());
    const QList<FormPart> parts = formParts(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].header("Content-Disposition"), "form-data; name=\"engine_type\"");
    EXPECT_EQ(parts[0].body, "recognize_document");
    EXPECT_EQ(parts[1].header("Content-Disposition"), "form-data; name=\"image\"");
    // The image part carries the input bytes base64-encoded.
    EXPECT_EQ(parts[1].body, QByteArray("IMG").toBase64());
}

TEST_F(OneOffRequestTest, ChunkedReaderFollowsEachChunkAndStops)
{
    // 1500 bytes of spaces, with the 25-byte JSON written over the start, push the marker past the
    // first 1024 bytes.
    QByteArray reply(1500, ' ');
    reply.replace(0, 25, R"({"data":{"text":"first"}})");
    reply += "=====end====="
             R"({"data":{"text":"second"}})";
    peer.enqueue(HttpPeerAnswer::json(reply));
    QXAIContentModelPtr current = turn(QStringLiteral("q"), {}, false);
    std::vector<QString> answers;
    CallbackLog log;
    QNetworkRequest request(QUrl(peer.baseUrl() + QStringLiteral("/api/chat")));
    request.setRawHeader("Content-Type", "application/json");
    // A ready request, method and body are sent once, and the reply is streamed into the given
    // model.
    manager.resumeDataTaskWithRequest(request, "POST", "body", current, [&](bool ok, const QVariant &result) {
        answers.push_back(current->answer());
        log.callback()(ok, result);
    });
    ASSERT_TRUE(log.waitFor(3));
    watchThatNothingHappens(150); // no fourth call, though chunks come 50 ms apart
    // The first 1024 bytes hold no marker, so only the second chunk names an answer.
    EXPECT_EQ(answers, (std::vector<QString>{QString(), QStringLiteral("second"), QStringLiteral("second")}));
    EXPECT_TRUE(current->isFinished());
    // A single request at the peer shows the reply was read in parts, not fetched again.
    EXPECT_EQ(peer.requests().size(), 1); // read once, not sent again
    EXPECT_EQ(lastRequest().body, "body");
}
