// A dictated text delivered into a real xterm on a private X server. xterm
// binds no paste to Control(+Shift)+V; it pastes the primary selection with
// Shift+Insert, which the delivery must use there.
//
// The application's side runs in a child process of this test binary (the
// XtermPasteChild test) on the X server through Qt's xcb platform, so that
// the selections it owns are the real X11 ones; this process plays the user
// and reads what the xterm's program received.
#include "common/ChildHome.h"
#include "common/RequireInstalled.h"
#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"
#include "platform/Service.h"
#include "platform/linux/LinuxKeyboardEvents.h"
#include "platform/linux/LinuxPasteboard.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Xlib last: it defines None, True and False.
#include "platform/XvfbServer.h"

namespace {

const char kChildVariable[] = "QX_XTERM_PASTE_DIR";
const QByteArray kText = "echo dictated into xterm";

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The xterm's window, once it is on screen; 0 while it is not.
Window viewableWindow(Display *dpy, const QString &idFile)
{
    bool ok = false;
    const Window w = Window(readFile(idFile).trimmed().toULong(&ok));
    XWindowAttributes attributes{};
    if (!ok || w == 0 || !XGetWindowAttributes(dpy, w, &attributes))
        return 0;
    return attributes.map_state == IsViewable ? w : 0;
}

TEST(XtermPasteXvfbTest, ADictatedTextIsPastedIntoXtermWithShiftInsert)
{
    XvfbServer xvfb;
    QX_REQUIRE_XVFB(xvfb);
    QX_REQUIRE_INSTALLED(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so"),
                         "Qt's xcb platform is not installed");
    const QString xtermBinary = QStandardPaths::findExecutable("xterm");
    QX_REQUIRE_INSTALLED(!xtermBinary.isEmpty(), "xterm is not installed (Debian package xterm)");

    // The terminal and the application keep what they write in a home of
    // their own, which holds the test's files too.
    const ChildHome dir;
    const QString idFile = dir.filePath("window");
    const QString typed = dir.filePath("typed");
    QProcessEnvironment env = dir.environment();
    env.insert("DISPLAY", QString::fromLatin1(xvfb.displayName()));

    // The xterm's program takes the terminal raw and keeps exactly as many
    // bytes as the text has: a stray ^V would be one of them.
    QProcess xterm;
    xterm.setProcessEnvironment(env);
    xterm.setProcessChannelMode(QProcess::MergedChannels);
    const QString script =
        QStringLiteral("stty raw -echo; echo $WINDOWID > '%1'; head -c %2 > '%3.part' && mv '%3.part' '%3'")
            .arg(idFile)
            .arg(kText.size())
            .arg(typed);
    xterm.start(xtermBinary, {"-fa", "Monospace", "-fs", "10", "-e", "sh", "-c", script});
    ASSERT_TRUE(xterm.waitForStarted(10000));
    const auto stopXterm = qScopeGuard([&] {
        xterm.kill();
        xterm.waitForFinished(5000);
    });

    X11TestClient user(xvfb.displayName());
    ASSERT_NE(user.display(), nullptr);
    Window window = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = viewableWindow(user.display(), idFile)) != 0; }, 20000))
        << xterm.readAll().toStdString();
    user.focus(window);

    const QString done = dir.filePath("done");
    QProcess app;
    QProcessEnvironment appEnv = env;
    appEnv.insert(kChildVariable, dir.path());
    appEnv.insert("QT_QPA_PLATFORM", "xcb");
    app.setProcessEnvironment(appEnv);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=XtermPasteChild.*"});
    ASSERT_TRUE(app.waitForStarted(10000));

    const bool arrived = QTest::qWaitFor([&] { return QFileInfo::exists(typed); }, 30000);
    QFile(done).open(QIODevice::WriteOnly);
    const bool exited = app.waitForFinished(30000);
    const QByteArray output = app.readAll();
    ASSERT_TRUE(arrived) << "the xterm received nothing whole\nchild output:\n" << output.toStdString();
    EXPECT_EQ(readFile(typed), kText);
    EXPECT_TRUE(exited);
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(user.anyKeyDown()) << "no key is left held";
}

// The application's side of the test above: delivers one text with the
// focused window an xterm, then keeps serving the selections until told to
// stop. Runs only as its child.
TEST(XtermPasteChild, DeliversTheTextToTheFocusedXterm)
{
    const QString dir = qEnvironmentVariable(kChildVariable);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs as the child of XtermPasteXvfbTest only";

    TestFolders folders;
    QXUserInfoData info;
    info.setCompatibleModeSwitch(false);
    LinuxKeyboardEvents keyboard(qgetenv("DISPLAY"));
    LinuxPasteboard pasteboard;
    Service<KeyboardEvents>::install(&keyboard);
    ASSERT_TRUE(QXTextDelivery::isXtermWindow(keyboard.focusedWindowClass()))
        << keyboard.focusedWindowClass().join('/').toStdString();
    QXLoopbackHook hook;
    QXTextDelivery::Collaborators c;
    c.info = &info;
    c.pasteboard = &pasteboard;
    c.hook = &hook;
    QXTextDelivery delivery(c);
    delivery.deliver(QString::fromLatin1(kText));

    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(dir + "/done"); }, 60000));
    EXPECT_EQ(pasteboard.string(), QString::fromLatin1(kText)) << "the clipboard holds the text too";
    Service<KeyboardEvents>::install(nullptr);
}

} // namespace
