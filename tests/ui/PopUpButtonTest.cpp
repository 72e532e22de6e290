/*
 * Drives QXPopUpButton through its own calls and through mouse clicks on its menu. The tests check
 * which row is selected, what title and tooltip it shows, and where its arrow and title sit. The
 * fixture shows a window so that clicks and menu geometry take effect. It records in picks every
 * row the select block receives, which lets each test tell a user's pick from a selection made in
 * code.
 */
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PopUpButtonTest : ::testing::Test {
    QWidget window;
    QXPopUpButton *button = new QXPopUpButton(&window);
    QList<qint64> picks;

    PopUpButtonTest()
    {
        window.resize(300, 200);
        button->setGeometry(20, 20, 200, 30);
        // Only rows passed to the select block land here, so an empty list means no pick was
        // reported.
        button->setSelectBlock([this](qint64 row) { picks << row; });
        // The window must be exposed before the mouse clicks and menu geometry in userPicks can
        // work.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Opens the menu with a click on the button and clicks the row, as a user would.
    void userPicks(int row)
    {
        // (100, 15) is the middle of the 200×30 button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(100, 15));
        QMenu *menu = button->myMenu();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The row's action gives the item's rectangle in menu coordinates, and the click goes to
        // its centre.
        const QRect item = menu->actionGeometry(button->allMenuItem().at(row));
        QTest::mouseClick(menu, Qt::LeftButton, {}, item.center());
    }

    QStringList checked() const
    {
        QStringList on;
        for (QAction *a : button->allMenuItem()) {
            if (a->isChecked())
                on << a->text();
        }
        return on;
    }
};

} // namespace

TEST_F(PopUpButtonTest, UserPickRunsTheBlockOnceAndCodeSelectionNever)
{
    button->setItemsArr({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français")});
    EXPECT_TRUE(picks.isEmpty());
    // Setting the row in code changes the shown text but never calls the block.
    button->setSelectIndex(2);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_EQ(button->stringValue(), QStringLiteral("Français"));

    userPicks(1);
    EXPECT_EQ(picks, (QList<qint64>{1}));
    EXPECT_EQ(button->selectIndex(), 1);
    EXPECT_EQ(button->stringValue(), QStringLiteral("Deutsch"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Deutsch")});
    EXPECT_FALSE(button->myMenu()->isVisible());

    // Picking the row already chosen is still the user's choice.
    userPicks(1);
    // Picking the row already chosen reports it again, so the block now holds 1 twice.
    EXPECT_EQ(picks, (QList<qint64>{1, 1}));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Deutsch")});

    // showSelectIndex with false does not report the row either, so picks stays at two.
    button->showSelectIndex(0, false);
    EXPECT_EQ(picks.size(), 2);
}

TEST_F(PopUpButtonTest, SelectionBeforeItemsShowsWhenTheyArrive)
{
    button->setSelectIndex(1);
    EXPECT_TRUE(button->stringValue().isEmpty());
    // The row set while the list was empty is applied once items exist, and its item is checked.
    button->setItemsArr({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(button->stringValue(), QStringLiteral("b"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("b")});
    // A new list keeps the row number, not the text.
    button->setItemsArr({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    // The row number is kept across the new list, and row 1 of that list is y.
    EXPECT_EQ(button->stringValue(), QStringLiteral("y"));
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(PopUpButtonTest, RowOutsideTheItemsMarksNothingAndKeepsTheText)
{
    button->setItemsArr({QStringLiteral("a"), QStringLiteral("b")});
    // Row 5 of two items is stored as given, but the title keeps the text it had and no item is
    // checked.
    button->setSelectIndex(5);
    EXPECT_EQ(button->selectIndex(), 5);
    EXPECT_EQ(button->stringValue(), QStringLiteral("a"));
    EXPECT_TRUE(checked().isEmpty());
    button->setItemsArr({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                         QStringLiteral("e"), QStringLiteral("f")});
    // Once six items exist, row 5 is f and shows.
    EXPECT_EQ(button->stringValue(), QStringLiteral("f"));
}

TEST_F(PopUpButtonTest, EmptyListOpensAnEmptyMenuAndKeepsTheTitle)
{
    button->setItemsArr({QStringLiteral("a")});
    // An empty list leaves the last title in place instead of clearing it.
    button->setItemsArr({});
    EXPECT_EQ(button->stringValue(), QStringLiteral("a"));
    button->showMenu();
    EXPECT_TRUE(button->myMenu()->actions().isEmpty());
    button->myMenu()->hide();
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(PopUpButtonTest, ArrowShowsUpWhileTheMenuIsOpenAndSitsBelowTheButton)
{
    button->setItemsArr({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(button->shownImageName(), QStringLiteral("1_popUpBtn_down"));
    button->showMenu();
    QMenu *menu = button->myMenu();
    EXPECT_EQ(button->shownImageName(), QStringLiteral("1_popUpBtn_up"));
    // The menu opens 35 points below the button's top, which is its 30-point height plus 5.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, 35)));
    EXPECT_GE(menu->width(), button->width());
    menu->hide();
    EXPECT_EQ(button->shownImageName(), QStringLiteral("1_popUpBtn_down"));
}

TEST_F(PopUpButtonTest, DefaultLayoutPutsTheArrowOnTheRightEdge)
{
    const QRect arrow = button->imageView()->geometry();
    // QRect's right() is one less than its edge, so right() + 1 equal to the width puts the arrow
    // flush right. Its top centres it by integer division.
    EXPECT_EQ(arrow.right() + 1, button->width());
    EXPECT_EQ(arrow.top(), (button->height() - arrow.height()) / 2);
    EXPECT_GT(arrow.width(), 0);
    // The title starts 14 points in and runs up to the arrow, over the full 30-point height.
    EXPECT_EQ(button->titleLabel()->geometry(), QRect(14, 0, arrow.left() - 14, 30));
}

TEST_F(PopUpButtonTest, CentredLayoutKeepsTheArrowFivePointsRightOfTheText)
{
    button->setTextAlignment(Qt::AlignHCenter);
    // Alignment 1 puts the arrow just after the text instead of at the edge.
    button->setImageAlignment(1);
    button->setItemsArr({QStringLiteral("ab"), QStringLiteral("a much longer language name")});
    // The arrow follows the text shown, which a text too long to leave the
    // arrow room shortens.
    auto arrowAfterText = [&] {
        const qreal textWidth = button->titleLabel()->fontMetrics().horizontalAdvance(button->titleLabel()->text());
        // For the 200-point button, the arrow's x is 100 + half the shown text's width + 5,
        // truncated to int.
        return int(button->width() / 2.0 + textWidth / 2.0 + 5);
    };
    EXPECT_EQ(button->imageView()->x(), arrowAfterText());
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("ab"));
    const int shortX = button->imageView()->x();
    button->setSelectIndex(1);
    EXPECT_EQ(button->imageView()->x(), arrowAfterText());
    EXPECT_GT(button->imageView()->x(), shortX);
    EXPECT_LE(button->imageView()->geometry().right() + 1, button->width()) << "the arrow stays inside";
    // The long name is shortened with an ellipsis so the arrow still fits. stringValue and the
    // tooltip keep the whole name.
    EXPECT_TRUE(button->titleLabel()->text().endsWith(QChar(0x2026))) << button->titleLabel()->text().toStdString();
    EXPECT_EQ(button->stringValue(), QStringLiteral("a much longer language name"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("a much longer language name"));
    // The title box is 200 − 14 − 14 = 172 wide, whatever text is shown.
    EXPECT_EQ(button->titleLabel()->geometry(), QRect(14, 0, 172, 30));
    // Other values are kept but leave the layout alone.
    button->setImageAlignment(7);
    // 7 is stored as given, but the arrow stays where alignment 1 put it.
    EXPECT_EQ(button->imageAlignment(), 7u);
    EXPECT_EQ(button->imageView()->x(), arrowAfterText());
}

// A text longer than the field ends in "…" and is whole in the tip; a text
// that fits shows whole with no tip.
TEST_F(PopUpButtonTest, ALongTextIsElidedWithItsWholeTextAsTheTip)
{
    const QString longName = QStringLiteral("Sichuan Dialect (Sichuan, China)");
    // At 150 points the long name cannot fit the title box.
    button->resize(150, 30);
    button->setItemsArr({QStringLiteral("Korean"), longName});
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("Korean"));
    EXPECT_TRUE(button->toolTip().isEmpty());
    button->setSelectIndex(1);
    const QString shown = button->titleLabel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The shown text is a prefix of the whole name plus the ellipsis, and it fits within the
    // title's text box.
    EXPECT_TRUE(longName.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(button->titleLabel()->fontMetrics().horizontalAdvance(shown), button->titleLabel()->textBox().width());
    EXPECT_EQ(button->toolTip(), longName);
    EXPECT_EQ(button->stringValue(), longName);
    // Room enough again: the whole text and no tip.
    button->resize(300, 30);
    EXPECT_EQ(button->titleLabel()->text(), longName);
    EXPECT_TRUE(button->toolTip().isEmpty());
}

// In a language read from right to left the arrow comes first.
TEST_F(PopUpButtonTest, RightToLeftPutsTheArrowAtTheLeftEdge)
{
    button->setLayoutDirection(Qt::RightToLeft);
    const QRect arrow = button->imageView()->geometry();
    EXPECT_EQ(arrow.left(), 0);
    // The title starts right after the arrow and is 200 − 14 − the arrow's width wide, the same
    // width as in the left-to-right layout.
    EXPECT_EQ(button->titleLabel()->geometry(), QRect(arrow.right() + 1, 0, 200 - 14 - arrow.width(), 30));
    button->setLayoutDirection(Qt::LeftToRight);
    // Switching back to left-to-right puts the arrow at the right edge again.
    EXPECT_EQ(button->imageView()->geometry().right() + 1, button->width());
}
