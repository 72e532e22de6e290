/*
 * Checks QXButton's colours, clicks and layout and QXTabItem's title label. Button tests set
 * resting and pressed colours, press and release with QTest, and compare both the colour getters
 * and the grabbed picture before and after. Tab item tests check that the title goes to the label
 * and where picture and label sit in a 44-px row.
 */
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXTabItem.h"

#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kAccent(0, 175, 204);

// The three colours a button reports at one moment.
struct Look {
    QColor title;
    QColor background;
    QColor border;
};

Look lookOf(const QXButton &b)
{
    return {b.titleColor(), b.backgroundColor(), b.borderColor()};
}

// Tags each failure with the phase, since one case checks several phases.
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
    // An invalid colour is ignored, so the accent set before stays.
    button.setTitleColor(QColor());
    EXPECT_EQ(button.titleColor(), kAccent);
}

// One row: the colours set at rest, the pressed colours set, and what the button must report while
// held.
struct ClickCase {
    const char *name;
    Look resting;
    Look pressedColours; // the highlight colours set; invalid = none
    Look whilePressed;
};

TEST(QXButton, PressedColoursShowUntilReleaseThenTheButtonLooksAsBefore)
{
    // An invalid colour; since setting it is ignored, a button that never got a title colour keeps
    // reporting an invalid one.
    const QColor none;
    const ClickCase cases[] = {
        // The device-settings buttons: accent on white at rest, white on accent while pressed.
        {"all pressed colours",
         {kAccent, Qt::white, kAccent},
         {Qt::white, kAccent, Qt::white},
         {Qt::white, kAccent, Qt::white}},
        // A sign-in style button: white title on accent, no pressed colours.
        {"own look, no pressed colours",
         {Qt::white, kAccent, Qt::transparent},
         {none, none, none},
         {Qt::white, kAccent, Qt::transparent}},
        // No title colour of its own: the palette's colour must come back after the press.
        {"pressed title colour only",
         {none, Qt::white, Qt::transparent},
         {kAccent, none, none},
         {kAccent, Qt::white, Qt::transparent}},
        {"no title colour, all pressed colours",
         {none, Qt::white, kAccent},
         {Qt::white, kAccent, Qt::white},
         {Qt::white, kAccent, Qt::white}},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        QXButton button;
        button.resize(100, 30);
        button.setTitle(QStringLiteral("AI"));
        button.setTitleColor(c.resting.title);
        button.setBackgroundColor(c.resting.background);
        button.setBorderColor(c.resting.border);
        button.setBorderWidth(1);
        button.setHighlightTitleColor(c.pressedColours.title);
        button.setHighlightBackGroundColor(c.pressedColours.background);
        button.setHighlightBorderColor(c.pressedColours.border);
        expectLook(button, c.resting, "resting");
        // The resting picture is kept to prove the release restores the drawing, not only the
        // getters.
        const QImage before = button.grab().toImage();
        QSignalSpy clicks(&button, &QXButton::clicked);

        // Press and release at the button's centre; clicked fires only on the release.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 15));
        expectLook(button, c.whilePressed, "pressed");
        EXPECT_EQ(clicks.count(), 0);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(50, 15));
        EXPECT_EQ(clicks.count(), 1);
        expectLook(button, c.resting, "released");
        EXPECT_EQ(button.grab().toImage(), before) << "drawn as before the click";
    }
}

TEST(QXButton, OnlyTheLeftButtonClicks)
{
    QXButton button;
    button.resize(40, 20);
    QSignalSpy clicks(&button, &QXButton::clicked);
    // A right click emits nothing; a left click at the same spot emits once.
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
    // The button's own title stays empty, so the title is drawn once, by the label.
    EXPECT_TRUE(item.title().isEmpty());
    EXPECT_EQ(item.imageName(), QStringLiteral("laserPen_icon-6"));
    EXPECT_FALSE(item.imageView()->pixmap().isNull());
    // In the 44-px row the 24-px picture sits at x 24 and (44 − 24) / 2 = 10 down; the label
    // starts 5 px after it at 53, fills the rest, 200 − 53 = 147, and sits at (44 − 20) / 2 = 12.
    EXPECT_EQ(item.imageView()->geometry(), QRect(24, 10, 24, 24));
    EXPECT_EQ(item.titleLabel()->geometry(), QRect(53, 12, 147, 20));
    EXPECT_EQ(item.titleLabel()->textColor(), QColor(38, 12, 12));
    // The tab item passes its title colour on to the label.
    item.setTitleColor(Qt::white);
    EXPECT_EQ(item.titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_TRUE(item.title().isEmpty());
}

// A row built hidden, as the main window's rows are at launch, measures its
// title once shown: a Thai title's marks above and below get their height
// then, about the row's middle.
TEST(QXTabItem, ARowBuiltHiddenGivesItsTitleTheHeightOfItsMarksOnceShown)
{
    QWidget window;
    auto *item = new QXTabItem(&window);
    item->setTitleName(QStringLiteral("คำสั่งเสียง"));
    item->setGeometry(0, 0, 200, 44);
    const QSize hint = item->titleLabel()->sizeHint();
    // The test needs a font whose marks make the hint taller than 20 px, and fails with that
    // message otherwise.
    ASSERT_GT(hint.height(), 20) << "no font with Thai marks taller than the usual title";
    window.show();
    ASSERT_TRUE(item->isVisible());
    // Once shown the label takes its full hint height, centred in the row: a hint of 26 would give
    // y (44 − 26) / 2 = 9.
    EXPECT_EQ(item->titleLabel()->height(), hint.height());
    EXPECT_EQ(item->titleLabel()->y(), (44 - hint.height()) / 2);
}

// A button's picture comes first in its reading direction.
TEST(QXButton, ThePictureComesFirstInTheReadingDirection)
{
    QXButton button;
    QPixmap radio(12, 12);
    radio.fill(Qt::black);
    button.setImage(radio);
    button.setTitle(QStringLiteral("Off"));
    button.resize(80, 24);
    // Left to right the picture lies wholly before the title.
    EXPECT_LT(button.imageRect().right(), button.titleRect().left());
    const QRectF leftToRight = button.titleRect();
    button.setLayoutDirection(Qt::RightToLeft);
    EXPECT_GT(button.imageRect().left(), button.titleRect().right());
    // Right to left the picture lies after the title, which is mirrored about the 80-px width: a
    // title ending at 70 would start at 10.
    EXPECT_EQ(button.titleRect().left(), 80 - leftToRight.right()) << "the title is the mirror image";
}
