// Loading and applying the device model's configuration from the cloud: the
// local copy per product and serial number, the function flags, the language
// lists and the key layout, against a loopback cloud.

#include "PagesTestRig.h"
#include "common/RepliesHandled.h"

#include "cloud/MouseSettingModel.h"
#include "cloud/QXSceneCatalogue.h"
#include "common/RowName.h"
#include "device/QXDeviceNotifications.h"
#include "pages/MouseSettingViewController.h"
#include "pages/QXPagesNotifications.h"

#include <QTest>

namespace {

// Checks how the device page loads a model configuration from the loopback cloud and applies it to
// the shared user info, the language manager and the page's key list, and how it keeps the reply
// as a local copy under a product-and-serial key, here "56_SN-01" as the first request's query
// shows. Each test gets a fresh fixture whose page counts chip-info requests and firmware checks
// through its collaborators. loadFromCloud drives the real request path, while
// handleModelInfoWithInfoData applies a map directly and sends nothing. The cases cover the order
// of function entries, replies that are no dictionary, failed requests, chat-address changes and
// product codes that load nothing.
const QString kCacheKey = QStringLiteral("56_SN-01");

// One entry of the "functions" list; code may be a bool, a string or an int, so the tests feed
// each kind the parser meets.
QVariantMap function(const char *name, const QVariant &code)
{
    return {{"name", name}, {"code", code}};
}

// One keyInfos entry with a single press kind that holds no options; the id follows the key, so
// "Action_Left" gives "id-Action_Left".
QVariantMap keyInfo(const char *key, const char *name)
{
    return {{"key", key},
            {"name", name},
            {"id", QStringLiteral("id-") + key},
            {"childs", QVariantList{QVariantMap{{"name", "单击"}, {"operation", "sk"}, {"childs", QVariantList{}}}}}};
}

// Carries every field the first test checks: sno is the number 1234 yet reads back as the string
// "1234", GPTS 7 reads back as "7", and transLanguages holds two entries so the language list has
// size 2; the trailing "not an entry" is no map, and the rest must still apply.
QVariantMap fullConfiguration()
{
    const QVariantMap language{{"code", "en_us"}, {"name", "English"}};
    return {{"appkey", "app-1"},
            {"region", "eu"},
            {"sno", 1234},
            {"id", "model-9"},
            {"xfocr", QVariantMap{{"appId", "x-id"}, {"appKey", "x-key"}, {"languages", QVariantList{language}}}},
            {"languages", QVariantList{language}},
            {"transLanguages", QVariantList{language, language}},
            {"functions", QVariantList{function("Voice", true), function("Laser", "YES"), function("DPI", "800,1600"),
                                       function("ReportRate", "125,500,1000"), function("IFlytekChip", 1),
                                       function("IS_PRODUCT_TYPE", "keyboard"), function("GPTS", 7),
                                       "not an entry"}},
            {"keyInfos", QVariantList{keyInfo("Action_Voice", "语音键"), keyInfo("Action_Left", "左键")}},
            {"chatChromeUrl", "https://chat.example.invalid/a"}};
}

// The order in which the first test expects these posted; a configuration without language lists
// posts only the left-item one.
const QStringList kListNotifications{kUpdateOCRListNotification, kUpdateInputAudioListNotification,
                                      kUpdateTranslateListNotification, kUpdateLeftItemNotification};

// counters are declared before page because members initialise in declaration order and page's
// lambdas capture this to bump them.
struct DeviceConfigurationTest : PagesTest {
    int chipAsks = 0;
    int firmwareChecks = 0;
    MouseSettingViewController page{{.requests = &requests,
                                     .requestChipInfo = [this] { ++chipAsks; },
                                     .checkFirmware = [this] { ++firmwareChecks; }}};

    // Loads from the cloud and waits until the reply was applied and kept.
    void loadFromCloud()
    {
        // The reply is handled asynchronously, so after the peer has seen the one request this
        // polls up to 5000 ms until the local copy under kCacheKey is non-empty.
        page.getCustomerKey();
        ASSERT_TRUE(peer.waitForRequests(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !defaults().stringForKey(kCacheKey).isEmpty(); }, 5000));
    }
};

} // namespace

TEST_F(DeviceConfigurationTest, ACloudReplyIsAppliedThenKeptAsReceived)
{
    // Set before the load so the later check proves the old flag is cleared even though the new
    // functions never name HideDPI.
    user().setIsHideDPI(true); // a flag of an earlier model
    peer.enqueue(reply(json(fullConfiguration())));
    NotificationLog log(kListNotifications);

    loadFromCloud();

    // The request names the product code, the language code and the device's serial.
    EXPECT_TRUE(peer.requests().first().target.startsWith("/api/getModelInfo?productCode=56&languageCode=ZH_CN&sno=SN-01"));
    EXPECT_EQ(user().appKey(), "app-1");
    EXPECT_EQ(user().region(), "eu");
    EXPECT_EQ(user().sno(), "1234");
    EXPECT_EQ(user().xunFeiAppId(), "x-id");
    EXPECT_TRUE(user().isVoice());
    EXPECT_TRUE(user().isLaser());
    EXPECT_TRUE(user().isKeyboard());
    EXPECT_TRUE(user().isIFlytekChip());
    EXPECT_FALSE(user().isHideDPI()) << "every flag is reset before the functions apply";
    EXPECT_EQ(user().serviceGPTS(), "7");
    EXPECT_EQ(user().serviceDpiArr(), QStringList({"800", "1600"}));
    EXPECT_EQ(user().reportRateArr(), QStringList({"125", "500", "1000"}));
    // Applying this cloud reply asks the chip for its info exactly once.
    EXPECT_EQ(chipAsks, 1);
    EXPECT_EQ(QXLanguageManager::sharedInstance().toLanguageArr().size(), 2);
    EXPECT_EQ(log.names, kListNotifications);
    EXPECT_EQ(user().chatGPTURL(), "https://chat.example.invalid/a");
    // A new chat address rebuilds the AI window's views once.
    EXPECT_EQ(aiWindow.calls, QStringList{"initSubViews"});

    // The layout's keys, then the page's own group.
    ASSERT_EQ(page.mouseSettingArr().size(), 3);
    // Three keys: the two from keyInfos, then the page's own group appended last.
    EXPECT_EQ(page.mouseSettingArr().last()->key(), "Auxiliary_set");
    EXPECT_EQ(page.mouseModelSettingModel()->modelId(), "model-9");
    const auto shared = MouseSettingModel::fromVariantList(user().mouseSettingArr());
    ASSERT_EQ(shared.size(), 3);
    // Decoding the store's list yields the very objects the page holds, so pointer equality holds
    // for the first key.
    EXPECT_EQ(shared.first().get(), page.mouseSettingArr().first().get()) << "the store and the page share the keys";
    const auto stored = MouseSettingModel::listFromJsonText(
        defaults().stringForKey(MouseSettingViewController::kMouseSettingArrKey).toUtf8());
    // The stored layout keeps only the two cloud keys, not the page's own group.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(1)->key(), "Action_Left");
    // Compared as parsed maps, so JSON key order in the kept text does not matter.
    EXPECT_EQ(QJsonDocument::fromJson(defaults().stringForKey(kCacheKey).toUtf8()).toVariant().toMap(),
              QJsonDocument::fromJson(json(fullConfiguration())).toVariant().toMap());
}

TEST_F(DeviceConfigurationTest, ADeviceReportReappliesTheLocalCopyWithoutARequest)
{
    peer.enqueue(reply(json(fullConfiguration())));
    loadFromCloud();
    ASSERT_EQ(chipAsks, 1);
    // Cleared so that reapplying the local copy shows as Voice turning true again.
    user().setIsVoice(false);

    page.view(); // loading the page loads the configuration and observes the device
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    watchThatNothingHappens(); // what the report set off has run, and asked nothing of the cloud

    // Still the single request from loadFromCloud; the device report read the local copy.
    EXPECT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(firmwareChecks, 1);
    EXPECT_TRUE(user().isVoice());
    // One ask from the cloud load, one from the page load, one from the device report.
    EXPECT_EQ(chipAsks, 3) << "page load and device report each ask the chip again";
    EXPECT_EQ(aiWindow.calls, QStringList{"initSubViews"}) << "the same chat address rebuilds nothing";
    EXPECT_TRUE(page.isScrollTop());
}

TEST_F(DeviceConfigurationTest, LaterFunctionEntriesOverrideEarlierOnes)
{
    // Two Voice entries where the later false wins, an empty ReportRate code that splits into one
    // empty option, and no language lists at all.
    QVariantMap config{{"functions", QVariantList{function("Voice", true), function("Voice", false),
                                                  function("ReportRate", ""), function("HideDPI", "YES")}}};
    NotificationLog log(kListNotifications);
    page.handleModelInfoWithInfoData(config, QXGetCustomerKeyScene());

    EXPECT_FALSE(user().isVoice());
    EXPECT_EQ(user().reportRateArr(), QStringList{QString()}) << "one empty report-rate option";
    EXPECT_TRUE(user().isHideDPI());
    EXPECT_EQ(log.names, QStringList{kUpdateLeftItemNotification}) << "lists post only when applied";
    // Unlike the full configuration in the first test, applying this one asks the chip nothing.
    EXPECT_EQ(chipAsks, 0);
}

TEST_F(DeviceConfigurationTest, AReplyThatIsNoDictionaryStandsForTheRememberedConfigurationAndIsNotKept)
{
    // Remembers the full configuration, then clears the key so its return is visible.
    page.handleModelInfoWithInfoData(fullConfiguration(), QXGetCustomerKeyScene());
    user().setAppKey(QString());
    // A JSON string, valid as a body but no object.
    peer.enqueue(reply(R"("busy")"));
    page.getCustomerKey();
    ASSERT_TRUE(peer.waitForRequests(1));
    // The page falls back to the remembered configuration, which brings the application key back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return user().appKey() == "app-1"; }, 5000));
    EXPECT_EQ(page.mouseSettingArr().size(), 3);
    EXPECT_FALSE(defaults().contains(kCacheKey)) << "no local copy of a reply that is no configuration";

    // The next load asks the cloud again, and keeps the configuration it gets.
    peer.enqueue(reply(json(fullConfiguration())));
    loadFromCloud();
    EXPECT_EQ(peer.requests().size(), 2);

    // Another device of the model: the remembered configuration is not its own.
    user().mouseInfoItem().setSn(QStringLiteral("SN-02"));
    // Null, an array and an empty object are each applied as an empty configuration.
    for (const char *body : {"null", "[1,2]", "{}"}) {
        SCOPED_TRACE(body);
        const int before = int(peer.requests().size());
        // Both are set before each reply so the empty apply shows as an empty region and Voice
        // false.
        user().setRegion(QStringLiteral("before"));
        user().setIsVoice(true);
        peer.enqueue(reply(body));
        page.getCustomerKey();
        ASSERT_TRUE(peer.waitForRequests(before + 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return user().region().isEmpty(); }, 5000)) << "applied as empty";
        EXPECT_EQ(page.mouseSettingArr().size(), 1) << "only the page's own group";
        EXPECT_FALSE(user().isVoice());
        EXPECT_EQ(user().appKey(), "app-1") << "an empty configuration keeps the application key";
        EXPECT_FALSE(defaults().contains(QStringLiteral("56_SN-02")));
    }
}

TEST_F(DeviceConfigurationTest, AConfigurationWithoutAnAppKeyStillReplacesIt)
{
    // Sets the key first so the next apply can be seen replacing it.
    page.handleModelInfoWithInfoData(fullConfiguration(), QXGetCustomerKeyScene());
    ASSERT_EQ(user().appKey(), "app-1");
    // Holds one field, so it counts as a configuration with something in it.
    page.handleModelInfoWithInfoData(QVariantMap{{"region", "cn"}}, QXGetCustomerKeyScene());
    EXPECT_NE(user().appKey(), "app-1") << "only a configuration with nothing in it keeps the key";
    EXPECT_EQ(user().region(), "cn");
}

TEST_F(DeviceConfigurationTest, AFailedRequestChangesNothing)
{
    page.handleModelInfoWithInfoData(fullConfiguration(), QXGetCustomerKeyScene());
    // An answer with a non-zero rc and a message, which the request path treats as failed.
    peer.enqueue(HttpPeerAnswer::json(R"({"rc":5,"msg":"no such model"})"));
    page.getCustomerKey();
    ASSERT_TRUE(peer.waitForRequests(1));
    // Waits until the reply was handled, since nothing observable changes to poll for.
    ASSERT_TRUE(waitUntilRepliesHandled(requests));
    EXPECT_FALSE(defaults().contains(kCacheKey));
    EXPECT_TRUE(user().isVoice());
    EXPECT_EQ(page.mouseSettingArr().size(), 3);
}

TEST_F(DeviceConfigurationTest, ANewChatAddressRebuildsTheAIWindowOnceAndAnEmptyOneKeepsIt)
{
    // Applies a map that holds only the chat address.
    const auto apply = [&](const char *url) {
        page.handleModelInfoWithInfoData(QVariantMap{{"chatChromeUrl", url}}, QXGetCustomerKeyScene());
    };
    apply("https://a.example.invalid");
    // Same address twice: the second apply rebuilds nothing.
    apply("https://a.example.invalid");
    // An empty address keeps the one already stored.
    apply("");
    EXPECT_EQ(user().chatGPTURL(), "https://a.example.invalid");
    apply("https://b.example.invalid");
    // Two rebuilds in all: one for the first address, one for the second.
    EXPECT_EQ(aiWindow.calls, QStringList({"initSubViews", "initSubViews"}));
}

// Runs the same check once per product code listed below.
class DisabledDeviceTest : public DeviceConfigurationTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(DisabledDeviceTest, NothingIsLoadedOrAppliedWhateverTheCacheHolds)
{
    user().setProductCode(GetParam());
    // Seeds a local copy for the product so the test shows that even a present copy is not
    // applied.
    defaults().setValue(QStringLiteral("%1_SN-01").arg(GetParam()), QString::fromUtf8(json(fullConfiguration())));
    NotificationLog log(kListNotifications);
    page.getCustomerKey();
    watchThatNothingHappens();
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_FALSE(user().isVoice());
}

// Each code becomes one test instance, named through rowName from its index and code.
INSTANTIATE_TEST_SUITE_P(Codes, DisabledDeviceTest, ::testing::Values("328", "282", "370", "412"),
                         [](const auto &row) { return rowName(row.index, row.param); });
