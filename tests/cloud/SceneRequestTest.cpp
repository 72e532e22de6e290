// What goes over the wire for each scene: method, raw request target, body
// and header, as the loopback peer records them.

#include "CloudTestSupport.h"
#include "common/RepliesHandled.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"

#include <QTest>
#include <QUrl>

#include <functional>

namespace {

// Returns the live mouse item of the shared user data, so the vid, pid, serial and mouse source
// set through it are what every later scene in the same test reads.
QXMouseInfoItem &device()
{
    return QXUserInfoData::sharedInstance().mouseInfoItem();
}

// The decoded name/value pairs of a raw target's query, in order.
QList<QPair<QString, QString>> queryPairs(const QByteArray &target)
{
    QList<QPair<QString, QString>> pairs;
    // With no '?' the target has no query, and the list comes back empty.
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return pairs;
    // Only the part after the first '?' is split on '&', so a '&' that the sender percent-encoded
    // stays inside its value.
    for (const QByteArray &item : target.mid(question + 1).split('&')) {
        // For an item with no '=', equals is -1, so left(-1) and mid(0) both give the whole item
        // as name and as value.
        const qsizetype equals = item.indexOf('=');
        // Each side is decoded on its own after the split; fromPercentEncoding turns only %XX into
        // bytes and leaves '+' as it is, so a typed '+' comes back only if the sender encoded it.
        pairs.append({QString::fromUtf8(QByteArray::fromPercentEncoding(item.left(equals))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(item.mid(equals + 1)))});
    }
    return pairs;
}

} // namespace

TEST_F(CloudTest, DefaultGetCarriesItsOwnQueryThenTheCommonParametersInKeyOrder)
{
    // send() hands back what the scene's callback saw, including the thread it ran on.
    const CallbackRecord record = send(make<QXUserInfoScene>([](auto &s) { s.setToken(QStringLiteral("tok-9")); }));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(lastRequest().method, "GET");
    // The scene's own parameter comes first, ends with '&', and the common query follows it with
    // no trailing separator.
    EXPECT_EQ(lastRequest().target, apiPath("/memberInfo?token=tok-9&") + commonQuery());
    EXPECT_EQ(lastRequest().header("Content-Type"), "text/html;charset=utf-8");
    EXPECT_TRUE(lastRequest().body.isEmpty());
    EXPECT_TRUE(record.onMainThread);
}

TEST_F(CloudTest, CommonParametersFollowTheDeviceAndHost)
{
    // With the hardware address emptied, macAddr goes out with no value.
    systemInfo.hardwareHex.clear(); // no readable hardware address
    device().setVid(1);
    device().setPid(2);
    device().setSn(QString());
    send(make<QXGetXunFeiKeyScene>());
    // The common keys come out sorted by name, channelName through vid, and vid=1 and pid=2 are
    // the values set just above.
    EXPECT_EQ(lastRequest().target, apiPath("/getXfInfo?channelName=QX&clientversion=2.3.4&macAddr=&pid=2&sn=&vid=1"));
}

TEST_F(CloudTest, PostGoesWithAnEmptyBodyAndTheTextHeader)
{
    send(make<QXCommonCmdListScene>());
    const HttpPeerRequest &request = lastRequest();
    EXPECT_EQ(request.method, "POST");
    // A POST carries no query string at all here, and Content-Length "0" shows the empty body was
    // still declared.
    EXPECT_EQ(request.target, apiPath("/commonCmd"));
    EXPECT_EQ(request.header("Content-Type"), "text/html;charset=utf-8");
    EXPECT_EQ(request.header("Content-Length"), "0");
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(CloudTest, SceneBodyAndHeaderSetByTheSenderAreSent)
{
    auto scene = std::make_shared<QXBaiduAsrNetScene>();
    // A URL set by the sender replaces the API base, so the target is the bare path without
    // apiPath's prefix.
    scene->setMyRequestURL(peer.baseUrl() + QStringLiteral("/speech?dev_pid=1537"));
    // The explicit length of 4 keeps the zero byte, which would otherwise end the literal, so the
    // check at the end proves a binary body goes out whole.
    scene->setMyRequestBody(QByteArray("\x01\x02\x00\x03", 4));
    send(scene);
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().target, "/speech?dev_pid=1537");
    // The PCM header is never set in this test; it comes from the scene itself.
    EXPECT_EQ(lastRequest().header("Content-Type"), "audio/pcm;rate=16000");
    EXPECT_EQ(lastRequest().body, QByteArray("\x01\x02\x00\x03", 4));
}

// Every scene the application sends, with the values that the scene itself
// overrides: the plan code, the stored serial number, the product-code
// fallback, the channel by receiver edition and from=auto.
TEST_F(CloudTest, EverySentSceneBuildsItsRequest)
{
    // prepare runs before scene() is called, so a scene that reads the store when it is made, as
    // the model-info scene does, sees what prepare wrote.
    struct Row {
        const char *name;
        std::function<void()> prepare;
        std::function<std::shared_ptr<QXNetSceneInterface>()> scene;
        QByteArray method;
        QByteArray target;
    };
    const QByteArray common = commonQuery();
    // This value is expected word for word as the appkey of both translate rows.
    const QByteArray appKey = "5ac9f8011f21e8764b13f856c9924990";
    const std::vector<Row> rows = {
        {"login",
         {},
         [] {
             return make<QXLoginScene>([](auto &s) {
                 s.setAccount("u@x.cn");
                 s.setPassword("pw");
             });
         },
         "POST",
         apiPath("/login?account=u%40x.cn&password=pw&serialNo=SN-01")},
        {"register",
         {},
         [] {
             return make<QXRegisterScene>([](auto &s) {
                 s.setAccount("a@b.c");
                 s.setCode("1234");
                 s.setPassword("pw");
                 s.setType("EMAIL");
             });
         },
         "POST",
         apiPath("/register?account=a%40b.c&code=1234&password=pw&type=EMAIL")},
        {"verify code",
         {},
         [] {
             return make<QXGetVerifyCodeScene>([](auto &s) {
                 s.setAccount("13800000000");
                 s.setAccountType("PHONE");
                 s.setCodeType("REGISTER");
             });
         },
         "POST",
         apiPath("/getCode?account=13800000000&accountType=PHONE&codeType=REGISTER&country=")},
        {"reset password",
         {},
         [] {
             return make<QXModifyPasswordScene>([](auto &s) {
                 s.setAccount("a@b.c");
                 s.setCode("9");
                 s.setPassword("new pass");
             });
         },
         "POST",
         apiPath("/resetPwd?account=a%40b.c&code=9&password=new%20pass")},
        {"member info",
         {},
         [] { return make<QXUserInfoScene>([](auto &s) { s.setToken("t/1"); }); },
         "GET",
         apiPath("/memberInfo?token=t/1&") + common},
        {"firmware offer, plan code forced",
         {},
         [] {
             return make<QXOTAUpdateScene>([](auto &s) {
                 s.setPlanCode("OTHER");
                 s.setProductCode("56");
                 s.setType("MOUSE");
             });
         },
         "GET",
         apiPath("/upgrade?planCode=VJOO264&productCode=56&type=MOUSE&num=&") + common},
        {"model info, product code from the store", [] { QXUserInfoData::sharedInstance().setProductCode("Q9"); },
         [] {
             return make<QXGetCustomerKeyScene>([](auto &s) {
                 s.setProductCode("X");
                 s.setModelId("m1");
             });
         },
         "GET",
         apiPath("/getModelInfo?productCode=Q9&languageCode=ZH_CN&sno=SN-01&id=m1&mac=eth0_a1b2c3d4e5f6"
                 "&firmwareVersion=1.0.7&forceUpdate=0&") +
             common},
        {"model info, mouse type when no product code, forced",
         [] { QXUserInfoData::sharedInstance().setIsForceGetRequest(true); },
         [] { return make<QXGetCustomerKeyScene>(); }, "GET",
         apiPath("/getModelInfo?productCode=56&languageCode=ZH_CN&sno=SN-01&id=&mac=eth0_a1b2c3d4e5f6"
                 "&firmwareVersion=1.0.7&forceUpdate=1&") +
             common},
        {"save key, stored serial",
         {},
         [] {
             return make<QXSaveCustomerKeyScene>([](auto &s) {
                 s.setSn("OTHER");
                 s.setCmdId("c");
                 s.setKeyId("k");
                 s.setOpId("o");
                 s.setUserModelId("u");
                 // The JSON is encoded character by character ({ as %7B, " as %22, : as %3A, [ as
                 // %5B, ',' as %2C), and the unset attr1 and attr2 go out empty.
                 s.setAttr0(R"({"keys":[55,1]})");
             });
         },
         "POST",
         apiPath("/addCustomerKey?cmdId=c&keyId=k&opId=o&sno=SN-01&userModelId=u"
                 "&attr0=%7B%22keys%22%3A%5B55%2C1%5D%7D&attr1=&attr2=")},
        {"reset keys, stored serial",
         {},
         [] {
             return make<QXResetCustomerKeyScene>([](auto &s) {
                 s.setSn("OTHER");
                 s.setUserModelId("u");
             });
         },
         "POST",
         apiPath("/resetCustomerKey?sno=SN-01&userModelId=u")},
        {"common commands", {}, [] { return make<QXCommonCmdListScene>(); }, "POST", apiPath("/commonCmd")},
        {"device commands, sn= suppresses the common parameters",
         {},
         [] { return make<QXCustomInstructionScene>(); },
         "GET",
         apiPath("/deviceCmd?sn=SN-01")},
        {"add command, sender's parameters",
         {},
         [] {
             return make<QXAddCommandScene>([](auto &s) {
                 // Starting from the common parameters and adding three more gives one sorted
                 // query: cmdType, customCmd and customName fall between clientversion and
                 // macAddr. The '&' in customCmd becomes %26, and the colons of the stored address
                 // become %3A.
                 QXStringMap parameters = QXNetBaseScene::commonParameters();
                 parameters.insert("customName", QString::fromUtf8("打开 浏览器"));
                 parameters.insert("customCmd", "open&go");
                 parameters.insert("cmdType", "1");
                 s.setMyParameters(parameters);
             });
         },
         "GET",
         apiPath("/saveDeviceCmd?channelName=QX&clientversion=2.3.4&cmdType=1&customCmd=open%26go"
                 "&customName=%E6%89%93%E5%BC%80%20%E6%B5%8F%E8%A7%88%E5%99%A8"
                 "&macAddr=A1%3AB2%3AC3%3AD4%3AE5%3AF6&pid=24747&sn=SN-01&vid=9354")},
        {"delete command",
         {},
         [] {
             return make<QXDeleteCommandScene>([](auto &s) {
                 QXStringMap parameters = QXNetBaseScene::commonParameters();
                 parameters.insert("customCmd", "x");
                 s.setMyParameters(parameters);
             });
         },
         "GET",
         apiPath("/deleteDeviceCmd?channelName=QX&clientversion=2.3.4&customCmd=x"
                 "&macAddr=A1%3AB2%3AC3%3AD4%3AE5%3AF6&pid=24747&sn=SN-01&vid=9354")},
        {"translate, from=auto",
         {},
         [] {
             // With no source language set, from goes out as auto; '+', ' ' and '#' become %2B,
             // %20 and %23.
             return make<QXTranslateScene>([](auto &s) {
                 s.setToLanguage("EN_US");
                 s.setText("a+b #1");
             });
         },
         "GET",
         apiPath("/translate?appkey=" + appKey + "&from=auto&to=EN_US&text=a%2Bb%20%231&") + common},
        {"translate, nil text",
         {},
         [] { return make<QXTranslateScene>([](auto &s) { s.setFromLanguage("ZH_CN"); }); },
         "GET",
         apiPath("/translate?appkey=" + appKey + "&from=ZH_CN&to=&text=&") + common},
        {"app keys, domestic", [] { device().setMouseSource(0); },
         [] { return make<QXGetAppKeyScene>([](auto &s) { s.setMyParameters({}); }); }, "GET",
         "/aux/appkeys?channelName=quellix"},
        {"app keys, international", [] { device().setMouseSource(1); },
         [] { return make<QXGetAppKeyScene>([](auto &s) { s.setMyParameters({}); }); }, "GET",
         "/aux/appkeys?channelName=quellix_out"},
        {"app keys, Asia-Pacific", [] { device().setMouseSource(2); },
         [] { return make<QXGetAppKeyScene>([](auto &s) { s.setMyParameters({}); }); }, "GET",
         "/aux/appkeys?channelName=quellix_asia"},
        {"app keys, unknown edition", [] { device().setMouseSource(7); },
         [] { return make<QXGetAppKeyScene>([](auto &s) { s.setMyParameters({}); }); }, "GET",
         "/aux/appkeys?channelName=quellix"},
        {"network check",
         {},
         [] { return make<QXCheckNetWorkScene>([](auto &s) { s.setMyParameters({}); }); },
         "GET",
         "/data/sk/101010100.html"},
    };

    // The rows share one fixture, so anything a row changes in the store or on the device carries
    // into the rows after it unless it is reset here.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the product code keeps the "Q9" of one row's prepare from reaching the rows
        // after it.
        QXUserInfoData::sharedInstance().setProductCode(QString());
        if (row.prepare)
            row.prepare();
        // Counting from the current size proves each row sent exactly one request.
        const qsizetype before = peer.requests().size();
        send(row.scene());
        ASSERT_EQ(peer.requests().size(), before + 1);
        EXPECT_EQ(lastRequest().method, row.method);
        EXPECT_EQ(lastRequest().target, row.target);
        EXPECT_TRUE(lastRequest().body.isEmpty());
        EXPECT_EQ(lastRequest().header("Content-Type"), "text/html;charset=utf-8");
    }
}

TEST_F(CloudTest, SceneReadsBackTheValuesItSent)
{
    QXUserInfoData::sharedInstance().setIsForceGetRequest(true);
    auto modelInfo = std::make_shared<QXGetCustomerKeyScene>();
    // This is read before send, so the value was set when the scene was made, while forcing is on.
    EXPECT_EQ(modelInfo->productCode(), "56"); // filled when made, for the sender's cache key
    EXPECT_EQ(modelInfo->sn(), "SN-01");
    send(modelInfo);
    EXPECT_FALSE(QXUserInfoData::sharedInstance().isForceGetRequest()); // forcing is used up

    auto save = std::make_shared<QXSaveCustomerKeyScene>();
    save->setSn(QStringLiteral("OTHER"));
    send(save);
    // After sending, the scene holds the stored serial in place of the "OTHER" it was given.
    EXPECT_EQ(save->sn(), "SN-01");
}

// Values a user types travel as they are: no character of theirs can end a
// value, add a parameter or start a fragment.
TEST_F(CloudTest, TypedValuesReachThePeerUnchanged)
{
    // The password has '&', '=', '+', '#', an already-encoded %25 and a lone trailing '%'; each
    // would change the query if it went out raw.
    const QString password = QStringLiteral("p&w=1+2#3%25 x%");
    // Unencoded, this account would add a type parameter.
    const QString account = QStringLiteral("x&type=PHONE");
    send(make<QXLoginScene>([&](auto &s) {
        s.setAccount(account);
        s.setPassword(password);
    }));
    const auto login = queryPairs(lastRequest().target);
    // account and password are followed only by serialNo; no typed character added a pair.
    ASSERT_EQ(login.size(), 3);
    EXPECT_EQ(login.at(0), qMakePair(QStringLiteral("account"), account));
    EXPECT_EQ(login.at(1), qMakePair(QStringLiteral("password"), password));

    // The text contains "sn=" inside "asn=1"; the count below shows it is not taken for an sn
    // parameter.
    const QString chinese = QString::fromUtf8("中文 测试：你好？asn=1");
    send(make<QXTranslateScene>([&](auto &s) { s.setText(chinese); }));
    EXPECT_TRUE(lastRequest().target.contains("&text=%E4%B8%AD%E6%96%87%20%E6%B5%8B%E8%AF%95"));
    const auto translate = queryPairs(lastRequest().target);
    ASSERT_EQ(translate.size(), 4 + 6); // a typed "sn=" does not drop the common parameters
    EXPECT_EQ(translate.at(3), qMakePair(QStringLiteral("text"), chinese));
}

TEST_F(CloudTest, CallbackRunsLaterOnTheMainThreadEvenWhenTheRequestCannotBeBuilt)
{
    for (const QString base : {peer.baseUrl() + QStringLiteral("/api"), QStringLiteral("not a url")}) {
        SCOPED_TRACE(base.toStdString());
        // The first base can be reached, and the second cannot even form a request URL.
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), base);
        CallbackLog log;
        manager.httpRequestWithScene(std::make_shared<QXGetXunFeiKeyScene>(), log.callback());
        // The callback has not run by the time httpRequestWithScene returns, even when building
        // the request fails.
        EXPECT_TRUE(log.calls.empty());
        ASSERT_TRUE(log.waitFor(1));
        EXPECT_TRUE(log.calls.front().onMainThread);
    }
}

TEST_F(CloudTest, RequestFromAnotherThreadCallsBackOnTheMainThread)
{
    CallbackLog log;
    QThread *worker = QThread::create(
        [&] { manager.httpRequestWithScene(std::make_shared<QXCommonCmdListScene>(), log.callback()); });
    worker->start();
    // The test waits for the callback before joining the worker. The worker made the request but
    // does not receive the reply.
    ASSERT_TRUE(log.waitFor(1));
    worker->wait();
    // QThread::create gives a thread with no owner, so it is deleted here after wait().
    delete worker;
    EXPECT_TRUE(log.calls.front().ok);
    EXPECT_TRUE(log.calls.front().onMainThread);
}

TEST_F(CloudTest, RequestWithoutCallbackIsStillSent)
{
    manager.httpRequestWithScene(std::make_shared<QXCommonCmdListScene>(), {});
    // With no callback to wait on, the test waits on the peer instead.
    ASSERT_TRUE(peer.waitForRequests(1));
    EXPECT_EQ(lastRequest().target, apiPath("/commonCmd"));
    EXPECT_TRUE(waitUntilRepliesHandled(manager)) << "the reply is handled with no one to tell";
}
