// The key-layout records: their codes, the selected function of a press kind,
// display names and the JSON they are read from and cached as.

#include "cloud/MouseModelSettingModel.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char *text)
{
    // An invalid text or a non-object document gives an empty object, because Qt returns a null
    // document on a parse error.
    return QJsonDocument::fromJson(text).object();
}

// A voice key with a single-press group of three options and a long-press group.
const char kVoiceKey[] = R"({
  "id": 11, "key": "voice_key", "keyType": 99, "name": "Voice", "names": {"EN_US": "Voice key", "ZH_CN": "语音键"},
  "sort": "2",
  "childs": [
    {"id": "p1", "operation": "sk", "keyPressType": 7, "name": "Single",
     "childs": [
       {"id": "o1", "cmd": "Action_VI", "first": "0", "name": "Typing"},
       {"id": "o2", "cmd": "Action_OW", "first": "1", "attr0": "https://example.org/?a=1&b=2", "edit": "1",
        "names": {"ZH_CN": "打开网址"}},
       {"id": "o3", "cmd": "Action_FT", "first": "1", "attr0": "hello", "operationType": 3}
     ]},
    {"id": "p3", "operation": "lk", "childs": [{"id": "o9", "cmd": "Action_GPT", "first": "1"}]}
  ]
})";

class KeyLayoutModelTest : public ::testing::Test {
  protected:
    KeyLayoutModelTest()
    {
        // Resetting on both ends keeps the DPI and report-rate lists that one test stores from
        // reaching the next.
        QXUserInfoData::resetSharedInstanceForTesting();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0); // ZH_CN
    }
    ~KeyLayoutModelTest() override { QXUserInfoData::resetSharedInstanceForTesting(); }

    TestFolders folders;
};

} // namespace

TEST_F(KeyLayoutModelTest, OperationTypesFollowTheCommandTextExactly)
{
    // Each command's expected code is its position plus one, so Action_IT is 1, Action_FT is 10
    // and Action_OW_OFFICIAL is 27. Inserting a command shifts every later code.
    const QStringList commands{"Action_IT",         "Action_VI",         "Action_VS",
                               "Action_VT",         "Action_SK",         "Action_OW",
                               "Action_OF",         "Action_OFJ",        "Action_ST",
                               "Action_FT",         "GO_HOME",           "DEL_OPT",
                               "Action_ENTER",      "Action_VI_VT",      "Action_VI_VT_CHANGE",
                               "Action_W_TAB",      "Action_DPI",        "Action_GPT",
                               "Action_copy",       "Action_paste",      "Action_forward",
                               "Action_back",       "Action_LockScreen", "Action_GetWord_Trans",
                               "Action_ReportRate", "Action_OM_AI",      "Action_OW_OFFICIAL"};
    for (qsizetype i = 0; i < commands.size(); ++i)
        EXPECT_EQ(KeySettingSubModel::operationTypeForCmd(commands.at(i)), quint64(i + 1))
            << commands.at(i).toStdString();
    // Case changes, surrounding spaces and the empty text all give 0, so only an exact,
    // case-sensitive match counts.
    for (const char *near : {"action_vi", "ACTION_VI", " Action_VI", "Action_VI ", "", "Action_Copy"})
        EXPECT_EQ(KeySettingSubModel::operationTypeForCmd(QString::fromLatin1(near)), 0u) << near;
}

TEST_F(KeyLayoutModelTest, KeyTypesAndPressKinds)
{
    // The same position rule applies here: dpi_set is 1, voice_key is 3 and M_key4 is 11. M_key5
    // lies past the table.
    const QStringList keys{"dpi_set", "center_key", "voice_key", "search_key", "translate_key", "M_key",
                           "AI_key",  "M_key1",     "M_key2",    "M_key3",     "M_key4"};
    for (qsizetype i = 0; i < keys.size(); ++i)
        EXPECT_EQ(MouseSettingModel::keyTypeForKey(keys.at(i)), quint64(i + 1)) << keys.at(i).toStdString();
    for (const char *other : {"M_key5", "Voice_key", "Auxiliary_set", ""})
        EXPECT_EQ(MouseSettingModel::keyTypeForKey(QString::fromLatin1(other)), 0u) << other;

    const struct {
        const char *operation;
        quint64 kind;
    } kinds[] = {{"sk", 1}, {"dk", 2}, {"lk", 3}, {"SK", 0}, {"tk", 0}, {"", 0}};
    for (const auto &row : kinds)
        EXPECT_EQ(KeySettingModel::keyPressTypeForOperation(QString::fromLatin1(row.operation)), row.kind)
            << row.operation;
}

TEST_F(KeyLayoutModelTest, ComputedCodesIgnoreStoredNumbers)
{
    // The JSON stores keyType 99, yet the code read back is 3, derived from "voice_key".
    MouseSettingModelPtr key = MouseSettingModel::fromJson(object(kVoiceKey));
    EXPECT_EQ(key->keyType(), 3u);
    // The setter leaves the derived code unchanged. Changing the key text to M_key2 moves it to 9.
    key->setKeyType(8);
    EXPECT_EQ(key->keyType(), 3u);
    key->setKey(QStringLiteral("M_key2"));
    EXPECT_EQ(key->keyType(), 9u);

    KeySettingModelPtr single = key->childs().at(0);
    // The JSON says keyPressType 7, but "sk" gives 1. Likewise o3 stores operationType 3, yet
    // Action_FT gives 10.
    EXPECT_EQ(single->keyPressType(), 1u);
    single->setKeyPressType(3);
    EXPECT_EQ(single->keyPressType(), 1u);
    EXPECT_EQ(single->childs().at(2)->operationType(), 10u);
}

TEST_F(KeyLayoutModelTest, SelectionFindsTheLastMarkedOptionOnceThenFollowsTheUser)
{
    MouseSettingModelPtr key = MouseSettingModel::fromJson(object(kVoiceKey));
    KeySettingModelPtr single = key->childs().at(0);
    // Both o2 and o3 are marked "1", and the later one, index 2, wins. Its selectValue is empty
    // because o3 has neither names nor a name.
    EXPECT_EQ(single->selectIndex(), 2);
    EXPECT_EQ(single->selectKey(), "o3");
    EXPECT_EQ(single->selectValue(), "");

    // Found once: later marks do not move it.
    single->childs().at(0)->setFirst(QStringLiteral("1"));
    single->childs().at(2)->setFirst(QStringLiteral("0"));
    EXPECT_EQ(single->selectIndex(), 2);

    // Choosing index 1 also rewrites the marks, so only o2 stays "1". Its value is its Chinese
    // display name.
    single->setSelectIndex(1);
    EXPECT_EQ(single->selectIndex(), 1);
    EXPECT_EQ(single->selectKey(), "o2");
    EXPECT_EQ(single->selectValue(), QString::fromUtf8("打开网址"));
    QStringList firsts;
    for (const KeySettingSubModelPtr &option : single->childs())
        firsts << option->first();
    EXPECT_EQ(firsts, (QStringList{"0", "1", "0"}));
}

TEST_F(KeyLayoutModelTest, SelectionWithoutAMarkedOptionKeepsTheStoredIndex)
{
    // No option is marked "1", so the stored text "2" becomes the index even though only two
    // options exist. selectKey is then null, since index 2 is past the list.
    KeySettingModelPtr press = KeySettingModel::fromJson(
        object(R"({"operation":"dk","selectIndex":"2","childs":[{"id":"a","first":"0"},{"id":"b"}]})"));
    EXPECT_EQ(press->selectIndex(), 2);
    EXPECT_TRUE(press->selectKey().isNull());
    // A default-built model starts at 0.
    EXPECT_EQ(KeySettingModel().selectIndex(), 0);
}

TEST_F(KeyLayoutModelTest, DisplayNamesFollowTheUiLanguage)
{
    MouseSettingModelPtr key = MouseSettingModel::fromJson(object(kVoiceKey));
    KeySettingSubModelPtr web = key->childs().at(0)->childs().at(1);
    // The lookup tries the names entry for the UI language, then the stored name. ZH_CN is found
    // here for both the key and the option.
    EXPECT_EQ(key->name(), QString::fromUtf8("语音键"));
    EXPECT_EQ(web->name(), QString::fromUtf8("打开网址"));
    EXPECT_EQ(key->childs().at(0)->name(), "Single"); // no names at all: the stored name

    QXLanguageManager::sharedInstance().setUiLanguageIndex(2); // EN_US
    EXPECT_EQ(key->name(), "Voice key");
    EXPECT_EQ(web->name(), ""); // neither an English name nor a stored one
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

TEST_F(KeyLayoutModelTest, JsonRoundTripKeepsIdsAndRecomputesCodes)
{
    const QByteArray layout = QByteArray(R"({"id":"L1","productId":"P","sno":"SN","keyInfos":[)") + kVoiceKey + "]}";
    auto model = MouseModelSettingModel::fromJson(object(layout.constData()));
    EXPECT_EQ(model->modelId(), "L1");
    ASSERT_EQ(model->keyInfos().size(), 1);
    // The model's "id" becomes modelId. The key's numeric id 11 becomes the text "11".
    EXPECT_EQ(model->keyInfos().at(0)->idStr(), "11"); // a numeric id reads as its text

    const QJsonObject written = model->toJson();
    EXPECT_EQ(written.value("id").toString(), "L1");
    // Writing uses "id" again, never "modelId", so the layout can be read back.
    EXPECT_FALSE(written.contains("modelId"));
    const QJsonObject key = written.value("keyInfos").toArray().at(0).toObject();
    EXPECT_EQ(key.value("id").toString(), "11");
    // The written keyType is the derived 3, not the stored 99.
    EXPECT_EQ(key.value("keyType").toInt(), 3);
    EXPECT_EQ(key.value("childs")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("childs")
                  .toArray()
                  .at(1)
                  .toObject()
                  .value("attr0")
                  .toString(),
              "https://example.org/?a=1&b=2");

    // Numbers carried in the JSON never win over the texts they come from.
    QJsonObject tampered = key;
    tampered.insert("keyType", 1);
    tampered.insert("key", "M_key4");
    // Although keyType is 1 in the JSON, the text M_key4 gives 11.
    EXPECT_EQ(MouseSettingModel::fromJson(tampered)->keyType(), 11u);

    auto again = MouseModelSettingModel::fromJson(written);
    // A second round trip gives identical JSON, so toJson of a read layout is stable.
    EXPECT_EQ(again->toJson(), written);
}

TEST_F(KeyLayoutModelTest, CachedLayoutTextAndTheSettingsStore)
{
    // The array holds two objects, a number and a string. Only the objects become records.
    const QByteArray text = QByteArray("[") + kVoiceKey + R"(,{"key":"M_key5"},7,"x"])";
    const QList<MouseSettingModelPtr> keys = MouseSettingModel::listFromJsonText(text);
    ASSERT_EQ(keys.size(), 2); // the two objects
    const QList<MouseSettingModelPtr> reread =
        MouseSettingModel::listFromJsonText(MouseSettingModel::listToJsonText(keys));
    ASSERT_EQ(reread.size(), 2);
    EXPECT_EQ(reread.at(0)->toJson(), keys.at(0)->toJson());

    // Empty text, a lone object, non-JSON and truncated JSON each give an empty list rather than a
    // failure.
    for (const char *bad : {"", "{}", "not json", "[[["})
        EXPECT_TRUE(MouseSettingModel::listFromJsonText(bad).isEmpty()) << bad;

    // The store holds the very records the page edits.
    QXUserInfoData::sharedInstance().setMouseSettingArr(MouseSettingModel::toVariantList(keys));
    const QList<MouseSettingModelPtr> held =
        MouseSettingModel::fromVariantList(QXUserInfoData::sharedInstance().mouseSettingArr());
    ASSERT_EQ(held.size(), 2);
    // The variant list carries the same shared pointers, so edits made on the page's records show
    // in the store without copying back.
    EXPECT_EQ(held.at(0).get(), keys.at(0).get());
}

TEST_F(KeyLayoutModelTest, AssignedFunctionOfAKeyGesture)
{
    // M_key5 has a marked option in a single-press group, but its key code is 0.
    const QList<MouseSettingModelPtr> keys =
        MouseSettingModel::listFromJsonText(QByteArray("[") + kVoiceKey + R"(,{"key":"M_key5","childs":[
            {"operation":"sk","childs":[{"id":"m5","cmd":"Action_VI","first":"1"}]}]}])");
    const struct {
        quint64 key;
        quint64 kind;
        const char *option;
    } rows[] = {
        {3, 1, "o3"},    // the last option marked "1"
        {3, 3, "o9"},    // long press
        {3, 4, "o9"},    // a long-press end looks up the long press
        {3, 2, nullptr}, // no double-press group
        {4, 1, nullptr}, // no such key
        {0, 1, nullptr}, // a key outside the table is never reached
    };
    // Lookup takes the key code and the press kind. Kind 4 falls back to the long-press group,
    // kind 3. Code 4 (search_key) has no record here. Code 0 never matches M_key5's record.
    for (const auto &row : rows) {
        const KeySettingSubModelPtr option = MouseSettingModel::assignedFunction(keys, row.key, row.kind);
        if (row.option == nullptr)
            EXPECT_EQ(option, nullptr) << row.key << "/" << row.kind;
        else
            EXPECT_EQ(option ? option->idStr() : QString(), row.option) << row.key << "/" << row.kind;
    }
}

TEST_F(KeyLayoutModelTest, SettingsPageGroupsFillFromTheStore)
{
    MouseSettingModelPtr auxiliary = MouseSettingModel::createMouseAuxiliarySetModel();
    EXPECT_EQ(auxiliary->key(), "Auxiliary_set");
    // The name shown is the ZH_CN one, since the fixture set language index 0.
    EXPECT_EQ(auxiliary->name(), QString::fromUtf8("辅助设置"));
    EXPECT_TRUE(auxiliary->childs().isEmpty());

    QXUserInfoData &settings = QXUserInfoData::sharedInstance();
    settings.setDpiArray({"800dpi", "1200dpi", "1600dpi"});
    // DPI index 1 selects "1200dpi", so the marks read "0", "1", "0", as the concatenation "010"
    // checks.
    settings.mouseInfoItem().setDpi(1);
    MouseSettingModelPtr dpi = MouseSettingModel::createMouseDPIModel();
    EXPECT_EQ(dpi->key(), "dpi_set");
    EXPECT_EQ(dpi->keyType(), 1u);
    ASSERT_EQ(dpi->childs().size(), 1);
    dpi->updateDPIItems();
    const QList<KeySettingSubModelPtr> steps = dpi->childs().at(0)->childs();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps.at(1)->name(), "1200dpi");
    EXPECT_EQ(steps.at(1)->operationType(), 1u);
    EXPECT_EQ(steps.at(0)->first() + steps.at(1)->first() + steps.at(2)->first(), "010");

    auto rateGroup = std::make_shared<KeySettingModel>();
    rateGroup->setName(QStringLiteral("ReportRate"));
    auto dpiGroup = std::make_shared<KeySettingModel>();
    dpiGroup->setName(QStringLiteral("DPI"));
    // The groups are listed as DPI then ReportRate. Only the one named ReportRate is filled here,
    // so filling follows the group name.
    auxiliary->setChilds({dpiGroup, rateGroup});
    settings.setReportRateArr({"125Hz", "500Hz", "1000Hz"});
    // 500 matches "500Hz" at index 1, the only option marked "1".
    settings.setReportRate(500);
    auxiliary->updateAuxiliarySetItems();
    EXPECT_TRUE(dpiGroup->childs().isEmpty());
    ASSERT_EQ(rateGroup->childs().size(), 3);
    EXPECT_EQ(rateGroup->childs().at(1)->first(), "1");
    EXPECT_EQ(rateGroup->childs().at(0)->first(), "0");
    // 25 is Action_ReportRate's position in the command table.
    EXPECT_EQ(rateGroup->childs().at(2)->operationType(), 25u);
}
