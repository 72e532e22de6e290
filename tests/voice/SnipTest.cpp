// The screen snip on Qt's offscreen screen, with its neighbours as
// recorders: scripted mouse events, grabbed chords in memory, a clipboard,
// a save panel and a screen picture of a known pattern.
#include "common/TestFolders.h"
#include "foundation/MMString.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/Scheduler.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeEventSource.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeSaveChooser.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXShowTipWindow.h"
#include "ui/QXTranslateWindowing.h"
#include "voice/QXSnip.h"
#include "voice/QXSnipOverlay.h"
#include "voice/QXSnipToolView.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every pixel differs from its neighbours, so a crop one pixel off shows.
QImage pattern(const QSize &size)
{
    // For example, pixel (30,40) is rgb(210, 200, 150): 30 x 7, 40 x 5 and 30 + 3 x 40.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + 3 * y) % 256));
    }
    return image;
}

// Every neighbour of the snip is a recorder. Mouse events come from two FakeEventSources installed
// as MMEventMonitor's sources. Escape goes through a ShortcutBinder over FakeGlobalHotKeys.
// grabScreen counts its calls and returns the pattern at the screen's size.
struct SnipTest : ::testing::Test {
    TestFolders folders;
    VirtualScheduler scheduler;
    FakeEventSource local;
    FakeEventSource global;
    FakeGlobalHotKeys hotKeys;
    ShortcutBinder binder{nullptr, &hotKeys};
    QXPopupWindowTool popup{&scheduler};
    FakePasteboard pasteboard;
    FakeSaveChooser chooser;
    QWidget mainWindow;
    QList<QImage> recognized;
    int grabs = 0;
    std::unique_ptr<QXSnip> snip;

    SnipTest()
    {
        // Shared user info is reset and the fake sources installed before the snip exists, so its
        // flags start known and its monitors attach to the fakes.
        QXUserInfoData::resetSharedInstanceForTesting();
        MMEventMonitor::setLocalSource(&local);
        MMEventMonitor::setGlobalSource(&global);
        QXSnip::Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.popup = &popup;
        c.binder = &binder;
        c.translateImage = [this](const QImage &image) { recognized << image; };
        c.mainWindow = [this] { return &mainWindow; };
        c.grabScreen = [this](QScreen *screen) {
            ++grabs;
            return QPixmap::fromImage(pattern(screen->geometry().size()));
        };
        c.saveChooser = &chooser;
        c.pasteboard = &pasteboard;
        snip = std::make_unique<QXSnip>(c);
    }
    ~SnipTest() override
    {
        // The snip is destroyed before its event sources are removed, because its monitors are
        // counted on them. The clock override is cleared so later tests use real time.
        snip.reset();
        MMEventMonitor::setLocalSource(nullptr);
        MMEventMonitor::setGlobalSource(nullptr);
        MMString::setClockForTesting({});
    }

    // Tests give points relative to the primary screen; send adds this origin to make them global.
    QPoint origin() const { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

    void send(int type, QPoint p)
    {
        MMEvent e;
        e.type = type;
        e.screenLocation = QPointF(p + origin());
        local.deliver(e);
    }
    // Press at from, drag through the points, release at the last.
    void drag(QPoint from, QList<QPoint> through)
    {
        send(MMEventTypeLeftMouseDown, from);
        for (QPoint p : through)
            send(MMEventTypeLeftMouseDragged, p);
        // With no drag points, the release lands on the press point, giving an empty selection.
        send(MMEventTypeLeftMouseUp, through.isEmpty() ? from : through.last());
    }
    bool overlaysShown() const
    {
        // Closed overlays stay in allFullWindow, so closing is checked by visibility.
        return std::any_of(snip->allFullWindow().begin(), snip->allFullWindow().end(),
                           [](QXSnipOverlay *o) { return o->isVisible(); });
    }
};

TEST_F(SnipTest, StartCoversEveryScreenBindsEscapeAndClosesTheTranslationWindow)
{
    popup.showTranslateWindowFanText(QStringLiteral("earlier"), QStringLiteral("früher"));
    ASSERT_TRUE(popup.translateWindow().isShow());

    snip->startSnip();

    EXPECT_FALSE(popup.translateWindow().isShow());
    EXPECT_TRUE(QXUserInfoData::sharedInstance().isScreenshotsTranslate());
    EXPECT_TRUE(snip->isSniping());
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(snip->allFullWindow().size(), screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        QXSnipOverlay *overlay = snip->allFullWindow()[i];
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->geometry(), screens[i]->geometry());
        EXPECT_TRUE(overlay->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(overlay->windowFlags() & Qt::X11BypassWindowManagerHint);
        EXPECT_TRUE(overlay->windowFlags() & Qt::FramelessWindowHint);
    }
    EXPECT_TRUE(hotKeys.isGrabbed(QXSnip::kEscKeyCode, 0));
    // Starting registers three monitors on each of the local and global sources.
    EXPECT_EQ(local.monitorCount(), 3);
    EXPECT_EQ(global.monitorCount(), 3);
}

TEST_F(SnipTest, ASecondStartWhileUpDoesNothing)
{
    snip->startSnip();
    const QList<QXSnipOverlay *> first = snip->allFullWindow();
    drag(QPoint(10, 10), {QPoint(60, 40)});
    // The translation window shown meanwhile stays up, so the second start skipped the close step.
    popup.showTranslateWindowFanText(QStringLiteral("shown meanwhile"), QString());

    snip->startSnip();

    EXPECT_EQ(snip->allFullWindow(), first);
    // The first drag, (10,10) to (60,40), is untouched: 50 x 30.
    EXPECT_EQ(snip->imageRect(), QRect(10, 10, 50, 30));
    EXPECT_TRUE(snip->toolView()->isVisible());
    EXPECT_TRUE(popup.translateWindow().isShow());
}

TEST_F(SnipTest, DragCutsTheSelectionOutOfTheDimmingAndMouseUpShowsTheBarUnderIt)
{
    snip->startSnip();
    // Dragging up and left from (300,200) to (100,120) still yields origin (100,120) and size 200
    // x 80.
    send(MMEventTypeLeftMouseDown, QPoint(300, 200));
    send(MMEventTypeLeftMouseDragged, QPoint(250, 150));
    send(MMEventTypeLeftMouseDragged, QPoint(100, 120));
    EXPECT_TRUE(snip->isStart());
    EXPECT_EQ(snip->imageRect(), QRect(100, 120, 200, 80));
    QXSnipOverlay *overlay = snip->currentFullWindow();
    ASSERT_NE(overlay, nullptr);
    // The overlay's mask is its whole area minus the selection, so the window beneath shows
    // undimmed there.
    EXPECT_EQ(overlay->mask(), QRegion(overlay->rect()).subtracted(QRegion(100, 120, 200, 80)));

    send(MMEventTypeLeftMouseUp, QPoint(100, 120));

    EXPECT_FALSE(snip->isStart());
    EXPECT_EQ(local.monitorCount(), 0) << "mouse-up stops the monitors";
    EXPECT_EQ(global.monitorCount(), 0);
    QXSnipToolView *bar = snip->toolView();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), overlay);
    // Right edges align at 300, so the bar's x is 100, and its top is 200 + 10 = 210.
    EXPECT_EQ(bar->geometry(), QRect(100, 210, 200, 40));
}

TEST_F(SnipTest, CopyPutsTheSelectedPixelsOnTheClipboardAndCloses)
{
    snip->startSnip();
    drag(QPoint(30, 40), {QPoint(130, 90)});
    grabs = 0;

    snip->toolSelectedWithIndex(QXSnip::Copy);

    EXPECT_EQ(grabs, 1) << "captured when the tool is chosen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The selection (30,40) to (130,90) is 100 x 50, and the clipboard is cleared before the image
    // goes on it.
    EXPECT_EQ(pasteboard.calls, (QStringList{"clear", "image 100x50"}));
    EXPECT_EQ(pasteboard.image, pattern(screen).copy(30, 40, 100, 50));
    ASSERT_TRUE(popup.hasTipWindow());
    EXPECT_FALSE(snip->isSniping());
    EXPECT_FALSE(overlaysShown());
    EXPECT_FALSE(hotKeys.isGrabbed(QXSnip::kEscKeyCode, 0));
}

TEST_F(SnipTest, RecognizeToolsSetTheModeAndHandTheCaptureOn)
{
    // Both recognise tools hand the same 40 x 20 capture to translateImage; only Recognize turns
    // on the popup's OCR-only mode.
    for (qint64 tool : {QXSnip::Recognize, QXSnip::RecognizeAndTranslate}) {
        snip->startSnip();
        drag(QPoint(5, 5), {QPoint(45, 25)});
        snip->toolSelectedWithIndex(tool);
        EXPECT_EQ(popup.isScreenshotsOCR(), tool == QXSnip::Recognize);
        EXPECT_FALSE(overlaysShown());
    }
    ASSERT_EQ(recognized.size(), 2);
    EXPECT_EQ(recognized[0].size(), QSize(40, 20));
    EXPECT_EQ(recognized[1], recognized[0]);
}

TEST_F(SnipTest, AClickWithoutADragSelectsNothingEvenAfterAnEarlierSnip)
{
    snip->startSnip();
    drag(QPoint(10, 10), {QPoint(200, 100)});
    // Cancel after a real selection, so the next snip must not reuse that rectangle.
    snip->toolSelectedWithIndex(QXSnip::Cancel);

    snip->startSnip();
    EXPECT_TRUE(snip->imageRect().isEmpty()) << "a new snip starts empty";
    // Each empty drag is followed by a different tool. None produces output, and each still closes
    // the overlays.
    drag(QPoint(50, 50), {});
    snip->toolSelectedWithIndex(QXSnip::Recognize);
    snip->startSnip();
    drag(QPoint(50, 50), {});
    snip->toolSelectedWithIndex(QXSnip::Copy);
    snip->startSnip();
    drag(QPoint(50, 50), {});
    snip->toolSelectedWithIndex(QXSnip::SaveAs);

    EXPECT_TRUE(recognized.isEmpty());
    EXPECT_TRUE(pasteboard.calls.isEmpty());
    EXPECT_FALSE(popup.hasTipWindow());
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_FALSE(overlaysShown());
}

TEST_F(SnipTest, SaveWritesAPngOfTheSelectionIntoMissingFolders)
{
    // The fixed clock 1700000000.25 suggests the name 1700000000.png, with the fraction dropped.
    MMString::setClockForTesting([] { return 1700000000.25; });
    QXUserInfoData::sharedInstance().setScreenshotsPath(folders.root() + QStringLiteral("/shots/"));
    const QString target = folders.root() + QStringLiteral("/not/yet/there/snip.png");
    chooser.answer = target;
    snip->startSnip();
    // Dragging back from (200,150) to (80,90) selects 120 x 60 at (80,90). The target's folders
    // don't exist yet, so saving must create them.
    drag(QPoint(200, 150), {QPoint(80, 90)});

    snip->toolSelectedWithIndex(QXSnip::SaveAs);

    ASSERT_EQ(chooser.shown.size(), 1);
    EXPECT_EQ(chooser.shown[0].fileName, QStringLiteral("1700000000.png"));
    EXPECT_EQ(chooser.shown[0].startFolder, folders.root() + QStringLiteral("/shots/"));
    QImage written(target, "PNG");
    ASSERT_FALSE(written.isNull());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), pattern(screen).copy(80, 90, 120, 60));
    EXPECT_FALSE(overlaysShown()) << "the overlay is gone before the panel opens";
}

TEST_F(SnipTest, CancellingTheSavePanelWritesNothing)
{
    snip->startSnip();
    drag(QPoint(20, 20), {QPoint(60, 60)});
    snip->toolSelectedWithIndex(QXSnip::SaveAs);
    ASSERT_EQ(chooser.shown.size(), 1);
    // The chooser is given no target here, so no PNG appears under the test folder.
    EXPECT_TRUE(QDir(folders.root()).entryList({"*.png"}, QDir::Files).isEmpty());
}

TEST_F(SnipTest, EscapeDuringADragClosesEverythingAndTheNextSnipWorks)
{
    snip->startSnip();
    send(MMEventTypeLeftMouseDown, QPoint(10, 10));
    send(MMEventTypeLeftMouseDragged, QPoint(90, 70));

    // Escape arrives mid-drag, before any mouse-up.
    ASSERT_TRUE(hotKeys.press(QXSnip::kEscKeyCode, 0));

    EXPECT_FALSE(snip->isSniping());
    EXPECT_FALSE(overlaysShown());
    EXPECT_FALSE(hotKeys.isGrabbed(QXSnip::kEscKeyCode, 0));
    EXPECT_EQ(local.monitorCount(), 0) << "closing stops the monitors too";
    EXPECT_EQ(global.monitorCount(), 0);

    // A fresh snip afterwards shows that closing left no half-finished drag behind.
    snip->startSnip();
    drag(QPoint(20, 30), {QPoint(120, 80)});
    EXPECT_EQ(snip->imageRect(), QRect(20, 30, 100, 50));
    EXPECT_TRUE(snip->toolView()->isVisible());
}

TEST_F(SnipTest, APressOutsideEveryScreenBeginsNoSelection)
{
    snip->startSnip();
    const QRect frame = QGuiApplication::primaryScreen()->geometry();
    // Points beyond the primary's width fall on no screen, so no overlay becomes current and the
    // press is ignored.
    send(MMEventTypeLeftMouseDown, QPoint(frame.width() + 50, 10));
    send(MMEventTypeLeftMouseDragged, QPoint(frame.width() + 90, 40));
    send(MMEventTypeLeftMouseUp, QPoint(frame.width() + 90, 40));

    EXPECT_FALSE(snip->isStart());
    EXPECT_EQ(snip->currentFullWindow(), nullptr);
    EXPECT_FALSE(snip->toolView()->isVisible());
    EXPECT_EQ(local.monitorCount(), 3) << "still waiting for a press on a screen";

    drag(QPoint(10, 10), {QPoint(30, 30)});
    EXPECT_EQ(snip->imageRect(), QRect(10, 10, 20, 20));
}

TEST_F(SnipTest, ADragLeavingTheScreenKeepsTheLastRectangle)
{
    snip->startSnip();
    const QRect frame = QGuiApplication::primaryScreen()->geometry();
    send(MMEventTypeLeftMouseDown, QPoint(frame.width() - 100, 100));
    send(MMEventTypeLeftMouseDragged, QPoint(frame.width() - 10, 150));
    // The last point is off the screen, so the rectangle keeps the previous drag's end at width -
    // 10.
    send(MMEventTypeLeftMouseDragged, QPoint(frame.width() + 40, 190));
    EXPECT_EQ(snip->imageRect(), QRect(frame.width() - 100, 100, 90, 50));
}

TEST_F(SnipTest, ClosingLeavesAnEscapeBindingThatAnotherFeatureMadeSince)
{
    snip->startSnip();
    int penEnded = 0;
    // Another feature binds Escape after the snip did. Closing the snip must leave that binding,
    // so the key still reaches the new handler.
    ASSERT_TRUE(binder.bindShortcut(QXSnip::kEscShortcutKey, [&] { ++penEnded; }));

    snip->toolSelectedWithIndex(QXSnip::Cancel);

    EXPECT_TRUE(binder.isBound(QXSnip::kEscShortcutKey));
    ASSERT_TRUE(hotKeys.press(QXSnip::kEscKeyCode, 0));
    EXPECT_EQ(penEnded, 1);
}

TEST_F(SnipTest, TheMainWindowIsOrderedOutUnlessItIsActive)
{
    // With the main window active, startSnip leaves it shown; with another window active,
    // startSnip hides it.
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    snip->startSnip();
    EXPECT_TRUE(mainWindow.isVisible());
    snip->dismissFullWindow();

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_FALSE(mainWindow.isActiveWindow());
    snip->startSnip();
    EXPECT_FALSE(mainWindow.isVisible());
}

} // namespace
