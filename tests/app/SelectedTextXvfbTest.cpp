// A drag in another X11 client, seen by the real global monitor, copied with
// the real key synthesis, read back from the real CLIPBOARD selection.

#include "AppTestSupport.h"
#include "common/PostedWork.h"

#include "app/QXSelectedTextCapture.h"
#include "cloud/QXCloudURLs.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/UserDefaults.h"
#include "peers/HttpPeer.h"
#include "platform/Service.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/linux/LinuxKeyboardEvents.h"
#include "platform/linux/X11GlobalEventSource.h"
#include "ui/QXButton.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXQuietTranslateWindow.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXTranslateView.h"
#include "voice/QXTranslateWindow.h"
#include "voice/QXVoiceServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "X11ClipboardPeer.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Another application: a window holding a selection, which becomes the
// CLIPBOARD when it is sent Control+C, and which answers requests for it.
class SelectionOwnerClient {
  public:
    // Opens its own connection and maps a 400x300 window at (100,100) with input focus, so the
    // drag at (150,150) lands on it and the synthesized chord reaches it; without a display it
    // returns early and ok() is false.
    SelectionOwnerClient(const QByteArray &displayName, QByteArray selection) : m_selection(std::move(selection))
    {
        m_display = XOpenDisplay(displayName.constData());
        if (!m_display)
            return;
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        m_targets = XInternAtom(m_display, "TARGETS", False);
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 100, 100, 400, 300, 0, 0, 0);
        XSelectInput(m_display, m_window, KeyPressMask | StructureNotifyMask);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        // Waits until the server reports the window mapped, since input focus can only go to a
        // viewable window.
        for (;;) {
            XEvent e;
            XNextEvent(m_display, &e);
            if (e.type == MapNotify)
                break;
        }
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
        // The serving thread starts only after setup is done on this display.
        m_thread = std::thread([this] { run(); });
    }
    ~SelectionOwnerClient()
    {
        // The flag is atomic so the serving loop sees it; the display is closed only after the
        // thread has been joined.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }
    int copies() const { return m_copies; }

  private:
    void run()
    {
        X11ClipboardPeer::serveUntil(m_display, m_stop, [this](XEvent &e) {
            // A key press with Control held and the c keysym makes this window the CLIPBOARD
            // owner, stamped with the key's time, and counts one copy.
            if (e.type == KeyPress && (e.xkey.state & ControlMask) && XLookupKeysym(&e.xkey, 0) == XK_c) {
                XSetSelectionOwner(m_display, m_clipboard, m_window, e.xkey.time);
                ++m_copies;
            } else if (e.type == SelectionRequest) {
                // Each request is answered from the stored selection, offered as UTF8_STRING.
                X11ClipboardPeer::answer(m_display, e.xselectionrequest, m_targets, {{m_utf8, m_selection}});
            }
        });
    }

    Display *m_display = nullptr;
    Window m_window = 0;
    Atom m_clipboard = 0, m_utf8 = 0, m_targets = 0;
    QByteArray m_selection;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    // Atomic because the serving thread increments it while the test thread reads it through
    // copies().
    std::atomic<int> m_copies{0};
};

// The CLIPBOARD selection of the test server, read as text.
class X11ClipboardText : public QXClipboardStore {
  public:
    // Works on the caller's display; the 1x1 window and the QX_TEST_CLIPBOARD property are handed
    // to the paste helper in string().
    explicit X11ClipboardText(Display *display) : m_display(display)
    {
        m_clipboard = XInternAtom(display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(display, "UTF8_STRING", False);
        m_property = XInternAtom(display, "QX_TEST_CLIPBOARD", False);
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    }
    Snapshot snapshot() override
    {
        // No owner gives an empty snapshot; otherwise the current text is fetched from the owner
        // and offered as a single UTF-8 text format.
        if (XGetSelectionOwner(m_display, m_clipboard) == None)
            return {};
        return {{QStringLiteral("text/plain;charset=utf-8"), string().toUtf8()}};
    }
    void clear() override
    {
        // Setting the owner to None empties CLIPBOARD; XSync makes the server apply it before the
        // call returns.
        XSetSelectionOwner(m_display, m_clipboard, None, CurrentTime);
        XSync(m_display, False);
    }
    // The test starts from an empty clipboard, so nothing is ever put back.
    bool restore(const Snapshot &snapshot) override { return snapshot.isEmpty(); }
    QString string() override
    {
        // A paste that yields nothing becomes an empty string.
        return QString::fromUtf8(
            X11ClipboardPeer::paste(m_display, m_window, m_clipboard, m_utf8, m_property).value_or(QByteArray()));
    }
    bool hasOwner() { return XGetSelectionOwner(m_display, m_clipboard) != None; }

  private:
    Display *m_display;
    Window m_window;
    Atom m_clipboard, m_utf8, m_property;
};

// Pumps the Qt event loop in slices of at most 20 ms until the condition holds, giving up after 5
// seconds, so queued work from other threads can run between checks.
template <class Condition> bool waitFor(Condition done)
{
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The destructor body runs before any member is destroyed, so the capture is dropped and the
// global source and keyboard service uninstalled while the clients and server still exist.
struct SelectedTextXvfbTest : FrameTest {
    XvfbServer server;
    std::unique_ptr<X11TestClient> user;
    std::unique_ptr<SelectionOwnerClient> editor;
    std::unique_ptr<X11GlobalEventSource> others;
    std::unique_ptr<LinuxKeyboardEvents> keyboard;
    std::unique_ptr<X11ClipboardText> clipboard;
    RecordingDeviceLink device;
    QWidget mainWindow;
    std::unique_ptr<QXSelectedTextCapture> capture;

    ~SelectedTextXvfbTest() override
    {
        capture.reset();
        MMEventMonitor::setGlobalSource(nullptr);
        Service<KeyboardEvents>::install(nullptr);
    }

    // Another client holding `selection`, the real global monitor and key
    // synthesis, and the capture watching them; the translation window and
    // neighbours are the test's.
    void startCapture(const QByteArray &selection, QXSelectedTextCapture::Collaborators c)
    {
        // The test's own connection: it synthesizes input, answers pointer queries and backs the
        // clipboard reader.
        user = std::make_unique<X11TestClient>(server.displayName());
        ASSERT_NE(user->display(), nullptr);
        editor = std::make_unique<SelectionOwnerClient>(server.displayName(), selection);
        ASSERT_TRUE(editor->ok());
        // The filter given here returns false for every list it is handed.
        others =
            std::make_unique<X11GlobalEventSource>(server.displayName(), [](const QList<quint64> &) { return false; });
        ASSERT_TRUE(others->isAvailable());
        MMEventMonitor::setGlobalSource(others.get());
        keyboard = std::make_unique<LinuxKeyboardEvents>(server.displayName());
        ASSERT_TRUE(keyboard->isAvailable());
        // Installed as the keyboard service so synthesized keys go to this server.
        Service<KeyboardEvents>::install(keyboard.get());
        clipboard = std::make_unique<X11ClipboardText>(user->display());

        c.info = &info();
        c.scheduler = &scheduler;
        c.clipboard = clipboard.get();
        c.device = &device;
        Display *dpy = user->display();
        // Queries the real pointer on the root window, so the icon's place follows where XTest
        // moved it.
        c.pointer = [dpy] {
            Window root = 0, child = 0;
            int x = 0, y = 0, wx = 0, wy = 0;
            unsigned mask = 0;
            XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &x, &y, &wx, &wy, &mask);
            return QPointF(x, y);
        };
        c.mainWindow = [this] { return &mainWindow; };
        capture = std::make_unique<QXSelectedTextCapture>(std::move(c));
        capture->startMouseMonitors();
        info().setWordInputSwitch(true);
        info().setMouseIsConnect(true);
        info().setCompatibleModeSwitch(false);
    }

    // The user drags across the editor's text from (150, 150) to (260, 160);
    // the copy chord reaches the editor, whose selection becomes the clipboard.
    void dragAcrossTheEditor()
    {
        Display *dpy = user->display();
        // Each step waits until the capture has seen the last one: the press must register at
        // (150,150) and the motions must turn on dragging before the button is released.
        XTestFakeMotionEvent(dpy, -1, 150, 150, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XSync(dpy, False);
        ASSERT_TRUE(waitFor([&] { return capture->lastPoint() == QPointF(150, 150); }));
        XTestFakeMotionEvent(dpy, -1, 200, 152, CurrentTime);
        XTestFakeMotionEvent(dpy, -1, 260, 160, CurrentTime);
        XSync(dpy, False);
        ASSERT_TRUE(waitFor([&] { return capture->isDragging(); }));
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
        // Success is the editor counting exactly one copy and CLIPBOARD having an owner again
        // after the capture cleared it.
        ASSERT_TRUE(waitFor([&] { return editor->copies() == 1 && clipboard->hasOwner(); }));
    }

    // A left click at a desktop position, through the X server.
    void clickAt(int x, int y)
    {
        Display *dpy = user->display();
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        // Press and release go out together with no waiting, unlike the drag.
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
    }
};

// The translation feature as the application registers it, answering the
// capture's icon.
struct TranslatingNeighbours final : QXAppNeighbours {
    void hiddenAIWindow() override {}
    // Passes the icon's click to the application's translation manager, so the real translation
    // runs.
    void hyperTranslate() override { QXTranslateManager::sharedInstance().hyperTranslate(); }
    void snipTranslate() override {}
    void createSQLTable(const QString &) override {}
};

} // namespace

// Against the real server: after the drag the icon is placed relative to the release point, and
// after kRestoreDelayMs the selection is captured and no synthesized key is left held down.
TEST_F(SelectedTextXvfbTest, DragInAnotherClientCopiesItsSelection)
{
    QX_REQUIRE_XVFB(server);
    QXQuietTranslateWindow translateWindow;
    QXSelectedTextCapture::Collaborators c;
    c.translateWindow = [&translateWindow] { return &translateWindow; };
    ASSERT_NO_FATAL_FAILURE(startCapture("selected words", c));
    ASSERT_NO_FATAL_FAILURE(dragAcrossTheEditor());

    EXPECT_TRUE(info().isManualSendCopy());
    EXPECT_TRUE(capture->searchWindow()->isVisible());
    // (260,140): the pointer's x and 20 above its y at release.
    EXPECT_EQ(capture->searchWindow()->pos(), QPoint(260, 160 - 20));

    scheduler.advance(QXSelectedTextCapture::kRestoreDelayMs);
    EXPECT_FALSE(info().isManualSendCopy());
    EXPECT_EQ(info().pasteboardContent(), "selected words");
    EXPECT_FALSE(user->anyKeyDown());
}

TEST_F(SelectedTextXvfbTest, TheSearchIconTranslatesTheSelectionAndAClickElsewhereClosesTheCard)
{
    QX_REQUIRE_XVFB(server);
    HttpPeer peer;
    // Points the cloud API base at the local HTTP peer so the translation request is served in the
    // test.
    UserDefaults::standard().setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey),
                                      peer.baseUrl() + QStringLiteral("/api"));
    // The voice features also fetch their command lists when installed: every
    // request gets the translation's answer, and the translation is told
    // apart by its target.
    peer.setDefaultAnswer(HttpPeerAnswer::json(R"({"rc":0,"msg":"ok","data":{"transText":"mots choisis"}})"));
    // Installed before the voice services and uninstalled at the end of the test, before this
    // stack object goes.
    FakePasteboard pasteboard;
    Service<Pasteboard>::install(&pasteboard);
    QXVoiceServices::install();
    TranslatingNeighbours neighbours;
    QXSelectedTextCapture::Collaborators c;
    c.neighbours = &neighbours;
    ASSERT_NO_FATAL_FAILURE(startCapture("selected words", c));
    ASSERT_NO_FATAL_FAILURE(dragAcrossTheEditor());
    scheduler.advance(QXSelectedTextCapture::kRestoreDelayMs);

    QTest::mouseClick(capture->searchBtn(), Qt::LeftButton);
    // The translation request is the one whose target carries the captured text, URL-encoded.
    const auto translationAsked = [&] {
        return std::any_of(peer.requests().begin(), peer.requests().end(), [](const HttpPeerRequest &request) {
            return request.target.contains("text=selected%20words");
        });
    };
    EXPECT_TRUE(waitFor(translationAsked));
    QXTranslateWindowing &card = QXPopupWindowTool::sharedInstance().translateWindow();
    // After QXVoiceServices::install the popup tool must hand out the full translation window; the
    // cast fails on the quiet one.
    auto *window = dynamic_cast<QXTranslateWindow *>(&card);
    ASSERT_NE(window, nullptr) << "the voice feature's window, not the quiet one";
    // yiText holds the peer's answer and fanText the captured source text.
    ASSERT_TRUE(waitFor([&] { return window->popContentView()->yiText() == QStringLiteral("mots choisis"); }));
    EXPECT_TRUE(window->isShow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->popContentView()->fanText(), QStringLiteral("selected words"));

    // A click inside the card keeps it; one elsewhere closes and empties it.
    const QPoint inside = window->contentBounds().center();
    // The centre of contentBounds, used directly as a desktop position for the click.
    clickAt(inside.x(), inside.y());
    watchThatNothingHappens(); // the monitor's thread would have closed it by now
    EXPECT_TRUE(window->isShow());
    // (20,20) lies outside the card; the close arrives later through event processing, hence the
    // wait.
    clickAt(20, 20);
    ASSERT_TRUE(waitFor([&] { return !window->isShow(); }));
    EXPECT_FALSE(window->isVisible());
    // Closing also empties both word views.
    EXPECT_EQ(window->popContentView()->fanWordView()->stringValue(), QStringLiteral(""));
    EXPECT_EQ(window->popContentView()->yiWordView()->stringValue(), QStringLiteral(""));
    Service<Pasteboard>::install(nullptr);
}
