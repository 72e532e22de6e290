// Show desktop through the window manager's hint, on a private X server
// where the test itself plays the window manager.
#include "XvfbServer.h"

#include "platform/linux/X11ShowDesktop.h"

#include <X11/Xatom.h>

namespace {

class ShowDesktopX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        QX_REQUIRE_XVFB(server);
        wm = std::make_unique<X11TestClient>(server.displayName());
        ASSERT_NE(wm->display(), nullptr);
        dpy = wm->display();
        root = DefaultRootWindow(dpy);
        showing = XInternAtom(dpy, "_NET_SHOWING_DESKTOP", False);
        // Only one client may redirect the root's children: the window manager.
        XSelectInput(dpy, root, SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(dpy, False);
    }

    void announceSupport()
    {
        const Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
        const Atom list[] = {XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), showing};
        XChangeProperty(dpy, root, supported, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(list), 2);
        XSync(dpy, False);
    }

    void setShowing(long value)
    {
        XChangeProperty(dpy, root, showing, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&value), 1);
        XSync(dpy, False);
    }

    // The next show-desktop request the window manager received: the mode
    // asked for, or -1 when none came.
    long nextRequest()
    {
        while (auto e = wm->nextEvent(5000)) {
            if (e->type == ClientMessage && e->xclient.message_type == showing)
                return e->xclient.data.l[0];
        }
        return -1;
    }
    // Requests already queued for the window manager, without waiting.
    int queuedRequests()
    {
        XSync(dpy, False);
        int count = 0;
        while (XPending(dpy) > 0) {
            XEvent e;
            XNextEvent(dpy, &e);
            count += e.type == ClientMessage && e.xclient.message_type == showing;
        }
        return count;
    }

    XvfbServer server;
    std::unique_ptr<X11TestClient> wm;
    Display *dpy = nullptr;
    Window root = 0;
    Atom showing = 0;
};

TEST_F(ShowDesktopX11Test, AsksForTheOppositeOfTheCurrentMode)
{
    announceSupport();
    X11ShowDesktop desktop(server.displayName());
    EXPECT_TRUE(desktop.toggleShowDesktop());
    EXPECT_EQ(nextRequest(), 1);

    setShowing(1); // the window manager hid the windows
    EXPECT_TRUE(desktop.toggleShowDesktop());
    EXPECT_EQ(nextRequest(), 0);
}

TEST_F(ShowDesktopX11Test, AWindowManagerWithoutTheModeIsNotAsked)
{
    X11ShowDesktop desktop(server.displayName());
    EXPECT_FALSE(desktop.toggleShowDesktop()); // returns before sending anything
    EXPECT_EQ(queuedRequests(), 0);
}

TEST(ShowDesktopNoDisplayTest, WithoutADisplayNothingIsAsked)
{
    X11ShowDesktop desktop(":9999");
    EXPECT_FALSE(desktop.toggleShowDesktop());
}

} // namespace
