/*
 * Drives AppDelegate against RecordingServices, a LaunchServices double that logs every call it
 * receives as a string in order. Fake system info, reachability and workspace are installed as
 * services for each test. The tests check the order of the configData steps, the table creation it
 * defers to the event loop, and the default input chosen by device id. They also cover the
 * notification reactions, the snip shortcut sync, first-run UI language choice, configUI and
 * launch. Shared singletons such as the user info, clock and terminate handler are put back in
 * TearDown, and the language manager by the tests that change it.
 */
#include "app/AppDelegate.h"
#include "app/LaunchServices.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeReachability.h"
#include "platform/fake/FakeSystemInfo.h"
#include "platform/fake/FakeWorkspace.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Records every call the launch sequence makes, in order.
class RecordingServices : public LaunchServices {
  public:
    // Entries take the form "name" or "name:argument". A bool argument is written as 0 or 1, as
    // the expected lists show.
    QStringList calls;
    // These are returned as the current device ids. The zero default stands for no matching
    // device.
    quint16 vendor = 0, product = 0;
    // Holds the action from the last bindShortcut, and breakShortcut empties it. Whether it is set
    // is all that isShortcutBound reports, whatever the key.
    std::function<void()> boundAction;

    void setIsFromMicData(bool v) override { calls << QString("setIsFromMicData:%1").arg(v); }
    void startMonitor() override { calls << "startMonitor"; }
    void checkAppVersion() override { calls << "checkAppVersion"; }
    void addStatusItem() override { calls << "addStatusItem"; }
    void startCenterMouseMonitor() override { calls << "startCenterMouseMonitor"; }
    void createSQLTable(const QString &t) override { calls << "createSQLTable:" + t; }
    void startMouseMonitors() override { calls << "startMouseMonitors"; }
    void bindShortcut(const QString &key, std::function<void()> action) override
    {
        calls << "bindShortcut:" + key;
        boundAction = std::move(action);
    }
    void breakShortcut(const QString &key) override
    {
        calls << "breakShortcut:" + key;
        boundAction = {};
    }
    // The key is ignored, because there is one binding slot.
    bool isShortcutBound(const QString &) override { return bool(boundAction); }
    quint16 currentVendorId() override { return vendor; }
    quint16 currentProductId() override { return product; }
    void setDefaultInputDeviceNamed(const QByteArray &n) override
    {
        calls << "setDefaultInputDeviceNamed:" + QString::fromUtf8(n);
    }
    void startScan() override { calls << "startScan"; }
    void snipTranslate() override { calls << "snipTranslate"; }
    void openApp() override { calls << "openApp"; }
    void createPages() override { calls << "createPages"; }
    void configLeftItem() override { calls << "configLeftItem"; }
    void configTitle() override { calls << "configTitle"; }
    void checkPermission(bool v) override { calls << QString("checkPermission:%1").arg(v); }
    void usbConnectDeviceNotification() override { calls << "usbConnectDeviceNotification"; }
    void usbRemoveDeviceNotification() override { calls << "usbRemoveDeviceNotification"; }
    void bleMouseConnect() override { calls << "bleMouseConnect"; }
    void bleMouseDisConnect() override { calls << "bleMouseDisConnect"; }
    void updateElectricInfo() override { calls << "updateElectricInfo"; }
};

struct AppDelegateTest : ::testing::Test {
    TestFolders folders;
    FakeSystemInfo system;
    FakeReachability reachability;
    FakeWorkspace workspace;
    RecordingServices services;

    // Each test starts with the fakes installed and a fresh user-info record.
    void SetUp() override
    {
        Service<SystemInfo>::install(&system);
        Service<Reachability>::install(&reachability);
        Service<Workspace>::install(&workspace);
        QXUserInfoData::resetSharedInstanceForTesting();
    }
    // configData installs its own terminate handler, so the default is restored here. The
    // installed service pointers refer to fixture members, which go with the fixture, so they are
    // cleared too.
    void TearDown() override
    {
        std::set_terminate(nullptr);
        QXToolManager::setClockForTesting({});
        Service<SystemInfo>::install(nullptr);
        Service<Reachability>::install(nullptr);
        Service<Workspace>::install(nullptr);
        QXUserInfoData::resetSharedInstanceForTesting();
    }
    // Reads the log file for the tool manager's current date. A missing file gives an empty
    // string, so an endsWith check fails instead of erroring.
    QString log() const
    {
        QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

TEST_F(AppDelegateTest, ConfigDataRunsItsStepsInOrder)
{
    const QDateTime fixed(QDate(2026, 3, 1), QTime(14, 5, 9));
    // A fixed clock gives the log lines a known timestamp.
    QXToolManager::setClockForTesting([fixed] { return fixed; });
    AppDelegate delegate(services);
    // TearDown resets the handler, so this precondition makes the later check prove that
    // configData itself installs HandleUncaughtException.
    ASSERT_NE(std::get_terminate(), &HandleUncaughtException);
    delegate.configData();
    EXPECT_EQ(std::get_terminate(), &HandleUncaughtException) << "uncaught exceptions leave a crash report";
    // Table creation is absent from this list because it is queued, not run inline.
    EXPECT_EQ(services.calls,
              (QStringList{"setIsFromMicData:0", "startMonitor", "checkAppVersion", "openApp", "addStatusItem",
                           "startCenterMouseMonitor", "startMouseMonitors", "setDefaultInputDeviceNamed:Quellix",
                           "startScan"}));
    EXPECT_TRUE(delegate.isFirstShow());
    EXPECT_EQ(QXLanguageManager::sharedInstance().asrLanguageType(), 1);
    // The log gains three newlines, then the method marker and the completion line, each stamped
    // "yyyy-MM-dd HH:mm:ss" with the text following directly.
    EXPECT_TRUE(log().endsWith("\n\n\n2026-03-01 14:05:09-[AppDelegate configData]"
                               "\n2026-03-01 14:05:09configData完成-------"))
        << log();

    // The command tables are made only once start-up returns to the loop.
    services.calls.clear();
    // Running queued events executes the deferred creation of both command tables, in this order.
    QCoreApplication::processEvents();
    EXPECT_EQ(services.calls, (QStringList{"createSQLTable:DBCommonCmdList", "createSQLTable:DBCustomizeCmdList"}));
}

// Only vendor 0x25CA with product 0x24AC selects the second name. The same vendor with product
// 0x24AD, and no device at all (0/0), keep the first. Each case gets a fresh recorder and
// delegate, so their calls do not mix.
TEST_F(AppDelegateTest, DefaultInputUsesTheOtherBrandOnlyForItsOpenReceiver)
{
    struct Case {
        quint16 vendor, product;
        const char *name;
    } cases[] = {{0x25CA, 0x24AC, "TALVEN"}, {0x25CA, 0x24AD, "Quellix"}, {0, 0, "Quellix"}};
    for (const Case &c : cases) {
        RecordingServices s;
        s.vendor = c.vendor;
        s.product = c.product;
        AppDelegate delegate(s);
        delegate.configData();
        EXPECT_TRUE(s.calls.contains(QString("setDefaultInputDeviceNamed:") + c.name)) << c.name;
    }
}

TEST_F(AppDelegateTest, ObserversReachTheConnectionReactions)
{
    AppDelegate delegate(services);
    delegate.configData();
    // Clearing the log leaves only the reactions to the posts below.
    services.calls.clear();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const char *name :
         {"kUSBInsertNotification", "kUSBRemoveNotification", "kBleConnectNotification", "kBleDisConnectNotification",
          "HadUSBInfoNotification", "HadElectricInfoNotification", "kUpdateLeftItemNotification"})
        center.post(name);
    // The reactions come back in posting order, so posting delivers each notification before it
    // returns. HadUSBInfoNotification and kUpdateLeftItemNotification both lead to configLeftItem.
    EXPECT_EQ(services.calls,
              (QStringList{"usbConnectDeviceNotification", "usbRemoveDeviceNotification", "bleMouseConnect",
                           "bleMouseDisConnect", "configLeftItem", "updateElectricInfo", "configLeftItem"}));
}

TEST_F(AppDelegateTest, SnipShortcutDefaultsToOptionSAndIsGrabbedOnlyWhileOnAndConnected)
{
    AppDelegate delegate(services);
    delegate.configData();
    // No device yet: the chord stays with the other applications.
    EXPECT_FALSE(services.calls.contains("bindShortcut:SnipShortcutKey")) << services.calls.join(' ').toStdString();
    EXPECT_FALSE(services.boundAction);
    // The registered default is keyCode 1 with modifier flags 0x80000.
    const QVariantMap shortcut = UserDefaults::standard().dictionaryForKey("SnipShortcutKey");
    EXPECT_EQ(shortcut.value("keyCode").toInt(), 1);
    EXPECT_EQ(shortcut.value("modifierFlags").toInt(), 0x80000);
    // The default is registered in memory only. Either the defaults file does not exist, or it
    // holds no such key.
    EXPECT_FALSE(QFile::exists(folders.defaultsPath()) &&
                 UserDefaults(folders.defaultsPath()).contains("SnipShortcutKey")); // registered, not stored

    // The shortcut is grabbed only while the switch is on and a USB or BLE device is connected.
    // The sync calls bind or break only when that state changes, judged by isShortcutBound. For
    // example, row three (on, USB) binds, and row four (on, BLE) is already bound, so it asks for
    // nothing.
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    struct Case {
        bool on, usb, ble, grabbed;
        const char *change; // what the sync asked of the shortcut service, if anything
    } cases[] = {
        {true, false, false, false, nullptr},
        {false, true, false, false, nullptr},
        {true, true, false, true, "bindShortcut:SnipShortcutKey"},
        {true, false, true, true, nullptr}, // already grabbed: no second grab
        {false, false, true, false, "breakShortcut:SnipShortcutKey"},
        {true, false, true, true, "bindShortcut:SnipShortcutKey"},
        {true, false, false, false, "breakShortcut:SnipShortcutKey"}, // the device left
    };
    for (const Case &c : cases) {
        // Clearing the log first makes the expectations and the snipTranslate check below see only
        // this row's calls.
        services.calls.clear();
        info.setScreenshotsTranslateSwitch(c.on);
        info.setMouseIsConnect(c.usb);
        info.setBleConnect(c.ble);
        delegate.syncSnipShortcut();
        EXPECT_EQ(services.calls, c.change ? QStringList{c.change} : QStringList()) << c.on << c.usb << c.ble;
        ASSERT_EQ(bool(services.boundAction), c.grabbed) << c.on << c.usb << c.ble;
        if (c.grabbed) {
            // Running the grabbed action must reach snipTranslate.
            services.boundAction();
            EXPECT_TRUE(services.calls.contains("snipTranslate"));
        }
    }
}

// Listed languages map to indexes 0 to 13, and Thai, Filipino and Malay map to -1. Chinese with no
// script is decided by region: CN, SG or none give 0, while TW, HK and MO give 1.
TEST_F(AppDelegateTest, FirstRunLanguageTable)
{
    // A Linux locale names the region only ("zh-TW"): the script follows from it.
    struct Case {
        const char *tag;
        int index;
    } cases[] = {{"zh-Hans-CN", 0}, {"zh-Hant-TW", 1}, {"en-GB", 2},  {"ja-JP", 3}, {"vi", 4},     {"ru-RU", 5},
                 {"ar-SA", 6},      {"de-AT", 7},      {"es-MX", 8},  {"fr-CA", 9}, {"id-ID", 10}, {"it-IT", 11},
                 {"ko-KR", 12},     {"tr-TR", 13},     {"th-TH", -1}, {"fil", -1},  {"ms-MY", -1}, {"zh-CN", 0},
                 {"zh-SG", 0},      {"zh", 0},         {"zh-TW", 1},  {"zh-HK", 1}, {"zh-MO", 1},
                 // What the platform gives for a locale that names no language (C, POSIX).
                 {"en", 2}};
    for (const Case &c : cases)
        EXPECT_EQ(AppDelegate::uiLanguageIndexForPreferredLanguage(c.tag), c.index) << c.tag;
}

TEST_F(AppDelegateTest, FirstRunPicksTheUiLanguageOnceAndOnlyOnce)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    // Presetting 5 shows the first run overwrites an earlier index.
    languages.setUiLanguageIndex(5);
    system.languages = {"zh-Hant-TW", "en-US"};
    {
        AppDelegate delegate(services);
        delegate.configUI();
    }
    // The first preferred language, zh-Hant-TW, gives index 1, and the choice is marked as made.
    EXPECT_EQ(languages.uiLanguageIndex(), 1u);
    EXPECT_TRUE(UserDefaults::standard().boolForKey("setSelectLanguage"));

    system.languages = {"en-GB"};
    {
        AppDelegate delegate(services);
        delegate.configUI();
    }
    EXPECT_EQ(languages.uiLanguageIndex(), 1u); // never re-tested

    UserDefaults::standard().remove("setSelectLanguage");
    system.languages = {"th-TH"};
    {
        AppDelegate delegate(services);
        delegate.configUI();
    }
    // th-TH maps to -1, so the index is left alone.
    EXPECT_EQ(languages.uiLanguageIndex(), 1u); // no match leaves it, yet marks the choice made
    EXPECT_TRUE(UserDefaults::standard().boolForKey("setSelectLanguage"));
    // Restored here because TearDown does not touch the language manager.
    languages.setUiLanguageIndex(0);
}

TEST_F(AppDelegateTest, ConfigUiBuildsPagesThenTheLeftMenuAndFollowsTitleChanges)
{
    // The toolkit's own texts (its file dialogs) start in the UI language
    // and follow a change of it.
    UserDefaults::standard().setValue("setSelectLanguage", true);
    QXLanguageManager::sharedInstance().setUiLanguageIndex(5);
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    AppDelegate delegate(services);
    delegate.setSelectIndex(4);
    delegate.configUI();
    EXPECT_EQ(services.calls, (QStringList{"createPages", "configLeftItem"}));
    // configUI resets the earlier selection of 4 to 0.
    EXPECT_EQ(delegate.selectIndex(), 0);
    // Index 5 gives the toolkit's Russian text.
    EXPECT_EQ(lookIn(), QStringLiteral("Перейти к:"));
    services.calls.clear();
    QXLanguageManager::sharedInstance().setUiLanguageIndex(7);
    NotificationCenter::defaultCenter().post("kUpdateTitleNotification");
    EXPECT_EQ(services.calls, QStringList{"configTitle"});
    // After the title notification, index 7 gives German.
    EXPECT_EQ(lookIn(), QStringLiteral("Suchen in:"));
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    // The language and the toolkit language are put back for later tests.
    ROZLocalization::useToolkitLanguage(-1);
}

TEST_F(AppDelegateTest, LaunchChecksPermissionsProbesOnceOpensTheCompanionAndLogsCompletion)
{
    // Registers the companion under its application id so the launch can find its desktop file.
    workspace.installed.insert(AppDelegate::kCompanionApplicationId, "/apps/companion.desktop");
    AppDelegate delegate(services);
    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(services.calls.contains("checkPermission:1"));
    // The permission check comes after the left menu has been configured.
    EXPECT_LT(services.calls.indexOf("configLeftItem"), services.calls.indexOf("checkPermission:1"));
    // Exactly one reachability probe is made.
    EXPECT_EQ(reachability.probes, QStringList{"www.example.com:443/1000"});
    EXPECT_EQ(workspace.launched, QStringList{"/apps/companion.desktop"});
    EXPECT_TRUE(log().endsWith("启动完成------"));
}

TEST_F(AppDelegateTest, MissingCompanionIsSkippedSilently)
{
    // With reachability failing and no companion installed, the launch still completes and logs
    // its completion line.
    reachability.answer = false;
    AppDelegate delegate(services);
    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(workspace.launched.isEmpty());
    EXPECT_TRUE(log().endsWith("启动完成------"));
}

// The delegate is destroyed before the event loop runs. The queued table creation must then do
// nothing, so the queued call is bound to the delegate's lifetime.
TEST_F(AppDelegateTest, QueuedTableCreationIsDroppedWhenTheDelegateIsGone)
{
    {
        AppDelegate delegate(services);
        delegate.configData();
    }
    services.calls.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(services.calls.isEmpty()) << services.calls.join(", ").toStdString();
}
