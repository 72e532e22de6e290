// Quick questions to the X server at start (a compositing manager, the
// extensions the permission checks need) go over the application's own
// connection when it runs on that display, instead of opening one each.

#include "AppTestSupport.h"
#include "XvfbChildRun.h"

#include "app/QXLinuxPermissionProbe.h"
#include "platform/linux/X11Compositing.h"

#include <QDir>

#include <unistd.h>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

namespace {

constexpr const char *kChildVariable = "QX_X11_SHARED_DISPLAY_CHILD";

// The sockets this process holds open: each X connection is one.
int openSockets()
{
    int count = 0;
    for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        char target[64] = {};
        const QByteArray path = QByteArrayLiteral("/proc/self/fd/") + fd.toLatin1();
        if (::readlink(path.constData(), target, sizeof target - 1) > 0 && qstrncmp(target, "socket:", 7) == 0)
            ++count;
    }
    return count;
}

} // namespace

TEST(X11SharedDisplayXvfbTest, StartUpChecksUseTheApplicationsConnection)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runXvfbChild(server.displayName(), "X11SharedDisplayXvfbChild.*", kChildVariable);
}

TEST(X11SharedDisplayXvfbChild, ChecksOpenNoConnectionOfTheirOwn)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    const int before = openSockets();
    ASSERT_GT(before, 0) << "the application's own connection";

    X11Compositing compositing; // the default display, which the application is on
    EXPECT_FALSE(compositing.isCompositing()) << "no compositing manager runs on this server";
    X11Compositing named{qgetenv("DISPLAY")};
    EXPECT_FALSE(named.isCompositing());
    EXPECT_EQ(openSockets(), before);

    QXLinuxPermissionProbe probe({}, QString(), QString());
    EXPECT_EQ(probe.accessibility(), QXPermissionProbe::State::Granted);
    EXPECT_EQ(probe.screenRecording(), QXPermissionProbe::State::Granted);
    EXPECT_EQ(openSockets(), before);

    // Another display is asked on a connection of its own, kept for later checks.
    XvfbServer other;
    QX_REQUIRE_XVFB(other);
    const int withOther = openSockets();
    X11Compositing elsewhere{other.displayName()};
    EXPECT_FALSE(elsewhere.isCompositing());
    EXPECT_EQ(openSockets(), withOther + 1);
}
