#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXTabItem.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kAccent(0, 175, 204);

struct Look {
    QColor title;
    QColor background;
    QColor border;
};

Look lookOf(const QXButton &b)
{
    return {b.titleColor(), b.backgroundColor(), b.borderColor()};
}

void expectLook(const QXButton &b, const Look &look, const char *when)
{
    EXPECT_EQ(b.titleColor(), look.title) << when;
    EXPECT_EQ(b.backgroundColor(), look.background) << when;
    EXPECT_EQ(b.borderColor(), look.border) << when;
}

} // namespace

TEST(QXButton, TitleColourSurvivesANewTitleAndIgnoresNil)
{
    QXButton button;
    button.setTitleColor(kAccent);
    button.setTitle(QStringLiteral("Reset"));
    EXPECT_EQ(button.title(), QStringLiteral("Reset"));
    EXPECT_EQ(button.titleColor(), kAccent);
    button.setTitleColor(QColor());
    EXPECT_EQ(button.titleColor(), kAccent);
}

TEST(QXButton, PressedColoursShowUntilReleaseAndTheClickComesOnceAtRelease)
{
    // The device-settings buttons: accent on white at rest, white on accent while pressed.
    QXButton button;
    button.resize(100, 30);
    button.setTitle(QStringLiteral("AI"));
    button.setTitleColor(kAccent);
    button.setBorderColor(kAccent);
    button.setBorderWidth(1);
    button.setBackgroundColor(Qt::white);
    button.setHighlightTitleColor(Qt::white);
    button.setHighlightBorderColor(Qt::white);
    button.setHighlightBackGroundColor(kAccent);
    const Look resting = lookOf(button);
    QSignalSpy clicks(&button, &QXButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 15));
    expectLook(button, {Qt::white, kAccent, Qt::white}, "pressed");
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks.count(), 1);
    expectLook(button, resting, "released");
}

TEST(QXButton, ButtonsWithTheirOwnLookKeepItThroughAClick)
{
    // A sign-in style button: white title on accent, no pressed colours.
    QXButton button;
    button.resize(100, 30);
    button.setTitle(QStringLiteral("Sign in"));
    button.setTitleColor(Qt::white);
    button.setBackgroundColor(kAccent);
    button.setBorderColor(Qt::transparent);
    const Look resting = lookOf(button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 15));
    expectLook(button, resting, "after click");
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), kAccent);
}

TEST(QXButton, OnlyTheLeftButtonClicks)
{
    QXButton button;
    button.resize(40, 20);
    QSignalSpy clicks(&button, &QXButton::clicked);
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(QXTabItem, TitleLivesInTheLabelAndTheButtonTitleStaysEmpty)
{
    QXTabItem item;
    item.resize(200, 44);
    item.show();
    item.setTitleName(QStringLiteral("Device settings"));
    item.setImageName(QStringLiteral("laserPen_icon-6"));
    EXPECT_EQ(item.titleName(), QStringLiteral("Device settings"));
    EXPECT_EQ(item.titleLabel()->text(), QStringLiteral("Device settings"));
    EXPECT_TRUE(item.title().isEmpty());
    EXPECT_EQ(item.imageName(), QStringLiteral("laserPen_icon-6"));
    EXPECT_FALSE(item.imageView()->pixmap().isNull());
    EXPECT_EQ(item.imageView()->geometry(), QRect(24, 10, 24, 24));
    EXPECT_EQ(item.titleLabel()->geometry(), QRect(53, 12, 147, 20));
    EXPECT_EQ(item.titleLabel()->textColor(), QColor(38, 12, 12));
    item.setTitleColor(Qt::white);
    EXPECT_EQ(item.titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_TRUE(item.title().isEmpty());
}
