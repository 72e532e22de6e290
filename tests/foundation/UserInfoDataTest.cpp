/*
 * Checks that QXUserInfoData reads each setting's default from an empty store, writes to
 * UserDefaults only when a value really changes, and keeps or drops values across a simulated
 * relaunch. The TestFolders sandbox supplies the store and the root folder. restart() reloads the
 * store from disk and builds a fresh QXUserInfoData, so anything not written before that call is
 * lost. The fallback rules are checked as tables: app key by mouse source, DPI list by chip plan
 * and mouse type, product code by model number, and speech SDK choice by language row.
 */
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct UserInfoDataTest : ::testing::Test {
    TestFolders folders;
    std::unique_ptr<QXUserInfoData> info = std::make_unique<QXUserInfoData>();

    // The store is reloaded before the new object is built, so its constructor sees only what the
    // old one wrote; unsaved live state such as chipPlan comes back as 0.
    QXUserInfoData &restart()
    {
        folders.restartDefaults();
        info = std::make_unique<QXUserInfoData>();
        return *info;
    }
};

} // namespace

TEST_F(UserInfoDataTest, FreshStoreHasEveryDefaultAndWritesNothing)
{
    EXPECT_FALSE(info->bootUpSwitch());
    EXPECT_FALSE(info->wordInputSwitch());
    EXPECT_TRUE(info->screenshotsTranslateSwitch());
    EXPECT_FALSE(info->punctuationSwitch());
    EXPECT_TRUE(info->compatibleModeSwitch());
    EXPECT_TRUE(info->longVoiceModeSwitch());
    EXPECT_TRUE(info->rgbSwitch());
    EXPECT_EQ(info->voiceWakeUpIndex(), 0);
    EXPECT_FALSE(info->voiceBroadcastSwitch());
    EXPECT_FALSE(info->rememberPasswordSwitch());
    EXPECT_EQ(info->account(), QString(""));
    EXPECT_EQ(info->password(), QString(""));
    EXPECT_EQ(info->xunFeiAppId(), QString("7c2e05b9"));
    EXPECT_EQ(info->xunFeiAppKey(), QString("e504c10701820b5e30acfc38c60d5349"));
    EXPECT_EQ(info->laserPenVoiceFunctionIndex(), 0);
    EXPECT_EQ(info->lowPowerNum(), 10);
    EXPECT_TRUE(info->IFlytekChip_token().isNull());
    EXPECT_TRUE(info->funcSwitch());
    EXPECT_FALSE(info->isConnect());
    EXPECT_EQ(info->chipPlan(), 0);

    // The screenshots folder under the sandbox root is created on first use, yet no defaults write
    // happens and no defaults file appears.
    const QString expected = folders.root() + "/data/Screenshots/";
    EXPECT_EQ(info->screenshotsPath(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(folders.defaults().writeCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(folders.defaultsPath()));
}

TEST_F(UserInfoDataTest, ChangedSettingsSurviveARestart)
{
    info->setBootUpSwitch(true);
    info->setScreenshotsTranslateSwitch(false);
    info->setLowPowerNum(25);
    info->setAccount("someone@example.org");
    info->setScreenshotsPath("/tmp/shots/");
    info->setIFlytekChip_token("tok");
    info->setChipPlan(6); // live state: not kept

    QXUserInfoData &again = restart();
    EXPECT_TRUE(again.bootUpSwitch());
    EXPECT_FALSE(again.screenshotsTranslateSwitch());
    EXPECT_EQ(again.lowPowerNum(), 25);
    EXPECT_EQ(again.account(), QString("someone@example.org"));
    EXPECT_EQ(again.screenshotsPath(), QString("/tmp/shots/"));
    EXPECT_EQ(again.IFlytekChip_token(), QString("tok"));
    EXPECT_EQ(again.chipPlan(), 0);
}

// With no key stored, the key follows the mouse source: sources 1 and 2 have their own key, and 7
// gives the same key as 0. Storing an empty string ends the fallback, both now and after a
// restart.
TEST_F(UserInfoDataTest, AppKeyFallsBackByEditionUntilOneIsStored)
{
    struct Case {
        quint64 source;
        const char *key;
    } cases[] = {{0, "5a2f9d7c0e184b6c9d3a7e1f4b08c5d9"},
                 {1, "c3b8e1f04a9d4e27a6f15b0c8d3e9a62"},
                 {2, "0856d97fbf58d361660d0a43223dd320"},
                 {7, "5a2f9d7c0e184b6c9d3a7e1f4b08c5d9"}};
    for (const Case &c : cases) {
        info->mouseInfoItem().setMouseSource(c.source);
        EXPECT_EQ(info->appKey(), QString(c.key)) << c.source;
    }
    info->setAppKey("");
    EXPECT_EQ(info->appKey(), QString(""));
    EXPECT_EQ(restart().appKey(), QString(""));
}

// Null is not treated like empty here: the running object still falls back to source 2's key,
// while a restarted one reads back an empty key.
TEST_F(UserInfoDataTest, NullAppKeyGivesTheBuiltInKeyNowAndEmptyAfterARestart)
{
    info->mouseInfoItem().setMouseSource(2);
    info->setAppKey(QString());
    EXPECT_EQ(info->appKey(), QString("0856d97fbf58d361660d0a43223dd320"));
    EXPECT_EQ(restart().appKey(), QString(""));
}

// Setting the held value or the default, or an empty chip token, leaves the write count unchanged.
TEST_F(UserInfoDataTest, SettersWriteOnlyOnChange)
{
    UserDefaults &store = folders.defaults();
    const int before = store.writeCount();
    info->setAccount("");          // same as held
    info->setRgbSwitch(true);      // same as default
    info->setLowPowerNum(10);      // same as default
    info->setIFlytekChip_token(""); // ignored
    EXPECT_EQ(store.writeCount(), before);

    // Null is compared as empty: against a held "" it writes nothing, while "a" followed by null
    // makes two writes and leaves "" stored.
    info->setAccount(QString()); // nil becomes "", equal to the held text
    EXPECT_EQ(store.writeCount(), before);
    info->setAccount("a");
    info->setAccount(QString());
    EXPECT_EQ(store.writeCount(), before + 2);
    EXPECT_EQ(store.stringForKey("accountKey"), QString(""));
}

TEST_F(UserInfoDataTest, ChipStringsIgnoreEmptyValues)
{
    info->setIFlytekChip_token("first");
    info->setIFlytekChip_token("");
    info->setIFlytekChip_token(QString());
    EXPECT_EQ(info->IFlytekChip_token(), QString("first"));
}

// Null removes the stored id. This object then reports null, and a restarted one finds no entry
// and reverts to the built-in default.
TEST_F(UserInfoDataTest, XunFeiIdRemovedByNullReturnsToTheDefaultAfterARestart)
{
    info->setXunFeiAppId("0badc0de");
    EXPECT_EQ(restart().xunFeiAppId(), QString("0badc0de"));
    info->setXunFeiAppId(QString());
    EXPECT_TRUE(info->xunFeiAppId().isNull());
    EXPECT_EQ(restart().xunFeiAppId(), QString("7c2e05b9"));
}

// Without a stored code, the model number 412 is returned as text and the device counts as
// disabled; storing "56" clears that.
TEST_F(UserInfoDataTest, ProductCodeFallsBackToTheModelNumber)
{
    info->mouseInfoItem().setMouseType(412);
    EXPECT_EQ(info->productCode(), QString("412"));
    EXPECT_TRUE(info->isDisableDevice());
    info->setProductCode("56");
    EXPECT_FALSE(info->isDisableDevice());
}

// The registrar runs only on a real change: 0 is already the default, so the first call leaves the
// count at 0.
TEST_F(UserInfoDataTest, WakeUpIndexChangeReRegistersHotKeys)
{
    int registrations = 0;
    info->setHotKeyRegistrar([&] { ++registrations; });
    info->setVoiceWakeUpIndex(0);
    EXPECT_EQ(registrations, 0);
    info->setVoiceWakeUpIndex(2);
    EXPECT_EQ(registrations, 1);
}

// Each case sets the plan, the server list and a prior list, then applies the type. Plans 6 and 7
// take a non-empty server list over any type; plan 2 ignores it and picks by type. A plan and type
// pair with no entry leaves the prior list unchanged.
TEST_F(UserInfoDataTest, DpiListRule)
{
    struct Case {
        qint64 chipPlan;
        QStringList server;
        quint64 type;
        QStringList before;
        QStringList expected;
    } cases[] = {
        {4, {}, 1, {}, {"1000dpi", "1200dpi", "1600dpi", "2400dpi"}},
        {0, {}, 1, {}, {"1200dpi", "1600dpi", "1800dpi", "2000dpi", "2400dpi"}},
        {7, {}, 3, {"x"}, {"x"}},                           // no entry for plans 6/7: unchanged
        {7, {"900dpi"}, 3, {"x"}, {"900dpi"}},              // server list wins whatever the type
        {6, {}, 26, {}, {"800dpi", "1600dpi", "2400dpi", "4800dpi", "6400dpi", "10000dpi"}},
        {2, {"900dpi"}, 8, {}, {"1000dpi", "1200dpi", "1600dpi", "2400dpi", "4000dpi"}}, // server list only for 6/7
        {4, {}, 99, {"y"}, {"y"}},
        {0, {}, 20, {"z"}, {"z"}},
    };
    for (const Case &c : cases) {
        info->setChipPlan(c.chipPlan);
        info->setServiceDpiArr(c.server);
        info->setDpiArray(c.before);
        info->setMouseDpiArrayWithType(c.type);
        EXPECT_EQ(info->dpiArray(), c.expected) << c.chipPlan << "/" << c.type;
    }
    // With the stored list emptied, getMouseDpiArray supplies a four-value fallback.
    info->setDpiArray({});
    EXPECT_EQ(info->getMouseDpiArray(), (QStringList{"800dpi", "1000dpi", "1200dpi", "1600dpi"}));
}

TEST_F(UserInfoDataTest, SpeechSdkIsChosenOnlyOutsideLongVoiceModeForChineseOrUsEnglish)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    // An empty server list makes the rows below index the built-in list.
    languages.setAudioLanguageArr({});
    struct Case {
        bool longVoice;
        quint64 row; // of the built-in list
        bool expected;
    } cases[] = {{true, 0, false}, {true, 5, false}, {false, 0, true}, {false, 3, true},
                 {false, 5, true}, {false, 1, false}};
    // Long voice mode gives false for every row here; outside it, rows 0, 3 and 5 give true and
    // row 1 gives false.
    for (const Case &c : cases) {
        info->setLongVoiceModeSwitch(c.longVoice);
        languages.setAudioLanguageIndex(c.row);
        EXPECT_EQ(info->isIFlyAsr(), c.expected) << c.longVoice << "/" << c.row;
    }
    // The language manager is a shared singleton, so its index is put back to row 0 for later
    // tests.
    languages.setAudioLanguageIndex(0);
}
