// Insertion into a Qt text field of another process through the
// accessibility bus: a private X server, a private session bus (which starts
// the accessibility bus and its registry on demand) and the field's
// application in a child process of this binary.
#include "common/ChildHome.h"
#include "common/RequireInstalled.h"
#include "common/WaitForParent.h"
#include "platform/PrivateBus.h"
#include "platform/linux/AtspiAccessibleText.h"
#include "voice/QXTextAreaManager.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Xlib's macros last: they clash with names in Qt's headers.
#include "platform/XvfbServer.h"

namespace {

const char kChildVariable[] = "QX_ATSPI_FIELD_CHILD";
const QRect kWindow(100, 100, 400, 60);

TEST(TextAreaAtspi, PartialsAndTheFinalGoIntoTheFieldUnderThePointer)
{
    XvfbServer xvfb;
    QX_REQUIRE_INSTALLED(xvfb.binaryFound(), "Xvfb is not installed");
    PrivateBus bus;
    QX_REQUIRE_INSTALLED(bus.found(), "dbus-daemon is not installed");
    QX_REQUIRE_INSTALLED(
        !QStandardPaths::findExecutable("at-spi-bus-launcher", {"/usr/libexec", "/usr/lib/at-spi2-core"}).isEmpty(),
        "the accessibility bus launcher is not installed (at-spi2-core)");
    ASSERT_TRUE(xvfb.running());
    ASSERT_FALSE(bus.address().isEmpty());

    const ChildHome home;
    QProcess field;
    QProcessEnvironment env = home.environment();
    env.insert("DISPLAY", QString::fromLatin1(xvfb.displayName()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.insert(kChildVariable, "1");
    field.setProcessEnvironment(env);
    field.setProcessChannelMode(QProcess::MergedChannels);
    field.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TextAreaAtspiChild.*"});
    ASSERT_TRUE(field.waitForStarted(10000));

    // The pointer over the field.
    Display *dpy = XOpenDisplay(xvfb.displayName().constData());
    ASSERT_TRUE(dpy);
    const QPoint over = kWindow.center();
    XWarpPointer(dpy, 0, DefaultRootWindow(dpy), 0, 0, 0, 0, over.x(), over.y());
    XSync(dpy, False);

    AtspiAccessibleText atspi(bus.connect("quellix-atspi-test"), xvfb.displayName());
    std::optional<AccessibleText::Field> found;
    const QDeadlineTimer deadline(30000);
    while (!found && !deadline.hasExpired() && field.state() == QProcess::Running) {
        if (atspi.isAvailable())
            found = atspi.editableTextAt(over);
        if (!found)
            QTest::qWait(200);
    }
    XCloseDisplay(dpy);
    ASSERT_TRUE(found) << "the field was never found: " << field.readAll().constData();
    ASSERT_EQ(atspi.text(*found), QString("abcdef"));
    ASSERT_EQ(atspi.caretOffset(*found), 3);

    bool last = false;
    QXTextAreaManager manager(&atspi, [&] { return last; });
    manager.startMonitorUIElement();
    ASSERT_TRUE(manager.isSupported());
    ASSERT_TRUE(manager.textElementRef());
    manager.showTextToCurrentTextArea("x");
    EXPECT_EQ(atspi.text(*found), QString("abcxdef"));
    manager.showTextToCurrentTextArea("xy");
    EXPECT_EQ(atspi.text(*found), QString("abcxydef"));
    last = true;
    manager.showTextToCurrentTextArea("xy");
    EXPECT_EQ(atspi.text(*found), QString("abcxydef"));
    EXPECT_EQ(atspi.caretOffset(*found), 5);

    field.closeWriteChannel(); // read back: the field may go
    ASSERT_TRUE(field.waitForFinished(30000));
    const QByteArray output = field.readAll();
    EXPECT_EQ(field.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

// The field's application: waits until its text and caret are what the
// insertion should leave.
TEST(TextAreaAtspiChild, Field)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "runs as the child of TextAreaAtspi only";
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(&window);
    edit->setText("abcdef");
    edit->setCursorPosition(3);
    edit->setMinimumHeight(kWindow.height());
    layout->addWidget(edit);
    window.setGeometry(kWindow);
    window.show();
    window.activateWindow();
    edit->setFocus();
    const bool done = QTest::qWaitFor([&] { return edit->text() == "abcxydef" && edit->cursorPosition() == 5; }, 60000);
    EXPECT_TRUE(done) << edit->text().toStdString() << " caret " << edit->cursorPosition();
    // The test reads the field back through the bus before it ends.
    EXPECT_TRUE(waitForParent());
}

} // namespace
