// The screen snip on a private X server: real overlays over a window that
// paints a known pattern, the real mouse monitors and Escape grab, the
// pointer and keys driven through XTest, captures taken from the live
// screen, the clipboard through Qt, recognition and translation from a
// loopback cloud.
//
// Qt picks its platform once per process and the test binary runs
// offscreen, so each test runs its other half in a child process of this
// binary on the private server.

#include "TranslateTestRig.h"

#include "app/XvfbChildRun.h"
#include "platform/ShortcutBinder.h"
#include "platform/XvfbServer.h"
#include "platform/fake/FakeSaveChooser.h"
#include "platform/linux/LinuxLocalEventSource.h"
#include "platform/linux/LinuxPasteboard.h"
#include "platform/linux/X11GlobalEventSource.h"
#include "platform/linux/X11GlobalHotKeys.h"
#include "ui/QXButton.h"
#include "voice/QXSnip.h"
#include "voice/QXSnipOverlay.h"
#include "voice/QXSnipToolView.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <iostream>

// Xlib's macros clash with Qt's names: after every Qt header.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const char kChild[] = "QX_SNIP_XVFB_CHILD";

// Each pixel differs from its neighbours, and the blue channel tells the
// 256-pixel blocks apart, so a capture off by any amount shows.
QImage pattern(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, ((x / 256) * 50 + (y / 256) * 25) % 256));
    }
    return image;
}

// Another window under the overlays, covering the screen with the pattern.
class PatternWindow : public QWidget {
  public:
    explicit PatternWindow(const QRect &frame)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
          m_pattern(pattern(frame.size()))
    {
        setGeometry(frame);
    }
    const QImage &image() const { return m_pattern; }

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_pattern); }

  private:
    QImage m_pattern;
};

// The child's half: the snip over the real platform of the X display.
struct SnipOnX11 {
    Display *dpy = XOpenDisplay(nullptr);
    LinuxLocalEventSource local;
    X11GlobalEventSource global;
    X11GlobalHotKeys hotKeys;
    ShortcutBinder binder{nullptr, &hotKeys};
    LinuxPasteboard pasteboard;
    FakeSaveChooser chooser;
    VirtualScheduler scheduler;
    QXPopupWindowTool ownPopup{&scheduler};
    std::unique_ptr<PatternWindow> patternWindow;
    std::unique_ptr<QXSnip> snip;

    // popup and translateImage: the translation service's, when a test has
    // one.
    explicit SnipOnX11(QXPopupWindowTool *popup = nullptr, std::function<void(const QImage &)> translateImage = {})
    {
        MMEventMonitor::setLocalSource(&local);
        MMEventMonitor::setGlobalSource(&global);
        patternWindow = std::make_unique<PatternWindow>(QGuiApplication::primaryScreen()->geometry());
        patternWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(patternWindow.get())) << "the pattern window never showed";
        EXPECT_TRUE(settleWithX());

        QXSnip::Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.popup = popup ? popup : &ownPopup;
        c.binder = &binder;
        c.translateImage = std::move(translateImage);
        c.saveChooser = &chooser;
        c.pasteboard = &pasteboard;
        snip = std::make_unique<QXSnip>(c);
    }
    ~SnipOnX11()
    {
        snip.reset();
        MMEventMonitor::setLocalSource(nullptr);
        MMEventMonitor::setGlobalSource(nullptr);
        if (dpy)
            XCloseDisplay(dpy);
    }

    template <class Condition> static bool waitFor(Condition done, int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    void moveTo(QPoint p)
    {
        XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
        XSync(dpy, False);
        EXPECT_TRUE(settleWithX());
    }
    void button(bool down)
    {
        XTestFakeButtonEvent(dpy, 1, down, CurrentTime);
        XSync(dpy, False);
        EXPECT_TRUE(settleWithX());
    }
    void key(KeySym sym)
    {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XSync(dpy, False);
    }

    // Starts a snip and drags from one corner to the other through the
    // pointer; the bar is up afterwards.
    void snipArea(QPoint from, QPoint to)
    {
        snip->startSnip();
        ASSERT_TRUE(
            waitFor([&] { return !snip->allFullWindow().isEmpty() && snip->allFullWindow().first()->isVisible(); }));
        ASSERT_TRUE(settleWithX());
        moveTo(from);
        button(true);
        moveTo((from + to) / 2);
        moveTo(to);
        button(false);
        ASSERT_TRUE(waitFor([&] { return snip->toolView()->isVisible(); }));
        ASSERT_TRUE(settleWithX());
    }

    // A click on a tool of the bar, through the pointer.
    void clickTool(int index)
    {
        QXButton *b = snip->toolView()->button(index);
        moveTo(b->mapToGlobal(b->rect().center()));
        button(true);
        button(false);
    }
};

// The PNG inside an upload's body.
QImage uploadedPicture(const QByteArray &body)
{
    const qsizetype start = body.indexOf("\x89PNG");
    const qsizetype end = body.indexOf("IEND", start);
    if (start < 0 || end < 0)
        return {};
    return QImage::fromData(body.mid(start, end + 8 - start), "PNG");
}

void saveScreenshot(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/voice");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
}

} // namespace

TEST(SnipXvfb, DragsInEveryDirectionGiveOneRectangleAndCopyTakesTheLivePixels)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runXvfbChild(server.displayName(), "SnipXvfbChild.DragsAndCopy", kChild);
}

TEST(SnipXvfbChild, DragsAndCopy)
{
    QX_XVFB_CHILD_ONLY(kChild);
    TestFolders folders;
    QXUserInfoData::resetSharedInstanceForTesting();
    SnipOnX11 x;
    ASSERT_NE(x.dpy, nullptr);
    ASSERT_TRUE(x.global.isAvailable());
    const QRect expected(100, 120, 200, 100);
    const QPoint topLeft = expected.topLeft(), bottomRight = expected.topLeft() + QPoint(200, 100);
    const QPoint topRight(bottomRight.x(), topLeft.y()), bottomLeft(topLeft.x(), bottomRight.y());
    const QList<QPair<QPoint, QPoint>> drags{
        {topLeft, bottomRight}, {bottomRight, topLeft}, {topRight, bottomLeft}, {bottomLeft, topRight}};
    for (int i = 0; i < drags.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(x.snipArea(drags[i].first, drags[i].second));
        EXPECT_EQ(x.snip->imageRect(), expected) << "drag " << i;
        EXPECT_EQ(x.snip->toolView()->geometry(), QRect(100, 230, 200, 40));
        if (i + 1 < drags.size()) {
            x.clickTool(QXSnip::Cancel);
            ASSERT_TRUE(SnipOnX11::waitFor([&] { return !x.snip->isSniping(); }));
        }
    }

    // What the user sees: the dimmed screen, the selection showing the
    // window beneath at full brightness, the bar under it.
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_NO_FATAL_FAILURE(saveScreenshot(screen, QStringLiteral("snip-selection.png")));
    const QImage &live = x.patternWindow->image();
    EXPECT_EQ(screen.copy(expected), live.copy(expected)) << "the selection is not dimmed";
    const QColor outside = screen.pixelColor(20, 20), beneath = live.pixelColor(20, 20);
    EXPECT_LT(outside.red() + outside.green() + outside.blue(), beneath.red() + beneath.green() + beneath.blue());
    EXPECT_EQ(screen.pixelColor(120, 233), QColor(Qt::white)) << "the bar, above its first picture";
    // The bar's rounded corners show the dimmed screen around it, never black.
    const double keep = 1 - qRound(QXSnipOverlay::kDimAlpha * 255) / 255.0;
    const QRect bar = x.snip->toolView()->geometry();
    for (const QPoint corner : {bar.topLeft(), bar.topRight(), bar.bottomLeft(), bar.bottomRight()}) {
        const QColor shown = screen.pixelColor(corner), under = live.pixelColor(corner);
        EXPECT_NEAR(shown.red(), under.red() * keep, 3) << corner.x() << "," << corner.y();
        EXPECT_NEAR(shown.green(), under.green() * keep, 3) << corner.x() << "," << corner.y();
        EXPECT_NEAR(shown.blue(), under.blue() * keep, 3) << corner.x() << "," << corner.y();
    }

    x.clickTool(QXSnip::Copy);
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return !x.snip->isSniping(); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), live.copy(expected));
    for (QXSnipOverlay *overlay : x.snip->allFullWindow())
        EXPECT_FALSE(overlay->isVisible());
}

TEST(SnipXvfb, SaveWritesThePictureAndRecognitionGoesToTheCloud)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runXvfbChild(server.displayName(), "SnipXvfbChild.SaveRecognizeTranslate", kChild);
}

TEST(SnipXvfbChild, SaveRecognizeTranslate)
{
    QX_XVFB_CHILD_ONLY(kChild);
    TranslateRig rig;
    SnipOnX11 x(&rig.tool, [&rig](const QImage &image) { rig.manager->translateImage(image); });
    const QRect area(400, 300, 160, 90);
    const QImage &live = x.patternWindow->image();

    // Save as, into folders that do not exist yet.
    const QString target = rig.folders.root() + QStringLiteral("/snips/new/area.png");
    x.chooser.answer = target;
    ASSERT_NO_FATAL_FAILURE(x.snipArea(area.topLeft(), area.bottomRight() + QPoint(1, 1)));
    x.clickTool(QXSnip::SaveAs);
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return !x.chooser.shown.isEmpty(); }));
    EXPECT_TRUE(x.chooser.shown[0].fileName.endsWith(QStringLiteral(".png")));
    const QImage saved(target, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), live.copy(area));

    // Recognize: one request to the OCR service with the area's picture; the
    // window shows the text alone.
    rig.peer.enqueue(HttpPeerAnswer::json(R"({"data":{"words":[{"text":"Snipped line"}]}})"));
    ASSERT_NO_FATAL_FAILURE(x.snipArea(area.topLeft(), area.bottomRight() + QPoint(1, 1)));
    x.clickTool(QXSnip::Recognize);
    ASSERT_TRUE(rig.waitForRecognizeReplies(1));
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return rig.shownFan() == QStringLiteral("Snipped line"); }));
    ASSERT_EQ(rig.peer.requests().size(), 1);
    EXPECT_EQ(rig.peer.requests().first().target, "/api/ocr");
    const QImage uploaded = uploadedPicture(rig.peer.requests().first().body);
    EXPECT_EQ(uploaded.size(), area.size());
    EXPECT_EQ(uploaded.convertToFormat(QImage::Format_RGB32), live.copy(area));
    EXPECT_TRUE(rig.window->popContentView()->isRecognitionOnly());
    EXPECT_TRUE(rig.translateCalls.isEmpty());

    // Recognize and translate: a new snip first closes the window.
    rig.peer.enqueue(HttpPeerAnswer::json(R"({"data":{"words":[{"text":"Snipped line"}]}})"));
    rig.peer.enqueue(TranslateRig::translation("Ligne découpée"));
    ASSERT_NO_FATAL_FAILURE(x.snipArea(area.topLeft(), area.bottomRight() + QPoint(1, 1)));
    EXPECT_FALSE(rig.window->isShow());
    x.clickTool(QXSnip::RecognizeAndTranslate);
    ASSERT_TRUE(rig.waitForTranslateReplies(1));
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return rig.shownYi() == QStringLiteral("Ligne découpée"); }));
    EXPECT_EQ(rig.shownFan(), QStringLiteral("Snipped line"));
    ASSERT_EQ(rig.translateCalls.size(), 1);
    EXPECT_EQ(rig.translateCalls[0].text, QStringLiteral("Snipped line"));
    EXPECT_FALSE(rig.window->popContentView()->isRecognitionOnly());
}

TEST(SnipXvfb, EscapeDuringADragClosesEverythingAndReleasesTheKey)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    runXvfbChild(server.displayName(), "SnipXvfbChild.EscapeDuringADrag", kChild);
}

TEST(SnipXvfbChild, EscapeDuringADrag)
{
    QX_XVFB_CHILD_ONLY(kChild);
    TestFolders folders;
    QXUserInfoData::resetSharedInstanceForTesting();
    SnipOnX11 x;
    x.snip->startSnip();
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return x.snip->allFullWindow().first()->isVisible(); }));
    ASSERT_TRUE(settleWithX());
    x.moveTo(QPoint(50, 50));
    x.button(true);
    x.moveTo(QPoint(250, 180));
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return x.snip->imageRect() == QRect(50, 50, 200, 130); }));

    x.key(XK_Escape);
    ASSERT_TRUE(SnipOnX11::waitFor([&] { return !x.snip->isSniping(); }));
    ASSERT_TRUE(settleWithX());
    for (QXSnipOverlay *overlay : x.snip->allFullWindow())
        EXPECT_FALSE(overlay->isVisible());
    x.button(false);

    // Escape is no longer grabbed: it reaches the window that has the focus.
    X11TestClient other(qgetenv("DISPLAY"));
    const Window w = other.createWindow(600, 600, 100, 100, KeyPressMask);
    other.focus(w);
    x.key(XK_Escape);
    bool escapeArrived = false;
    while (auto e = other.nextEvent(2000)) {
        if (e->type == KeyPress && XLookupKeysym(&e->xkey, 0) == XK_Escape) {
            escapeArrived = true;
            break;
        }
    }
    EXPECT_TRUE(escapeArrived);

    // The next snip works, and Escape is its own again.
    ASSERT_NO_FATAL_FAILURE(x.snipArea(QPoint(300, 300), QPoint(420, 360)));
    EXPECT_EQ(x.snip->imageRect(), QRect(300, 300, 120, 60));
    x.key(XK_Escape);
    EXPECT_TRUE(SnipOnX11::waitFor([&] { return !x.snip->isSniping(); }));
}
