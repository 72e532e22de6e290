/*
 * Tests the progress bar, the ring progress view, the frame-animation view, the slider, the
 * segmented control and a shared view model. All timed behaviour runs on a VirtualScheduler, which
 * moves only when a test advances it. NSAnimateImageView keeps class-wide state: whether any
 * instance is animating, and the per-image duration. The animation fixture resets that state
 * before and after each test, so timings cannot carry over from one test to the next.
 */
#include "common/RowName.h"
#include "mmkit/Scheduler.h"
#include "ui/CustomProgress.h"
#include "ui/NSAnimateImageView.h"
#include "ui/PCProgressView.h"
#include "ui/QXButton.h"
#include "ui/QXMouseSettingViewModel.h"
#include "ui/QXSegmentedControl.h"
#include "ui/QXSliderCell.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// filled is the expected fill width: width × value ÷ maxValue, so 200 × 50 ÷ 100 = 100.
struct ProgressCase {
    float maxValue;
    int width;
    int value;
    double filled;
};

class CustomProgressFill : public ::testing::TestWithParam<ProgressCase> {};

// Each pixmap is 4×4 with its index as the red channel, so every frame is distinct; the tests use
// at most 39.
QList<QPixmap> frames(int count)
{
    QList<QPixmap> list;
    for (int i = 0; i < count; ++i) {
        QPixmap p(4, 4);
        p.fill(QColor(i, 0, 0));
        list << p;
    }
    return list;
}

struct AnimateImageViewTest : ::testing::Test {
    VirtualScheduler scheduler;
    // The reset runs on both sides of each test, so a test neither inherits nor leaves behind a
    // running animation or a per-image duration.
    AnimateImageViewTest() { NSAnimateImageView::resetSharedState(); }
    ~AnimateImageViewTest() override { NSAnimateImageView::resetSharedState(); }
};

} // namespace

TEST_P(CustomProgressFill, FillsItsShareOfTheCurrentWidth)
{
    const ProgressCase c = GetParam();
    CustomProgress bar;
    bar.resize(c.width, 10);
    bar.setMaxValue(c.maxValue);
    bar.setPresent(c.value);
    EXPECT_DOUBLE_EQ(bar.leftImgWidth(), c.filled);
    // The fill widget's width is the computed fill truncated to an int.
    EXPECT_EQ(bar.leftimg()->width(), int(c.filled));
    EXPECT_EQ(bar.bgimg()->geometry(), QRect(0, 0, c.width, 10));
}

INSTANTIATE_TEST_SUITE_P(Values, CustomProgressFill,
                         ::testing::Values(ProgressCase{100, 200, 50, 100}, ProgressCase{100, 200, 0, 0},
                                           ProgressCase{100, 200, 100, 200}, ProgressCase{100, 0, 50, 0},
                                           // Without a maximum the bar stays empty instead of dividing by zero.
                                           ProgressCase{0, 200, 50, 0}, ProgressCase{-5, 200, 50, 0}),
                         [](const auto &row) {
                             // Four rows share maxValue 100, so the row index is passed to rowName
                             // along with it.
                             return rowName(row.index, QStringLiteral("maxValue %1").arg(row.param.maxValue));
                         });

// After the resize to 400×12, the fill keeps its 100-pixel width and takes the new height. Only
// the next setPresent recomputes it: 400 × 50 ÷ 100 = 200.
TEST(CustomProgress, KeepsItsFillWhenResizedUntilTheNextValue)
{
    CustomProgress bar;
    bar.resize(200, 10);
    bar.show();
    bar.setMaxValue(100);
    bar.setPresent(50);
    bar.resize(400, 12);
    EXPECT_EQ(bar.leftimg()->geometry(), QRect(0, 0, 100, 12));
    bar.setPresent(50);
    EXPECT_EQ(bar.leftimg()->width(), 200);
}

// Values outside 0 to 1 are clamped for both the target and the shown value. A 40×40 ring draws in
// a 30×30 rectangle inset 5 pixels on each side.
TEST(PCProgressView, ClampsToAFullOrAnEmptyRing)
{
    VirtualScheduler scheduler;
    PCProgressView ring(nullptr, &scheduler);
    ring.resize(40, 40);
    ring.setProgress(1.5);
    EXPECT_EQ(ring.progress(), 1.0);
    EXPECT_EQ(ring.shownProgress(), 1.0);
    ring.setProgress(-0.2);
    EXPECT_EQ(ring.progress(), 0.0);
    EXPECT_EQ(ring.shownProgress(), 0.0);
    EXPECT_EQ(ring.ringRect(), QRectF(5, 5, 30, 30));
}

// An animated change sets the target at once, while the shown value moves over 400 ms. At 48 ms
// the gain stays below the linear 0.5 × 48 / 400 = 0.06, so the motion eases in. The value is near
// the midpoint 0.5 at 200 ms, still short at 399 ms, and exactly 0.75 at 400 ms.
TEST(PCProgressView, AnimatedChangeTakesTheDurationWithEasing)
{
    VirtualScheduler scheduler;
    PCProgressView ring(nullptr, &scheduler);
    ring.resize(40, 40);
    ring.setProgress(0.25);
    ring.setProgress(0.75, true);
    EXPECT_EQ(ring.currentProgress(), 0.75);
    EXPECT_EQ(ring.shownProgress(), 0.25);
    scheduler.advance(48);
    const double early = ring.shownProgress();
    EXPECT_GT(early, 0.25);
    EXPECT_LT(early - 0.25, 0.5 * 48 / 400.0) << "eases in";
    scheduler.advance(152);
    EXPECT_NEAR(ring.shownProgress(), 0.5, 0.03);
    scheduler.advance(199);
    EXPECT_LT(ring.shownProgress(), 0.75);
    scheduler.advance(1);
    EXPECT_EQ(ring.shownProgress(), 0.75);
}

// 13 images default to 1.3 s in total, 100 ms each: frame 12 is shown at 1200 ms, and it wraps to
// frame 0 at 1300 ms. With 39 images the total stays 1.3 s, so each lasts 1.3/39 s. A later
// instance inherits that pace: 3 images take 0.1 s.
TEST_F(AnimateImageViewTest, ThirteenImagesTakeOnePointThreeSecondsAndSetThePaceForLaterOnes)
{
    NSAnimateImageView view(nullptr, &scheduler);
    view.show();
    view.setImages(frames(13));
    EXPECT_FLOAT_EQ(view.time(), 1.3f);
    view.startAnimation();
    EXPECT_TRUE(NSAnimateImageView::sharedAnimating());
    EXPECT_EQ(view.currentFrameIndex(), 0);
    scheduler.advance(1200);
    EXPECT_EQ(view.currentFrameIndex(), 12);
    scheduler.advance(100);
    EXPECT_EQ(view.currentFrameIndex(), 0) << "repeats without end";

    view.stopAnimation();
    EXPECT_FALSE(NSAnimateImageView::sharedAnimating());
    view.setImages(frames(39));
    EXPECT_FLOAT_EQ(view.time(), 1.3f);
    EXPECT_NEAR(NSAnimateImageView::sharedImageDuration(), 1.3 / 39, 1e-6);
    view.startAnimation();
    scheduler.advance(33 * 38);
    EXPECT_EQ(view.currentFrameIndex(), 38);

    view.stopAnimation();
    NSAnimateImageView later(nullptr, &scheduler);
    later.setImages(frames(3));
    EXPECT_NEAR(later.time(), 3 * 1.3 / 39, 1e-6) << "inherits the class's per-image duration";
}

// While any instance is animating, setImages and setTime on any other instance are ignored; once
// the first one stops, the same call is accepted.
TEST_F(AnimateImageViewTest, NoInstanceTakesImagesOrTimeWhileAnyAnimates)
{
    NSAnimateImageView first(nullptr, &scheduler);
    NSAnimateImageView second(nullptr, &scheduler);
    first.setImages(frames(2));
    first.startAnimation();
    second.setImages(frames(5));
    second.setTime(3);
    EXPECT_TRUE(second.images().isEmpty());
    EXPECT_EQ(second.time(), 0.0f);
    first.stopAnimation();
    second.setImages(frames(5));
    EXPECT_EQ(second.images().size(), 5);
}

// Frames here change every 100 ms, so 300 ms reaches frame 3. A hidden window or a hidden view
// pauses the animation and cancels its pending timer, and showing it again continues from the same
// frame. A stopped animation stays stopped when the view is shown.
TEST_F(AnimateImageViewTest, PicturesAdvanceOnlyWhileTheViewIsShown)
{
    QWidget window;
    window.resize(100, 100);
    // The window is the parent and deletes the view when the window goes out of scope.
    auto *view = new NSAnimateImageView(&window, &scheduler);
    view->setImages(frames(10));
    view->startAnimation();
    EXPECT_TRUE(view->isAnimating());
    EXPECT_FALSE(view->isAdvancing()) << "started in a hidden window";
    scheduler.advance(1000);
    EXPECT_EQ(view->currentFrameIndex(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing left to wake the loop";

    window.show();
    EXPECT_TRUE(view->isAdvancing());
    scheduler.advance(300);
    EXPECT_EQ(view->currentFrameIndex(), 3);

    window.hide();
    EXPECT_FALSE(view->isAdvancing());
    EXPECT_TRUE(view->isAnimating()) << "hiding pauses, it does not stop";
    EXPECT_TRUE(NSAnimateImageView::sharedAnimating());
    scheduler.advance(1000);
    EXPECT_EQ(view->currentFrameIndex(), 3);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    window.show();
    scheduler.advance(200);
    EXPECT_EQ(view->currentFrameIndex(), 5) << "goes on from the picture it showed";

    // The view itself hidden inside a shown window pauses too.
    view->hide();
    scheduler.advance(500);
    EXPECT_EQ(view->currentFrameIndex(), 5);
    view->show();
    scheduler.advance(100);
    EXPECT_EQ(view->currentFrameIndex(), 6);

    view->stopAnimation();
    window.hide();
    window.show();
    EXPECT_FALSE(view->isAdvancing()) << "showing does not restart a stopped animation";
    EXPECT_EQ(view->currentFrameIndex(), -1);
}

// The knob is 22 pixels square, so the fill at the maximum value is 200 − 22 = 178 wide. The knob
// sits at x 178 and is centred vertically at 15 − 11 = 4. The bar is 6 tall at y 12, which centres
// it in the 30-pixel height.
TEST(QXSliderCell, FillAndKnobFollowTheValue)
{
    QXSliderCell slider;
    slider.resize(200, 30);
    slider.setRange(1, 100);
    slider.setValue(1);
    slider.drawBarInside(slider.barRect());
    EXPECT_EQ(slider.leftBarRect().width(), 0);
    EXPECT_EQ(slider.drawKnob({}).x(), 0);
    slider.setValue(100);
    slider.drawBarInside(slider.barRect());
    EXPECT_EQ(slider.leftBarRect().width(), 200 - 22);
    const QRectF knob = slider.drawKnob({});
    EXPECT_EQ(knob, QRectF(178, 15 - 11, 22, 22));
    EXPECT_EQ(slider.barRect(), QRectF(0, 12, 200, 6));
}

// At a width of 122 the knob travels 122 − 22 = 100 pixels. A click at x 61 puts the knob centre
// 61 − 11 = 50 along that travel, giving value 50; a click at x 0 goes below the start and gives
// 0.
TEST(QXSliderCell, ClickSetsTheValueUnderTheKnobCentre)
{
    QXSliderCell slider;
    slider.resize(122, 30);
    slider.setRange(0, 100);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(61, 15));
    EXPECT_EQ(slider.value(), 50);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(0, 15));
    EXPECT_EQ(slider.value(), 0);
}

// setTitleArr selects segment 0 without calling back. Segments start every 100 pixels, with the
// second one 99 wide. Clicking the third segment reports index 2 and swaps the colours of the old
// and new selection.
TEST(QXSegmentedControl, FirstSegmentSelectedWithoutCallbackAndClickCallsBack)
{
    QXSegmentedControl control;
    control.resize(300, 30);
    QList<qint64> picks;
    control.setSelectBlock([&](qint64 i) { picks << i; });
    control.setTitleArr({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ASSERT_EQ(control.allItemArr().size(), 3);
    EXPECT_EQ(control.selectIndex(), 0);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_EQ(control.allItemArr()[0]->backgroundColor(), QColor(60, 60, 60));
    EXPECT_EQ(control.allItemArr()[1]->geometry(), QRect(100, 0, 99, 30));
    QTest::mouseClick(control.allItemArr()[2], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(picks, (QList<qint64>{2}));
    EXPECT_EQ(control.allItemArr()[2]->titleColor(), QColor(Qt::white));
    EXPECT_EQ(control.allItemArr()[0]->backgroundColor(), QColor(Qt::white));
}

TEST(QXMouseSettingViewModel, IsOneInstance)
{
    EXPECT_EQ(&QXMouseSettingViewModel::sharedInstance(), &QXMouseSettingViewModel::sharedInstance());
}

// In a language read from right to left the slider starts at the right, as
// the toolkit's own sliders do: the knob, the filled part and a click agree.
TEST(QXSliderCell, RightToLeftRunsFromTheRight)
{
    // The knob travel is again 100 pixels, but measured from the right: value 0 puts the knob at x
    // 100. A click at x 36 has its centre 36 − 11 = 25 from the left, which maps to 100 − 25 = 75.
    // A click at x 121 maps to 0.
    QXSliderCell slider;
    slider.setLayoutDirection(Qt::RightToLeft);
    slider.resize(122, 30);
    slider.setRange(0, 100);
    slider.setValue(0);
    EXPECT_EQ(slider.knobRectForValue(0).x(), 100);
    EXPECT_EQ(slider.knobRectForValue(100).x(), 0);
    slider.setValue(25);
    slider.drawBarInside(slider.barRect());
    EXPECT_EQ(slider.leftBarRect().right(), 122) << "the filled part starts at the right end";
    EXPECT_EQ(slider.leftBarRect().width(), 25);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(121, 15));
    EXPECT_EQ(slider.value(), 0);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(36, 15));
    EXPECT_EQ(slider.value(), 75);
    // An inverted appearance turns it back.
    slider.setInvertedAppearance(true);
    EXPECT_EQ(slider.knobRectForValue(0).x(), 0);
}
