// The pointer effects on a real X server, looked at through a grab of the
// screen: the spotlight and light spot over a pattern window with and
// without a compositing manager, three pen strokes, the loupe, Esc through a
// real key grab, and the pointer shown again at the end. The effects run in
// a child process on the private server (see XvfbChildRun.h); the pictures
// go to <build>/screenshots/pointer/.

#include "common/RequireInstalled.h"
#include "../app/XvfbChildRun.h"
#include "PointerTestRig.h"

#include "platform/linux/X11Compositing.h"
#include "platform/linux/X11CursorVisibility.h"
#include "platform/linux/X11GlobalEventSource.h"
#include "platform/linux/X11GlobalHotKeys.h"
#include "pointer/DSFColorSampler.h"
#include "pointer/QXCountDownWarningView.h"
#include "pointer/QXDrawView.h"
#include "pointer/QXPointerOverlay.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/CompositingManager.h"
#include "platform/XvfbServer.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Name of the environment variable handed to runXvfbChild and to QX_XVFB_CHILD_ONLY, which links
// each parent test to its child test below.
const char kChildVariable[] = "QX_POINTER_EFFECTS_CHILD";
// Side of one pattern block in pixels; patternAt, PatternWindow and insideBlock must share it or
// the expected colours stop matching the painted ones.
constexpr int kBlock = 16;

// The colour of the pattern at a screen pixel: blocks of 16 pixels.
QColor patternAt(int x, int y)
{
    // Each channel is (block index times a multiplier) mod 200 plus 40, so it lies in 40..239;
    // e.g. pixel (40, 40) is block (2, 2) and gives (114, 146, 156).
    const int bx = x / kBlock, by = y / kBlock;
    return QColor((bx * 37) % 200 + 40, (by * 53) % 200 + 40, ((bx + by) * 29) % 200 + 40);
}

// True when the point lies more than 3 px inside every edge of its 16-px block; std::floor keeps
// the remainder positive for negative coordinates. E.g. x 663.33 leaves 7.33 and passes, x 654
// leaves 14 and fails.
bool insideBlock(double x, double y)
{
    const double mx = x - std::floor(x / kBlock) * kBlock, my = y - std::floor(y / kBlock) * kBlock;
    return mx > 3 && mx < kBlock - 3 && my > 3 && my < kBlock - 3;
}

// A frameless window that bypasses the window manager and covers the primary screen, so every grab
// has the pattern under the effect being checked.
class PatternWindow : public QWidget {
  public:
    PatternWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        // Taking the screen's geometry puts the window's corner on the screen's corner, so window
        // and screen coordinates differ only by the screen's origin.
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Each block is filled with the colour of its top-left pixel, which patternAt also gives
        // for every other pixel of that block since it depends only on the block index.
        for (int y = 0; y < height(); y += kBlock)
            for (int x = 0; x < width(); x += kBlock)
                p.fillRect(x, y, kBlock, kBlock, patternAt(x, y));
    }
};

// Window 0 grabs the whole screen; converting to RGB32 drops alpha so pixelColor returns the
// colour actually shown.
QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Creates the screenshot folder on demand; the result of the image save is not checked, so a
// failed write does not fail the test.
void save(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pointer");
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

// Compares red, green and blue separately, each within `tolerance`; alpha is ignored.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Multiplies each channel by `f` and rounds half up: (114, 146, 156) at 0.4 gives (46, 58, 62),
// the colour expected outside the spotlight hole.
QColor scaled(QColor c, double f)
{
    return QColor(int(c.red() * f + 0.5), int(c.green() * f + 0.5), int(c.blue() * f + 0.5));
}

::testing::AssertionResult pixelIs(const QImage &screen, QPoint at, QColor expected, int tolerance = 3)
{
    const QColor got = screen.pixelColor(at);
    if (near(got, expected, tolerance))
        return ::testing::AssertionSuccess();
    // On failure the message names the pixel, the colour found and the colour expected, so it
    // alone shows how far off a grab was.
    return ::testing::AssertionFailure() << "at " << at.x() << "," << at.y() << " got " << got.name().toStdString()
                                         << " expected " << expected.name().toStdString();
}

// Runs the event loop until `done` holds (at most 10 s).
bool waitFor(const std::function<bool()> &done)
{
    // Returns false after the timeout; some callers assert on it, others ignore it and let the
    // following checks report.
    return QTest::qWaitFor(done, 10000);
}

// A pixel the screen should show.
struct PixelCheck {
    QPoint at;
    QColor colour;
    // Allowed difference per channel, as used by near.
    int tolerance = 3;
};

// One check per point expecting the pattern's own colour there, darkened by `factor` when it is
// below 1.
QList<PixelCheck> patternAround(const QList<QPoint> &points, double factor = 1.0, int tolerance = 3)
{
    QList<PixelCheck> checks;
    for (QPoint at : points)
        checks << PixelCheck{at, scaled(patternAt(at.x(), at.y()), factor), tolerance};
    return checks;
}

// Grabs the screen until it shows every pixel of `checks` (the compositing
// manager draws in its own time; at most 10 s), checks them on that grab,
// saves it as `name` and returns it.
QImage expectScreen(const QList<PixelCheck> &checks, const QString &name, const char *what = "")
{
    QImage screen;
    // The lambda stores every grab in `screen`, so after the wait `screen` holds the last grab
    // whether or not all pixels matched.
    const auto shows = [&] {
        screen = grabScreen();
        return std::all_of(checks.begin(), checks.end(),
                           [&](const PixelCheck &c) { return near(screen.pixelColor(c.at), c.colour, c.tolerance); });
    };
    // A screen that never shows them all is named pixel by pixel below.
    static_cast<void>(QTest::qWaitFor(shows, 10000));
    // An empty name skips saving; callers pass {} for the intermediate checks.
    if (!name.isEmpty())
        save(screen, name);
    // Each pixel is checked again on that same grab, so a timeout reports exactly the pixels that
    // were off.
    for (const PixelCheck &c : checks)
        EXPECT_TRUE(pixelIs(screen, c.at, c.colour, c.tolerance)) << what;
    return screen;
}

// Everything a child needs: the pattern, the real X11 parts, the manager.
struct XChild {
    // Declared first so it is built first, installing its fake event sources, and destroyed last,
    // after every X11 part below.
    PointerRig rig;
    QByteArray display = qgetenv("DISPLAY");
    // This test's own connection to the server, used to inject XTest pointer and key events and to
    // look up key codes.
    Display *x = XOpenDisplay(display.constData());
    X11CursorVisibility cursor{display};
    X11Compositing compositing{display};
    X11GlobalHotKeys hotKeys{display};
    // The real X11 global event source that the constructor puts in place of the rig's fake one.
    X11GlobalEventSource globalEvents{display, [](const QList<quint64> &) { return false; }};
    // Binds shortcuts to the real hot keys below rather than the rig's fake ones, so Esc can come
    // through the server.
    ShortcutBinder binder{&rig.defaults, &hotKeys};
    PatternWindow pattern;

    XChild()
    {
        rig.device.info->setChipPlan(2);
        // Replaces the global source the rig installed; local events keep the rig's fake source.
        MMEventMonitor::setGlobalSource(&globalEvents);
        pattern.show();
        // Waits until the pattern is on screen before any effect is shown, so the first grab
        // cannot catch the screen before the pattern is drawn.
        waitFor([this] { return near(grabScreen().pixelColor(40, 40), patternAt(40, 40)); });
        // Each test starts with the pointer at the point the spotlight checks are centred on.
        moveTo({640, 512});
    }
    ~XChild()
    {
        // The manager goes first, before the global source is unregistered and the X connection
        // closes.
        rig.manager.reset();
        MMEventMonitor::setGlobalSource(nullptr);
        XCloseDisplay(x);
    }

    // Like PointerRig::make but with the real cursor, compositing and shortcut binder; tips and
    // pointerLocation are left unset. receiverIds captures this, so the manager must not outlive
    // the XChild, which the destructor ensures by resetting it.
    QXLaserPenManager &make()
    {
        QXLaserPenManager::Collaborators c;
        c.defaults = &rig.defaults;
        c.scheduler = &rig.device.scheduler;
        c.facade = rig.device.facade.get();
        c.commands = rig.device.commands.get();
        c.receiverIds = [this] { return rig.ids; };
        c.shortcuts = &binder;
        c.cursor = &cursor;
        c.compositing = &compositing;
        rig.manager = std::make_unique<QXLaserPenManager>(std::move(c));
        return *rig.manager;
    }
    void moveTo(QPoint p)
    {
        // Screen 0 with CurrentTime: the server moves the real pointer straight away.
        XTestFakeMotionEvent(x, 0, p.x(), p.y(), CurrentTime);
        // XSync flushes the request and waits for the server; the wait below then lasts until Qt
        // reports the new position.
        XSync(x, False);
        waitFor([p] { return QCursor::pos() == p; });
    }
    // Steps the mode forward one changeLaserPenStatus call at a time until it equals `mode`;
    // make() must have run first.
    void selectMode(qint64 mode)
    {
        while (rig.manager->laserPenStatus() != mode)
            rig.manager->changeLaserPenStatus(false);
    }
};

// Spotlight and light spot over the pattern; `tag` names the screenshots.
void checkSpotlightAndLightSpot(XChild &c, const QString &tag)
{
    // A fresh manager starts in the spotlight mode, which the assertion pins.
    QXLaserPenManager &m = c.make();
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusHighlighted);
    m.showLaserPenEffect();
    const QPoint p(640, 512);
    // Points 100, 120 and about 85 px from the centre lie in the hole and must show the pattern
    // unchanged.
    const QList<PixelCheck> inside = patternAround({p + QPoint(100, 0), p + QPoint(0, -120), p + QPoint(-60, 60)});
    // One point 250 px away and two far corners must show the pattern at 0.4 of its brightness,
    // with tolerance 4 for rounding.
    const QList<PixelCheck> outside = patternAround({p + QPoint(250, 0), QPoint(100, 100), QPoint(1200, 1000)}, 0.4, 4);
    expectScreen(inside + outside, "spotlight-" + tag, "inside the hole the pattern, outside it darker");
    // Showing the spotlight hides the real cursor once.
    EXPECT_EQ(c.cursor.hiddenCount(), 1);

    // The hole follows the real pointer through the global monitor.
    const QPoint q(300, 300);
    c.moveTo(q);
    // Waiting for the effect square's centre to reach q confirms the X11 move reached the manager
    // before the next grab.
    ASSERT_TRUE(waitFor([&] { return m.fullWindow()->effectSquare().center() == QPointF(q); }));
    // After the move the hole is around q: 100 px right of q is bright, while 100 px right of the
    // old centre p is now darkened.
    expectScreen(patternAround({q + QPoint(100, 0)}) + patternAround({p + QPoint(100, 0)}, 0.4, 4),
                 "spotlight-moved-" + tag);

    m.dismissEffect();
    expectScreen(patternAround({QPoint(100, 100)}), {}, "the pattern again");
    // Dismissing shows the cursor again.
    EXPECT_EQ(c.cursor.hiddenCount(), 0);

    // One step on from the spotlight is the light spot mode, as the assertion below checks.
    m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusDigitalLightSpot);
    m.setDigitalLightSpotCircleW(40);
    m.showLaserPenEffect();
    // The centre and a point about 11 px from it must be red, while points 60 px away and far off
    // still show the pattern.
    expectScreen(QList<PixelCheck>{{q, QColor(Qt::red)}, {q + QPoint(8, 8), QColor(Qt::red)}} +
                     patternAround({q + QPoint(60, 0), QPoint(1000, 900)}),
                 "lightspot-" + tag);
    m.dismissEffect();
    expectScreen(patternAround({q}), {}, "the pattern again");
    EXPECT_EQ(c.cursor.hiddenCount(), 0);
}

class PointerEffectsXvfb : public ::testing::Test {
  protected:
    // Starts a private Xvfb server, optionally a compositing manager on it, and runs the child
    // test named by `filter` on that display; both are destroyed when this returns.
    void runChild(const char *filter, bool withCompositor)
    {
        XvfbServer server;
        QX_REQUIRE_INSTALLED(server.binaryFound(), "Xvfb is not installed");
        ASSERT_TRUE(server.running());
        // The optional keeps the manager's lifetime inside this function and lets the same code
        // run without one.
        std::optional<CompositingManager> compositor;
        if (withCompositor)
            ASSERT_TRUE(compositor.emplace(server.displayName()).running()) << QX_COMPOSITING_MANAGER_MISSING;
        runXvfbChild(server.displayName(), filter, kChildVariable);
    }
};

// Each parent test only prepares the server and names a PointerEffectsXvfbChild test, whose name
// need not equal its own.
TEST_F(PointerEffectsXvfb, SpotlightAndLightSpotWithACompositor)
{
    runChild("PointerEffectsXvfbChild.SpotlightAndLightSpotWithACompositor", true);
}

TEST_F(PointerEffectsXvfb, SpotlightAndLightSpotWithoutACompositorDrawOverAStillGrab)
{
    runChild("PointerEffectsXvfbChild.SpotlightAndLightSpotWithoutACompositor", false);
}

TEST_F(PointerEffectsXvfb, ThreeStrokesAndEscThroughARealKeyGrab)
{
    runChild("PointerEffectsXvfbChild.ThreeStrokesAndEsc", true);
}

TEST_F(PointerEffectsXvfb, LoupeShowsThePatternEnlargedNotItself)
{
    runChild("PointerEffectsXvfbChild.Loupe", true);
}

TEST_F(PointerEffectsXvfb, CountdownBlackScreenIsOpaqueWithoutACompositor)
{
    runChild("PointerEffectsXvfbChild.CountdownBlackScreen", false);
}

TEST(PointerEffectsXvfbChild, CountdownBlackScreen)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    XChild c;
    // Asserts the parent started no compositor, so the black screen has to be opaque on its own.
    ASSERT_FALSE(c.compositing.isCompositing());
    QXLaserPenManager &m = c.make();
    m.setLaserPenCountdownSwitch(true);
    m.setWarningTimeIndex(3);
    m.setWarningTime(1);
    // Entering the black screen with the countdown switch on starts the count at once, as
    // isCounting shows.
    m.enterBlackScreen();
    ASSERT_TRUE(m.isCounting());
    // Black everywhere but the white figures in the middle.
    QList<PixelCheck> black;
    // Tolerance 0: points away from the middle must be exactly black.
    for (QPoint at : {QPoint(100, 100), QPoint(5, 5), QPoint(1200, 1000), QPoint(640, 100)})
        black << PixelCheck{at, Qt::black, 0};
    const auto whiteIn = [](const QImage &screen) {
        // A 600 x 200 area around the middle sampled every second pixel: 300 columns by 100 rows,
        // 30,000 samples, of which more than 100 must be light.
        const QRect label((screen.width() - 600) / 2, (screen.height() - 180) / 2, 600, 200);
        int white = 0;
        for (int y = label.top(); y <= label.bottom(); y += 2)
            for (int x = label.left(); x <= label.right(); x += 2)
                white += screen.pixelColor(x, y).lightness() > 200;
        return white;
    };
    // The figures may be drawn after the black, so the test waits for them before taking the
    // checked grab.
    ASSERT_TRUE(waitFor([&] { return whiteIn(grabScreen()) > 100; })) << "the remaining time in white";
    const QImage screen = expectScreen(black, "countdown-black-screen");
    EXPECT_GT(whiteIn(screen), 100) << "the remaining time in white";
    EXPECT_EQ(c.cursor.hiddenCount(), 1);

    // One minute later the count ends and the screen comes back.
    c.rig.device.scheduler.advance(60 * 1000);
    EXPECT_FALSE(m.isBlackScreen());
    expectScreen(patternAround({QPoint(100, 100)}), {}, "the pattern again");
    EXPECT_EQ(c.cursor.hiddenCount(), 0);
}

TEST(PointerEffectsXvfbChild, SpotlightAndLightSpotWithACompositor)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    XChild c;
    // Asserts the parent really started a compositing manager, so the composited path is the one
    // exercised.
    ASSERT_TRUE(c.compositing.isCompositing());
    checkSpotlightAndLightSpot(c, "composited");
}

TEST(PointerEffectsXvfbChild, SpotlightAndLightSpotWithoutACompositor)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    XChild c;
    ASSERT_FALSE(c.compositing.isCompositing());
    checkSpotlightAndLightSpot(c, "still");
}

TEST(PointerEffectsXvfbChild, ThreeStrokesAndEsc)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    XChild c;
    QXLaserPenManager &m = c.make();
    // Draw mode with a blue 10-px pen.
    c.selectMode(LaserPenStatusDraw);
    m.setDrawColor(QColor(0, 0, 255));
    m.setDrawWidth(10);
    for (int i = 0; i < 3; ++i) {
        // Strokes start at y 200, 350 and 500 and end 0, 50 and 100 px lower at x 700, so at x 450
        // they pass y 200, 375 and 550, the three blue checks below.
        const int y = 200 + 150 * i;
        c.moveTo({200, y});
        // Showing the effect and dismissing it bracket one stroke, with 10 ms of virtual time
        // after each pointer step.
        m.showLaserPenEffect();
        c.rig.device.scheduler.advance(10);
        c.moveTo({700, y + 50 * i});
        c.rig.device.scheduler.advance(10);
        m.dismissEffect();
    }
    // QPointer turns null when the draw view is deleted, which the Esc wait below relies on.
    QPointer<QXDrawView> view = m.drawView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->drawPathArray().size(), 3);
    const QColor blue(0, 0, 255);
    // (450, 260) lies between the first two strokes and must still show the pattern.
    expectScreen(QList<PixelCheck>{{{450, 200}, blue}, {{450, 350 + 25}, blue}, {{450, 500 + 50}, blue}} +
                     patternAround({QPoint(450, 260)}),
                 "pen-three-strokes");
    // While drawing the real cursor stays visible.
    EXPECT_EQ(c.cursor.hiddenCount(), 0);

    // Esc through the server's key grab ends the pen.
    const KeyCode esc = XKeysymToKeycode(c.x, XK_Escape);
    XTestFakeKeyEvent(c.x, esc, True, CurrentTime);
    XTestFakeKeyEvent(c.x, esc, False, CurrentTime);
    XSync(c.x, False);
    // The pen is over once both the draw view and the full window are gone.
    ASSERT_TRUE(waitFor([&] { return !view && !m.fullWindow(); }));
    expectScreen(patternAround({QPoint(450, 200)}), {}, "the pattern again");
    EXPECT_EQ(c.cursor.hiddenCount(), 0);
}

TEST(PointerEffectsXvfbChild, Loupe)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    XChild c;
    QXLaserPenManager &m = c.make();
    // Zoom mode; the pointer first stands off the centre so the later move to p makes the loupe
    // follow.
    c.selectMode(LaserPenStatusZoomIn);
    c.moveTo({600, 480});
    m.showLaserPenEffect();
    const QPoint p(640, 512);
    c.moveTo(p);
    DSFColorSamplerWindow *loupe = m.colorSampler().window();
    ASSERT_TRUE(loupe);
    // QRect::center rounds down for even sizes, hence the +1: a rect 240 wide from x 520 has
    // centre 639, and 640 with the offset.
    ASSERT_TRUE(waitFor([&] { return loupe->geometry().center() + QPoint(1, 1) == p; }));
    EXPECT_EQ(c.cursor.hiddenCount(), 1);
    // Moving on and back again: a loupe that captured itself would now show its own picture.
    c.moveTo(p + QPoint(3, 0));
    c.moveTo(p);
    ASSERT_TRUE(waitFor([&] { return loupe->geometry().center() + QPoint(1, 1) == p; }));
    QList<PixelCheck> enlarged;
    for (int dy = -100; dy <= 100; dy += 7) {
        for (int dx = -100; dx <= 100; dx += 7) {
            // Only points within 120 px of the centre are checked, and a 15 x 15 square in the
            // middle is skipped.
            if (dx * dx + dy * dy > 120 * 120 || (qAbs(dx) < 8 && qAbs(dy) < 8))
                continue;
            // The loupe enlarges 1.5 times: the point 35 px right of p shows the pattern about
            // 23.3 px right of p.
            const double sx = p.x() + dx / 1.5, sy = p.y() + dy / 1.5;
            // Source points near a block edge are dropped so a sub-pixel shift cannot change the
            // expected colour; for dx 35 the source x 663.33 passes.
            if (insideBlock(sx, sy))
                enlarged << PixelCheck{p + QPoint(dx, dy), patternAt(int(sx), int(sy))};
        }
    }
    // Enough points must survive the filters for the check to mean something.
    EXPECT_GT(enlarged.size(), 50);
    expectScreen(enlarged, "loupe");
    m.dismissEffect();
    // Dismissing destroys the loupe window and shows the cursor again.
    EXPECT_FALSE(m.colorSampler().window());
    EXPECT_EQ(c.cursor.hiddenCount(), 0);
}

} // namespace
