// The layout check itself: what it calls a fault on a small surface.
#include "common/LayoutFit.h"

#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct LayoutFitTest : ::testing::Test {
    QWidget surface;

    LayoutFitTest() { surface.resize(300, 200); }

    QXButton *ground(const QRect &frame)
    {
        auto *button = new QXButton(&surface);
        button->setBackgroundColor(QColor(240, 240, 240));
        button->setGeometry(frame);
        return button;
    }
    QXLabel *label(const QString &text, const QRect &frame)
    {
        auto *l = new QXLabel(&surface);
        l->setText(text);
        l->setGeometry(frame);
        return l;
    }
};

} // namespace

TEST_F(LayoutFitTest, ALabelWhollyOnARowsGroundIsWhole)
{
    ground(QRect(0, 0, 300, 70));
    label(QStringLiteral("Title"), QRect(10, 15, 200, 24));
    EXPECT_EQ(LayoutFit::problems(&surface), QStringList());
}

TEST_F(LayoutFitTest, ALabelHangingOffAGroundOverlapsIt)
{
    ground(QRect(0, 0, 300, 70));
    label(QStringLiteral("Title"), QRect(10, 60, 200, 24));
    const QStringList found = LayoutFit::problems(&surface);
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral(" overlaps "))) << found[0].toStdString();
}

TEST_F(LayoutFitTest, TwoGroundsOverlapAndANarrowLabelIsCut)
{
    ground(QRect(0, 0, 300, 70));
    ground(QRect(0, 60, 300, 70));
    label(QStringLiteral("A text much wider than its box"), QRect(10, 150, 40, 24));
    const QStringList found = LayoutFit::problems(&surface);
    ASSERT_EQ(found.size(), 2) << found.join('\n').toStdString();
    EXPECT_TRUE(found.filter(QStringLiteral(" overlaps ")).size() == 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.filter(QStringLiteral("text cut")).size() == 1) << found.join('\n').toStdString();
}
