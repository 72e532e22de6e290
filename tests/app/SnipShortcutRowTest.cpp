/*
 * Checks the snip-translate settings row's shortcut recorder against fake global hot keys. Each
 * test gets a fixture that resets the shared user info and builds an AppDelegate over a launch
 * stub that only counts snips. Like the frame at start-up, the fixture registers Option+S and
 * binds it to the delegate's snip action through a ShortcutBinder. The tests then record
 * Control+Option+P on the row and watch which chord is grabbed, what a press does, and what gets
 * stored.
 */
#include "app/AppDelegate.h"
#include "app/LaunchServices.h"
#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"
#include "pages/shortcut/MASShortcutView.h"
#include "pages/smart/SnipTranslateView.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeGlobalHotKeys.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Only the snip matters here: the rest of the launch is not run.
class SnipCountingServices : public LaunchServices {
  public:
    // Counts calls to snipTranslate; the first test zeroes it before each case.
    int snips = 0;
    void snipTranslate() override { ++snips; }

    void setIsFromMicData(bool) override {}
    void startMonitor() override {}
    void checkAppVersion() override {}
    void addStatusItem() override {}
    void startCenterMouseMonitor() override {}
    void createSQLTable(const QString &) override {}
    void startMouseMonitors() override {}
    void bindShortcut(const QString &, std::function<void()>) override {}
    void breakShortcut(const QString &) override {}
    bool isShortcutBound(const QString &) override { return false; }
    quint16 currentVendorId() override { return 0; }
    quint16 currentProductId() override { return 0; }
    void setDefaultInputDeviceNamed(const QByteArray &) override {}
    void startScan() override {}
    void openApp() override {}
    void createPages() override {}
    void configLeftItem() override {}
    void configTitle() override {}
    void checkPermission(bool) override {}
    void usbConnectDeviceNotification() override {}
    void usbRemoveDeviceNotification() override {}
    void bleMouseConnect() override {}
    void bleMouseDisConnect() override {}
    void updateElectricInfo() override {}
};

// The recorder's codes for S and P, as the assertions expect them; kControlOption is the flag pair
// for the Control+Alt modifiers the test presses.
constexpr quint64 kOption = GlobalHotKeys::kOptionFlag;
constexpr quint64 kControlOption = GlobalHotKeys::kControlFlag | GlobalHotKeys::kOptionFlag;
constexpr quint16 kKeyS = 1;
constexpr quint16 kKeyP = 35;

struct SnipShortcutRowTest : ::testing::Test {
    TestFolders folders;
    FakeGlobalHotKeys hotKeys;
    // Declared after hotKeys so the fake exists when the binder takes its address.
    ShortcutBinder binder{&UserDefaults::standard(), &hotKeys};
    SnipCountingServices services;
    std::unique_ptr<AppDelegate> delegate;

    SnipShortcutRowTest()
    {
        // Reset before the delegate is built so it starts from fresh shared state; the destructor
        // resets again so nothing carries into the next test.
        QXUserInfoData::resetSharedInstanceForTesting();
        delegate = std::make_unique<AppDelegate>(services);
        // What the frame does at start-up: Option+S by default, bound to its
        // own action.
        binder.registerDefault(AppDelegate::kSnipShortcutKey, kKeyS, kOption);
        // The lambda reaches snipAction through the fixture, whose delegate outlives every hot-key
        // press in the tests.
        binder.bindShortcut(AppDelegate::kSnipShortcutKey, [this] { delegate->snipAction(); });
    }
    ~SnipShortcutRowTest() override { QXUserInfoData::resetSharedInstanceForTesting(); }
};

} // namespace

TEST_F(SnipShortcutRowTest, RecordingRebindsTheKeyToTheFramesActionWithTheNewChord)
{
    // The row gets the same action and binder; building it leaves the Option+S grab as it was.
    SnipTranslateView row([this] { delegate->snipAction(); }, &binder);
    row.resize(700, 188);
    ASSERT_TRUE(hotKeys.isGrabbed(kKeyS, kOption));
    ASSERT_EQ(row.shortcutsView()->shortcutValue()->keyCode(), kKeyS);

    MASShortcutView *recorder = row.shortcutsView();
    // The click starts recording; the Control+Alt+P key click becomes the recorded chord.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);

    EXPECT_FALSE(hotKeys.isGrabbed(kKeyS, kOption));
    EXPECT_TRUE(hotKeys.isGrabbed(kKeyP, kControlOption));
    // One grab, not two: the old chord was released rather than joined.
    EXPECT_EQ(hotKeys.grabs.size(), 1);
    EXPECT_FALSE(hotKeys.press(kKeyS, kOption));

    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    struct Case {
        bool on, connected;
        int snips;
    } cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
    for (const Case &c : cases) {
        services.snips = 0;
        info.setScreenshotsTranslateSwitch(c.on);
        info.setMouseIsConnect(c.connected);
        // The press is taken whatever the switch says; the delegate's action decides whether to
        // snip.
        ASSERT_TRUE(hotKeys.press(kKeyP, kControlOption));
        EXPECT_EQ(services.snips, c.snips) << c.on << c.connected;
    }
}

TEST_F(SnipShortcutRowTest, TheRowAloneBindsNothingEvenForARecording)
{
    // Releases the fixture's grab so the row starts with nothing bound.
    binder.breakBinding(AppDelegate::kSnipShortcutKey);
    SnipTranslateView row([this] { delegate->snipAction(); }, &binder);
    EXPECT_TRUE(hotKeys.grabs.isEmpty());

    // A chord recorded while nothing is bound (no device, or the switch off)
    // is stored and left to the other applications; the frame grabs it once
    // its action can act.
    QTest::mouseClick(row.shortcutsView(), Qt::LeftButton);
    QTest::keyClick(row.shortcutsView(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(hotKeys.grabs.isEmpty());
    quint16 keyCode = 0;
    quint64 flags = 0;
    // readShortcut parses the stored value into the key code and flags and reports whether that
    // succeeded.
    ASSERT_TRUE(ShortcutBinder::readShortcut(binder.storedShortcut(AppDelegate::kSnipShortcutKey), keyCode, flags));
    EXPECT_EQ(keyCode, kKeyP);
    EXPECT_EQ(flags, kControlOption);
}
