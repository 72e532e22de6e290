// The snip's arithmetic over lists of screen frames: which screen a press is
// on, the rectangle a drag spans, where the tool bar goes and which device
// pixels a capture keeps.
#include "common/RowName.h"
#include "voice/QXSnipGeometry.h"

#include <gtest/gtest.h>

using namespace QXSnipGeometry;

namespace {

// A primary 1920 x 1080 screen with a second one left of it and lower.
const QList<QRect> kTwoScreens{QRect(0, 0, 1920, 1080), QRect(-1280, 200, 1280, 1024)};

// One row: screen frames, a press point in global coordinates and the expected index, -1 when no
// frame contains the point.
struct ScreenCase {
    const char *name;
    QList<QRect> frames;
    QPoint point;
    int index;
};

class SnipScreenChoice : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SnipScreenChoice, PicksTheFirstScreenHoldingThePress)
{
    EXPECT_EQ(screenIndexAt(GetParam().frames, GetParam().point), GetParam().index);
}

// QRect's right edge is x + width - 1, so (1919,1079) is on the primary and x = 1920 is not. The
// second screen spans y 200 to 1223, so y = 100 misses it. With overlapping frames the lowest
// index wins.
INSTANTIATE_TEST_SUITE_P(Frames, SnipScreenChoice,
                         ::testing::Values(ScreenCase{"primary", kTwoScreens, QPoint(10, 10), 0},
                                           ScreenCase{"primary's last pixel", kTwoScreens, QPoint(1919, 1079), 0},
                                           ScreenCase{"second, left of the primary", kTwoScreens, QPoint(-5, 600), 1},
                                           ScreenCase{"past the primary's right edge", kTwoScreens, QPoint(1920, 10),
                                                      -1},
                                           ScreenCase{"above the second screen", kTwoScreens, QPoint(-5, 100), -1},
                                           ScreenCase{"overlapping mirrors: the first",
                                                      {QRect(0, 0, 800, 600), QRect(0, 0, 1024, 768)},
                                                      QPoint(100, 100),
                                                      0},
                                           ScreenCase{"no screens", {}, QPoint(0, 0), -1}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

// Each drag between opposite corners normalises to top-left (100,60), width 300 - 100 = 200 and
// height 160 - 60 = 100.
TEST(SnipSelection, DragsBetweenTheSameCornersInEveryDirectionGiveOneRectangle)
{
    const QPoint topLeft(100, 60), bottomRight(300, 160), topRight(300, 60), bottomLeft(100, 160);
    const QRect expected(100, 60, 200, 100);
    EXPECT_EQ(selectionRect(topLeft, bottomRight), expected);
    EXPECT_EQ(selectionRect(bottomRight, topLeft), expected);
    EXPECT_EQ(selectionRect(topRight, bottomLeft), expected);
    EXPECT_EQ(selectionRect(bottomLeft, topRight), expected);
}

TEST(SnipSelection, APressWithoutMovementSelectsNothing)
{
    EXPECT_TRUE(selectionRect(QPoint(40, 40), QPoint(40, 40)).isEmpty());
    // A drag along a single row has zero height, which is empty too.
    EXPECT_TRUE(selectionRect(QPoint(40, 40), QPoint(90, 40)).isEmpty());
}

// The selection and the expected bar frame are both in the screen's own coordinates.
struct BarCase {
    const char *name;
    QRect selection;
    QRect bar;
};

class SnipToolBarPlace : public ::testing::TestWithParam<BarCase> {};

TEST_P(SnipToolBarPlace, KeepsAllFiveToolsOnTheScreen)
{
    const QSize screen(1280, 1024);
    // The bar is 200 x 40 and must fit a 1280 x 1024 screen.
    const QRect bar = toolBarFrame(GetParam().selection, screen);
    EXPECT_EQ(bar, GetParam().bar);
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(bar));
}

// For the third row, a bar below (600,900,200,100) would end at 1050, past 1024, so it sits 10
// above, at top 900 - 10 - 40 = 850. A full-height selection leaves room neither below nor above,
// so the bar sits at 1024 - 40 = 984. A right edge at 1400 would put the bar at x = 1200, pulled
// back to 1280 - 200 = 1080.
INSTANTIATE_TEST_SUITE_P(Selections, SnipToolBarPlace,
                         ::testing::Values(
                             // Right edges aligned, top 10 below the selection.
                             BarCase{"room below", QRect(400, 300, 300, 200), QRect(500, 510, 200, 40)},
                             // A selection whose right edge is at x = 150 would put the bar at -50.
                             BarCase{"near the left edge", QRect(20, 300, 130, 100), QRect(0, 410, 200, 40)},
                             BarCase{"near the bottom: above it", QRect(600, 900, 200, 100), QRect(600, 850, 200, 40)},
                             BarCase{"the whole height: on the lower edge", QRect(600, 0, 200, 1024),
                                     QRect(600, 984, 200, 40)},
                             BarCase{"past the right edge", QRect(1200, 100, 200, 100), QRect(1080, 210, 200, 40)}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

// scale maps logical to device pixels, and capture is the grabbed picture's size in device pixels,
// which bounds the result.
struct CropCase {
    const char *name;
    QRect selection;
    qreal scale;
    QSize capture;
    QRect pixels;
};

class SnipCrop : public ::testing::TestWithParam<CropCase> {};

TEST_P(SnipCrop, TakesTheSelectionsDevicePixels)
{
    EXPECT_EQ(cropRect(GetParam().selection, GetParam().scale, GetParam().capture), GetParam().pixels);
}

// At scale 1.5, the start 1 x 1.5 = 1.5 goes down to 1 and the end 4 x 1.5 = 6 stays 6, giving
// width 5. In the last row, 1200..1400 by 1000..1100 is cut to the 1280 x 1024 capture, leaving 80
// x 24.
INSTANTIATE_TEST_SUITE_P(
    Scales, SnipCrop,
    ::testing::Values(CropCase{"scale 1", QRect(10, 20, 100, 50), 1, QSize(1280, 1024), QRect(10, 20, 100, 50)},
                      CropCase{"scale 2", QRect(10, 20, 100, 50), 2, QSize(2560, 2048), QRect(20, 40, 200, 100)},
                      // A fractional scale keeps every pixel the selection touches.
                      CropCase{"scale 1.5", QRect(1, 1, 3, 3), 1.5, QSize(1920, 1536), QRect(1, 1, 5, 5)},
                      CropCase{"cut to the capture", QRect(1200, 1000, 200, 100), 1, QSize(1280, 1024),
                               QRect(1200, 1000, 80, 24)}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

} // namespace
