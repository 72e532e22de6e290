// The layout check itself: what it calls a fault on a small surface.
#include "common/LayoutFit.h"

#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXSliderCell.h"

#include <QPainter>
#include <QPixmap>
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
    ASSERT_EQ(found.size(), 3) << found.join('\n').toStdString();
    EXPECT_TRUE(found.filter(QStringLiteral(" overlaps ")).size() == 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.filter(QStringLiteral("text cut")).size() == 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.filter(QStringLiteral("ink cut")).size() == 1) << found.join('\n').toStdString();
}

// A label as wide as its text but too low for what its letters draw below
// the line: the ink tells, whatever the font's own measures say.
TEST_F(LayoutFitTest, InkBelowTheLabelIsCut)
{
    QXLabel *low = label(QStringLiteral("gjpqy"), QRect(10, 10, 80, 9));
    low->setFont(QFont(low->font().family(), -1, QFont::Normal));
    QFont font = low->font();
    font.setPixelSize(16);
    low->setFont(font);
    low->resize(low->sizeHint().width(), 9);
    const QStringList found = LayoutFit::problems(&surface);
    ASSERT_EQ(found.filter(QStringLiteral("ink cut")).size(), 1) << found.join('\n').toStdString();
    low->resize(low->sizeHint());
    EXPECT_EQ(LayoutFit::problems(&surface), QStringList());
}

// A drop-down that shortens a text must carry it whole as its tip.
TEST_F(LayoutFitTest, AShortenedDropDownTextWithoutItsTipIsAFault)
{
    auto *popUp = new QXPopUpButton(&surface);
    popUp->setGeometry(10, 10, 120, 34);
    popUp->setItemsArr({QStringLiteral("Short"), QStringLiteral("Sichuan Dialect (Sichuan, China)")});
    popUp->setSelectIndex(1);
    popUp->titleLabel()->setText(QStringLiteral("Sichuan Di") + QChar(0x2026));
    popUp->setToolTip(QString());
    const QStringList found = LayoutFit::problems(&surface);
    EXPECT_EQ(found.filter(QStringLiteral("without the whole text as its tip")).size(), 1)
        << found.join('\n').toStdString();
    // Left to itself it shortens the text with its tip, and every item passes.
    popUp->setSelectIndex(1);
    EXPECT_EQ(LayoutFit::problems(&surface), QStringList());
    EXPECT_EQ(popUp->stringValue(), QStringLiteral("Sichuan Dialect (Sichuan, China)")) << "the check puts it back";
}

// A slider whose end labels stand the wrong way round.
TEST_F(LayoutFitTest, EndLabelsAgainstTheSlidersDirection)
{
    auto *slider = new QXSliderCell(Qt::Horizontal, &surface);
    slider->setRange(1, 5);
    slider->setGeometry(10, 10, 230, 30);
    QXLabel *low = label(QStringLiteral("low"), QRect(10, 40, 30, 17));
    QXLabel *high = label(QStringLiteral("high"), QRect(205, 40, 35, 17));
    EXPECT_EQ(LayoutFit::sliderEndProblems(slider, low, high, &surface), QStringList());
    EXPECT_EQ(LayoutFit::sliderEndProblems(slider, high, low, &surface).size(), 1);
}

// In a right-to-left reading, a part that a view placed by hand and did
// not turn is a fault.
TEST_F(LayoutFitTest, APartThatDoesNotTurnWithItsSurface)
{
    label(QStringLiteral("Title"), QRect(10, 10, 60, 24));
    surface.setLayoutDirection(Qt::RightToLeft);
    const QStringList found = LayoutFit::problems(&surface);
    EXPECT_EQ(found.filter(QStringLiteral("does not turn")).size(), 1) << found.join('\n').toStdString();
    EXPECT_EQ(surface.layoutDirection(), Qt::RightToLeft) << "the check puts the surface back";
}

namespace {

// A row that places its title by hand and turns it with its reading
// direction.
class TurningRow : public QWidget {
  public:
    explicit TurningRow(QWidget *parent) : QWidget(parent), title(new QXLabel(this))
    {
        title->setText(QStringLiteral("Title"));
        place();
    }
    QXLabel *title;

  protected:
    void resizeEvent(QResizeEvent *) override { place(); }
    void changeEvent(QEvent *event) override
    {
        if (QXReadingDirection::changesDirection(event))
            place();
    }

  private:
    void place()
    {
        title->setGeometry(10, 10, 60, 24);
        QXReadingDirection::mirrorChildren(this);
    }
};

} // namespace

TEST_F(LayoutFitTest, APartThatTurnsWithItsSurfaceIsWhole)
{
    auto *row = new TurningRow(&surface);
    row->setGeometry(surface.rect());
    surface.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(row->title->x(), 300 - 10 - 60);
    EXPECT_EQ(LayoutFit::problems(&surface), QStringList());
    EXPECT_EQ(row->title->x(), 300 - 10 - 60) << "the check puts the surface back";
}

namespace {

// A widget that paints its own texts, one line each at a given place and
// in a given rectangle, as a hand-written paint event does.
class PaintedTexts : public QWidget {
  public:
    struct Line {
        QRect rect;
        int flags;
        QString text;
    };
    PaintedTexts(QWidget *parent, QList<Line> lines) : QWidget(parent), m_lines(std::move(lines))
    {
        QFont f = font();
        f.setPixelSize(16);
        setFont(f);
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const Line &line : std::as_const(m_lines))
            painter.drawText(line.rect, line.flags, line.text);
    }

  private:
    QList<Line> m_lines;
};

} // namespace

// Whatever draws a text, its ink is measured as it paints it: a text that
// runs past the widget's edge, or that the rectangle it is drawn in cuts
// inside the widget (a title too low for the marks over its letters).
TEST_F(LayoutFitTest, ATextPaintedByHandIsMeasuredAsItIsDrawn)
{
    const int top = int(Qt::AlignLeft | Qt::AlignTop);
    const int centred = int(Qt::AlignLeft | Qt::AlignVCenter);
    struct Case {
        const char *name;
        QRect frame;
        PaintedTexts::Line line;
        const char *fault; // empty: whole
    };
    const Case cases[] = {
        {"inside", QRect(10, 10, 120, 40), {QRect(4, 4, 110, 30), top, QStringLiteral("Hbg")}, ""},
        {"past the bottom", QRect(10, 10, 120, 12), {QRect(4, 0, 110, 30), top, QStringLiteral("Hbg")}, "runs out of"},
        {"cut by its rectangle",
         QRect(10, 10, 120, 40),
         {QRect(4, 16, 110, 8), centred, QStringLiteral("Hbg")},
         "the rectangle its text is drawn in takes"},
        {"unclipped",
         QRect(10, 10, 120, 40),
         {QRect(4, 16, 110, 8), centred | int(Qt::TextDontClip), QStringLiteral("Hbg")},
         ""},
    };
    for (const Case &c : cases) {
        auto *widget = new PaintedTexts(&surface, {c.line});
        widget->setGeometry(c.frame);
        const QStringList found = LayoutFit::problems(&surface);
        if (*c.fault == 0)
            EXPECT_EQ(found, QStringList()) << c.name;
        else
            EXPECT_EQ(found.filter(QString::fromUtf8(c.fault)).size(), 1)
                << c.name << ": " << found.join('\n').toStdString();
        delete widget;
    }
}

// In a right-to-left reading a paragraph stands flush right; lines that
// share a left edge and end raggedly read the other way.
TEST_F(LayoutFitTest, AParagraphStandsAtTheSideItsWidgetReadsFrom)
{
    const int flags = int(Qt::AlignTop | Qt::AlignAbsolute);
    const QString first = QStringLiteral("A first and longer line"), second = QStringLiteral("a short one");
    struct Case {
        Qt::LayoutDirection direction;
        Qt::AlignmentFlag side;
        bool fault;
    };
    const Case cases[] = {{Qt::RightToLeft, Qt::AlignLeft, true},
                          {Qt::RightToLeft, Qt::AlignRight, false},
                          {Qt::LeftToRight, Qt::AlignLeft, false}};
    for (const Case &c : cases) {
        auto *widget = new PaintedTexts(
            &surface, {{QRect(0, 0, 280, 24), flags | c.side, first}, {QRect(0, 30, 280, 24), flags | c.side, second}});
        widget->setGeometry(10, 10, 280, 60);
        widget->setLayoutDirection(c.direction);
        EXPECT_EQ(LayoutFit::problems(&surface).filter(QStringLiteral("stands flush left")).size(), c.fault ? 1 : 0)
            << int(c.direction) << " " << int(c.side);
        delete widget;
    }
}

// A switch right against its caption's letters meets them; a few pixels
// apart, it does not.
TEST_F(LayoutFitTest, AControlBesideACaptionKeepsClearOfItsLetters)
{
    QXLabel *caption = label(QStringLiteral("Countdown"), QRect(10, 10, 100, 24));
    caption->resize(caption->sizeHint().width(), 24);
    QPixmap knob(20, 20);
    knob.fill(Qt::darkGray);
    auto *toggle = new QXButton(&surface);
    toggle->setImage(knob);
    toggle->setGeometry(caption->geometry().right() + 1, 10, 20, 24);
    const QStringList found = LayoutFit::problems(&surface);
    EXPECT_EQ(found.filter(QStringLiteral(" meets what ")).size(), 1) << found.join('\n').toStdString();
    toggle->move(caption->geometry().right() + 12, 10);
    EXPECT_EQ(LayoutFit::problems(&surface), QStringList());
}
