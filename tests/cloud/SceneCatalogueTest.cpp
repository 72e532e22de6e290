// The endpoints the application does not send today, and the outside
// services' scenes: their requests and how their replies are read.

#include "CloudTestSupport.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Points each outside service's URL key at the loopback peer, keeping each service's path, so its
// requests reach the peer. Each test gets a fresh fixture.
class CatalogueTest : public CloudTest {
  protected:
    CatalogueTest()
    {
        UserDefaults &defaults = UserDefaults::standard();
        const QString base = peer.baseUrl();
        defaults.setValue(QLatin1String(QXCloudURLs::kTranslatorURLKey), base + "/translate?api-version=3.0");
        defaults.setValue(QLatin1String(QXCloudURLs::kOAuthTokenURLKey), base + "/oauth/2.0/token?");
        defaults.setValue(QLatin1String(QXCloudURLs::kShortSpeechURLKey), base + "/server_api");
        defaults.setValue(QLatin1String(QXCloudURLs::kDictationURLKey), base + "/v1/service/v1/iat");
        defaults.setValue(QLatin1String(QXCloudURLs::kSemanticURLKey), base + "/nlp");
    }
};

} // namespace

TEST_F(CatalogueTest, ScenesNothingSendsStillBuildTheirRequests)
{
    struct Row {
        const char *name;
        std::function<void()> prepare;
        std::function<std::shared_ptr<QXNetSceneInterface>()> scene;
        QByteArray method;
        QByteArray target;
    };
    // Query text that most rows append to their targets; the AI prompt and the speech and
    // dictation POSTs have none.
    const QByteArray common = commonQuery();
    const std::vector<Row> rows = {
        {"product image",
         {},
         [] { return make<QXProductImageScene>([](auto &s) { s.setProductCode("X"); }); },
         "GET",
         apiPath("/productImg?productCode=56&languageCode=ZH_CN&") + common},
        {"burner info",
         {},
         [] {
             // The space in "c h" is percent-encoded, and the software version that was never set
             // is still sent, empty.
             return make<QXUploadBurnerInfoScene>([](auto &s) {
                 s.setChannel("c h");
                 s.setFirmwareVersion("1.0");
             });
         },
         "GET",
         apiPath("/addHardware?channel=c%20h&firmwareVersion=1.0&softVersion=&") + common},
        {"channel update",
         {},
         [] { return make<QXCanUploadMouseScene>([](auto &s) { s.setChannel("x"); }); },
         "GET",
         apiPath("/channelUpdate?channel=x&") + common},
        {"goods, type forced",
         {},
         [] { return make<QXGoodsListScene>([](auto &s) { s.setType("VIP"); }); },
         "GET",
         apiPath("/goods?type=MOUSE&") + common},
        {"order state",
         {},
         [] { return make<QXQueryOrderStateScene>([](auto &s) { s.setOrderNo("N1"); }); },
         "GET",
         apiPath("/queryOrderStatus?orderNo=N1&") + common},
        {"country codes", {}, [] { return make<QXGetCountryCodeScene>(); }, "GET", "/api?" + common},
        {"speech keys", {}, [] { return make<QXGetXunFeiKeyScene>(); }, "GET", apiPath("/getXfInfo?") + common},
        {"translation languages, domestic", [] { QXUserInfoData::sharedInstance().mouseInfoItem().setMouseSource(0); },
         [] { return make<QXGetTranslateLangageScene>(); }, "GET",
         apiPath("/transLanguages?appkey=5ac9f8011f21e8764b13f856c9924990&") + common},
        {"translation languages, international",
         [] { QXUserInfoData::sharedInstance().mouseInfoItem().setMouseSource(1); },
         [] { return make<QXGetTranslateLangageScene>(); }, "GET",
         apiPath("/transLanguages?appkey=c313bc684351d237c79684ce96519ca5&region=out&") + common},
        {"recognition languages",
         {},
         [] { return make<QXLanguageScene>([](auto &s) { s.setProductCode("P"); }); },
         "GET",
         "/aux/languages?" + common},
        {"AI prompt",
         {},
         [] { return make<QXAIScene>([](auto &s) { s.setPrompt(QString::fromUtf8("写诗 & 画画")); }); },
         "POST",
         apiPath("/chat?prompt=%E5%86%99%E8%AF%97%20%26%20%E7%94%BB%E7%94%BB")},
        {"speech token, empty query",
         {},
         [] { return make<QXBaiduAccessNetScene>(); },
         "GET",
         "/oauth/2.0/token?" + common},
        {"short speech", {}, [] { return make<QXBaiduAsrNetScene>(); }, "POST", "/server_api"},
        {"dictation", {}, [] { return make<QXiFlyAsrNetScene>(); }, "POST", "/v1/service/v1/iat"},
        {"semantic analysis", {}, [] { return make<QXSemanticAnalysisScene>(); }, "GET", "/nlp?" + common},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.prepare)
            row.prepare();
        // Counted before sending, so exactly one new request is required for each scene.
        const qsizetype before = peer.requests().size();
        send(row.scene());
        ASSERT_EQ(peer.requests().size(), before + 1);
        EXPECT_EQ(lastRequest().method, row.method);
        EXPECT_EQ(lastRequest().target, row.target);
        // All of these scenes send their parameters in the target, never in a body.
        EXPECT_TRUE(lastRequest().body.isEmpty());
    }
}

TEST_F(CatalogueTest, TranslatorSceneSendsItsHeadersAndDefaultTarget)
{
    send(make<QXMicrosoftTransNetScene>([](auto &s) { s.setFromLanguageCode("en"); }));
    // With only the source set, the target language comes from the language manager, so it must
    // not be empty for the query to be checked.
    const QByteArray to = QXLanguageManager::sharedInstance().readToLanguageCode().toUtf8();
    ASSERT_FALSE(to.isEmpty());
    EXPECT_EQ(lastRequest().method, "POST");
    // from and to are added with & because the configured URL already has a query.
    EXPECT_EQ(lastRequest().target, "/translate?api-version=3.0&from=en&to=" + to);
    EXPECT_EQ(lastRequest().header("Content-Type"), "application/json");
    EXPECT_EQ(lastRequest().header("Host"), "127.0.0.1:" + QByteArray::number(peer.port()));
    const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    // The subscription key and trace id are each checked only as 32 lowercase hex digits.
    EXPECT_TRUE(hex32.match(QString::fromLatin1(lastRequest().header("Ocp-Apim-Subscription-Key"))).hasMatch());
    EXPECT_TRUE(hex32.match(QString::fromLatin1(lastRequest().header("X-ClientTraceId"))).hasMatch());

    send(make<QXMicrosoftTransNetScene>([](auto &s) { s.setToLanguageCode("ja"); }));
    // The source that was not set is sent as an empty from.
    EXPECT_EQ(lastRequest().target, "/translate?api-version=3.0&from=&to=ja");
}

TEST_F(CatalogueTest, OutsideServicesReadTheirOwnReplyFields)
{
    struct Row {
        const char *name;
        std::function<std::shared_ptr<QXNetSceneInterface>()> scene;
        const char *reply;
        bool ok;
        QVariant result;
        int code;
    };
    // Each outside service reads its own fields: token reads access_token, short speech reads
    // err_no and result, and dictation reads code, desc and data.
    const auto token = [] { return make<QXBaiduAccessNetScene>(); };
    const auto shortSpeech = [] { return make<QXBaiduAsrNetScene>(); };
    const auto dictation = [] { return make<QXiFlyAsrNetScene>(); };
    const std::vector<Row> rows = {
        {"token", token, R"({"access_token":"abc","expires_in":3600})", true, QStringLiteral("abc"), 0},
        {"token error", token, R"({"error":"invalid_client"})", true, QVariant(), 0},
        {"short speech", shortSpeech, R"({"err_no":0,"result":["hi"]})", true, QVariantList{QStringLiteral("hi")}, 0},
        {"short speech error", shortSpeech, R"({"err_no":3301,"err_msg":"speech quality error"})", false, {}, 3301},
        {"dictation", dictation, R"({"code":"0","desc":"success","data":"text"})", true, QStringLiteral("text"), 0},
        {"dictation error", dictation, R"({"code":"10105","desc":"illegal access"})", false, {}, 10105},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        peer.enqueue(HttpPeerAnswer::json(row.reply));
        const CallbackRecord record = send(row.scene());
        EXPECT_EQ(record.ok, row.ok);
        if (row.ok)
            EXPECT_EQ(record.result, row.result);
        else
            EXPECT_EQ(QXNetError::fromResult(record.result).code, row.code);
    }
}

TEST(CloudURLs, DefaultsAreOnReservedHostsAndEachKeyOverrides)
{
    TestFolders folders;
    using Getter = QString (*)();
    // Every URL getter paired with the key that overrides it.
    const struct {
        const char *key;
        Getter get;
    } rows[] = {
        {QXCloudURLs::kApiBaseURLKey, QXCloudURLs::apiBaseURL},
        {QXCloudURLs::kAuxApiBaseURLKey, QXCloudURLs::auxApiBaseURL},
        {QXCloudURLs::kOcrURLKey, QXCloudURLs::ocrURL},
        {QXCloudURLs::kChatURLKey, QXCloudURLs::chatURL},
        {QXCloudURLs::kChipTokenURLKey, QXCloudURLs::chipTokenURL},
        {QXCloudURLs::kAppVersionURLKey, QXCloudURLs::appVersionURL},
        {QXCloudURLs::kAsrServerURLKey, QXCloudURLs::asrServerURL},
        {QXCloudURLs::kNetworkCheckURLKey, QXCloudURLs::networkCheckURL},
        {QXCloudURLs::kTranslatorURLKey, QXCloudURLs::translatorURL},
        {QXCloudURLs::kOAuthTokenURLKey, QXCloudURLs::oauthTokenURL},
        {QXCloudURLs::kShortSpeechURLKey, QXCloudURLs::shortSpeechURL},
        {QXCloudURLs::kDictationURLKey, QXCloudURLs::dictationURL},
        {QXCloudURLs::kSemanticURLKey, QXCloudURLs::semanticURL},
        {QXCloudURLs::kWebOcrURLKey, QXCloudURLs::webOcrURL},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        // The value with the key unset: an https or wss URL on a host under .invalid, so by
        // QXHostReach it never resolves.
        const QUrl fallback(row.get());
        EXPECT_TRUE(fallback.isValid());
        EXPECT_TRUE(fallback.host().endsWith(QLatin1String(".invalid")));
        EXPECT_TRUE(fallback.scheme() == QLatin1String("https") || fallback.scheme() == QLatin1String("wss"));
        UserDefaults::standard().setValue(QLatin1String(row.key), QStringLiteral("http://127.0.0.1:9/x"));
        EXPECT_EQ(row.get(), "http://127.0.0.1:9/x");
        // Setting the key to the empty string brings back the fallback, the same as leaving it
        // unset.
        UserDefaults::standard().setValue(QLatin1String(row.key), QStringLiteral(""));
        EXPECT_EQ(row.get(), fallback.toString());
    }

    // OCR and chat follow a moved API base unless set themselves; bases lose a trailing slash.
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), QStringLiteral("http://h:1/api/"));
    EXPECT_EQ(QXCloudURLs::apiBaseURL(), "http://h:1/api");
    EXPECT_EQ(QXCloudURLs::ocrURL(), "http://h:1/api/ocr");
    EXPECT_EQ(QXCloudURLs::chatURL(), "http://h:1/api/chat");
}
