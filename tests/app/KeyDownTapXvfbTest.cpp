// Key presses anywhere on the desktop, as the copy guard sees them.

#include "AppTestSupport.h"
#include "common/PostedWork.h"

#include "app/QXX11KeyDownTap.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

void press(Display *dpy, const QList<KeySym> &chord)
{
    for (KeySym sym : chord)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, sym), True, CurrentTime);
    for (auto it = chord.rbegin(); it != chord.rend(); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XSync(dpy, False);
}

} // namespace

TEST(KeyDownTapXvfbTest, ReportsTheModifiersHeldWithEachKey)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    X11TestClient user(server.displayName());
    QXX11KeyDownTap tap(server.displayName());
    QList<quint64> seen;
    ASSERT_TRUE(tap.create([&seen](quint64 flags) { seen << flags; }));
    EXPECT_FALSE(tap.create([](quint64) {})) << "made once";

    Display *dpy = user.display();
    press(dpy, {XK_Control_L, XK_x});
    press(dpy, {XK_Control_R, XK_c});
    press(dpy, {XK_Shift_L, XK_Control_L, XK_c});
    press(dpy, {XK_Shift_L}); // a modifier alone is no key press
    press(dpy, {XK_a});
    const QDeadlineTimer deadline(5000);
    while (seen.size() < 4 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    watchThatNothingHappens(); // no press of the modifier alone follows
    EXPECT_EQ(seen, (QList<quint64>{0x40101, 0x40100, 0x60101, 0x100}));
}
