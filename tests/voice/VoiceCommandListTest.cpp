/*
 * Drives the command view model against a local HTTP peer and a real SQLite file. It checks that
 * common and custom command lists fetched, created or deleted through the cloud end up the same in
 * memory, in the tables and after a restart. The fixture owns the store, request manager, hot-word
 * model and command model, and restart() rebuilds the last three over the same file. Each network
 * helper queues the peer's answer before the model sends, then spins the event loop until the
 * reply is handled. The tests expect custom replies to be split, with phrase items going to the
 * hot-word model and other items to the custom list, while the table keeps both kinds.
 */
#include "VoiceTestRig.h"
#include "common/RepliesHandled.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXNetError.h"
#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"
#include "voice/CommandWordModel.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// "type:phrase>target" for each item, custom fields first, then common ones.
QStringList describe(const QXVoiceCommandList &list)
{
    QStringList out;
    for (const QXVoiceCommandItemPtr &item : list)
        out << QStringLiteral("%1:%2>%3").arg(item->cmdType(), item->commandKey(),
                                              item->customCmd().isEmpty() ? item->cmdExecute() : item->customName());
    return out;
}

// Builds a success envelope with rc 0. cmds defaults to an empty array, so most tests only supply
// data.
QByteArray listReply(const QByteArray &data, const QByteArray &cmds = "[]")
{
    return R"({"rc":0,"msg":"","data":)" + data + R"(,"cmds":)" + cmds + "}";
}

// Holds what a cloud callback delivered. ok stays false and result stays empty if the callback
// never ran before call() gave up waiting.
struct Reply {
    bool ok = false;
    QVariant result;
};

class VoiceCommandListTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so peer.baseUrl() is already usable. The version
    // set here is what requests send as clientversion, and the base URL makes every request target
    // start with /api. vid 0x248A and pid 0x60AB appear in query strings in decimal, as vid=9354
    // and pid=24747.
    VoiceCommandListTest()
    {
        Service<SystemInfo>::install(&systemInfo);
        QXUserInfoData::resetSharedInstanceForTesting();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
        UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                          peer.baseUrl() + QStringLiteral("/api"));
        QXMouseInfoItem &device = QXUserInfoData::sharedInstance().mouseInfoItem();
        device.setVid(0x248A);
        device.setPid(0x60AB);
        device.setSn(QStringLiteral("SN-01"));
        restart();
    }
    // Undoes the process-wide state the constructor set, so the next test starts from a fresh
    // shared user info and no installed system info.
    ~VoiceCommandListTest() override
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        Service<SystemInfo>::install(nullptr);
        QCoreApplication::setApplicationVersion(QString());
    }

    // A new database handle and new models over the same file, as after a
    // restart of the application.
    void restart()
    {
        // The model holds a raw pointer to the hot-word model, and the hot-word model holds a
        // reference to the store. They are released in this order before the store is replaced.
        model.reset();
        hotWords.reset();
        // The new handle opens the same file, and the restart checks rely on rows written before
        // still being there.
        store = std::make_unique<VEZSqliteOperation>(folders.root() + QStringLiteral("/commands.sqlite"));
        hotWords = std::make_unique<QXHotWordViewModel>(*store);
        model = std::make_unique<QXCommandViewModel>(QXCommandViewModel::Collaborators{store.get(), &manager, hotWords.get()});
        // Creating tables over an existing file must leave their rows, since tests read them back
        // after restart(). A failed ASSERT here returns only from restart().
        for (const char *table : {QXCommandViewModel::kCommonTable, QXCommandViewModel::kCustomizeTable})
            ASSERT_TRUE(model->createSQLTableWithtableName(QLatin1String(table), QXVoiceCommandItem()));
    }

    // Reads the table through the store, bypassing both models, so tests see exactly what a
    // rebuilt model would load. Each row's unique ownership is moved into a shared pointer for
    // describe().
    QStringList tableRows(const char *table)
    {
        QXVoiceCommandList list;
        for (auto &row : store->selectAllDataBaseWithtableName<QXVoiceCommandItem>(QLatin1String(table)))
            list.append(QXVoiceCommandItemPtr(row.release()));
        return describe(list);
    }

    // requestNetCommonCmdList takes no callback, so completion is detected in two steps. First the
    // peer must have seen one more request than before, then the manager must have delivered its
    // reply.
    void fetchCommon(const QByteArray &body)
    {
        const int before = int(peer.requests().size());
        peer.enqueue(HttpPeerAnswer::json(body));
        model->requestNetCommonCmdList();
        ASSERT_TRUE(peer.waitForRequests(before + 1));
        ASSERT_TRUE(waitUntilRepliesHandled(manager)); // the reply is read on the main thread
    }

    // Queues the answer first because send may issue the request at once. The callback writes into
    // locals captured by reference. qWaitFor spins the event loop for up to 5000 ms, and on
    // timeout a non-fatal failure is recorded and a default Reply with ok false is returned.
    template <class Send> Reply call(Send send, const HttpPeerAnswer &answer)
    {
        peer.enqueue(answer);
        Reply reply;
        bool done = false;
        send([&](bool ok, const QVariant &result) {
            reply = {ok, result};
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return reply;
    }
    Reply fetchCustom(const QByteArray &body)
    {
        return call([&](QXNetCallback cb) { model->requestNetCustomizeCmdList(cb); }, HttpPeerAnswer::json(body));
    }

    // Declaration order matters. Folders, system info, peer and manager exist before the
    // constructor body runs, and the three owned models are destroyed before the manager and peer
    // they use.
    TestFolders folders;
    FakeSystemInfo systemInfo;
    HttpPeer peer;
    QXHttpRequestManager manager;
    std::unique_ptr<VEZSqliteOperation> store;
    std::unique_ptr<QXHotWordViewModel> hotWords;
    std::unique_ptr<QXCommandViewModel> model;
};

// Two lists of equal length with different words, so a replacement can't be detected by size
// alone.
const QByteArray kMailAndMap =
    R"([{"cmdType":"website","cmdWord":"邮件","cmdExecute":"mail.example"},)"
    R"({"cmdType":"website","cmdWord":"地图","cmdExecute":"map.example"}])";
const QByteArray kNewsAndWeather =
    R"([{"cmdType":"website","cmdWord":"新闻","cmdExecute":"news.example"},)"
    R"({"cmdType":"text","cmdWord":"天气","cmdExecute":"晴"}])";

// Equal length must not be taken to mean unchanged. The second list replaces both the in-memory
// list and the table, and it is what a rebuilt model loads. The common list is requested with POST
// to a target under /api/commonCmd.
TEST_F(VoiceCommandListTest, CommonListOfTheSameLengthButNewContentReplacesMemoryAndTable)
{
    fetchCommon(listReply(kMailAndMap));
    fetchCommon(listReply(kNewsAndWeather));
    const QStringList expected = {"website:新闻>news.example", "text:天气>晴"};
    EXPECT_EQ(describe(model->commonCmdListArray()), expected);
    EXPECT_EQ(tableRows(QXCommandViewModel::kCommonTable), expected);
    EXPECT_EQ(peer.requests().last().method, "POST");
    EXPECT_TRUE(peer.requests().last().target.startsWith("/api/commonCmd"));

    restart();
    EXPECT_EQ(describe(model->commonCmdListArray()), expected);
}

// A non-zero rc leaves the two items in memory and the two table rows from the first fetch.
TEST_F(VoiceCommandListTest, FailedCommonFetchKeepsTheList)
{
    fetchCommon(listReply(kMailAndMap));
    fetchCommon(R"({"rc":500,"msg":"busy"})");
    EXPECT_EQ(describe(model->commonCmdListArray()),
              (QStringList{"website:邮件>mail.example", "website:地图>map.example"}));
    EXPECT_EQ(tableRows(QXCommandViewModel::kCommonTable).size(), 2);
}

// The second fetch replaces everything from the first, so the file command and the first hot word
// are gone. The reply's result holds only the one non-phrase command, while the table keeps both
// kinds, with the phrase row showing no target.
TEST_F(VoiceCommandListTest, CustomListSplitsHotWordsAndSurvivesARestart)
{
    const QByteArray first = R"([{"cmdType":"file","customCmd":"打开报告","customName":"/tmp/r.txt"},)"
                             R"({"cmdType":"phrase","customCmd":"张三"}])";
    const QByteArray second = R"([{"cmdType":"website","customCmd":"打开邮件","customName":"mail.example"},)"
                              R"({"cmdType":"phrase","customCmd":"李四"}])";
    ASSERT_TRUE(fetchCustom(listReply(first)).ok);
    const Reply reply = fetchCustom(listReply(second));
    ASSERT_TRUE(reply.ok);
    // A list fetch sends only the serial number.
    EXPECT_EQ(peer.requests().last().target, "/api/deviceCmd?sn=SN-01");
    ASSERT_EQ(reply.result.toList().size(), 1);
    EXPECT_EQ(reply.result.toList().first().toMap().value("customCmd"), "打开邮件");

    const QStringList commands = {"website:打开邮件>mail.example"};
    EXPECT_EQ(describe(model->customizeCmdListArray()), commands);
    EXPECT_EQ(hotWords->getLocalHotWordListString(), "李四");
    EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable),
              (QStringList{"website:打开邮件>mail.example", "phrase:李四>"}));

    restart();
    EXPECT_EQ(describe(model->customizeCmdListArray()), commands);
    EXPECT_EQ(hotWords->getLocalHotWordListString(), "李四");
}

// With an empty data array, the model takes its list from cmds instead.
TEST_F(VoiceCommandListTest, EmptyDataTakesCmds)
{
    ASSERT_TRUE(
        fetchCustom(listReply("[]", R"([{"cmdType":"text","customCmd":"签名","customName":"此致"}])")).ok);
    EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"text:签名>此致"}));
}

// rc 300 makes the callback report failure, with the reply's msg carried as the error domain. The
// earlier list stays.
TEST_F(VoiceCommandListTest, FailedCustomFetchReportsTheErrorAndKeepsTheList)
{
    ASSERT_TRUE(fetchCustom(listReply(R"([{"cmdType":"text","customCmd":"签名","customName":"此致"}])")).ok);
    const Reply reply = fetchCustom(R"({"rc":300,"msg":"no device"})");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(QXNetError::fromResult(reply.result).domain, "no device");
    EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"text:签名>此致"}));
}

// Dropping the custom table makes the store write fail. The model still keeps the replied list in
// memory, and the failure shows up only as a log line.
TEST_F(VoiceCommandListTest, FailedTableWriteKeepsTheRepliedListInMemory)
{
    ASSERT_TRUE(store->delectTableWithtableName(QLatin1String(QXCommandViewModel::kCustomizeTable)));
    ASSERT_TRUE(fetchCustom(listReply(R"([{"cmdType":"text","customCmd":"签名","customName":"此致"}])")).ok);
    EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"text:签名>此致"}));
    EXPECT_TRUE(appLogText().contains("voice commands: could not store DBCustomizeCmdList: no such table"));
}

// The query lists its parameters sorted by name and percent-encodes reserved characters inside
// values. open&go is sent as open%26go and the = in a.example/?q=1 as %3D, while / and ? stay as
// they are. The reply's whole list goes to the table, then is split between commands and hot
// words.
TEST_F(VoiceCommandListTest, CreateSendsTheCommandAndStoresTheWholeList)
{
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setCmdType(QStringLiteral("website"));
    item->setCustomCmd(QStringLiteral("open&go"));
    item->setCustomName(QStringLiteral("a.example/?q=1"));
    const QByteArray data = R"([{"cmdType":"website","customCmd":"open&go","customName":"a.example/?q=1"},)"
                            R"({"cmdType":"phrase","customCmd":"张三"}])";
    const Reply reply = call([&](QXNetCallback cb) { model->requestCreateCustomizeCmd(item, cb); },
                             HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":)" + data + "}"));
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.result.toList().size(), 2);
    EXPECT_EQ(peer.requests().last().target,
              "/api/saveDeviceCmd?channelName=QX&clientversion=2.3.4&cmdType=website&customCmd=open%26go"
              "&customName=a.example/?q%3D1&macAddr=A1%3AB2%3AC3%3AD4%3AE5%3AF6&pid=24747&sn=SN-01&vid=9354");
    EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable),
              (QStringList{"website:open&go>a.example/?q=1", "phrase:张三>"}));
    EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"website:open&go>a.example/?q=1"}));
    EXPECT_EQ(hotWords->getLocalHotWordListString(), "张三");

    // A rejected create with rc 7 leaves the two rows stored by the first create.
    const Reply failed = call([&](QXNetCallback cb) { model->requestCreateCustomizeCmd(item, cb); },
                              HttpPeerAnswer::json(R"({"rc":7,"msg":"指令词已存在"})"));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable).size(), 2);
}

// Deleting a hot word sends only its customCmd, percent-encoded as UTF-8, together with the device
// fields. The other hot word and the text command stay, and only that row leaves the table.
TEST_F(VoiceCommandListTest, DeletingAHotWordLeavesTheCustomList)
{
    ASSERT_TRUE(fetchCustom(listReply(R"([{"cmdType":"text","customCmd":"签名","customName":"此致"},)"
                                      R"({"cmdType":"phrase","customCmd":"张三"},)"
                                      R"({"cmdType":"phrase","customCmd":"李四"}])"))
                    .ok);
    const QXVoiceCommandItemPtr zhang = hotWords->hotWordListArray().first();
    const Reply reply = call([&](QXNetCallback cb) { model->requestDeleteCustomizeCmd(zhang, cb); },
                             HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":{}})"));
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(peer.requests().last().target,
              "/api/deleteDeviceCmd?channelName=QX&clientversion=2.3.4&customCmd=%E5%BC%A0%E4%B8%89"
              "&macAddr=A1%3AB2%3AC3%3AD4%3AE5%3AF6&pid=24747&sn=SN-01&vid=9354");
    EXPECT_EQ(hotWords->getLocalHotWordListString(), "李四");
    EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"text:签名>此致"}));
    EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable), (QStringList{"text:签名>此致", "phrase:李四>"}));
}

// Each body has rc 0, but data is an object, a string or null rather than a list. So the create
// fails with UnexpectedReply, and memory, hot words and table all keep the state of the first
// fetch.
TEST_F(VoiceCommandListTest, ACreateReplyWithoutAListFailsAndKeepsEverything)
{
    ASSERT_TRUE(fetchCustom(listReply(R"([{"cmdType":"text","customCmd":"签名","customName":"此致"},)"
                                      R"({"cmdType":"phrase","customCmd":"张三"}])"))
                    .ok);
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setCmdType(QStringLiteral("text"));
    item->setCustomCmd(QStringLiteral("问候"));
    item->setCustomName(QStringLiteral("你好"));
    const QByteArray bodies[] = {R"({"rc":0,"msg":"","data":{"id":5}})", R"({"rc":0,"msg":"","data":"saved"})",
                                 R"({"rc":0,"msg":"","data":null})"};
    for (const QByteArray &body : bodies) {
        SCOPED_TRACE(body.constData());
        const Reply reply =
            call([&](QXNetCallback cb) { model->requestCreateCustomizeCmd(item, cb); }, HttpPeerAnswer::json(body));
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(QXNetError::fromResult(reply.result).code, QXNetError::UnexpectedReply);
        EXPECT_EQ(describe(model->customizeCmdListArray()), (QStringList{"text:签名>此致"}));
        EXPECT_EQ(hotWords->getLocalHotWordListString(), "张三");
        EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable), (QStringList{"text:签名>此致", "phrase:张三>"}));
    }
}

// A text command and a hot word share the same phrase, and deleting one must not remove the other.
// Each case refetches the full list first, so the second case does not depend on what the first
// one deleted.
TEST_F(VoiceCommandListTest, DeletingLeavesTheOtherKindOfTheSameText)
{
    struct Case {
        const char *name;
        bool hotWord; // which of the two is deleted
        QStringList commandsLeft;
        QString hotWordsLeft;
        QStringList tableLeft;
    };
    const Case cases[] = {
        {"command", false, {}, "会议", {"phrase:会议>"}},
        {"hotWord", true, {"text:会议>今天三点"}, "", {"text:会议>今天三点"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fetchCustom(listReply(R"([{"cmdType":"text","customCmd":"会议","customName":"今天三点"},)"
                                          R"({"cmdType":"phrase","customCmd":"会议"}])"))
                        .ok);
        const QXVoiceCommandItemPtr target =
            c.hotWord ? hotWords->hotWordListArray().first() : model->customizeCmdListArray().first();
        const Reply reply = call([&](QXNetCallback cb) { model->requestDeleteCustomizeCmd(target, cb); },
                                 HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":{}})"));
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(describe(model->customizeCmdListArray()), c.commandsLeft);
        EXPECT_EQ(hotWords->getLocalHotWordListString(), c.hotWordsLeft);
        EXPECT_EQ(tableRows(QXCommandViewModel::kCustomizeTable), c.tableLeft);
        // After a restart the lists come from the table alone.
        restart();
        EXPECT_EQ(describe(model->customizeCmdListArray()), c.commandsLeft);
        EXPECT_EQ(hotWords->getLocalHotWordListString(), c.hotWordsLeft);
    }
}

// Known types map to 0 through 5 in order. An unknown or empty type reads as 0, the same as file.
TEST(VoiceCommandItemTest, TypeIndexFollowsTheType)
{
    struct Row {
        const char *type;
        qint64 index;
    };
    for (const Row &row : {Row{"file", 0}, Row{"folder", 1}, Row{"website", 2}, Row{"shortcuts", 3}, Row{"text", 4},
                           Row{"phrase", 5}, Row{"video", 0}, Row{"", 0}}) {
        QXVoiceCommandItem item;
        item.setCmdType(QString::fromUtf8(row.type));
        EXPECT_EQ(item.typeIndex(), row.index) << row.type;
    }
    // Writing an index above 5 leaves an empty but non-null type string.
    QXVoiceCommandItem item;
    item.setTypeIndex(3);
    EXPECT_EQ(item.cmdType(), "shortcuts");
    item.setTypeIndex(7);
    EXPECT_EQ(item.cmdType(), "");
    EXPECT_FALSE(item.cmdType().isNull());
    // A type this build does not know survives a round trip through a table.
    item.setCmdType(QStringLiteral("video"));
    item.setTypeIndex(0);
    EXPECT_EQ(item.cmdType(), "video");
}

// The cloud's typeIndex is read as a whole number held to the integer range:
// one far out of range stores an empty type like any index above 5, and a
// fraction is cut.
TEST(VoiceCommandItemTest, ATypeIndexFromTheCloudIsReadAsAClampedWholeNumber)
{
    struct Row {
        const char *json;
        const char *type;
    };
    // A string "2" is not taken as a number, so the item keeps its cmdType text, while 2.5 becomes
    // 2, which maps to website.
    for (const Row &row : {Row{R"({"cmdType":"text","customCmd":"a","typeIndex":1e30})", ""},
                           Row{R"({"cmdType":"text","customCmd":"a","typeIndex":-1e30})", ""},
                           Row{R"({"cmdType":"text","customCmd":"a","typeIndex":2.5})", "website"},
                           Row{R"({"cmdType":"text","customCmd":"a","typeIndex":"2"})", "text"}}) {
        const auto item = QXVoiceCommandItem::fromJson(QJsonDocument::fromJson(row.json).object());
        EXPECT_EQ(item->cmdType(), QString::fromUtf8(row.type)) << row.json;
    }
}

// Phrases are joined with commas and empty phrases are skipped, so {"", 张三, "", 李四, ""} gives
// "张三,李四" and an empty list gives an empty string. Each row replaces the model's list, so rows
// don't add up.
TEST(VoiceCommandItemTest, HotWordsJoinWithoutEmptyEntries)
{
    TestFolders folders;
    VEZSqliteOperation store(folders.root() + QStringLiteral("/h.sqlite"));
    QXHotWordViewModel model(store);
    struct Row {
        QStringList words;
        const char *joined;
    };
    for (const Row &row : {Row{{"张三", "李四"}, "张三,李四"}, Row{{}, ""}, Row{{"", "张三", "", "李四", ""}, "张三,李四"}}) {
        QXVoiceCommandList list;
        for (const QString &word : row.words) {
            auto item = std::make_shared<QXVoiceCommandItem>();
            item->setCmdType(QStringLiteral("phrase"));
            item->setCustomCmd(word);
            list.append(item);
        }
        model.setHotWordListArray(list);
        EXPECT_EQ(model.getLocalHotWordListString(), QString::fromUtf8(row.joined)) << row.words.join('|').toStdString();
    }
}

} // namespace

// propertyOffset skips the properties QObject itself declares, so the loop sees only the three
// declared by CommandWordModel, in declaration order. setProperty returning true shows that word
// is writable through the meta-object, and the new value reaches the getter.
TEST(CommandWordModelTest, HoldsTypeIdWordAndContentAsItsThreeProperties)
{
    CommandWordModel model;
    EXPECT_TRUE(model.typeId().isEmpty());
    model.setTypeId("3");
    model.setWord("打开日历");
    model.setContent("calendar");
    EXPECT_EQ(model.typeId(), "3");
    EXPECT_EQ(model.word(), "打开日历");
    EXPECT_EQ(model.content(), "calendar");
    const QMetaObject *meta = model.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << meta->property(i).name();
    EXPECT_EQ(names, (QStringList{"typeId", "word", "content"}));
    EXPECT_TRUE(model.setProperty("word", QStringLiteral("关闭")));
    EXPECT_EQ(model.word(), "关闭");
}
