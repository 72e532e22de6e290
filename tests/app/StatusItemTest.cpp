/*
 * Tests QXStatusItemController with fakes around it: a FakeStatusItem for the tray icon, recording
 * device, tips and neighbour objects, a plain QWidget as the main window, and callbacks that count
 * shortcut syncs, voice cancels and terminations. The connection state is set through info() and
 * then applied by addStatusItem, the rebuild each test triggers. Delays move only when the
 * fixture's scheduler is advanced, so a test can step to one millisecond before and exactly at a
 * delay's end. Each test checks the icon, the menu, the popover, the window's visibility and the
 * calls the controller made.
 */
#include "AppTestSupport.h"

#include "app/QXGuideViewController.h"
#include "app/QXStatusItemController.h"
#include "device/QXOTAAppUpdateAlertBox.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace {

struct StatusItemTest : FrameTest {
    FakeStatusItem item;
    RecordingDeviceLink device;
    RecordingTips tips;
    RecordingNeighbours neighbours;
    QWidget mainWindow;
    // Read and cleared through isFirstShow and setIsFirstShow. Only while it is true does a
    // connected rebuild open the window after the delay.
    bool firstShow = true;
    int snipSyncs = 0;
    int voiceCancels = 0;
    int terminations = 0;
    std::unique_ptr<QXStatusItemController> controller;

    void SetUp() override
    {
        QXStatusItemController::Collaborators c;
        c.info = &info();
        c.statusItem = &item;
        c.device = &device;
        c.scheduler = &scheduler;
        c.tips = &tips;
        c.neighbours = &neighbours;
        c.mainWindow = [this] { return &mainWindow; };
        c.syncSnipShortcut = [this] { ++snipSyncs; };
        c.cancelVoiceSession = [this] { ++voiceCancels; };
        c.terminate = [this] { ++terminations; };
        // A fixed pointer position, so nothing depends on where the real cursor is.
        c.pointer = [] { return QPointF(300, 200); };
        c.isFirstShow = [this] { return firstShow; };
        c.setIsFirstShow = [this](bool v) { firstShow = v; };
        controller = std::make_unique<QXStatusItemController>(std::move(c));
        // Gives the window a size, so that its centring on the screen can be measured in the
        // reopen test.
        mainWindow.resize(400, 300);
    }
    void TearDown() override { mainWindow.hide(); }
    // Changes only the state in info(); the controller applies it on the next addStatusItem.
    void connect(bool on) { info().setMouseIsConnect(on); }
};

} // namespace

// A not-connected rebuild hides the main window, hides the AI window, cancels voice and
// invalidates the battery poll, each exactly once.
TEST_F(StatusItemTest, NotConnectedShowsTheDimmedIconWhoseClickTogglesTheGuide)
{
    mainWindow.show();
    controller->addStatusItem();
    EXPECT_EQ(item.imageName, "Icon_Dis");
    EXPECT_EQ(item.toolTip, "Quellix");
    EXPECT_TRUE(item.menu.isEmpty());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(neighbours.calls, QStringList{"hiddenAIWindow"});
    EXPECT_EQ(voiceCancels, 1);
    EXPECT_EQ(device.calls, QStringList{"invalidateBatteryPoll"});

    // Without a device, each click toggles the guide popover.
    item.click();
    EXPECT_TRUE(controller->isShow());
    EXPECT_TRUE(controller->popover()->isVisible());
    EXPECT_EQ(controller->guideVC()->tipLabel1()->text(), "未监测到设备");
    item.click();
    EXPECT_FALSE(controller->isShow());
    EXPECT_FALSE(controller->popover()->isVisible());
}

TEST_F(StatusItemTest, ConnectingReplacesThePopoverWithTheMenuAndOpensTheWindowOnce)
{
    controller->addStatusItem();
    item.click();
    ASSERT_TRUE(controller->isShow());

    // After a rebuild while not connected, connecting and rebuilding closes the open popover and
    // swaps it for the menu.
    connect(true);
    controller->addStatusItem();
    EXPECT_EQ(item.imageName, "Icon");
    EXPECT_EQ(item.menuTitles(), (QStringList{"打开Quellix", "退出Quellix"}));
    EXPECT_FALSE(controller->isShow());
    EXPECT_FALSE(controller->popover()->isVisible());
    // Every rebuild, connected or not, has the screenshot chord follow.
    EXPECT_EQ(snipSyncs, 2);
    EXPECT_TRUE(device.calls.endsWith("startBatteryPoll"));

    // The first open comes 1000 ms after the connected rebuild: nothing at 999 ms, the window at
    // 1000 ms, and firstShow is cleared.
    scheduler.advance(999);
    EXPECT_FALSE(mainWindow.isVisible());
    scheduler.advance(1);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(firstShow);

    // A second connected rebuild (a language change) re-titles the menu and
    // does not reopen a window the user closed.
    mainWindow.hide();
    // Index 2 selects English, as the titles asserted below show.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    controller->addStatusItem();
    // A full 1000 ms passes, yet the window stays hidden because firstShow is already false.
    scheduler.advance(1000);
    EXPECT_EQ(item.menuTitles(), (QStringList{"Open Quellix", "Quit Quellix"}));
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(snipSyncs, 3);
}

TEST_F(StatusItemTest, DisconnectingClosesWindowAIWindowAndVoiceAndStopsThePoll)
{
    connect(true);
    controller->addStatusItem();
    scheduler.advance(1000);
    ASSERT_TRUE(mainWindow.isVisible());
    // Cleared so that only the calls caused by the disconnect are compared.
    device.calls.clear();

    connect(false);
    controller->addStatusItem();
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(neighbours.calls, QStringList{"hiddenAIWindow"});
    EXPECT_EQ(voiceCancels, 1);
    EXPECT_EQ(device.calls, QStringList{"invalidateBatteryPoll"});
    EXPECT_EQ(item.imageName, "Icon_Dis");
    EXPECT_TRUE(item.menu.isEmpty());
}

TEST_F(StatusItemTest, MenuItemsOpenTheWindowAndQuit)
{
    connect(true);
    controller->addStatusItem();
    item.choose("打开Quellix");
    EXPECT_TRUE(mainWindow.isVisible());

    // With the laser flag set, quitting also sends the offline command after the pop-up command.
    struct Case {
        bool laser;
        QStringList commands;
    } cases[] = {{false, {"sendOpenPopUpWebSiteData"}},
                 {true, {"sendOpenPopUpWebSiteData", "sendTelinkLaserPenOffLineData"}}};
    for (const Case &c : cases) {
        info().setIsLaser(c.laser);
        device.calls.clear();
        terminations = 0;
        item.choose("退出Quellix");
        EXPECT_EQ(device.calls, c.commands) << c.laser;
        // Termination follows 1000 ms after choosing quit; terminations is reset for each case.
        scheduler.advance(999);
        EXPECT_EQ(terminations, 0);
        scheduler.advance(1);
        EXPECT_EQ(terminations, 1);
    }
}

// Without a device, reopen returns true, shows a tip and opens nothing. With one, it returns false
// and opens the window centred within 1 px of the screen's horizontal centre.
TEST_F(StatusItemTest, ReopeningWithoutADeviceTipsAndShowsNoWindow)
{
    EXPECT_TRUE(controller->applicationShouldHandleReopen(true));
    EXPECT_EQ(tips.tips, QStringList{"设备未连接 | info_icon"});
    EXPECT_FALSE(mainWindow.isVisible());

    connect(true);
    tips.tips.clear();
    EXPECT_FALSE(controller->applicationShouldHandleReopen(false));
    EXPECT_TRUE(tips.tips.isEmpty());
    EXPECT_TRUE(mainWindow.isVisible());
    const QRect screen = mainWindow.screen()->availableGeometry();
    EXPECT_LE(qAbs(mainWindow.frameGeometry().center().x() - screen.center().x()), 1);
}

TEST_F(StatusItemTest, WithoutAStatusAreaTheWindowStaysReachable)
{
    // With no status area, the window must stay visible: neither a not-connected rebuild nor a
    // reopen may hide it.
    item.available = false;
    controller->openApp();
    EXPECT_TRUE(mainWindow.isVisible());
    controller->addStatusItem(); // not connected
    EXPECT_TRUE(mainWindow.isVisible());
    controller->applicationShouldHandleReopen(true);
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_F(StatusItemTest, ClicksElsewhereAndLosingTheActiveStateCloseThePopover)
{
    controller->addStatusItem();
    item.click();
    controller->closePopover();
    EXPECT_FALSE(controller->isShow());
    item.click();
    controller->applicationWillResignActive();
    EXPECT_FALSE(controller->isShow());
    EXPECT_FALSE(controller->popover()->isVisible());
}

TEST_F(StatusItemTest, RebuildAskedFromAnotherThreadRunsOnTheMainThread)
{
    connect(true);
    // The rebuild is asked for on another thread. The empty imageName afterwards shows nothing ran
    // there, and the change appears only once the main thread processes its events.
    QThread *caller = QThread::create([this] { controller->addStatusItem(); });
    caller->start();
    caller->wait();
    delete caller;
    EXPECT_TRUE(item.imageName.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(item.imageName, "Icon");
}

TEST_F(StatusItemTest, GuideQuitButtonRestoresTheDeviceAndQuitsHalfASecondLater)
{
    controller->addStatusItem();
    item.click();
    QXGuideViewController *guide = controller->guideVC();
    EXPECT_EQ(guide->tipLabel2()->text(), "连接设备后，开始使用");
    EXPECT_EQ(guide->exitBtn()->title(), "退出Quellix");
    device.calls.clear();
    guide->exitBtn()->click();
    EXPECT_EQ(device.calls, QStringList{"sendOpenPopUpWebSiteData"});
    // The guide's quit waits 500 ms, not the 1000 ms of the menu's quit.
    scheduler.advance(499);
    EXPECT_EQ(terminations, 0);
    scheduler.advance(1);
    EXPECT_EQ(terminations, 1);
}

TEST_F(StatusItemTest, GuideTextsFollowTheLanguageWhenThePopoverOpens)
{
    controller->addStatusItem();
    // Builds the guide before the language changes, to show that opening the popover refreshes
    // texts already created.
    controller->guideVC();
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    item.click();
    EXPECT_EQ(controller->guideVC()->tipLabel1()->text(), "No device detected");
    EXPECT_EQ(controller->guideVC()->exitBtn()->title(), "Quit Quellix");
}

// The global monitor sees the click on the status item too. Where the tray
// says where the icon is (XEmbed), the place tells; where it does not (a
// StatusNotifierItem, whose activation comes over D-Bus before or after the
// monitor's event), the two count as one click when close in time.
TEST_F(StatusItemTest, AClickOnTheItemIsNotAClickOutsideWhicheverArrivesFirst)
{
    // The icon spans x 1001 to 1022 and y 1 to 22, so (1012, 12) lies on it and (300, 400) does
    // not.
    const QRect icon(1001, 1, 22, 22);
    const QPointF onIcon(1012, 12);
    const QPointF elsewhere(300, 400);
    // "item": the item's own click; "down": the monitor's left press at
    // `at`. Each step comes `after` ms after the one before.
    struct Step {
        const char *what;
        QPointF at;
        qint64 after;
    };
    // In the SNI cases an outside press at 30 ms would pair with the item's click, so the
    // elsewhere steps there come 1000 ms apart.
    struct Case {
        const char *name;
        bool placeKnown;
        bool openBefore;
        std::vector<Step> steps;
        bool openAfter;
    } cases[] = {
        {"xembed: opens, monitor after", true, false, {{"item", {}, 0}, {"down", onIcon, 30}}, true},
        {"xembed: opens, monitor first", true, false, {{"down", onIcon, 0}, {"item", {}, 30}}, true},
        {"xembed: closes, monitor after", true, true, {{"item", {}, 0}, {"down", onIcon, 30}}, false},
        {"xembed: closes, monitor first", true, true, {{"down", onIcon, 0}, {"item", {}, 30}}, false},
        {"xembed: a click elsewhere closes", true, true, {{"down", elsewhere, 0}}, false},
        {"xembed: elsewhere right after opening", true, false, {{"item", {}, 0}, {"down", elsewhere, 30}}, false},
        {"sni: opens, monitor after", false, false, {{"item", {}, 0}, {"down", onIcon, 30}}, true},
        {"sni: opens, monitor first", false, false, {{"down", onIcon, 0}, {"item", {}, 30}}, true},
        {"sni: closes, monitor after", false, true, {{"item", {}, 0}, {"down", onIcon, 30}}, false},
        {"sni: closes, monitor first", false, true, {{"down", onIcon, 0}, {"item", {}, 30}}, false},
        {"sni: a click elsewhere closes", false, true, {{"down", elsewhere, 0}}, false},
        {"sni: elsewhere long after opening", false, false, {{"item", {}, 0}, {"down", elsewhere, 1000}}, false},
        {"sni: the item long after a close elsewhere", false, true, {{"down", elsewhere, 0}, {"item", {}, 1000}}, true},
    };
    controller->addStatusItem();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty QRect stands for a tray that gives no place for the icon.
        item.rect = c.placeKnown ? icon : QRect();
        // A 5000 ms gap keeps the previous case's events from pairing with this one.
        scheduler.advance(5000); // nothing of the case before counts
        // Toggles once if needed, to bring the popover to the case's starting state.
        if (controller->isShow() != c.openBefore)
            controller->itemPopoverAction();
        // Another 5000 ms, so the set-up toggle does not pair with the first step.
        scheduler.advance(5000);
        for (const Step &step : c.steps) {
            scheduler.advance(step.after);
            if (QByteArray(step.what) == "item")
                item.click();
            else
                controller->leftMouseDownOutside(step.at);
        }
        EXPECT_EQ(controller->isShow(), c.openAfter);
        EXPECT_EQ(controller->popover()->isVisible(), c.openAfter);
    }
}

// The first quit sends its command, a second and third request come 500 ms later, and exactly one
// termination follows at 1000 ms with no second one later.
TEST_F(StatusItemTest, QuitAskedAgainWhileUnderWaySendsTheCommandsOnce)
{
    connect(true);
    controller->addStatusItem();
    device.calls.clear();
    item.choose("退出Quellix");
    scheduler.advance(500);
    controller->exitApp(); // a signal at logout, say
    item.choose("退出Quellix");
    scheduler.advance(500);
    EXPECT_EQ(device.calls, QStringList{"sendOpenPopUpWebSiteData"});
    EXPECT_EQ(terminations, 1);
    scheduler.advance(5000);
    EXPECT_EQ(terminations, 1);
}

// An update prompt that came before the main window stays open when the
// window opens by itself, and has the keyboard when the user opens the
// window (the offscreen platform gives every shown window the focus, and the
// main window was shown after the prompt). Its place in front is shown on a
// real X server (MainWindowOpeningXvfbTest).
TEST_F(StatusItemTest, AnUpdatePromptOpenOnTheWindowHasTheKeyboardWhenTheUserOpensIt)
{
    // The prompt is given the main window as its parent, so the QMessageBox it shows is found as
    // that window's child.
    QXOTAAppUpdateAlertBox alert([this] { return &mainWindow; });
    alert.ask("检测到有新版本，是否升级？", "取消", "确定", {});
    auto *box = mainWindow.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    QCoreApplication::processEvents();
    connect(true);
    controller->addStatusItem();
    // Advances by the controller's own first-open delay, so the window opens by itself here.
    scheduler.advance(QXStatusItemController::kFirstOpenDelayMs);
    QCoreApplication::processEvents();
    ASSERT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(box->isVisible());
    mainWindow.hide();
    item.choose("打开Quellix");
    QCoreApplication::processEvents();
    ASSERT_TRUE(mainWindow.isVisible());
    // The window was shown after the prompt, so on the offscreen platform the prompt must have
    // taken the focus back.
    EXPECT_EQ(QApplication::activeWindow(), box);
    box->reject();
}
