// The name the desktop shows for the application: a message box with no title
// of its own is headed with the application's display name, as its other
// windows' titles end with it, never with the lower-case program name.

#include "LaunchedApplication.h"

#include <QFile>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/XvfbServer.h"

#include <X11/Xatom.h>

#include <gtest/gtest.h>

namespace {

struct TopLevel {
    QString title;
    bool dialog = false;
};

// The root's mapped children that carry a title, with whether each is a
// dialog.
QList<TopLevel> topLevels(Display *display)
{
    QList<TopLevel> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const QByteArray title = windowProperty(display, children[i], "_NET_WM_NAME", utf8);
        if (title.isEmpty())
            continue;
        const QByteArray types = windowProperty(display, children[i], "_NET_WM_WINDOW_TYPE", XA_ATOM);
        bool dialog = false;
        for (qsizetype at = 0; at + qsizetype(sizeof(long)) <= types.size(); at += sizeof(long))
            dialog = dialog || *reinterpret_cast<const long *>(types.constData() + at) == long(dialogType);
        found.append({QString::fromUtf8(title), dialog});
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

TEST(ApplicationNameXvfbTest, AnUntitledMessageBoxIsHeadedWithTheDisplayName)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    // A settings file that is not JSON: the application starts on defaults
    // and says so in a message box with no title of its own.
    LaunchedApplication app([&server](QProcessEnvironment &env, const QString &home) {
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(server.displayName()));
        QFile broken(home + "/config/quellix/defaults.json");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("{\"QX_ReachabilityHost_Key\": \"127.0.0.1\",");
    });
    ASSERT_TRUE(app.process().waitForStarted(10000));

    Display *display = XOpenDisplay(server.displayName().constData());
    ASSERT_NE(display, nullptr);
    const auto dialogTitles = [display] {
        QStringList titles;
        for (const TopLevel &w : topLevels(display)) {
            if (w.dialog)
                titles << w.title;
        }
        return titles;
    };
    QStringList titles;
    const QDeadlineTimer deadline(60000);
    while (titles.isEmpty() && !deadline.hasExpired() && app.process().state() == QProcess::Running) {
        app.process().waitForFinished(50);
        titles = dialogTitles();
    }
    QStringList all;
    for (const TopLevel &w : topLevels(display))
        all << w.title;
    XCloseDisplay(display);
    ASSERT_FALSE(titles.isEmpty()) << "no message box came up; windows: " << all.join(", ").toStdString() << "\n"
                                   << app.log().toStdString();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Quellix")});
    EXPECT_FALSE(all.contains(QStringLiteral("quellix"))) << all.join(", ").toStdString();
}
