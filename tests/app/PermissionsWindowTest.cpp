/*
 * Tests the permissions window controller against a fake probe and a fake key-down tap, and tests
 * the Linux probe itself on its own. Each fixture test builds the controller in SetUp with
 * collaborators that write into fixture fields: opened URLs, key-down flags and spin calls. The
 * tests then change the fake probe's states, call checkPermission or the window accessors, and
 * read how each row's button and detail label look. The probe tests parse HID_ID lines, build a
 * throwaway sys and dev tree to judge receiver nodes, and use a private X server to check that a
 * display once found is kept.
 */
#include "AppTestSupport.h"

#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXLinuxPermissionProbe.h"
#include "mmkit/NotificationCenter.h"
#include "platform/XvfbServer.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

using State = QXPermissionProbe::State;

// The controller is declared last, so it is destroyed first, before the probe and tap it points to
// and before the fields its callbacks write into.
struct PermissionsWindowTest : FrameTest {
    FakePermissionProbe probe;
    FakeKeyDownTap tap;
    QList<QUrl> opened;
    QList<quint64> keyDowns;
    // Counts calls to the spin collaborator: one after a tap is made, none when making the tap
    // fails.
    int spins = 0;
    std::unique_ptr<QXAuthorityManagementWindowController> controller;

    void SetUp() override
    {
        QXAuthorityManagementWindowController::Collaborators c;
        c.probe = &probe;
        c.keyDownTap = &tap;
        // Records every flag word the controller passes on, so a test can fire the tap's callback
        // and compare the list.
        c.keyDownCallback = [this](quint64 flags) { keyDowns << flags; };
        c.spin = [this] { ++spins; };
        // Reports success on every call and keeps the URLs in order, so the add-button test can
        // check them by index.
        c.openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
        controller = std::make_unique<QXAuthorityManagementWindowController>(std::move(c));
    }
    // Hides the window so that no shown window is left over for the next test.
    void TearDown() override { controller->hide(); }

    // The granted look: no title and an image set.
    static bool looksPresent(QXButton *button) { return button->title().isEmpty() && !button->image().isNull(); }
    // The missing look needs all three at once: the add title, no image and the accent colour, so
    // a button that kept its image from a granted look fails it.
    static bool looksMissing(QXButton *button)
    {
        return button->title() == "添加" && button->image().isNull() &&
               button->backgroundColor() == QColor(0, 175, 204);
    }
};

} // namespace

// Everything granted at launch: the window is never built, the tap is made and spun once, and a
// second check makes no second tap.
TEST_F(PermissionsWindowTest, AllPresentNeverLoadsTheWindowAndMakesTheTapOnce)
{
    controller->checkPermission(true);
    EXPECT_TRUE(controller->isAllOpenAuthority());
    EXPECT_FALSE(controller->isWindowLoaded());
    EXPECT_FALSE(controller->isVisible());
    EXPECT_EQ(tap.creations, 1);
    EXPECT_EQ(spins, 1);
    controller->checkPermission(true);
    EXPECT_EQ(tap.creations, 1);

    // The tap's key-downs reach the capture's guard.
    tap.callback(0x40101);
    EXPECT_EQ(keyDowns, QList<quint64>{0x40101});
}

// Input Undecided still counts as all present, unlike Missing in any row.
TEST_F(PermissionsWindowTest, EachProbeStateDressesItsRow)
{
    struct Case {
        const char *what;
        State accessibility, input, screen;
        bool allPresent;
    } cases[] = {
        {"all present", State::Granted, State::Granted, State::Granted, true},
        {"no X11 extensions", State::Missing, State::Granted, State::Granted, false},
        {"receiver node refused", State::Granted, State::Missing, State::Granted, false},
        {"no receiver plugged in", State::Granted, State::Undecided, State::Granted, true},
        {"no screen access", State::Granted, State::Granted, State::Missing, false},
    };
    // Builds the window first so the rows exist to be dressed.
    controller->window();
    for (const Case &c : cases) {
        probe.accessibilityState = c.accessibility;
        // A first check with input Granted puts the input row in the granted look, so an Undecided
        // case shows it is left alone rather than reset.
        probe.inputState = State::Granted; // dress every row from a known look first
        controller->checkPermission(false);
        probe.inputState = c.input;
        probe.screenState = c.screen;
        // Only a refused input row comes with a refused node, as a real probe would report it.
        probe.refused = c.input == State::Missing ? QStringList{"/dev/hidraw3"} : QStringList{};
        controller->checkPermission(false);
        EXPECT_EQ(controller->isAllOpenAuthority(), c.allPresent) << c.what;
        EXPECT_EQ(looksPresent(controller->auxiliaryFunctionBtn()), c.accessibility == State::Granted) << c.what;
        EXPECT_EQ(looksMissing(controller->auxiliaryFunctionBtn()), c.accessibility == State::Missing) << c.what;
        // Undecided leaves the button as it was.
        EXPECT_EQ(looksPresent(controller->inputMonitoringBtn()), c.input != State::Missing) << c.what;
        EXPECT_EQ(looksMissing(controller->screenRecordingBtn()), c.screen == State::Missing) << c.what;
    }
    // After the loop, row 1's detail names the udev rule and the refused node while input is
    // Missing, and shows a fixed no-receiver text once it is Undecided.
    probe.inputState = State::Missing;
    probe.refused = {"/dev/hidraw3"};
    controller->checkPermission(false);
    EXPECT_TRUE(controller->detailLabel(1)->text().contains("udev")) << controller->detailLabel(1)->text();
    EXPECT_TRUE(controller->detailLabel(1)->text().contains("/dev/hidraw3"));
    probe.inputState = State::Undecided;
    controller->checkPermission(false);
    EXPECT_EQ(controller->detailLabel(1)->text(), "未检测到接收器");
}

// A missing permission at launch builds and shows the window with row zero selected: grey 210 for
// the selected row, 240 for the others.
TEST_F(PermissionsWindowTest, MissingAtLaunchBringsTheWindowForwardOnRowZero)
{
    probe.screenState = State::Missing;
    controller->checkPermission(true);
    EXPECT_TRUE(controller->isWindowLoaded());
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(controller->windowTitle(), "权限管理");
    EXPECT_EQ(controller->tipLabel()->text(), "请授权 Quellix Pro 所需要的权限，以使用设备语音功能");
    EXPECT_EQ(controller->instructionsImageName(), "quanxian1");
    EXPECT_EQ(controller->btnBgViewArr()[0]->backgroundColor(), QColor(210, 210, 210));
    EXPECT_EQ(controller->btnBgViewArr()[1]->backgroundColor(), QColor(240, 240, 240));
    EXPECT_TRUE(looksMissing(controller->screenRecordingBtn()));
    EXPECT_TRUE(looksPresent(controller->auxiliaryFunctionBtn()));
}

// No tap while accessibility is missing; the first check after it is granted makes it once, and
// the check after that does not repeat it.
TEST_F(PermissionsWindowTest, AccessibilityGrantedLaterMakesTheTapOnceAtTheNextCheck)
{
    probe.accessibilityState = State::Missing;
    controller->checkPermission(false);
    controller->checkPermission(false);
    EXPECT_EQ(tap.creations, 0);
    EXPECT_FALSE(controller->isAllowAuxiliaryFunction());
    probe.accessibilityState = State::Granted;
    controller->checkPermission(false);
    controller->checkPermission(false);
    EXPECT_EQ(tap.creations, 1);
}

// A tap that fails to be made is tried once and not spun; the failure does not turn accessibility
// off.
TEST_F(PermissionsWindowTest, TapThatCannotBeMadeIsNotTriedAgain)
{
    tap.succeed = false;
    controller->checkPermission(false);
    controller->checkPermission(false);
    EXPECT_EQ(tap.creations, 1);
    EXPECT_EQ(spins, 0);
    EXPECT_TRUE(controller->isAllowAuxiliaryFunction());
}

// Language index 2 gives the English title; three rows and six buttons in all show that the old
// rows were not left beside the new ones.
TEST_F(PermissionsWindowTest, LanguageChangeRebuildsExactlyThreeRows)
{
    controller->window();
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post("kUpdateTitleNotification");
    EXPECT_EQ(controller->btnBgViewArr().size(), 3);
    EXPECT_EQ(controller->windowTitle(), "Permissions");
    EXPECT_EQ(controller->permissionsView()->findChildren<QXButton *>().size(), 6);
    // Clicking row 2 selects it: its image and the selected grey follow.
    controller->itemClicked(controller->btnBgViewArr()[2]);
    EXPECT_EQ(controller->instructionsImageName(), "quanxian3");
    EXPECT_EQ(controller->btnBgViewArr()[2]->backgroundColor(), QColor(210, 210, 210));
}

// Rows 0 and 1 are opened by their buttons, row 2 by index; indices 3 and -1 open nothing, so
// exactly three URLs arrive.
TEST_F(PermissionsWindowTest, AddButtonsOpenTheLocalInstructionsAtTheirSection)
{
    controller->window();
    controller->auxiliaryFunctionBtn()->click(); // present, still opens
    controller->inputMonitoringBtn()->click();
    controller->selectAuthorityWithIndex(2);
    controller->selectAuthorityWithIndex(3);
    controller->selectAuthorityWithIndex(-1);
    ASSERT_EQ(opened.size(), 3);
    const QStringList anchors{"accessibility", "input-monitoring", "screen-recording"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(opened[i].isLocalFile()) << opened[i].toString();
        EXPECT_EQ(opened[i].fragment(), anchors[i]);
        QFile page(opened[i].toLocalFile());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        // Each local page has an element whose id is that row's fragment and names the rules file.
        EXPECT_TRUE(html.contains("id=\"" + anchors[i].toUtf8() + "\""));
        EXPECT_TRUE(html.contains("70-quellix-receivers.rules"));
    }
}

// The Wayland note appears only while the probe reports Wayland; initSubViews rebuilds it empty
// once that changes.
TEST_F(PermissionsWindowTest, WaylandSessionSaysWhatNeedsX11)
{
    probe.wayland = true;
    controller->window();
    EXPECT_TRUE(controller->waylandLabel()->text().contains("X11"));
    probe.wayland = false;
    controller->initSubViews();
    EXPECT_TRUE(controller->waylandLabel()->text().isEmpty());
}

// Without a compositor the screen row only carries a note; its button keeps the granted look.
TEST_F(PermissionsWindowTest, WithoutACompositorTheScreenRowSaysThePointerEffectsAreStill)
{
    probe.compositing = false;
    controller->window();
    EXPECT_EQ(controller->detailLabel(2)->text(), "没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面");
    // Nothing is missing for it: the window does not come forward.
    EXPECT_TRUE(looksPresent(controller->screenRecordingBtn()));
    probe.compositing = true;
    controller->checkPermission(false);
    EXPECT_TRUE(controller->detailLabel(2)->text().isEmpty());
}

// A WindowActivate event sent to the controller runs a fresh check: the input row turns granted
// without another call.
TEST_F(PermissionsWindowTest, BecomingActiveChecksAgain)
{
    probe.inputState = State::Missing;
    controller->checkPermission(true);
    ASSERT_TRUE(looksMissing(controller->inputMonitoringBtn()));
    probe.inputState = State::Granted;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(controller.get(), &activate);
    EXPECT_TRUE(looksPresent(controller->inputMonitoringBtn()));
    EXPECT_TRUE(controller->isAllOpenAuthority());
}

// HID_ID is bus:vendor:product in hex. 0001FFFF does not fit in 16 bits and is refused, as are a
// missing product, non-hex digits and no HID_ID line at all.
TEST(LinuxPermissionProbeTest, ReadsTheReceiverFromTheHidrawUevent)
{
    struct Case {
        const char *uevent;
        bool ok;
        quint16 vendor, product;
    } cases[] = {
        {"DRIVER=hid-generic\nHID_ID=0003:000025BA:000024AB\nHID_NAME=x\n", true, 0x25BA, 0x24AB},
        {"HID_ID=0005:00003151:000022AB", true, 0x3151, 0x22AB},
        {"HID_ID=0003:000025BA", false, 0, 0},
        {"HID_ID=0003:0001FFFF:00000001", false, 0, 0},
        {"HID_ID=0003:zz:00000001", false, 0, 0},
        {"DRIVER=hid-generic", false, 0, 0},
    };
    for (const Case &c : cases) {
        // Outputs start at zero and are compared only on success; failed parses promise nothing
        // about them.
        quint16 vendor = 0, product = 0;
        EXPECT_EQ(QXLinuxPermissionProbe::parseHidId(c.uevent, vendor, product), c.ok) << c.uevent;
        if (c.ok) {
            EXPECT_EQ(vendor, c.vendor);
            EXPECT_EQ(product, c.product);
        }
    }
}

// Each node gets a uevent under sys/class/hidraw/<name>/device; only an accessible node also gets
// a file in dev.
TEST(LinuxPermissionProbeTest, InputMonitoringIsAccessToEveryReceiverNode)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString sys = root.filePath("sys");
    const QString dev = root.filePath("dev");
    QDir().mkpath(dev);
    // A node the user cannot open is left out of the device folder, which
    // refuses it for every user, root included.
    auto addNode = [&](const QString &name, const QByteArray &hidId, bool accessible) {
        QDir().mkpath(sys + "/class/hidraw/" + name + "/device");
        QFile uevent(sys + "/class/hidraw/" + name + "/device/uevent");
        ASSERT_TRUE(uevent.open(QIODevice::WriteOnly));
        uevent.write("HID_ID=" + hidId + "\n");
        if (accessible) {
            QFile node(dev + "/" + name);
            ASSERT_TRUE(node.open(QIODevice::WriteOnly));
        }
    };
    QXLinuxPermissionProbe probe(":0", sys, dev);
    // No nodes, or only a device whose ids do not match (046D:C52B), gives Undecided.
    EXPECT_EQ(probe.inputMonitoring(), State::Undecided);

    addNode("hidraw0", "0003:0000046D:0000C52B", false); // not a receiver of ours
    EXPECT_EQ(probe.inputMonitoring(), State::Undecided);
    addNode("hidraw1", "0003:000025BA:000024AB", true);
    EXPECT_EQ(probe.receiverNodes(), QStringList{dev + "/hidraw1"});
    EXPECT_EQ(probe.inputMonitoring(), State::Granted);
    addNode("hidraw2", "0003:00003151:000022AB", false);
    EXPECT_EQ(probe.inaccessibleReceiverNodes(), QStringList{dev + "/hidraw2"});
    // One refused receiver makes input monitoring Missing even though hidraw1 is still accessible.
    EXPECT_EQ(probe.inputMonitoring(), State::Missing);
}

// The accessibility and screen checks ask the X server; a display that was
// found with what they need keeps it for the session, so later checks open
// no connection of their own, while a display not found is asked again.
TEST(LinuxPermissionProbeTest, AFoundDisplayIsKeptAndAMissingOneAskedAgain)
{
    // Held in an optional so the server can be stopped partway through the test.
    std::optional<XvfbServer> server(std::in_place);
    QX_REQUIRE_XVFB(*server);
    QXLinuxPermissionProbe found(server->displayName(), QString(), QString());
    EXPECT_EQ(found.accessibility(), State::Granted);
    EXPECT_EQ(found.screenRecording(), State::Granted);
    // Built while the display is up but not asked before it goes, so it has found nothing to keep.
    QXLinuxPermissionProbe later(server->displayName(), QString(), QString());
    const QByteArray name = server->displayName();
    server.reset(); // the display is gone from here on

    EXPECT_EQ(found.accessibility(), State::Granted);
    EXPECT_EQ(found.screenRecording(), State::Granted);
    EXPECT_EQ(later.accessibility(), State::Missing) << "never found, so asked, and " << name.toStdString() << " is gone";
    EXPECT_EQ(later.screenRecording(), State::Missing);
}
