// The floating windows with a transparent or rounded margin (the voice
// popup, the tip, the translation card, the search icon) over another window
// on a private X server, looked at through a grab of the screen: without a
// compositing manager each is opaque and cut to its outline, so that nothing
// black shows around it; with one its margin shows what is below; and the
// popup follows a compositing manager that comes and goes. The windows run
// in a child process on the private server (see XvfbChildRun.h); the
// pictures go to <build>/screenshots/floating/.

#include "SelectedTextCaptureRig.h"
#include "XvfbChildRun.h"

#include "platform/Service.h"
#include "platform/linux/X11Compositing.h"
#include "ui/NSAnimateImageView.h"
#include "ui/QXFloatingWindow.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXShowTipWindow.h"
#include "ui/QXUiServices.h"
#include "ui/QXVoiceSessionLink.h"
#include "voice/QXTranslateWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <iostream>
#include <optional>

// Xlib's macros clash with Qt's names: after every Qt header.
#include "platform/CompositingManager.h"
#include "platform/XvfbServer.h"

namespace {

const char kChild[] = "QX_FLOATING_WINDOWS_CHILD";
// The window below: a light colour that none of the floating windows paints.
const QColor kBelow(236, 226, 170);

class BelowWindow : public QWidget {
  public:
    BelowWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kBelow); }
};

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QColor c)
{
    return c.red() + c.green() + c.blue() < 48;
}

struct Session : QXVoiceSessionLink {
    bool started = false;
    bool hadStart() const override { return started; }
    void cancelAsr() override {}
    void setLastPressType(qint64) override {}
};

// What a look at a window on the screen found wrong.
struct Look {
    int outsideChanged = 0; // outside the outline, not the window below
    int insideBelow = 0;    // inside the outline, the window below
    int black = 0;          // anywhere in the window's frame
    QString first;

    bool clean() const { return outsideChanged == 0 && insideBelow == 0 && black == 0; }
    void note(int &count, QPoint at, const char *what, QColor colour)
    {
        if (count++ == 0 && first.isEmpty())
            first =
                QStringLiteral("%1 at %2,%3: %4").arg(QLatin1String(what)).arg(at.x()).arg(at.y()).arg(colour.name());
    }
};

// Outside the window's outline (grown by `soft`, the room a see-through
// window's soft shadow takes) the window below shows unchanged; inside it
// (less `soft`) the window paints, covering all that is below; nothing black
// anywhere in the window's frame.
Look lookAt(const QImage &screen, const QXFloatingWindow &window, int soft)
{
    const QPainterPath outline = window.outline();
    QRegion outer = QXFloatingWindow::regionOf(outline);
    QRegion inner = outer;
    if (soft > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * soft);
        const QRegion band = QXFloatingWindow::regionOf(stroker.createStroke(outline));
        outer += band;
        inner -= band;
    }
    const QRect frame = window.geometry();
    Look look;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QPoint local(x, y);
            const QColor colour = screen.pixelColor(frame.topLeft() + local);
            if (!outer.contains(local) && colour != kBelow)
                look.note(look.outsideChanged, local, "outside the outline", colour);
            if (inner.contains(local) && colour == kBelow)
                look.note(look.insideBelow, local, "inside the outline", colour);
            if (isBlack(colour))
                look.note(look.black, local, "black", colour);
        }
    }
    return look;
}

void save(const QImage &screen, const QRect &frame, const QString &name)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/floating");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(screen.copy(frame.adjusted(-30, -30, 30, 30) & screen.rect()).save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
}

// Looks at a shown window until the screen shows it as it should (the
// compositing manager draws in its own time; at most 10 s), then checks that
// look and saves it as `name`.
void expectLooksRight(QXFloatingWindow &window, bool composited, const QString &name)
{
    ASSERT_TRUE(window.isVisible()) << name.toStdString();
    EXPECT_EQ(window.isSeeThrough(), composited) << name.toStdString();
    const QRect frame = window.geometry();
    ASSERT_FALSE(window.outline().isEmpty()) << name.toStdString();
    // Every one of these windows leaves its top left corner to what is below.
    EXPECT_FALSE(QXFloatingWindow::regionOf(window.outline()).contains(QPoint(0, 0))) << name.toStdString();
    const int soft = composited ? 6 : 0;
    QImage screen;
    Look look;
    const bool shown = QTest::qWaitFor(
        [&] {
            EXPECT_TRUE(settleWithX());
            screen = grabScreen();
            look = lookAt(screen, window, soft);
            return look.clean();
        },
        10000);
    save(screen, frame, name);
    EXPECT_TRUE(shown && look.clean()) << name.toStdString() << ": " << look.outsideChanged << " changed outside, "
                                       << look.insideBelow << " not painted inside, " << look.black << " black; first "
                                       << look.first.toStdString();
    EXPECT_EQ(screen.pixelColor(frame.topLeft()), kBelow) << name.toStdString() << ": the top left corner";
}

// The child's half: the real X11 compositing probe as the application
// installs it, a window below, and a session for the popup.
class FloatingWindowsXvfbChild : public FrameTest {
  protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kChild))
            return;
        Service<Compositing>::install(&compositing);
        QXUiServices::setVoiceSession(&session);
        below = std::make_unique<BelowWindow>();
        below->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(below.get()));
        ASSERT_TRUE(QTest::qWaitFor([] { return grabScreen().pixelColor(640, 512) == kBelow; }, 10000));
    }
    void TearDown() override
    {
        QXUiServices::setVoiceSession(nullptr);
        Service<Compositing>::install(nullptr);
    }

    void popupStates(QXPopupWindow &popup, bool composited, const QString &tag);
    void everyWindow(bool composited, const QString &tag);

    X11Compositing compositing{qgetenv("DISPLAY")};
    Session session;
    std::unique_ptr<BelowWindow> below;
};

void FloatingWindowsXvfbChild::popupStates(QXPopupWindow &popup, bool composited, const QString &tag)
{
    session.started = true;
    popup.showSpeechView(QStringLiteral("今天下午三点在会议室讨论新产品的发布计划，请大家准时参加。"), 37);
    scheduler.advance(600); // the listening loop
    expectLooksRight(popup, composited, QStringLiteral("popup-") + tag);
    popup.showYiText(QStringLiteral("We will discuss the launch plan at three this afternoon; please be on time."));
    expectLooksRight(popup, composited, QStringLiteral("popup-translation-") + tag);
    popup.dismissSpeechView();

    // A plain message shows no badge for half a second, then the loop's.
    session.started = false;
    popup.showSpeechView(QStringLiteral("连接服务器失败,请检查网络"), 0);
    // The badge's lower part, below the text card.
    const QPoint badge =
        popup.popContentView()->typeImageView()->geometry().center() + QPoint(0, QXPopContentView::kBadgeRadius - 4);
    EXPECT_FALSE(QXFloatingWindow::regionOf(popup.outline()).contains(badge));
    expectLooksRight(popup, composited, QStringLiteral("popup-message-") + tag);
    scheduler.advance(QXPopContentView::kLoopDelayMs);
    EXPECT_TRUE(QXFloatingWindow::regionOf(popup.outline()).contains(badge));
    expectLooksRight(popup, composited, QStringLiteral("popup-message-badge-") + tag);
    popup.dismissSpeechView();
}

void FloatingWindowsXvfbChild::everyWindow(bool composited, const QString &tag)
{
    {
        QXPopupWindow popup(&scheduler);
        popupStates(popup, composited, tag);
    }
    {
        QXShowTipWindow tip(&scheduler);
        tip.showTipMessage(QStringLiteral("复制成功"), QStringLiteral("success_icon"));
        expectLooksRight(tip, composited, QStringLiteral("tip-") + tag);
        tip.dismissTipWindow();
    }
    {
        QXTranslateWindow card;
        card.showInWindow();
        card.setFanText(QStringLiteral("今天下午三点开会"));
        card.setYiText(QStringLiteral("The meeting is at three this afternoon"));
        expectLooksRight(card, composited, QStringLiteral("translation-card-") + tag);
        card.dismissWindow();
    }
    {
        // The search icon, as a drag in another application brings it up.
        SelectedTextCaptureRig rig;
        MMEventMonitor::setGlobalSource(&rig.others);
        QXSelectedTextCapture capture(rig.collaborators(info(), scheduler));
        capture.startMouseMonitors();
        info().setWordInputSwitch(true);
        info().setMouseIsConnect(true);
        rig.drag({400, 400}, {480, 404});
        expectLooksRight(*capture.searchWindow(), composited, QStringLiteral("search-icon-") + tag);
        capture.stopMouseMonitors();
        scheduler.advance(QXSelectedTextCapture::kRestoreDelayMs);
        MMEventMonitor::setGlobalSource(nullptr);
    }
}

// Starts the child's test on a private server, with a compositing manager
// running there or not.
void runChild(const char *filter, bool withCompositor)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    std::optional<CompositingManager> compositor;
    if (withCompositor)
        ASSERT_TRUE(compositor.emplace(server.displayName()).running()) << QX_COMPOSITING_MANAGER_MISSING;
    runXvfbChild(server.displayName(), filter, kChild);
}

} // namespace

TEST(FloatingWindowsXvfb, WithoutACompositorEachIsOpaqueAndCutToItsOutline)
{
    runChild("FloatingWindowsXvfbChild.WithoutACompositor", false);
}

TEST(FloatingWindowsXvfb, WithACompositorTheirMarginsShowWhatIsBelow)
{
    runChild("FloatingWindowsXvfbChild.WithACompositor", true);
}

TEST(FloatingWindowsXvfb, ThePopupFollowsACompositorThatComesAndGoes)
{
    runChild("FloatingWindowsXvfbChild.CompositorComesAndGoes", false);
}

TEST_F(FloatingWindowsXvfbChild, WithoutACompositor)
{
    QX_XVFB_CHILD_ONLY(kChild);
    ASSERT_FALSE(QXFloatingWindow::desktopComposites());
    everyWindow(false, QStringLiteral("still"));
}

TEST_F(FloatingWindowsXvfbChild, WithACompositor)
{
    QX_XVFB_CHILD_ONLY(kChild);
    ASSERT_TRUE(QXFloatingWindow::desktopComposites());
    everyWindow(true, QStringLiteral("composited"));
}

TEST_F(FloatingWindowsXvfbChild, CompositorComesAndGoes)
{
    QX_XVFB_CHILD_ONLY(kChild);
    const QByteArray display = qgetenv("DISPLAY");
    QXPopupWindow popup(&scheduler);
    const QString text = QStringLiteral("请说话...");
    ASSERT_FALSE(QXFloatingWindow::desktopComposites());
    popup.showSpeechView(text, 33);
    expectLooksRight(popup, false, QStringLiteral("popup-before-compositor"));
    popup.dismissSpeechView();

    CompositingManager compositor(display);
    ASSERT_TRUE(compositor.running()) << QX_COMPOSITING_MANAGER_MISSING;
    popup.showSpeechView(text, 33);
    expectLooksRight(popup, true, QStringLiteral("popup-compositor-came"));
    popup.dismissSpeechView();

    compositor.stop();
    ASSERT_TRUE(CompositingManager::waitForCompositing(display, false));
    popup.showSpeechView(text, 33);
    expectLooksRight(popup, false, QStringLiteral("popup-compositor-went"));
    popup.dismissSpeechView();
}
