// The main window opening on a real X server: opened by itself when a device
// connects, it leaves the keyboard with the application the user is in (and
// tells a window manager not to give it the focus); opened by the user, it
// takes the keyboard. An update prompt asked for before the window opened
// stays in front of it.
//
// The frame runs in a child process on the private X server (see
// XvfbChildRun.h); the child is its own other application too, through a
// separate X connection.

#include "AppTestSupport.h"
#include "XvfbChildRun.h"

#include "app/QXStatusItemController.h"
#include "device/QXOTAAppUpdateAlertBox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QWidget>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

#include <X11/Xatom.h>

namespace {

const char kChildVariable[] = "QX_MAIN_WINDOW_OPENING_CHILD";

// The top-level window (a child of the root) that holds `w`.
Window topLevelOf(Display *display, Window w)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return w;
        w = parent;
    }
}

// Root's children bottom to top.
QList<Window> stackingOrder(Display *display)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    QList<Window> order;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            order << children[i];
        XFree(children);
    }
    return order;
}

Window focusedTopLevel(Display *display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus > PointerRoot ? topLevelOf(display, focus) : focus;
}

// _NET_WM_USER_TIME of the window, or -1 when it has none: 0 asks the
// window manager not to give it the focus when it maps.
long userTime(Display *display, Window w)
{
    const QByteArray value = windowProperty(display, w, "_NET_WM_USER_TIME", XA_CARDINAL);
    return value.size() == sizeof(long) ? *reinterpret_cast<const long *>(value.constData()) : -1;
}

} // namespace

TEST(MainWindowOpeningXvfbTest, OpensByItselfWithoutTheKeyboardAndUnderTheUpdatePrompt)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runXvfbChild(server.displayName(), "MainWindowOpeningXvfbChild.*", kChildVariable);
}

// The frame's side of the test above, in a process on the test server.
TEST(MainWindowOpeningXvfbChild, KeyboardAndStacking)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    TestFolders folders;
    VirtualScheduler scheduler;
    QXUserInfoData::resetSharedInstanceForTesting();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();

    // The application the user is typing in.
    X11TestClient other(qgetenv("DISPLAY"));
    ASSERT_NE(other.display(), nullptr);
    const Window editor = other.createWindow(0, 0, 300, 200, KeyPressMask);
    other.focus(editor);

    FakeStatusItem item;
    RecordingDeviceLink device;
    QWidget mainWindow;
    mainWindow.resize(500, 400);
    bool firstShow = true;
    QXStatusItemController::Collaborators c;
    c.info = &info;
    c.statusItem = &item;
    c.device = &device;
    c.scheduler = &scheduler;
    c.mainWindow = [&mainWindow] { return &mainWindow; };
    c.isFirstShow = [&firstShow] { return firstShow; };
    c.setIsFirstShow = [&firstShow](bool v) { firstShow = v; };
    QXStatusItemController controller(std::move(c));

    // The launch: the window flashes in and out without a device, and the
    // update question comes before any device does.
    controller.openApp();
    QXOTAAppUpdateAlertBox alert([&mainWindow] { return &mainWindow; });
    alert.ask(QStringLiteral("检测到有新版本，是否升级？"), QStringLiteral("取消"), QStringLiteral("确定"), {});
    auto *box = mainWindow.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(settleWithX());
    other.focus(editor); // the user went on typing
    ASSERT_TRUE(settleWithX());

    info.setMouseIsConnect(true);
    controller.addStatusItem();
    scheduler.advance(QXStatusItemController::kFirstOpenDelayMs);
    ASSERT_TRUE(settleWithX());
    ASSERT_TRUE(mainWindow.isVisible());
    Display *display = other.display();
    const Window window = topLevelOf(display, Window(mainWindow.winId()));
    const Window prompt = topLevelOf(display, Window(box->winId()));
    EXPECT_EQ(focusedTopLevel(display), editor) << "the window took the keyboard by itself";
    EXPECT_EQ(userTime(display, window), 0) << "a window manager would give it the focus";
    const QList<Window> order = stackingOrder(display);
    ASSERT_TRUE(order.contains(window) && order.contains(prompt));
    EXPECT_GT(order.indexOf(prompt), order.indexOf(window)) << "the update prompt is behind the main window";

    // The user answers the prompt, then asks for the window from the menu.
    box->reject();
    mainWindow.hide();
    ASSERT_TRUE(settleWithX());
    item.choose(QStringLiteral("打开Quellix"));
    ASSERT_TRUE(settleWithX());
    EXPECT_TRUE(mainWindow.isVisible());
    // Qt asks for the keyboard once the server's word that the window is
    // mapped has come back, through Qt's own reader thread, which a busy
    // machine can leave behind a quiet round: wait for the focus itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return settleWithX() && focusedTopLevel(display) == window; }, 10000))
        << "the keyboard stayed with " << focusedTopLevel(display) << ", not the window " << window;
    mainWindow.hide();
}
