/*
 * Checks how QXWordView sizes its card from its text. layoutForTextHeight turns a text height into
 * a scroll area and card height, with the scroll area capped at 200 pixels and the card at 250.
 * The scroll area is inset 10 pixels from the card's edges. setStringValue measures the text
 * through the card's QXTextView and feeds that height into the same layout. Long text stays
 * scrolled to its end. A null string changes nothing, while an empty one clears the text but keeps
 * the height.
 */
#include "common/RowName.h"
#include "ui/QXTextView.h"
#include "ui/QXWordView.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// One sizing row: the given text height and the card and scroll heights expected from it.
struct CardCase {
    double textHeight;
    double viewHeight;
    double scrollHeight;
};

class WordViewGeometry : public ::testing::TestWithParam<CardCase> {};

} // namespace

TEST_P(WordViewGeometry, CardGrowsWithTheTextUpToTheCap)
{
    const CardCase c = GetParam();
    QXWordView card;
    card.resize(316, 300);
    // Worked rows: a text height of 57 gives a scroll area of 57 and a card of 57 + 50 = 107. A
    // height of 201 caps the scroll area at 200 and the card at 250, while the text view keeps its
    // full 201.
    card.layoutForTextHeight(c.textHeight);
    EXPECT_EQ(card.viewHeight(), c.viewHeight);
    EXPECT_EQ(card.scrollViewHeight(), c.scrollHeight);
    EXPECT_EQ(card.textViewHeight(), c.textHeight);
    // The scroll area sits at (10,10) and is 296 wide, which is 316 − 2 × 10.
    EXPECT_EQ(card.scrollView()->geometry(), QRect(10, 10, 296, int(c.scrollHeight)));
    EXPECT_EQ(card.contentView()->geometry().size(), QSize(296, int(c.textHeight)));
    EXPECT_EQ(card.textView()->geometry(), QRect(0, 0, 296, int(c.textHeight)));
}

INSTANTIATE_TEST_SUITE_P(Heights, WordViewGeometry,
                         ::testing::Values(CardCase{57, 107, 57}, CardCase{199, 249, 199}, CardCase{200, 250, 200},
                                           CardCase{201, 250, 200}, CardCase{640, 250, 200}),
                         [](const auto &row) {
                             return rowName(row.index, QStringLiteral("textHeight %1").arg(row.param.textHeight));
                         });

TEST(QXWordView, OneLineGivesTheMeasuredLinePlusMargins)
{
    QXWordView card;
    card.resize(316, 100);
    // Before any text is set, the card's height is 0 and its string is null.
    EXPECT_EQ(card.viewHeight(), 0);
    EXPECT_TRUE(card.stringValue().isNull());
    card.setStringValue(QStringLiteral("请说话..."));
    // One line costs the measured textH plus 50 pixels of card margin.
    EXPECT_EQ(card.viewHeight(), card.textView()->textH() + 50);
    EXPECT_EQ(card.scrollViewHeight(), card.textView()->textH());
    EXPECT_LT(card.viewHeight(), 250);
}

TEST(QXWordView, LongTextScrollsWithItsNewestLinesInView)
{
    QXWordView card;
    card.resize(316, 300);
    card.show();
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("recognised words keep arriving ");
    card.setStringValue(text);
    EXPECT_EQ(card.viewHeight(), 250);
    EXPECT_EQ(card.scrollViewHeight(), 200);
    EXPECT_GT(card.textViewHeight(), 200);
    QScrollBar *bar = card.scrollView()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // After long text arrives, the scroll bar sits at its maximum, so the newest lines are in
    // view.
    EXPECT_EQ(bar->value(), bar->maximum());
    // The owner then sizes the card to its height: the text stays scrolled,
    // its last line at the foot of the text area.
    card.resize(316, int(card.viewHeight()));
    EXPECT_EQ(bar->value(), bar->maximum());
    const QWidget *viewport = card.scrollView()->viewport();
    // After the resize, the text view's bottom edge maps exactly onto the viewport's bottom edge.
    EXPECT_EQ(card.textView()->mapTo(viewport, QPoint(0, card.textView()->height())).y(), viewport->height());
}

TEST(QXWordView, EmptyTextKeepsTheHeightAndNilKeepsEverything)
{
    QXWordView card;
    card.resize(316, 300);
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("a longer sentence ");
    card.setStringValue(text);
    const double longHeight = card.viewHeight();
    ASSERT_GT(longHeight, 120);

    // A null QString is ignored: the text, the text view's string and the height all stay as they
    // were.
    card.setStringValue(QString());
    EXPECT_EQ(card.stringValue(), text);
    EXPECT_EQ(card.textView()->string(), text);
    EXPECT_EQ(card.viewHeight(), longHeight);

    // An empty but non-null string clears the text, yet the card keeps its earlier height.
    card.setStringValue(QStringLiteral(""));
    EXPECT_TRUE(card.stringValue().isEmpty());
    EXPECT_TRUE(card.textView()->string().isEmpty());
    EXPECT_EQ(card.viewHeight(), longHeight);
}

TEST(QXWordView, ColoursReachTheCardAndTheText)
{
    QXWordView card;
    card.resize(200, 100);
    card.setContentBgColor(QColor(0, 175, 204));
    card.setTextColor(Qt::white);
    EXPECT_EQ(card.textView()->textColor(), QColor(Qt::white));
    const QImage shot = card.grab().toImage();
    // Point (100,95) is near the bottom centre of the 200 by 100 card, where the content
    // background colour must show.
    EXPECT_EQ(shot.pixelColor(100, 95), QColor(0, 175, 204));
}
