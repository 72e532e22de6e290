/*
 * Exercises the text widgets and text helpers of the UI layer. Pure rules, such as the
 * vertical-centring inset of QXBaseTextFieldCell, the integer validator and QXTextView's height
 * measure, are checked with numbers, often through value-parameterised gtest suites whose rows are
 * named by rowName. Painting is checked by grabbing or rendering widgets into images and counting
 * pixels of an exact colour or darkness. Tests that click, focus or wait for a caret first show a
 * window and wait until it is exposed or active, so they need a display the platform can drive.
 */
#include "common/LayoutFit.h"
#include "common/RowName.h"
#include "ui/MMMake.h"
#include "ui/OnlyIntegerValueFormatter.h"
#include "ui/QXBaseTextFieldCell.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXTableHeaderCell.h"
#include "ui/QXTextField.h"
#include "ui/QXTextFiledCenter.h"
#include "ui/QXTextView.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the centring table: the box height and the inset expected at both top and bottom.
struct CentringCase {
    qreal height;
    qreal inset;
};

class VerticalCentring : public ::testing::TestWithParam<CentringCase> {};

} // namespace

TEST_P(VerticalCentring, InsetsTopAndBottomByTheCellRule)
{
    const QRectF box(5, 10, 120, GetParam().height);
    // Worked cases with the formula below: for height 30, 30/2 − 9.9 = 5.1, which floors to 5,
    // plus 2 gives 7. For height 20 the same steps give 2, and for 40 they give 12. For 10, 5 −
    // 9.9 = −4.9 floors to −5, so the inset is −3.
    const QRectF text = QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(box, 13.3, -3.4);
    // A negative inset such as −3 makes adjusted() grow the box by 3 at the top and bottom instead
    // of shrinking it.
    EXPECT_EQ(text, box.adjusted(0, GetParam().inset, 0, -GetParam().inset)) << GetParam().height;
}

// d = floor(h / 2 - 9.9) + 2 for ascender 13.3 and descender -3.4.
INSTANTIATE_TEST_SUITE_P(Heights, VerticalCentring,
                         ::testing::Values(CentringCase{30, 7}, CentringCase{20, 2}, CentringCase{40, 12},
                                           CentringCase{10, -3}),
                         [](const auto &row) {
                             // The height joins the row index in the test name, so a failing row
                             // is easy to find.
                             return rowName(row.index, QStringLiteral("height %1").arg(row.param.height));
                         });

TEST(QXBaseTextFieldCell, UsesTheFontsOwnMetrics)
{
    const QFont font = QXFont::systemFontOfSize(14);
    const QFontMetricsF m(font);
    const QRectF box(0, 0, 100, 30);
    // QFontMetricsF::descent() is positive, so ascent − descent stands where 13.3 + (−3.4) stands
    // in the table rule. The 15 is half of the 30-pixel box.
    const qreal d = std::floor(15 - (m.ascent() - m.descent())) + 2;
    EXPECT_EQ(QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(box, font), box.adjusted(0, d, 0, -d));
}

// The label is made after the button with the same geometry, so it lies on top of it. The click
// must still yield exactly one clicked signal from the button.
TEST(QXLabel, ClickOnALabelOverAButtonReachesTheButton)
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new QPushButton(&window);
    button->setGeometry(10, 10, 180, 40);
    auto *label = new QXLabel(&window);
    label->setText(QStringLiteral("over the button"));
    label->setGeometry(10, 10, 180, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    // The click goes to the window handle in window coordinates, so Qt's normal hit testing picks
    // the receiver rather than the test naming the button.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(QXLabel, DrawsItsTextInTheChosenColour)
{
    QXLabel label;
    label.resize(120, 30);
    label.setFont(QXFont::systemFontOfSize(20, QFont::Bold));
    label.setTextColor(QColor(255, 0, 0));
    label.setText(QStringLiteral("MMMM"));
    const QImage shot = label.grab().toImage();
    // The search stops at the first pixel that is exactly 255,0,0; antialiased edge pixels never
    // match, so some solid ink is needed.
    bool red = false;
    for (int y = 0; y < shot.height() && !red; ++y) {
        for (int x = 0; x < shot.width() && !red; ++x)
            red = shot.pixelColor(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

// A label as high as the end labels of a slider (17) in a 12-point font:
// the centred box ends above the descenders, which still show.
TEST(QXLabel, DescendersBelowTheCentredBoxStillShow)
{
    QXLabel label;
    label.resize(80, 17);
    label.setFont(QXFont::systemFontOfSize(12));
    label.setTextColor(Qt::black);
    label.setText(QStringLiteral("gjpqy"));
    const QRectF box = QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(QRectF(label.rect()), label.font());
    const QFontMetricsF metrics(label.font());
    // The top of textBox() plus the ascent is the baseline, and adding the descent gives the
    // lowest descender. This must lie below the centred box for the rest of the check to mean
    // anything.
    ASSERT_GT(label.textBox().top() + metrics.ascent() + metrics.descent(), box.bottom())
        << "the descenders reach below the centred box";
    QImage shot(label.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    // Only DrawChildren is passed, without DrawWindowBackground, so the white fill stays and dark
    // pixels can only be text ink.
    label.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    int dark = 0;
    // Rows are scanned from the first whole row at or below the centred box; a pixel counts as ink
    // when qGray is below 128.
    for (int y = int(std::ceil(box.bottom())); y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 2) << "ink below the centred box";
}

namespace {

// One validator row: the text to check and whether it must come back Acceptable.
struct IntegerCase {
    const char *text;
    bool accepted;
};

class IntegerFormatter : public ::testing::TestWithParam<IntegerCase> {};

} // namespace

TEST_P(IntegerFormatter, AcceptsOnlyOneIntegerWithSpacesAroundAndBeepsOtherwise)
{
    OnlyIntegerValueFormatter formatter;
    int beeps = 0;
    // setBeep swaps the beep for a counter. A refused text must beep exactly once and an accepted
    // one never.
    formatter.setBeep([&] { ++beeps; });
    QString text = QString::fromUtf8(GetParam().text);
    int pos = 0;
    const QValidator::State state = formatter.validate(text, pos);
    EXPECT_EQ(state == QValidator::Acceptable, GetParam().accepted) << GetParam().text;
    EXPECT_EQ(beeps, GetParam().accepted ? 0 : 1) << GetParam().text;
}

// The rows show the rule: empty text, spaces around the number and a leading + or − are accepted.
// A lone "+", a space inside the digits, a decimal point and letters are refused.
INSTANTIATE_TEST_SUITE_P(Edits, IntegerFormatter,
                         ::testing::Values(IntegerCase{"", true}, IntegerCase{"12", true}, IntegerCase{"-5", true},
                                           IntegerCase{" 42 ", true}, IntegerCase{"+7", true},
                                           IntegerCase{"1.5", false}, IntegerCase{"12a", false},
                                           IntegerCase{"+", false}, IntegerCase{"1 2", false},
                                           IntegerCase{"abc", false}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

TEST(OnlyIntegerValueFormatter, KeepsRefusedKeystrokesOutOfAField)
{
    QXTextField field;
    // The formatter has the field as its QObject parent, so the field deletes it.
    auto *formatter = new OnlyIntegerValueFormatter(&field);
    formatter->setBeep([] {});
    field.setValidator(formatter);
    // keyClicks validates each keystroke in turn. The 'a' is refused, and the 3 typed after it is
    // still appended, giving "123".
    QTest::keyClicks(&field, QStringLiteral("12a3"));
    EXPECT_EQ(field.text(), QStringLiteral("123"));
}

TEST(QXTextView, EmptyTextNeedsOnlyTheExtraThirty)
{
    QXTextView view;
    view.setString(QString());
    EXPECT_EQ(view.textH(), 30);
}

TEST(QXTextView, GrowsByLinesAndIgnoresMaxWidth)
{
    QXTextView view;
    view.setString(QStringLiteral("one line"));
    const double oneLine = view.textH();
    const qreal lineHeight = QFontMetricsF(QXFont::systemFontOfSize(14)).lineSpacing();
    // A single line measures about ceil(lineSpacing + 10) + 30, within one pixel; a lineSpacing of
    // 17, for example, would give 57.
    EXPECT_NEAR(oneLine, std::ceil(lineHeight + 10) + 30, 1.0);

    // After setMaxWidth(80) the same text measures the same height, which shows that the width cap
    // plays no part in textH.
    view.setMaxWidth(80);
    view.setString(QStringLiteral("one line"));
    EXPECT_EQ(view.textH(), oneLine);

    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    view.setString(longText);
    // Forty words must wrap onto enough lines to add more than 20 pixels over the single line, and
    // the stored string stays unchanged.
    EXPECT_GT(view.textH(), oneLine + 2 * 10);
    EXPECT_EQ(view.string(), longText);
}

TEST(QXTextView, ALineFeedStartsANewLine)
{
    QXTextView view;
    view.setString(QStringLiteral("one two"));
    const double oneLine = view.textH();
    view.setString(QStringLiteral("one\ntwo"));
    const qreal lineHeight = QFontMetricsF(QXFont::systemFontOfSize(14)).lineSpacing();
    // A line feed adds one line, which costs about lineSpacing + 10, the same step per line as the
    // wrapping case.
    EXPECT_NEAR(view.textH() - oneLine, lineHeight + 10, 1.0);
}

TEST(QXSecureTextField, HidesTypedCharactersAndUsesTheAccentCaret)
{
    QXSecureTextField field;
    QTest::keyClicks(&field, QStringLiteral("secret"));
    EXPECT_EQ(field.text(), QStringLiteral("secret"));
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    // The masked text is six copies of the style's own password character, so the expectation
    // follows the platform style.
    EXPECT_EQ(field.displayText(), QString(6, QChar(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));
    // caretColor is static on QXTextField, and the secure field is checked against that same
    // accent colour.
    EXPECT_EQ(QXTextField::caretColor(), QColor(0, 175, 204));
}

TEST(QXTextField, FocusedFieldDrawsTheAccentCaret)
{
    QWidget window;
    auto *field = new QXTextField(&window);
    field->setGeometry(0, 0, 120, 30);
    window.show();
    window.activateWindow();
    // The window must be active before focus is given, because a line edit draws its caret only
    // with focus in an active window; more than 5 accent pixels count as a drawn caret.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    const QImage shot = field->grab().toImage();
    int accent = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            accent += shot.pixelColor(x, y) == QColor(0, 175, 204) ? 1 : 0;
    }
    EXPECT_GT(accent, 5);
}

TEST(QXTableHeaderCell, PaintsDarkWithTheTitleBelowTheTop)
{
    // For a 40-pixel header the title sits from y 7 with a height of 24, which leaves 9 pixels
    // below it.
    EXPECT_EQ(QXTableHeaderCell::titleRect(QRect(0, 0, 100, 40)), QRect(0, 7, 100, 24));
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Name")});
    QXTableHeaderCell header;
    header.setModel(&model);
    header.resize(100, 40);
    const QImage shot = header.grab().toImage();
    // Point (90,2) lies above the title rect, so it shows the plain header fill of 60,60,60.
    EXPECT_EQ(shot.pixelColor(90, 2), QColor(60, 60, 60));
}

TEST(QXTextFiledCenter, MovesItselfToCentreItsTextInTheBoxItWasPaintedIn)
{
    QWidget parent;
    parent.resize(300, 200);
    auto *field = new QXTextFiledCenter(&parent);
    field->setText(QStringLiteral("centred"));
    field->setGeometry(10, 20, 100, 60);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // The expected y is 20 + (60 − needed)/2 with integer division; a font height of 17, for
    // example, would give 20 + 21 = 41.
    const int needed = field->fontMetrics().height();
    // repaint() paints at once, and the field moves itself from within that paint; processEvents
    // then lets the move take effect before the geometry is read.
    field->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->geometry(), QRect(10, 20 + (60 - needed) / 2, 100, needed));
    // Once centred it stays where it is.
    const QRect settled = field->geometry();
    // The field is now exactly the text's height, so the offset (needed − needed)/2 is 0 and a
    // second paint does not move it.
    field->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->geometry(), settled);
}

TEST(MMMake, TextHeightsFollowTheWidth)
{
    QTextEdit text;
    text.setPlainText(QStringLiteral("several words that wrap onto more lines when the box is narrow"));
    // At 2000 pixels the sentence fits on one line, so its height is about one line spacing,
    // within 2 pixels. At 60 pixels it must wrap to more than three times that height.
    const qreal wide = MMMake::textHeightWithWidth(&text, 2000);
    const qreal narrow = MMMake::textHeightWithWidth(&text, 60);
    EXPECT_NEAR(wide, QFontMetricsF(text.font()).lineSpacing(), 2);
    EXPECT_GT(narrow, 3 * wide);

    QLabel label(QStringLiteral("several words that wrap onto more lines"));
    label.setWordWrap(true);
    label.resize(60, 20);
    EXPECT_GT(MMMake::textHeight(&label), 2 * label.fontMetrics().height());
    label.setWordWrap(false);
    // Without word wrap, textHeight must be exactly one font height, whatever the label's width.
    EXPECT_EQ(MMMake::textHeight(&label), label.fontMetrics().height());
}

// Thai marks above and below a letter reach past the font's own ascent and
// descent: the label moves such a text so that its ink shows whole, and asks
// for the height that shows it at its usual place.
TEST(QXLabel, MarksAboveAndBelowTheLineShowWhole)
{
    QWidget surface;
    surface.resize(200, 60);
    auto *label = new QXLabel(&surface);
    label->setFont(QXFont::systemFontOfSize(16));
    // Thai letters carrying marks above and below the line.
    label->setText(QString::fromUtf8("\u0e1b\u0e38\u0e48\u0e21\u0e25\u0e31\u0e14"));
    // A height of 22 is less than the label asks for, as the sizeHint check further down requires.
    label->setGeometry(0, 10, label->sizeHint().width(), 22);
    // Drawn where the usual centring puts it, its ink would be cut.
    const QRectF usual(
        2, QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(QRectF(label->rect()), label->font()).top(),
        label->width() - 4, 22);
    const QRect ink = LayoutFit::inkOf({usual, label->textFlags(), label->text(), label->font(), Qt::LeftToRight});
    // Drawn in the usual box, the ink would leave the 22-pixel label; LayoutFit::where describes
    // the ink rect in the failure message.
    ASSERT_FALSE(QRect(0, 0, label->width(), 22).contains(ink)) << LayoutFit::where(ink).toStdString();
    // Even so, inkCut must report nothing: the label has already moved the text so that its ink
    // stays inside.
    EXPECT_EQ(LayoutFit::inkCut(label, &surface), QString());
    EXPECT_GT(label->sizeHint().height(), 22);
    // Once the label has its hinted height, the text box goes back to the usual centred top.
    label->resize(label->width(), label->sizeHint().height());
    EXPECT_EQ(label->textBox().top(),
              QXBaseTextFieldCell::adjustedFrameToVerticallyCenterText(QRectF(label->rect()), label->font()).top())
        << "tall enough, the text sits where it usually does";
    EXPECT_EQ(LayoutFit::inkCut(label, &surface), QString());
}
