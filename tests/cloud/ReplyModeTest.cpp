// How replies are read: the HTTP-level checks, the five reply modes and the
// time-out, through the loopback peer; then the shapes the modes meet, on the
// reader alone.

#include "CloudTestSupport.h"
#include "common/PostedWork.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXHostReach.h"
#include "cloud/QXReplyReader.h"
#include "cloud/QXSceneCatalogue.h"
#include "common/ProcessMaps.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Scene whose result type is raw, so the reader hands back the parsed body as it stands: the "raw"
// row gets the top-level array [1,2] with no field picked out.
class RawScene : public QXNetBaseScene {
  public:
    int resultBackType() const override { return QXResultBackTypeRaw; }
};

// Text that failures carry when the reply gives no message of its own, and that every HTTP-level
// failure below expects as its domain.
QString systemText()
{
    return rozAppLocalizedString(QStringLiteral("系统错误"));
}

// Lets expected results be written as JSON text and compared with the callback's QVariant in the
// same form that parsing the body produces.
QVariant json(const char *text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

} // namespace

TEST_F(CloudTest, ReplyModesOverTheWire)
{
    // The translator and semantic scenes read their URLs from these keys, so pointing them at the
    // peer lets the mode 3 and mode 4 rows travel the same wire as the others.
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kTranslatorURLKey),
                                      peer.baseUrl() + QStringLiteral("/translate?api-version=3.0"));
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kSemanticURLKey),
                                      peer.baseUrl() + QStringLiteral("/nlp"));

    // ok picks which of result and error the loop compares; the other is left empty.
    struct Row {
        const char *name;
        std::function<std::shared_ptr<QXNetSceneInterface>()> scene;
        HttpPeerAnswer answer;
        bool ok;
        QVariant result;  // on success
        QXNetError error; // on failure
    };
    // Factories rather than instances, so each row sends a scene of its own.
    const auto raw = [] { return std::make_shared<RawScene>(); };
    const auto codeOnly = [] { return std::make_shared<QXCommonCmdListScene>(); };
    const auto data = [] { return std::make_shared<QXGetXunFeiKeyScene>(); };
    const auto account = [] { return std::make_shared<QXUserInfoScene>(); };
    const auto translator = [] { return std::make_shared<QXMicrosoftTransNetScene>(); };
    const auto semantic = [] { return std::make_shared<QXSemanticAnalysisScene>(); };
    // Valid JSON with rc 0 still fails on its content type alone, so the header check comes before
    // the body is read.
    HttpPeerAnswer wrongType = HttpPeerAnswer::json(R"({"rc":0})");
    wrongType.contentType = "image/png";
    // Differs from plain application/json in case and by a parameter, yet reads normally: only the
    // media type is compared, without regard to case.
    HttpPeerAnswer withCharset = HttpPeerAnswer::json(R"({"rc":0,"data":"x"})");
    withCharset.contentType = "Application/JSON; charset=utf-8";
    // An empty body with no content type must give the same SystemError as an empty JSON body, not
    // BadContentType.
    HttpPeerAnswer noType = HttpPeerAnswer::json("");
    noType.contentType.clear();
    // The peer sends less body than it announced, which the network stack reports as a transport
    // failure rather than as bad JSON.
    HttpPeerAnswer cut = HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":{"long":"enough to be cut"}})");
    cut.cutBodyShort = true;
    // 30 ms is well inside the scene's time-out, so the reply is still read.
    HttpPeerAnswer late = HttpPeerAnswer::json(R"({"rc":0,"data":7})");
    late.delayMs = 30;

    // Worked case: in the "failure without a message" row, rc "7x" reads as 7 from its leading
    // digits, and with no msg the error is systemText() with code 7. The account scene reads
    // statusCode and message and succeeds only on 200, so statusCode 0 fails with "no". Code-only
    // mode returns the whole object on success, whether rc is 0, "0" or missing.
    const std::vector<Row> rows = {
        {"raw", raw, HttpPeerAnswer::json(R"([1,2])"), true, json("[1,2]"), {}},
        {"mode 1, rc 200 fails",
         codeOnly,
         HttpPeerAnswer::json(R"({"rc":200,"msg":"busy"})"),
         false,
         {},
         {"busy", 200}},
        {"mode 1, rc as the text \"0\"",
         codeOnly,
         HttpPeerAnswer::json(R"({"rc":"0","list":[1]})"),
         true,
         json(R"({"rc":"0","list":[1]})"),
         {}},
        {"mode 1, no rc", codeOnly, HttpPeerAnswer::json(R"({"list":[]})"), true, json(R"({"list":[]})"), {}},
        {"mode 2, data",
         data,
         HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":{"a":1}})"),
         true,
         json(R"({"a":1})"),
         {}},
        {"mode 2, rc as the text \"0\"", data, HttpPeerAnswer::json(R"({"rc":"0","data":[3]})"), true, json("[3]"), {}},
        {"mode 2, server failure",
         data,
         HttpPeerAnswer::json(R"({"rc":5,"msg":"参数错误"})"),
         false,
         {},
         {QString::fromUtf8("参数错误"), 5}},
        {"mode 2, failure without a message",
         data,
         HttpPeerAnswer::json(R"({"rc":"7x"})"),
         false,
         {},
         {systemText(), 7}},
        {"mode 2, account fields",
         account,
         HttpPeerAnswer::json(R"({"statusCode":200,"message":"ok","data":{"token":"t"}})"),
         true,
         json(R"({"token":"t"})"),
         {}},
        {"mode 2, account rc 0 fails",
         account,
         HttpPeerAnswer::json(R"({"statusCode":0,"message":"no"})"),
         false,
         {},
         {"no", 0}},
        {"mode 3",
         translator,
         HttpPeerAnswer::json(R"([{"translations":[{"text":"hello","to":"en"}]}])"),
         true,
         QStringLiteral("hello"),
         {}},
        {"mode 4",
         semantic,
         HttpPeerAnswer::json(R"({"rc":0,"semantic":[{"pars":[{"value":"open"}]}]})"),
         true,
         QStringLiteral("open"),
         {}},
        {"charset parameter", data, withCharset, true, QStringLiteral("x"), {}},
        {"delayed reply", data, late, true, 7, {}},
        {"empty body", data, HttpPeerAnswer::json(""), false, {}, {systemText(), QXNetError::SystemError}},
        {"empty body without a content type", data, noType, false, {}, {systemText(), QXNetError::SystemError}},
        {"status 500",
         data,
         HttpPeerAnswer::json(R"({"rc":0,"data":1})", 500),
         false,
         {},
         {systemText(), QXNetError::BadStatus}},
        {"status 404", data, HttpPeerAnswer::json("", 404), false, {}, {systemText(), QXNetError::BadStatus}},
        {"wrong content type", data, wrongType, false, {}, {systemText(), QXNetError::BadContentType}},
        {"not JSON", data, HttpPeerAnswer::json("<html>hi</html>"), false, {}, {systemText(), QXNetError::NotJSON}},
        {"body cut short",
         data,
         cut,
         false,
         {},
         {rozAppLocalizedString(QStringLiteral("请检查网络")), QXNetError::NetworkFailure}},
    };
    // Each answer is queued before its request, so the peer replies to the request with that row's
    // answer.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        peer.enqueue(row.answer);
        const CallbackRecord record = send(row.scene());
        EXPECT_EQ(record.ok, row.ok);
        if (row.ok)
            EXPECT_EQ(record.result, row.result);
        else
            EXPECT_EQ(QXNetError::fromResult(record.result), row.error);
    }
}

TEST_F(CloudTest, ServerThatClosesWithoutReplyingIsANetworkFailure)
{
    HttpPeerAnswer closed;
    closed.closeWithoutReply = true;
    // A default answer rather than a queued one, because a retried connection would otherwise find
    // the queue empty.
    peer.setDefaultAnswer(closed); // the network stack may try again on a fresh connection
    const CallbackRecord record = send(std::make_shared<QXGetXunFeiKeyScene>());
    // At least one, not exactly one, since a retry adds a second request.
    EXPECT_GE(peer.requests().size(), 1);
    EXPECT_FALSE(record.ok);
    EXPECT_EQ(QXNetError::fromResult(record.result),
              (QXNetError{rozAppLocalizedString(QStringLiteral("请检查网络")), QXNetError::NetworkFailure}));
}

TEST_F(CloudTest, SilentServerTimesOutAfterTheScenesInterval)
{
    // The manager takes its timers from this virtual clock, so time passes only when advance() is
    // called.
    VirtualScheduler clock;
    QXHttpRequestManager timed(&clock);
    HttpPeerAnswer silent;
    silent.neverAnswer = true;
    // One silent answer for each of the two requests.
    peer.enqueue(silent);
    peer.enqueue(silent);

    CallbackLog log;
    timed.httpRequestWithScene(std::make_shared<QXGetXunFeiKeyScene>(), log.callback()); // 10 s
    CallbackLog aiLog;
    timed.httpRequestWithScene(std::make_shared<QXAIScene>(), aiLog.callback()); // 60 s
    // Both requests must have reached the peer before the clock moves, so both time-outs are
    // armed.
    ASSERT_TRUE(peer.waitForRequests(2));

    // The time-outs run on the virtual clock, on this thread: once its posted
    // work is done, a time-out that had come would have called back.
    clock.advance(9999);
    runPostedWork();
    EXPECT_TRUE(log.calls.empty());
    // This step brings the clock to 10000 ms, which reaches the interval exactly.
    clock.advance(1);
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_EQ(log.error().code, QXNetError::TimedOut);
    EXPECT_EQ(log.error().domain, rozAppLocalizedString(QStringLiteral("请求超时")));

    // 10000 + 49999 = 59999 ms, 1 ms short of the AI scene's 60 s.
    clock.advance(49999);
    runPostedWork();
    EXPECT_TRUE(aiLog.calls.empty());
    clock.advance(1);
    ASSERT_TRUE(aiLog.waitFor(1));
    EXPECT_EQ(aiLog.error().code, QXNetError::TimedOut);

    // Well past both intervals: each callback must still have come exactly once, so a fired
    // time-out is not armed again.
    clock.advance(120000);
    runPostedWork();
    EXPECT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(aiLog.calls.size(), 1u);
}

TEST_F(CloudTest, ReplyInTimeCancelsTheTimeOut)
{
    // No answer is queued, so the peer's default answer is used, and it arrives long before any
    // time-out.
    VirtualScheduler clock;
    QXHttpRequestManager timed(&clock);
    CallbackLog log;
    timed.httpRequestWithScene(std::make_shared<QXGetXunFeiKeyScene>(), log.callback());
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_TRUE(log.calls.front().ok);
    // No timer is left pending, so answering removed the time-out instead of leaving it to fire
    // later.
    EXPECT_EQ(clock.pendingCount(), 0);
}

// ---- The reader alone ----

TEST(ReplyReader, ModeTwoDataOfEveryKind)
{
    // Default fields read rc and data with success code 0. Whatever kind data holds comes back as
    // it is, and a missing data gives a null result that still counts as success.
    QXReplyFields fields;
    const struct {
        const char *reply;
        QVariant result;
    } rows[] = {
        {R"({"rc":0,"data":{"k":"v"}})", json(R"({"k":"v"})")},
        {R"({"rc":0,"data":[1,"2"]})", json(R"([1,"2"])")},
        {R"({"rc":0,"data":"text"})", QStringLiteral("text")},
        {R"({"rc":0,"data":12})", 12},
        {R"({"rc":0})", QVariant()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.reply);
        const QXNetResult result = QXReplyReader::readScene(fields, QJsonDocument::fromJson(row.reply).object());
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.result, row.result);
    }
}

TEST(ReplyReader, ModeTwoSecondLevelAndCodeRules)
{
    QXReplyFields fields;
    // When data is an object holding this field, the field's value is the result; when data is not
    // an object ("plain"), data itself is returned.
    fields.secondDataField = QStringLiteral("inner");
    const QJsonObject nested = QJsonDocument::fromJson(R"({"rc":0,"data":{"inner":[5]}})").object();
    EXPECT_EQ(QXReplyReader::readScene(fields, nested).result, json("[5]"));
    const QJsonObject flat = QJsonDocument::fromJson(R"({"rc":0,"data":"plain"})").object();
    EXPECT_EQ(QXReplyReader::readScene(fields, flat).result, QStringLiteral("plain"));

    // Without a code field the code reads 0: success only when 0 is the success code.
    fields.codeField.clear();
    // With no code field the code reads 0, so success code 0 passes and 200 fails.
    EXPECT_TRUE(QXReplyReader::readScene(fields, flat).ok);
    fields.successCode = 200;
    EXPECT_FALSE(QXReplyReader::readScene(fields, flat).ok);

    // The comparison is on the code taken as a 32-bit number.
    QXReplyFields wide;
    // 4294967296 is 2^32, whose low 32 bits are 0, so the code equals the success code and the
    // reply succeeds.
    const QJsonObject wrapped = QJsonDocument::fromJson(R"({"rc":4294967296,"data":1})").object();
    EXPECT_TRUE(QXReplyReader::readScene(wide, wrapped).ok);
}

TEST(ReplyReader, ShapesTheModesDoNotExpect)
{
    // One fields object whose mode changes for each row; the other fields stay at their defaults.
    QXReplyFields fields;
    const struct {
        int mode;
        const char *reply;
        bool ok;
        QVariant result;
    } rows[] = {
        {1, "[1]", false, {}},
        {2, "[1]", false, {}},
        {4, "[1]", false, {}},
        {3, R"({"translations":[]})", false, {}},
        {3, "[]", true, QStringLiteral("")},
        {3, R"([{"translations":[]}])", true, QStringLiteral("")},
        {3, R"([{"translations":"x"}])", false, {}},
        {3, R"([7])", false, {}},
        {4, R"({"rc":3,"msg":"m"})", false, {}},
        {4, R"({"rc":0,"semantic":[]})", true, QVariantList{}},
        {4, R"({"rc":0,"semantic":[{"pars":[]}]})", true, json(R"([{"pars":[]}])")},
        {4, R"({"rc":0,"semantic":"x"})", false, {}},
        {4, R"({"rc":0,"semantic":[{"pars":{}}]})", false, {}},
        {9, R"({"rc":0})", false, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + row.reply);
        fields.mode = row.mode;
        const QJsonDocument document = QJsonDocument::fromJson(row.reply);
        // An array document must be passed as an array value, since object() on it would give an
        // empty object and hide the array shape.
        const QJsonValue reply = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        const QXNetResult result = QXReplyReader::readScene(fields, reply);
        EXPECT_EQ(result.ok, row.ok);
        if (row.ok)
            EXPECT_EQ(result.result, row.result);
        else if (row.mode != 4 || reply.toObject().value(QStringLiteral("rc")).toInt() == 0)
            EXPECT_EQ(QXNetError::fromResult(result.result).code, QXNetError::UnexpectedReply);
    }
}

TEST(ReplyReader, IntegerValues)
{
    // Doubles are cut toward zero (-3.9 → -3) and clamped to the qint64 range (1e19 → max, -1e300
    // → min). Strings are read from leading space and digits (" 42abc" → 42, "abc12" → 0), with
    // overflow clamped. true gives 1; null and arrays give 0.
    const struct {
        QJsonValue value;
        qint64 expected;
    } rows[] = {
        {QJsonValue(0), 0},
        {QJsonValue(200), 200},
        {QJsonValue(-3.9), -3},
        {QJsonValue(1e19), std::numeric_limits<qint64>::max()},
        {QJsonValue(-1e300), std::numeric_limits<qint64>::min()},
        {QJsonValue(QStringLiteral("0")), 0},
        {QJsonValue(QStringLiteral(" 42abc")), 42},
        {QJsonValue(QStringLiteral("-17")), -17},
        {QJsonValue(QStringLiteral("abc12")), 0},
        {QJsonValue(QStringLiteral("")), 0},
        {QJsonValue(QStringLiteral("99999999999999999999")), std::numeric_limits<qint64>::max()},
        {QJsonValue(true), 1},
        {QJsonValue(), 0},
        {QJsonValue(QJsonArray{1}), 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(QXReplyReader::integerValue(row.value), row.expected)
            << QJsonDocument(QJsonArray{row.value}).toJson().constData();
}

// An https host whose name cannot be found fails as the network stack itself
// fails it ("host not found"), with the same error, and without TLS set up.
// ".test" is reserved and never delegated, so no name server knows it.
TEST_F(CloudTest, HttpsHostThatCannotBeFoundIsANetworkFailure)
{
    // Recorded first, because the later check can only show that no TLS backend was loaded if none
    // had been loaded before.
    const bool loadedBefore = tlsBackendLoaded();
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                      QStringLiteral("https://api.quellix.test/api"));
    const CallbackRecord record = send(std::make_shared<QXGetXunFeiKeyScene>());
    EXPECT_FALSE(record.ok);
    EXPECT_EQ(QXNetError::fromResult(record.result),
              (QXNetError{rozAppLocalizedString(QStringLiteral("请检查网络")), QXNetError::NetworkFailure}));
    // The failed lookup ends the request before anything is sent, so the peer sees nothing.
    EXPECT_TRUE(peer.requests().isEmpty());
    if (!loadedBefore)
        EXPECT_FALSE(tlsBackendLoaded());
}

// A proxy can carry a request for a host this machine cannot resolve, so the
// request goes out through it rather than ending at the failed lookup.
TEST_F(CloudTest, HttpsHostThatCannotBeFoundIsStillAskedForThroughAProxy)
{
    // The proxy is the peer itself, so whatever goes through the proxy shows up in the peer's
    // requests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", peer.port()));
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                      QStringLiteral("https://api.quellix.test/api"));
    CallbackLog log;
    manager.httpRequestWithScene(std::make_shared<QXGetXunFeiKeyScene>(), log.callback());
    const bool asked = peer.waitForRequests(1);
    // Removed before the assertion, so a failing ASSERT cannot leave the proxy set for later
    // tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    ASSERT_TRUE(asked);
    // An https request through an HTTP proxy opens a CONNECT tunnel to host:443, so the
    // unresolvable name goes to the proxy unresolved.
    EXPECT_EQ(peer.requests().first().method, "CONNECT");
    EXPECT_EQ(peer.requests().first().target, "api.quellix.test:443");
}

// A name under the reserved domain "invalid" resolves nowhere, through a
// proxy neither: the request fails at once with the "host not found" error,
// asking no name server and no proxy, and the caller hears of it afterwards,
// never inside its own call.
TEST_F(CloudTest, AReservedInvalidHostFailsWithoutALookupOrAProxy)
{
    // The proxy is set so that any request that did go out would reach the peer and show up below.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", peer.port()));
    // Covers a subdomain, upper case with a trailing dot over plain http, and the bare name
    // "invalid".
    for (const char *base : {"https://api.quellix.invalid/api", "http://API.Quellix.INVALID./api", "https://invalid/api"}) {
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), QString::fromLatin1(base));
        CallbackLog log;
        manager.httpRequestWithScene(std::make_shared<QXGetXunFeiKeyScene>(), log.callback());
        // Checked right after the call returns: the callback has not run inside it.
        EXPECT_TRUE(log.calls.empty()) << base;
        ASSERT_TRUE(log.waitFor(1)) << base;
        EXPECT_FALSE(log.calls.front().ok) << base;
        EXPECT_EQ(log.error(), (QXNetError{rozAppLocalizedString(QStringLiteral("请检查网络")), QXNetError::NetworkFailure}))
            << base;
    }
    // The proxy stays set while this runs, so a late request would still reach the peer and be
    // counted below.
    watchThatNothingHappens();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    EXPECT_TRUE(peer.requests().isEmpty()) << "nothing went to the proxy";
}

// Only the name's last label counts.
TEST(HostReachTest, OnlyNamesUnderInvalidNeverResolve)
{
    // Case and a trailing dot are ignored. "invalid" as a first label, a label that only starts
    // with it, an address, and a file URL with no host all resolve normally.
    const struct {
        const char *url;
        bool never;
    } rows[] = {
        {"https://api.quellix.invalid/x", true},  {"https://API.QUELLIX.INVALID./x", true},
        {"wss://invalid/x", true},                {"https://invalid.quellix.test/x", false},
        {"https://api.quellix.invalidx/x", false}, {"https://127.0.0.1/x", false},
        {"file:///tmp/a.invalid", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(QXHostReach::neverResolves(QUrl(QString::fromLatin1(row.url))), row.never) << row.url;
}
