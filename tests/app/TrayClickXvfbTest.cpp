// The tray icon in a real XEmbed tray: without a device a left click on the
// icon opens the guide popover and the next one closes it, although the
// global left-button monitor that closes the popover on a click outside the
// application sees every click on the icon too.
//
// The frame runs in a child process on the private X server (see
// XvfbChildRun.h), where a tray host (trayer) embeds its icon.

#include "common/RequireInstalled.h"
#include "AppTestSupport.h"
#include "XvfbChildRun.h"
#include "common/ChildHome.h"

#include "app/QXStatusItemController.h"
#include "app/QXTrayStatusItem.h"
#include "mmkit/MMEventMonitor.h"
#include "platform/linux/X11GlobalEventSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

#include <X11/extensions/XTest.h>

namespace {

const char kChildVariable[] = "QX_TRAY_CLICK_CHILD";

} // namespace

TEST(TrayClickXvfbTest, ClicksOnTheXEmbedIconToggleTheGuideAndAClickElsewhereClosesIt)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    QX_REQUIRE_INSTALLED(!trayer.isEmpty(), "trayer is not installed");

    // The tray host and the child keep what they write in a home of their own.
    const ChildHome home;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.displayName()));
    // No session bus: Qt takes the XEmbed tray, not a StatusNotifierItem.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess tray;
    tray.setProcessEnvironment(env);
    tray.start(trayer,
               {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120", "--height", "24"});
    ASSERT_TRUE(tray.waitForStarted(10000));

    runXvfbChild(server.displayName(), "TrayClickXvfbChild.*", kChildVariable, env);
    tray.terminate();
    tray.waitForFinished(5000);
}

// The frame's side of the test above, in a process on the test server: the
// status item in the tray, the popover's controller, and the global monitor
// wired as the application wires it.
TEST(TrayClickXvfbChild, TogglesTheGuideFromTheTrayIcon)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    TestFolders folders;
    QXUserInfoData::resetSharedInstanceForTesting();

    X11GlobalEventSource others;
    ASSERT_TRUE(others.isAvailable());
    MMEventMonitor::setGlobalSource(&others);

    QXTrayStatusItem item;
    RecordingDeviceLink device;
    QXStatusItemController::Collaborators c;
    c.info = &QXUserInfoData::sharedInstance();
    c.statusItem = &item;
    c.device = &device;
    c.scheduler = &Scheduler::main();
    QXStatusItemController controller(std::move(c));
    controller.addStatusItem(); // no device: the click toggles the guide
    int clicks = 0;
    int seenByMonitor = 0;
    auto monitor = MMEventMonitor::globalMonitorWithEvent(
        MMEventMaskForType(MMEventTypeLeftMouseDown), [&controller, &seenByMonitor](const MMEvent &event) {
            ++seenByMonitor;
            controller.leftMouseDownOutside(event.screenLocation);
        });
    monitor->start();

    // Until the tray embeds it, the icon stands at the origin; the tray sits
    // at the top right.
    ASSERT_TRUE(QTest::qWaitFor([&item] { return item.geometry().x() > 0; }, 10000))
        << "the tray never embedded the icon";
    ASSERT_TRUE(settleWithX());
    const QRect icon = item.geometry();
    ASSERT_GT(icon.x(), 0) << "the tray never embedded the icon";
    ASSERT_FALSE(icon.isEmpty());

    Display *display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // Clicks further apart than a double click, which the icon reports as
    // one of its own kind: the pause is the one wait for a time here.
    const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200;
    auto clickAt = [display, pause, &clicks](QPoint at) {
        spinEvents(pause);
        ++clicks;
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XSync(display, False);
    };
    // The icon's click comes on the application's connection, the monitor's
    // event on the monitor's own: both are waited for, and the popover's
    // state, then whatever else the click set off.
    auto shownAfterClick = [&](bool open) {
        const bool reached = QTest::qWaitFor(
            [&] {
                return seenByMonitor == clicks && controller.isShow() == open &&
                       controller.popover()->isVisible() == open;
            },
            10000);
        return settleWithX() && reached;
    };

    for (int i = 0; i < 6; ++i) {
        clickAt(icon.center());
        const bool open = i % 2 == 0;
        EXPECT_TRUE(shownAfterClick(open)) << "after click " << i + 1;
        EXPECT_EQ(controller.isShow(), open) << "after click " << i + 1;
        EXPECT_EQ(controller.popover()->isVisible(), open) << "after click " << i + 1;
    }
    clickAt(icon.center());
    ASSERT_TRUE(shownAfterClick(true));
    clickAt(QPoint(200, 500)); // the empty desktop
    EXPECT_TRUE(shownAfterClick(false));
    EXPECT_FALSE(controller.isShow());
    EXPECT_FALSE(controller.popover()->isVisible());

    monitor->stop();
    MMEventMonitor::setGlobalSource(nullptr);
    XCloseDisplay(display);
}
