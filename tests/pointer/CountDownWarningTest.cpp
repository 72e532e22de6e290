/*
 * Tests the laser pen manager's countdown warning through PointerRig, whose fake device records
 * the frames it is sent and whose scheduler is advanced by hand. Starting a count shows a
 * black-screen overlay with a time label. A countdown frame goes out at once and then on each
 * one-second tick; at zero the callback given to showCountDownWarningCallBack runs and the overlay
 * goes. The length comes from the warning time index and minutes, and hideCountDownWarning stops a
 * count early. Black-screen mode counts only with the countdown switch on. Over an active pen, the
 * count gets a black window of its own, so the drawing is kept.
 */
#include "PointerTestRig.h"

#include "foundation/MMString.h"
#include "pointer/QXCountDownWarningView.h"
#include "pointer/QXDrawView.h"
#include "pointer/QXPointerOverlay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Builds the expected frame: the seconds as four zero-padded lowercase hex digits between a fixed
// prefix and a fixed suffix. For example, 900 gives "0384", so the frame is "0c4d06ff03844c".
QString countdownFrame(int seconds)
{
    return QStringLiteral("0c4d06ff%1%2").arg(seconds, 4, 16, QLatin1Char('0')).arg(QStringLiteral("4c"));
}

class CountDownWarningTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        rig.device.info->setChipPlan(2);
        rig.make();
        // Drops the frames sent while the manager was being built, so each test sees only its own
        // frames.
        rig.takeFrames();
    }
    QXLaserPenManager &m() { return *rig.manager; }
    // takeFrames hands over the frames sent since the last take. Only the countdown frames among
    // them are kept.
    QStringList countdownFrames()
    {
        QStringList out;
        for (const QString &f : rig.takeFrames())
            if (f.startsWith(QStringLiteral("0c4d06ff")))
                out << f;
        return out;
    }
    QString label() { return m().countDownWarningView()->timeLabel()->text(); }
    PointerRig rig;
};

TEST_F(CountDownWarningTest, FifteenMinutesCountDownToZeroOverNineHundredAndOneTicks)
{
    int blockRuns = 0;
    m().showCountDownWarningCallBack([&] { ++blockRuns; });
    // The first tick comes at once: the screen is black and shows 15 minutes.
    EXPECT_EQ(countdownFrames(), QStringList{QStringLiteral("0c4d06ff03844c")});
    ASSERT_TRUE(m().fullWindow());
    EXPECT_EQ(m().fullWindow()->effect(), QXPointerOverlay::Effect::BlackScreen);
    ASSERT_TRUE(m().countDownWarningView());
    EXPECT_EQ(label(), MMString::secondToStr(900));
    QLabel *timeLabel = m().countDownWarningView()->timeLabel();
    EXPECT_EQ(timeLabel->geometry().size(), QSize(600, 200));
    EXPECT_EQ(timeLabel->font().pixelSize(), 120);
    EXPECT_TRUE(timeLabel->font().bold());

    // The ticks at 1 s through 899 s send 899 frames, counting 899 down to 1. The first frame,
    // 900, was already taken.
    rig.device.scheduler.advance(899 * 1000);
    QStringList frames = countdownFrames();
    ASSERT_EQ(frames.size(), 899);
    EXPECT_EQ(frames.last(), countdownFrame(1));
    EXPECT_EQ(label(), MMString::secondToStr(1));
    EXPECT_EQ(blockRuns, 0);

    // The tick at 900 s sends 0, runs the callback once, and ends the black screen and its
    // overlay.
    rig.device.scheduler.advance(1000);
    EXPECT_EQ(countdownFrames(), QStringList{countdownFrame(0)});
    EXPECT_EQ(blockRuns, 1);
    EXPECT_FALSE(m().isCounting());
    EXPECT_FALSE(m().fullWindow());
    EXPECT_FALSE(m().isBlackScreen());

    // No tick follows the end, so there are no frames and the callback does not run again.
    rig.device.scheduler.advance(10 * 1000);
    EXPECT_TRUE(countdownFrames().isEmpty());
    EXPECT_EQ(blockRuns, 1);
}

TEST_F(CountDownWarningTest, LengthComesFromTheStoredChoice)
{
    struct Row {
        const char *name;
        qint64 index;
        qint64 minutes;
        int firstValue;
    };
    // Index 1 gives 1800 s and index 2 gives 3600 s. Index 3 takes setWarningTime's minutes, so 2
    // minutes gives 120 s, while 2000 minutes would be 120000 s and is capped at 65535. An index
    // out of range, such as 7 or -2, gives 900 s.
    const Row rows[] = {
        {"thirty", 1, 0, 1800},
        {"sixty", 2, 0, 3600},
        {"custom", 3, 2, 120},
        {"customTooLongIsCapped", 3, 2000, 65535},
        {"unknownChoiceCountsFifteen", 7, 0, 900},
        {"negativeChoiceCountsFifteen", -2, 0, 900},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m().setWarningTimeIndex(row.index);
        m().setWarningTime(row.minutes);
        m().startWarningTimer();
        EXPECT_EQ(countdownFrames(), QStringList{countdownFrame(row.firstValue)});
        EXPECT_TRUE(m().isCounting());
        // Hiding between rows means each row starts with no count running.
        m().hideCountDownWarning();
    }
}

TEST_F(CountDownWarningTest, CountAtOrBelowZeroEndsAtItsFirstTick)
{
    // With 0 or -5 minutes, the first tick already sends 0 and ends everything before any time
    // passes.
    for (qint64 minutes : {0, -5}) {
        SCOPED_TRACE(minutes);
        int blockRuns = 0;
        m().setWarningTimeIndex(3);
        m().setWarningTime(minutes);
        m().showCountDownWarningCallBack([&] { ++blockRuns; });
        EXPECT_EQ(countdownFrames(), QStringList{countdownFrame(0)});
        EXPECT_EQ(blockRuns, 1);
        EXPECT_FALSE(m().isCounting());
        EXPECT_FALSE(m().fullWindow());
        rig.device.scheduler.advance(5000);
        EXPECT_TRUE(countdownFrames().isEmpty());
    }
}

TEST_F(CountDownWarningTest, HidingStopsTheCountAndOrdersTheOverlayOut)
{
    // With nothing on screen, hiding changes nothing.
    m().hideCountDownWarning();
    EXPECT_FALSE(m().fullWindow());
    EXPECT_FALSE(m().isCounting());

    int blockRuns = 0;
    m().showCountDownWarningCallBack([&] { ++blockRuns; });
    rig.device.scheduler.advance(3000);
    // Four frames: the immediate one plus the ticks at 1, 2 and 3 s.
    EXPECT_EQ(countdownFrames().size(), 4);
    m().hideCountDownWarning();
    EXPECT_FALSE(m().isCounting());
    // Hiding keeps the overlay object but takes it off screen. Because the count has stopped, no
    // more frames come and the callback never runs.
    ASSERT_TRUE(m().fullWindow());
    EXPECT_FALSE(m().fullWindow()->isVisible());
    rig.device.scheduler.advance(60 * 1000);
    EXPECT_TRUE(countdownFrames().isEmpty());
    EXPECT_EQ(blockRuns, 0);
}

TEST_F(CountDownWarningTest, BlackScreenHidesThePointerAndCountsOnlyWithTheSwitchOn)
{
    m().enterBlackScreen();
    EXPECT_TRUE(m().isBlackScreen());
    ASSERT_TRUE(m().fullWindow());
    EXPECT_EQ(m().fullWindow()->effect(), QXPointerOverlay::Effect::BlackScreen);
    // hiddenCount goes up once when the black screen starts and back to 0 when it quits.
    EXPECT_EQ(rig.cursor.hiddenCount(), 1);
    EXPECT_FALSE(m().isCounting());
    m().quitBlackScreen();
    EXPECT_FALSE(m().fullWindow());
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);

    // With the switch on, entering the black screen also starts a count, 900 s here.
    m().setLaserPenCountdownSwitch(true);
    m().enterBlackScreen();
    EXPECT_TRUE(m().isCounting());
    QPointer<QXPointerOverlay> black = m().fullWindow();
    // The count lives on the black screen's own overlay.
    ASSERT_TRUE(m().countDownWarningView());
    EXPECT_EQ(m().countDownWarningView()->parentWidget(), black.data());
    EXPECT_EQ(countdownFrames(), QStringList{countdownFrame(900)});
    // At zero the black screen ends by itself, the pointer is shown again and the overlay is gone.
    rig.device.scheduler.advance(900 * 1000);
    EXPECT_FALSE(m().isBlackScreen());
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
    EXPECT_FALSE(m().fullWindow());
}

TEST_F(CountDownWarningTest, CountOverThePenKeepsTheDrawing)
{
    m().startDraw();
    QPointer<QXPointerOverlay> pen = m().fullWindow();
    QPointer<QXDrawView> drawing = m().drawView();
    ASSERT_TRUE(pen);
    ASSERT_TRUE(drawing);
    // One stroke, so drawPathArray holds one path, which the later checks show survives the count.
    drawing->mouseDown();
    rig.device.scheduler.advance(50);
    drawing->mouseUp();
    ASSERT_EQ(drawing->drawPathArray().size(), 1);

    m().setWarningTimeIndex(3);
    // Index 3 with 1 minute makes a 60-second count.
    m().setWarningTime(1);
    int blockRuns = 0;
    m().showCountDownWarningCallBack([&] { ++blockRuns; });
    // Flushes deleteLater deletions, so QPointers to any window that was removed read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The count is on a black window of its own, over the pen's overlay.
    QPointer<QXPointerOverlay> black = m().blackScreenWindow();
    ASSERT_TRUE(black);
    EXPECT_NE(black.data(), pen.data());
    EXPECT_EQ(black->effect(), QXPointerOverlay::Effect::BlackScreen);
    EXPECT_TRUE(black->isVisible());
    ASSERT_TRUE(m().countDownWarningView());
    EXPECT_EQ(m().countDownWarningView()->window(), black.data());
    EXPECT_TRUE(m().isCounting());
    ASSERT_TRUE(pen);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(m().fullWindow(), pen.data());

    // A second stroke start while the count runs reuses the kept pen.
    m().startDraw();
    // Starting the pen again reuses the kept draw view instead of making a new one.
    EXPECT_EQ(m().drawView(), drawing.data());

    // At zero the black window goes and the drawing is on screen again.
    rig.device.scheduler.advance(60 * 1000);
    // Flushed again, so the black window deleted at zero reads null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(blockRuns, 1);
    EXPECT_FALSE(m().isCounting());
    EXPECT_FALSE(black);
    EXPECT_FALSE(m().blackScreenWindow());
    ASSERT_TRUE(pen);
    ASSERT_TRUE(drawing);
    EXPECT_TRUE(pen->isVisible());
    EXPECT_EQ(drawing->drawPathArray().size(), 1);
    EXPECT_EQ(m().drawView(), drawing.data());
}

TEST_F(CountDownWarningTest, BlackScreenOverThePenKeepsTheDrawingAndHidingLeavesThePen)
{
    m().startDraw();
    QPointer<QXPointerOverlay> pen = m().fullWindow();
    QPointer<QXDrawView> drawing = m().drawView();
    ASSERT_TRUE(drawing);
    drawing->mouseDown();
    drawing->mouseUp();

    m().setLaserPenCountdownSwitch(true);
    m().enterBlackScreen();
    QPointer<QXPointerOverlay> black = m().blackScreenWindow();
    ASSERT_TRUE(black);
    EXPECT_NE(black.data(), pen.data());
    EXPECT_TRUE(m().isCounting());
    // Turning the count off takes the black window down, not the pen.
    m().hideCountDownWarning();
    EXPECT_FALSE(m().isCounting());
    EXPECT_FALSE(black->isVisible());
    ASSERT_TRUE(pen);
    EXPECT_TRUE(pen->isVisible());
    m().quitBlackScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(black);
    ASSERT_TRUE(pen);
    ASSERT_TRUE(drawing);
    EXPECT_TRUE(pen->isVisible());
    EXPECT_EQ(drawing->drawPathArray().size(), 1);
    EXPECT_EQ(rig.cursor.hiddenCount(), 0);
}

} // namespace
