// gtest before Xlib: Xlib's None macro would break it.
#include "platform/XvfbServer.h"

#include "platform/GlobalHotKeys.h"
#include "platform/linux/X11GlobalHotKeys.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// Presses and releases a key on the test's own connection, with the given
// modifier keys held.
void tap(Display *d, KeySym key, std::initializer_list<KeySym> modifiers = {})
{
    for (KeySym m : modifiers)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
    for (KeySym m : modifiers)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), False, CurrentTime);
    XSync(d, False);
}

// Runs the event loop until count presses arrived, or two seconds passed.
void waitFor(const int &presses, int count)
{
    const QDeadlineTimer deadline(2000);
    while (presses < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Lets events that should not arrive have their chance to.
void settle()
{
    const QDeadlineTimer deadline(200);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

constexpr quint16 kMacF1 = 122;
constexpr quint16 kMacS = 1;

TEST(X11GlobalHotKeys, GrabbedChordsReachTheirHandlersWhateverWindowHasTheFocus)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    X11TestClient client(server.displayName());
    ASSERT_NE(client.display(), nullptr);
    const Window other = client.createWindow(10, 10, 200, 100, KeyPressMask);
    client.focus(other);

    X11GlobalHotKeys hotKeys(server.displayName());
    ASSERT_TRUE(hotKeys.isConnected());
    int f1 = 0;
    int optionS = 0;
    const GlobalHotKeys::GrabId f1Id = hotKeys.grab(kMacF1, 0, [&] { ++f1; });
    ASSERT_NE(f1Id, 0);
    ASSERT_NE(hotKeys.grab(kMacS, GlobalHotKeys::kOptionFlag, [&] { ++optionS; }), 0);

    tap(client.display(), XK_F1);
    waitFor(f1, 1);
    EXPECT_EQ(f1, 1);

    // Caps Lock does not get in the way of the chord.
    tap(client.display(), XK_Caps_Lock);
    tap(client.display(), XK_F1);
    waitFor(f1, 2);
    tap(client.display(), XK_Caps_Lock);
    EXPECT_EQ(f1, 2);

    tap(client.display(), XK_s, {XK_Alt_L});
    waitFor(optionS, 1);
    EXPECT_EQ(optionS, 1);

    // Other chords are not taken: plain S and Shift+F1 reach the focused window.
    tap(client.display(), XK_s);
    tap(client.display(), XK_F1, {XK_Shift_L});
    settle();
    EXPECT_EQ(optionS, 1);
    EXPECT_EQ(f1, 2);
    int windowPresses = 0;
    while (auto e = client.nextEvent(500)) {
        if (e->type == KeyPress && e->xkey.window == other)
            ++windowPresses;
    }
    EXPECT_GE(windowPresses, 2);

    // Once let go, F1 goes to the focused window again.
    hotKeys.ungrab(f1Id);
    tap(client.display(), XK_F1);
    settle();
    EXPECT_EQ(f1, 2);
    EXPECT_FALSE(client.anyKeyDown());
}

TEST(X11GlobalHotKeys, AChordAnotherClientHoldsIsRefusedWithoutEndingTheProcess)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    X11TestClient holder(server.displayName());
    ASSERT_NE(holder.display(), nullptr);
    Display *d = holder.display();
    XGrabKey(d, XKeysymToKeycode(d, XK_F1), 0, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync);
    XSync(d, False);

    X11GlobalHotKeys hotKeys(server.displayName());
    EXPECT_EQ(hotKeys.grab(kMacF1, 0, [] {}), 0);
    // A chord that is free still works on the same connection.
    int f3 = 0;
    EXPECT_NE(hotKeys.grab(99, 0, [&] { ++f3; }), 0);
    tap(d, XK_F3);
    waitFor(f3, 1);
    EXPECT_EQ(f3, 1);
}

TEST(X11GlobalHotKeys, WithoutADisplayNothingIsGrabbed)
{
    X11GlobalHotKeys hotKeys(":59999");
    EXPECT_FALSE(hotKeys.isConnected());
    EXPECT_EQ(hotKeys.grab(kMacF1, 0, [] {}), 0);
    hotKeys.ungrab(1);
}

} // namespace
