/*
 * Tests QXLaserPenManager through a PointerRig, which builds the manager with rig.make() and
 * records what it does. takeFrames() drains the frames written to the device as hex text,
 * takeTips() drains the tips shown, and the rig's defaults, event monitors, cursor and hot keys
 * record the rest. Time moves only when a test calls rig.device.scheduler.advance, so the delay
 * between an effect start and its delayed frames can be checked to the millisecond. Overlays, the
 * loupe and the pen view are followed with QPointer, and flushDeletes() runs their deferred
 * deletion before a test checks that they are gone.
 */
#include "PointerTestRig.h"

#include "pointer/DSFColorSampler.h"
#include "pointer/QXDrawView.h"
#include "pointer/QXPointerOverlay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// kClose closes the hard laser and kOpen opens it: mode 0 ends with kOpen, and dismissals are
// followed by kClose.
const QString kClose = QStringLiteral("0c4d04b54c");
const QString kOpen = QStringLiteral("0c4d04b44c");

// Objects released with deleteLater() are destroyed only when DeferredDelete events are
// dispatched, and these tests run no event loop, so a QPointer stays set until this runs.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// SetUp sets chip plan 2 before any test calls rig.make(), so each manager is built with a plan
// that writes the pointer enter and quit frames (see the table at
// EnterAndQuitBytesFollowTheChipPlan).
class LaserPenManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { rig.device.info->setChipPlan(2); }
    PointerRig rig;
};

TEST_F(LaserPenManagerTest, DefaultsWithAPointerReceiverPickTheSpotlightWithoutATip)
{
    QXLaserPenManager &m = rig.make();
    EXPECT_EQ(m.laserPenStatus(), LaserPenStatusHighlighted);
    EXPECT_EQ(m.laserPenIndex(), 0);
    EXPECT_TRUE(rig.takeTips().isEmpty());
    // Dismiss of the old mode (close hard laser), then the mode command.
    EXPECT_EQ(rig.takeFrames(), QStringList({kClose, "0da54d05aa014c"}));
    EXPECT_EQ(m.vioceMode(), 1);
    EXPECT_FALSE(m.hasShowEffecf());
    EXPECT_DOUBLE_EQ(m.highlightedMaskAlpha(), 0.6);
    EXPECT_DOUBLE_EQ(m.highlightedCircleW(), 300);
    EXPECT_EQ(m.digitalLightSpotColor(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(m.digitalLightSpotCircleW(), 20);
    EXPECT_DOUBLE_EQ(m.zoomInCircleW(), 300);
    EXPECT_DOUBLE_EQ(m.drawWidth(), 10);
    EXPECT_EQ(m.previewIndex(), -1);
    // The starting mode is written to the store at construction, not only when it changes.
    EXPECT_EQ(rig.defaults.integerForKey("laserPenStatusKey"), 1);
    // code and flags start at values readShortcut must overwrite, so the checks prove the stored
    // shortcut was read: key code 53, no modifier flags.
    quint16 code = 0;
    quint64 flags = 1;
    ASSERT_TRUE(ShortcutBinder::readShortcut(rig.defaults.value("EscShortcutKey"), code, flags));
    EXPECT_EQ(code, 53);
    EXPECT_EQ(flags, 0u);
}

TEST_F(LaserPenManagerTest, ReceiverCheckLetsOnlyPointerReceiversThrough)
{
    // Receiver ids paired with whether the manager accepts them; ids of 0:0 stand for no receiver
    // at all.
    struct Row {
        quint16 vid, pid;
        bool passes;
    };
    const Row rows[] = {
        {0x248A, 0x0001, true}, {0x1234, 0x62AB, true}, {0x1234, 0x63AB, true}, {0x1234, 0x5678, false}, {0, 0, false}};
    for (const Row &row : rows) {
        // The trace shows vid:pid in hex, so a failing row can be told apart from the others.
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(row.vid, 0, 16).arg(row.pid, 0, 16).toStdString());
        // Each make() builds a fresh manager from these ids and the current store.
        rig.ids = {row.vid, row.pid};
        QXLaserPenManager &m = rig.make();
        // An accepted receiver starts at mode 1 and sends its mode frames; a refused one stays at
        // 0, sends nothing, ignores the next-mode step and shows no tip.
        EXPECT_EQ(m.laserPenStatus(), row.passes ? 1 : 0);
        EXPECT_EQ(rig.takeFrames().isEmpty(), !row.passes);
        m.changeLaserPenStatus(false);
        EXPECT_EQ(m.laserPenStatus(), row.passes ? 2 : 0);
        EXPECT_EQ(rig.takeTips().size(), row.passes ? 1 : 0);
        // Drain the frames from the step so the next row starts from an empty record.
        rig.takeFrames();
    }
}

TEST_F(LaserPenManagerTest, NextModeCyclesTheEnabledModesWithTips)
{
    QXLaserPenManager &m = rig.make();
    rig.takeFrames();
    QList<qint64> modes;
    // Six steps from mode 1 go 2, 3, 4, 0, 1, 2: after 4 the cycle wraps to 0, and every step
    // shows one tip.
    for (int i = 0; i < 6; ++i) {
        m.changeLaserPenStatus(false);
        modes << m.laserPenStatus();
    }
    EXPECT_EQ(modes, QList<qint64>({2, 3, 4, 0, 1, 2}));
    // Each tip is recorded as its text and image name joined by '|'.
    EXPECT_EQ(rig.takeTips(),
              QStringList({"数码光点|laserPen_icon-4", "放大镜|laserPen_icon-3", "画笔|laserPen_icon-5",
                           "硬激光|laserPen_icon-1", "突出显示|laserPen_icon-9", "数码光点|laserPen_icon-4"}));
}

TEST_F(LaserPenManagerTest, SwitchedOffModesAreSkipped)
{
    QXLaserPenManager &m = rig.make();
    // With the light spot off, one step from 1 skips 2 and lands on 3.
    m.setLaserPenDigitalLightSpotSwitch(false);
    m.changeLaserPenStatus(false);
    EXPECT_EQ(m.laserPenStatus(), LaserPenStatusZoomIn);

    // Recomputing from the same place moves on to the next enabled entry, silently.
    rig.takeTips();
    rig.takeFrames();
    m.setLaserPenZoomInSwitch(false);
    m.changeLaserPenStatus(true);
    EXPECT_EQ(m.laserPenStatus(), LaserPenStatusDraw);
    EXPECT_TRUE(rig.takeTips().isEmpty());
    // With the tip suppressed, the mode command for the pen still goes out as the last frame.
    EXPECT_EQ(rig.takeFrames().last(), "0da54d05aa044c");

    // Turning off the highlighted and draw switches as well leaves every switchable mode off, so
    // each step lands on 0 and still shows the hard laser tip.
    for (auto set : {&QXLaserPenManager::setLaserPenHighlightedSwitch, &QXLaserPenManager::setLaserPenDrawSwitch})
        (m.*set)(false);
    for (int i = 0; i < 3; ++i) {
        m.changeLaserPenStatus(false);
        EXPECT_EQ(m.laserPenStatus(), 0);
    }
    EXPECT_EQ(rig.takeTips(), QStringList(3, "硬激光|laserPen_icon-1"));
}

TEST_F(LaserPenManagerTest, EffectCommandsGoOut40MsLaterByTheModeReadThen)
{
    QXLaserPenManager &m = rig.make();
    rig.takeFrames();
    // showLaserPenEffect writes only kClose at once; the effect frames wait 40 ms on the
    // scheduler.
    m.showLaserPenEffect();
    // The dismiss before the start: quit is for receivers with key settings only.
    EXPECT_EQ(rig.takeFrames(), QStringList({kClose}));
    // At 39 ms nothing has fired; one more millisecond reaches 40 ms, sets the flag and writes the
    // enter frame followed by kClose.
    rig.device.scheduler.advance(39);
    EXPECT_FALSE(m.hasShowEffecf());
    EXPECT_TRUE(rig.takeFrames().isEmpty());
    rig.device.scheduler.advance(1);
    EXPECT_TRUE(m.hasShowEffecf());
    EXPECT_EQ(rig.takeFrames(), QStringList({"0da54d04ab4c", kClose}));

    // Key setting support must be on for dismissEffect to write the quit frame before kClose.
    rig.device.info->setIsSupportKeySetting(true);
    m.dismissEffect();
    EXPECT_FALSE(m.hasShowEffecf());
    EXPECT_EQ(rig.takeFrames(), QStringList({"0da54d04ac4c", kClose}));

    // A mode change within the 40 ms decides: the hard laser opens.
    m.setLaserPenHighlightedSwitch(false);
    m.setLaserPenDigitalLightSpotSwitch(false);
    m.setLaserPenZoomInSwitch(false);
    m.setLaserPenDrawSwitch(false);
    m.showLaserPenEffect();
    m.changeLaserPenStatus(true);
    EXPECT_EQ(m.laserPenStatus(), 0);
    rig.takeFrames();
    // The pending start reads the mode when it fires, not when it was scheduled, so the mode 0 set
    // in between decides it.
    rig.device.scheduler.advance(40);
    EXPECT_EQ(rig.takeFrames(), QStringList({kOpen}));
    EXPECT_FALSE(m.hasShowEffecf());
}

TEST_F(LaserPenManagerTest, EnterAndQuitBytesFollowTheChipPlan)
{
    struct Row {
        qint64 plan;
        // Frames expected once 40 ms have passed after showLaserPenEffect.
        QStringList enter; // 40 ms after the start
        QStringList quit;  // at the end
    };
    const Row rows[] = {
        {2, {"0da54d04ab4c", kClose}, {"0da54d04ac4c", kClose}},
        // Chip plans without the pointer frames are written nothing for them.
        {6, {"0c4d04b04c", kClose}, {"0c4d04b14c", kClose}},
        {3, {kClose}, {kClose}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.plan);
        rig.device.info->setChipPlan(row.plan);
        // Key setting support is turned on so that each plan's quit frames are written.
        rig.device.info->setIsSupportKeySetting(true);
        QXLaserPenManager &m = rig.make();
        rig.takeFrames();
        m.showLaserPenEffect();
        // Drain the kClose written at the start, so that only the delayed frames are compared.
        rig.takeFrames();
        rig.device.scheduler.advance(40);
        EXPECT_EQ(rig.takeFrames(), row.enter);
        m.dismissEffect();
        EXPECT_EQ(rig.takeFrames(), row.quit);
    }
}

TEST_F(LaserPenManagerTest, SettingsPersistAsFloatsColoursAsTextAndSwitchesOnlyOnChange)
{
    // An unreadable colour falls back to red; "#8000ff00" is read as #AARRGGBB, giving green with
    // alpha 128.
    rig.defaults.setValue("drawColorKey", "not a colour");
    rig.defaults.setValue("digitalLightSpotColorKey", "#8000ff00");
    QXLaserPenManager &m = rig.make();
    EXPECT_EQ(m.drawColor(), QColor(Qt::red));
    EXPECT_EQ(m.digitalLightSpotColor(), QColor(0, 255, 0, 128));

    m.setHighlightedMaskAlpha(0.3);
    // The value is stored as a float, so it reads back as double(0.3f), not as 0.3.
    EXPECT_DOUBLE_EQ(rig.defaults.doubleForKey("highlightedMaskAlphaKey"), double(0.3f));
    m.setDrawColor(QColor(1, 2, 3));
    // Colours are written as #AARRGGBB text, so QColor(1, 2, 3) is stored with alpha ff.
    EXPECT_EQ(rig.defaults.stringForKey("drawColorKey"), "#ff010203");

    // Setters given their current value write nothing; the draw switch key is not even created
    // until a change.
    const int writes = rig.defaults.writeCount();
    m.setLaserPenDrawSwitch(true); // unchanged
    m.setPreviewIndex(-1);         // unchanged
    EXPECT_EQ(rig.defaults.writeCount(), writes);
    EXPECT_FALSE(rig.defaults.contains("laserPenDrawSwitchKey"));
    m.setLaserPenDrawSwitch(false);
    EXPECT_FALSE(rig.defaults.boolForKey("laserPenDrawSwitchKey"));

    // The countdown switch is turned on, but a manager built afresh from the same store starts
    // with it off.
    m.setLaserPenCountdownSwitch(true);
    // A second make() rebuilds the manager from what the store now holds.
    QXLaserPenManager &again = rig.make();
    EXPECT_DOUBLE_EQ(again.highlightedMaskAlpha(), double(0.3f));
    EXPECT_EQ(again.drawColor(), QColor(1, 2, 3));
    EXPECT_FALSE(again.laserPenDrawSwitch());
    EXPECT_FALSE(again.laserPenCountdownSwitch()); // every launch starts with it off
}

TEST_F(LaserPenManagerTest, SpotlightFollowsTheBothMonitorAndEndingRemovesEverything)
{
    QXLaserPenManager &m = rig.make();
    m.showLaserPenEffect();
    QPointer<QXPointerOverlay> overlay = m.fullWindow();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->effect(), QXPointerOverlay::Effect::Spotlight);
    EXPECT_TRUE(overlay->isVisible());
    // Starting the spotlight adds one global and one local monitor, both for event mask 34, and
    // hides the cursor once.
    EXPECT_EQ(rig.globalEvents.calls, QStringList({"add 34"}));
    EXPECT_EQ(rig.localEvents.calls, QStringList({"add 34"}));
    EXPECT_EQ(rig.cursor.hiddenCount(), 1);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The 300-wide square is centred on the pointer in coordinates relative to the primary
    // screen's top-left: pointer - origin - (150, 150).
    EXPECT_EQ(overlay->effectSquare(), QRectF(QPointF(rig.pointer - origin) - QPointF(150, 150), QSizeF(300, 300)));

    rig.pointer = {10, 20};
    MMEvent move;
    move.type = MMEventTypeMouseMoved;
    // A move delivered through the global monitor recentres the square on the pointer's new place.
    rig.globalEvents.deliver(move);
    EXPECT_EQ(overlay->effectSquare().center(), QPointF(QPoint(10, 20) - origin));

    m.dismissEffect();
    EXPECT_FALSE(m.fullWindow());
    // Dismissal hides the overlay at once and deletes it later, which is why it survives until
    // flushDeletes.
    EXPECT_TRUE(overlay->isHidden());
    flushDeletes();
    EXPECT_FALSE(overlay);
    EXPECT_EQ(rig.globalEvents.monitorCount(), 0);
    EXPECT_EQ(rig.localEvents.monitorCount(), 0);
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
    m.dismissEffect(); // an extra end shows nothing more
    // The second dismissEffect must not show the cursor again, so the count of shows stays at 1.
    EXPECT_EQ(rig.cursor.shows, 1);
}

TEST_F(LaserPenManagerTest, WithoutACompositorARestartReusesThePictureOfTheOverlayThatJustWent)
{
    // Without a compositor the overlay carries a grabbed backdrop; cacheKey tells one grab from
    // another.
    rig.compositing.compositing = false;
    QXLaserPenManager &m = rig.make();
    m.showLaserPenEffect();
    const qint64 first = m.fullWindow()->backdrop().cacheKey();
    ASSERT_FALSE(m.fullWindow()->backdrop().isNull());
    // The windows below have not repainted yet: a new grab would show the old mask.
    m.showLaserPenEffect();
    EXPECT_EQ(m.fullWindow()->backdrop().cacheKey(), first);
    m.dismissEffect();
    // Advancing exactly kBackdropReuseMs is enough to end reuse, so the next start grabs again.
    rig.device.scheduler.advance(QXLaserPenManager::kBackdropReuseMs);
    m.showLaserPenEffect();
    EXPECT_NE(m.fullWindow()->backdrop().cacheKey(), first);
    m.dismissEffect();

    rig.compositing.compositing = true;
    m.showLaserPenEffect();
    // With a compositor running, no backdrop is grabbed at all.
    EXPECT_TRUE(m.fullWindow()->backdrop().isNull());
    m.dismissEffect();
}

TEST_F(LaserPenManagerTest, ASecondLightSpotLeavesOneOverlay)
{
    QXLaserPenManager &m = rig.make();
    m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusDigitalLightSpot);
    m.showLaserPenEffect();
    // A second start replaces the overlay rather than stacking one, and hides the cursor only
    // once.
    m.showLaserPenEffect();
    flushDeletes();
    int overlays = 0;
    // Count the visible top-level overlays after deferred deletes have run, so the old one no
    // longer counts.
    for (QWidget *w : QApplication::topLevelWidgets())
        overlays += qobject_cast<QXPointerOverlay *>(w) && w->isVisible();
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(m.fullWindow()->effect(), QXPointerOverlay::Effect::LightSpot);
    EXPECT_EQ(rig.cursor.hiddenCount(), 1);
    m.dismissEffect();
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
}

TEST_F(LaserPenManagerTest, HidingTheLightSpotTakesItsOverlayMonitorsAndHiddenCursorAway)
{
    QXLaserPenManager &m = rig.make();
    m.changeLaserPenStatus(false);
    m.showLaserPenEffect();
    QPointer<QXPointerOverlay> overlay = m.fullWindow();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->effect(), QXPointerOverlay::Effect::LightSpot);
    EXPECT_EQ(rig.cursor.hiddenCount(), 1);
    // hideDigitalLightSpot removes the overlay, both monitors and the hidden cursor, just as
    // dismissEffect does for the spotlight.
    m.hideDigitalLightSpot();
    EXPECT_FALSE(m.fullWindow());
    EXPECT_TRUE(overlay->isHidden());
    flushDeletes();
    EXPECT_FALSE(overlay) << "the spot goes with its overlay";
    EXPECT_EQ(rig.globalEvents.monitorCount(), 0);
    EXPECT_EQ(rig.localEvents.monitorCount(), 0);
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
    m.hideDigitalLightSpot();
    EXPECT_EQ(rig.cursor.shows, 1) << "a second hide shows nothing more";
    m.showLaserPenEffect();
    EXPECT_EQ(m.fullWindow()->effect(), QXPointerOverlay::Effect::LightSpot) << "a later start draws it again";
    m.dismissEffect();
}

TEST_F(LaserPenManagerTest, PenTogglesAddStrokesToOneOverlayUntilEsc)
{
    QXLaserPenManager &m = rig.make();
    // Three steps from mode 1 reach the pen, mode 4.
    for (int i = 0; i < 3; ++i)
        m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusDraw);
    m.setDrawWidth(4);

    m.showLaserPenEffect();
    QPointer<QXDrawView> view = m.drawView();
    ASSERT_TRUE(view);
    // While the pen view is open, the manager holds the global hot key 53.
    EXPECT_TRUE(rig.hotKeys.isGrabbed(53));
    rig.device.scheduler.advance(40);
    EXPECT_TRUE(m.hasShowEffecf());
    // The pointer moves 30 across and 20 ms pass before the stroke ends.
    rig.pointer += QPoint(30, 0);
    rig.device.scheduler.advance(20);
    m.dismissEffect();
    EXPECT_FALSE(m.hasShowEffecf());
    // The cursor is shown again at each stroke end, even though the pen overlay stays up.
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);

    m.showLaserPenEffect();
    rig.device.scheduler.advance(40);
    EXPECT_TRUE(m.hasShowEffecf());
    m.dismissEffect();
    // The second stroke goes into the same view, so it holds two paths, the first drawn at width
    // 4.
    EXPECT_EQ(m.drawView(), view.data());
    ASSERT_EQ(view->drawPathArray().size(), 2);
    EXPECT_EQ(view->drawPathArray()[0].lineWidth, 4);
    // Width changes reach the next pen overlay, not the open one.
    m.setDrawWidth(8);
    m.showLaserPenEffect();
    EXPECT_EQ(view->lineWidth(), 4);
    m.dismissEffect();

    // Pressing key 53 ends the pen: the view and its overlay are deleted later, and the key is
    // released.
    EXPECT_TRUE(rig.hotKeys.press(53));
    flushDeletes();
    EXPECT_FALSE(view);
    EXPECT_FALSE(m.fullWindow());
    EXPECT_FALSE(rig.hotKeys.isGrabbed(53));

    // The next stroke start opens a new, empty pen overlay.
    m.showLaserPenEffect();
    ASSERT_TRUE(m.drawView());
    EXPECT_TRUE(m.drawView()->drawPathArray().isEmpty());
    // The width of 8 set earlier applies only now, to the new view.
    EXPECT_EQ(m.drawView()->lineWidth(), 8);
    m.dismissEffect();
}

TEST_F(LaserPenManagerTest, LeavingThePenClosesItsOverlayAndClearDrawEndsIt)
{
    QXLaserPenManager &m = rig.make();
    // clearDraw before any pen view exists must be a no-op.
    m.clearDraw(); // no pen view ever made: nothing happens
    for (int i = 0; i < 3; ++i)
        m.changeLaserPenStatus(false);
    m.showLaserPenEffect();
    m.dismissEffect();
    QPointer<QXDrawView> view = m.drawView();
    // Stepping from the pen to mode 0 closes its overlay and releases key 53.
    m.changeLaserPenStatus(false);
    EXPECT_EQ(m.laserPenStatus(), 0);
    flushDeletes();
    EXPECT_FALSE(view);
    EXPECT_FALSE(rig.hotKeys.isGrabbed(53));

    // One step from 0 gives 1, then three more give the pen again.
    m.changeLaserPenStatus(false);
    for (int i = 0; i < 3; ++i)
        m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusDraw);
    m.showLaserPenEffect();
    m.dismissEffect();
    view = m.drawView();
    // clearDraw ends the open pen overlay just as the key press does.
    m.clearDraw();
    flushDeletes();
    EXPECT_FALSE(view);
    EXPECT_FALSE(m.fullWindow());
}

TEST_F(LaserPenManagerTest, AStrokeStartWithItsPenViewGoneOpensANewPenOverlay)
{
    QXLaserPenManager &m = rig.make();
    for (int i = 0; i < 3; ++i)
        m.changeLaserPenStatus(false);
    m.showLaserPenEffect();
    m.dismissEffect();
    QPointer<QXPointerOverlay> first = m.fullWindow();
    // Deleting the view directly leaves the overlay visible, with drawView() null.
    delete m.drawView(); // the overlay stays up without its view
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_FALSE(m.drawView());

    // The next start sees the view is gone, builds a new overlay and view, and deletes the old
    // overlay later; the new stroke is still being drawn, so its path is not released.
    m.showLaserPenEffect();
    ASSERT_TRUE(m.drawView());
    EXPECT_FALSE(m.drawView()->pathReleased());
    EXPECT_NE(m.fullWindow(), first.data());
    flushDeletes();
    EXPECT_FALSE(first);
    m.dismissEffect();
    EXPECT_EQ(m.drawView()->drawPathArray().size(), 1);
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
}

TEST_F(LaserPenManagerTest, ModeZeroShowsNothingAndOpensTheHardLaser)
{
    // Empty ids are refused, so the manager stays at mode 0.
    rig.ids = {};
    QXLaserPenManager &m = rig.make();
    EXPECT_EQ(m.laserPenStatus(), 0);
    m.showLaserPenEffect();
    EXPECT_FALSE(m.fullWindow());
    // Mode 0 opens no overlay; after 40 ms its start writes kOpen and leaves the effect flag
    // unset.
    rig.device.scheduler.advance(40);
    EXPECT_EQ(rig.takeFrames().last(), kOpen);
    EXPECT_FALSE(m.hasShowEffecf());
}

TEST_F(LaserPenManagerTest, MagnifierOpensTheLoupeOnceAndEndingClosesIt)
{
    QXLaserPenManager &m = rig.make();
    // Two steps from mode 1 reach the magnifier, mode 3.
    m.changeLaserPenStatus(false);
    m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), LaserPenStatusZoomIn);
    m.showLaserPenEffect();
    // Opening the loupe a second time reuses the window the start opened.
    m.colorSampler().zoomInPixelZoom(1.5, 300); // opening twice
    DSFColorSamplerWindow *loupe = m.colorSampler().window();
    ASSERT_TRUE(loupe);
    EXPECT_EQ(loupe->size(), QSize(300, 300));
    // Bottom-left corner at the pointer until the first move.
    EXPECT_EQ(loupe->geometry().bottomLeft() + QPoint(0, 1), rig.pointer);
    EXPECT_EQ(rig.cursor.hiddenCount(), 1);
    MMEvent move;
    move.type = MMEventTypeMouseMoved;
    move.screenLocation = QPointF(500, 400);
    rig.globalEvents.deliver(move);
    // For a 300-wide window at x, QRect::center() gives x + 149, so adding (1, 1) reaches the
    // move's location.
    EXPECT_EQ(loupe->geometry().center() + QPoint(1, 1), QPoint(500, 400));
    // The loupe samples 300 / 1.5 = 200 pixels across and shows them at 300.
    EXPECT_EQ(loupe->image().width(), 200);

    m.dismissEffect();
    EXPECT_FALSE(m.colorSampler().window());
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
}

TEST_F(LaserPenManagerTest, AClickElsewhereClosesTheLoupeAndALaterDismissOnlyShowsThePointer)
{
    QXLaserPenManager &m = rig.make();
    m.colorSampler().zoomInPixelZoom(1.5, 300);
    MMEvent click;
    click.type = MMEventTypeLeftMouseDown;
    // A left button down seen by the global monitor closes the loupe and shows the cursor.
    rig.globalEvents.deliver(click);
    EXPECT_FALSE(m.colorSampler().window());
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
    // dismissZoom after the loupe is gone shows the cursor no more times, so the count stays at 1.
    m.dismissZoom();
    EXPECT_EQ(rig.cursor.shows, 1);
}

TEST_F(LaserPenManagerTest, EscIsSharedWithAnotherOwnerOfTheKey)
{
    int snipEnds = 0;
    // The address of snipEnds is the other owner's identity; it binds the key before the manager
    // exists.
    rig.binder.bindShortcutForOwner("EscShortcutKey", &snipEnds, [&] { ++snipEnds; });
    QXLaserPenManager &m = rig.make();
    for (int i = 0; i < 3; ++i)
        m.changeLaserPenStatus(false);
    m.showLaserPenEffect();
    m.dismissEffect();
    // The first press goes to the pen, which bound the key last, and ends it without reaching the
    // other owner.
    ASSERT_TRUE(rig.hotKeys.press(53)); // the pen, the latest owner, ends
    flushDeletes();
    EXPECT_FALSE(m.drawView());
    EXPECT_EQ(snipEnds, 0);
    // Once the pen lets go, the key goes back to the earlier owner.
    ASSERT_TRUE(rig.hotKeys.press(53)); // the other owner has the key back
    EXPECT_EQ(snipEnds, 1);
}

} // namespace
