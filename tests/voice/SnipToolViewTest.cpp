// The snip's tool bar: its five picture buttons, what a click reports and
// where the bar goes under a selection.
#include "ui/QXButton.h"
#include "voice/QXSnipToolView.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

TEST(SnipToolView, FiveGreyPictureButtonsSideBySideOnAWhiteRoundedBar)
{
    QXSnipToolView bar;
    EXPECT_EQ(bar.size(), QSize(200, 40));
    for (int i = 0; i < QXSnipToolView::kButtonCount; ++i) {
        QXButton *button = bar.button(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(40 * i, 0, 40, 40));
        EXPECT_FALSE(button->image().isNull()) << "snip" << i + 1 << "_gray";
    }
    const QImage drawn = bar.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 2), QColor(Qt::white));
    // The corners are cut round: a corner pixel belongs to no button.
    EXPECT_FALSE(bar.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(bar.mask().contains(QPoint(100, 20)));
}

TEST(SnipToolView, AClickReportsTheButtonsIndex)
{
    QXSnipToolView bar;
    QList<qint64> reported;
    bar.btnClickedBlock = [&](qint64 index) { reported << index; };
    QTest::mouseClick(bar.button(2), Qt::LeftButton);
    QTest::mouseClick(bar.button(4), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<qint64>{2, 4}));
}

TEST(SnipToolView, SitsUnderTheSelectionsRightEdgeInsideItsScreen)
{
    QWidget screen;
    screen.resize(1280, 1024);
    QXSnipToolView bar;
    bar.setParent(&screen);
    bar.setCenterPoint(QPoint(700, 500), 300);
    EXPECT_EQ(bar.geometry(), QRect(500, 510, 200, 40));
    bar.setCenterPoint(QPoint(150, 500), 300);
    EXPECT_EQ(bar.geometry(), QRect(0, 510, 200, 40)) << "all five tools stay clickable";
    bar.setCenterPoint(QPoint(700, 1000), 900);
    EXPECT_EQ(bar.geometry(), QRect(500, 850, 200, 40));
}
