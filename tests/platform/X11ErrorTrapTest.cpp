#include "platform/linux/X11ErrorTrap.h"

#include "XvfbServer.h"

// Requests about a window that no longer exists fail quietly on an adopted
// connection instead of ending the process.
TEST(X11ErrorTrap, VanishedWindowIsAnErrorCountedNotAnExit)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    X11TestClient client(server.displayName());
    Display *dpy = client.display();
    const Window gone = client.createWindow(0, 0, 10, 10, 0);
    XDestroyWindow(dpy, gone);
    XSync(dpy, False);

    X11ErrorTrap::adopt(dpy);
    XClassHint hint{};
    EXPECT_EQ(XGetClassHint(dpy, gone, &hint), 0);
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned int state = 0;
    EXPECT_FALSE(XQueryPointer(dpy, gone, &root, &child, &x, &y, &x, &y, &state));
    XSync(dpy, False);
    EXPECT_EQ(X11ErrorTrap::errorCount(dpy), 2);
    X11ErrorTrap::release(dpy);
    EXPECT_EQ(X11ErrorTrap::errorCount(dpy), 0);
}
