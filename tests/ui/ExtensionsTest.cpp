/*
 * Tests the small helper layers: hex and random colours, attributed strings, MMFrame's flipped and
 * unflipped edges, bottom-up window frames, scheduler-driven slides, widget builders, scrolling,
 * the clipboard, image writing, lookup, scaling and QR codes, and conversion between QPainterPath
 * and MMPath element lists. Slides run on a VirtualScheduler so completion times can be checked to
 * the millisecond; parameterised tables name their rows with rowName.
 */
#include "common/RowName.h"
#include "mmkit/Scheduler.h"
#include "ui/AttributedStringMM.h"
#include "ui/BezierPathMM.h"
#include "ui/ColorMM.h"
#include "ui/ImageMM.h"
#include "ui/MMFrame.h"
#include "ui/MMMake.h"
#include "ui/PasteboardMM.h"
#include "ui/QXButton.h"
#include "ui/ViewAnimation.h"
#include "ui/WindowMM.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One input text and the colour it must parse to.
struct HexCase {
    const char *text;
    QColor expected;
};

class HexColour : public ::testing::TestWithParam<HexCase> {};

} // namespace

TEST_P(HexColour, ParsesOnlyHashAndSixHexDigits)
{
    const QColor c = ColorMM::mm_colorWithHexString(QString::fromUtf8(GetParam().text));
    // Comparing rgba also checks alpha.
    EXPECT_EQ(c.rgba(), GetParam().expected.rgba()) << GetParam().text;
}

// Only '#' and six hex digits in either case parse; no '#', too few digits, a non-hex digit, a
// trailing space and empty text all give white.
INSTANTIATE_TEST_SUITE_P(Texts, HexColour,
                         ::testing::Values(HexCase{"#00AFCC", QColor(0, 175, 204)},
                                           HexCase{"#00afcc", QColor(0, 175, 204)},
                                           HexCase{"#ff0000", QColor(255, 0, 0)}, HexCase{"00AFCC", QColor(Qt::white)},
                                           HexCase{"#0AFC", QColor(Qt::white)}, HexCase{"#00afcg", QColor(Qt::white)},
                                           HexCase{"#00AFCC ", QColor(Qt::white)}, HexCase{"", QColor(Qt::white)}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

TEST(ColorMM, HexAlphaAndIntegerComponents)
{
    // The second argument sets alpha.
    EXPECT_NEAR(ColorMM::mm_colorWithHexString(QStringLiteral("#112233"), 0.5).alphaF(), 0.5, 0.01);
    const QColor c = ColorMM::mm_colorWithIntR(0, 175, 204, 0.25);
    EXPECT_EQ(c.red(), 0);
    EXPECT_EQ(c.green(), 175);
    EXPECT_EQ(c.blue(), 204);
    EXPECT_NEAR(c.alphaF(), 0.25, 0.01);
}

TEST(ColorMM, RandomColoursAreAlwaysLight)
{
    for (int i = 0; i < 500; ++i) {
        // Each of 500 draws must have every channel at least 0.6099 and full alpha.
        const QColor c = ColorMM::mm_randomColor();
        EXPECT_GE(c.redF(), 0.6099f);
        EXPECT_GE(c.greenF(), 0.6099f);
        EXPECT_GE(c.blueF(), 0.6099f);
        EXPECT_EQ(c.alpha(), 255);
    }
}

TEST(MMAttributedString, NeedsTextFontAndColour)
{
    const QFont font;
    // Empty text, a missing font or a missing colour each give no string.
    EXPECT_FALSE(MMAttributedString::mm_attributedStringWithString(QString(), font, QColor(Qt::red)));
    EXPECT_FALSE(MMAttributedString::mm_attributedStringWithString(QStringLiteral("a"), std::nullopt, QColor(Qt::red)));
    EXPECT_FALSE(MMAttributedString::mm_mutableAttributedStringWithString(QStringLiteral("a"), font, std::nullopt));
    const auto made = MMAttributedString::mm_attributedStringWithString(QStringLiteral("ab"), font, QColor(Qt::red));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->colorAt(1), QColor(Qt::red));
}

TEST(MMAttributedString, PatternColoursEveryMatchIgnoringCase)
{
    MMAttributedString text(QStringLiteral("AB ab"));
    // A pattern colours every case-insensitive match: in "AB ab" indices 0, 1, 3 and 4, but not
    // the space at 2.
    text.mm_updateWithFont(std::nullopt, QColor(Qt::blue), QStringLiteral("ab"));
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(text.colorAt(i), QColor(Qt::blue)) << i;
    EXPECT_FALSE(text.colorAt(2));
    // A pattern that is not a valid expression changes nothing: the blue stays and the format
    // count stays at 2.
    text.mm_updateWithFont(std::nullopt, QColor(Qt::red), QStringLiteral("(unclosed"));
    EXPECT_EQ(text.colorAt(0), QColor(Qt::blue));
    EXPECT_EQ(text.formats().size(), 2);
}

namespace {

struct EdgeCase {
    bool flipped;
    const char *edge;
    qreal value;
    QRectF expected;
};

class FrameEdges : public ::testing::TestWithParam<EdgeCase> {};

} // namespace

TEST_P(FrameEdges, SettingAnEdgeMovesTheFrameAndKeepsItsSize)
{
    const EdgeCase c = GetParam();
    // Frame (10, 20, 100 x 40): flipped means top is y, unflipped means top is y + height. Setting
    // an edge keeps the size: unflipped top 100 gives y 60, flipped bottom 100 gives y 60, right
    // 300 gives x 200, centre x 0 gives x −50.
    MMFrame f(QRectF(10, 20, 100, 40), c.flipped);
    const QString edge = QString::fromLatin1(c.edge);
    if (edge == QLatin1String("top"))
        f.setTop(c.value);
    else if (edge == QLatin1String("bottom"))
        f.setBottom(c.value);
    else if (edge == QLatin1String("right"))
        f.setRight(c.value);
    else if (edge == QLatin1String("centerX"))
        f.setCenterX(c.value);
    else if (edge == QLatin1String("centerY"))
        f.setCenterY(c.value);
    EXPECT_EQ(f.rect(), c.expected) << c.edge << (c.flipped ? " flipped" : " unflipped");
}

INSTANTIATE_TEST_SUITE_P(Edges, FrameEdges,
                         ::testing::Values(EdgeCase{true, "top", 100, QRectF(10, 100, 100, 40)},
                                           EdgeCase{false, "top", 100, QRectF(10, 60, 100, 40)},
                                           EdgeCase{true, "bottom", 100, QRectF(10, 60, 100, 40)},
                                           EdgeCase{false, "bottom", 100, QRectF(10, 100, 100, 40)},
                                           EdgeCase{true, "right", 300, QRectF(200, 20, 100, 40)},
                                           EdgeCase{false, "centerX", 0, QRectF(-50, 20, 100, 40)},
                                           EdgeCase{true, "centerY", 0, QRectF(10, -20, 100, 40)}),
                         [](const auto &row) { return rowName(row.index, row.param.edge); });

TEST(MMFrame, ReadsEdgesByFlippedState)
{
    const MMFrame flipped(QRectF(10, 20, 100, 40), true);
    const MMFrame unflipped(QRectF(10, 20, 100, 40), false);
    // Reading follows the same rule: flipped top 20, unflipped top 20 + 40 = 60, unflipped bottom
    // right (110, 20).
    EXPECT_EQ(flipped.top(), 20);
    EXPECT_EQ(unflipped.top(), 60);
    EXPECT_EQ(flipped.center(), QPointF(60, 40));
    EXPECT_EQ(unflipped.bottomRight(), QPointF(110, 20));
    MMFrame small(QRectF(0, 0, 50, 20), false);
    // Unflipped, top 100 on a frame 20 high puts y at 80.
    small.setTop(100);
    EXPECT_EQ(small.y(), 80);
}

TEST(WindowMM, BottomUpFramesLandOnTheScreenFromItsBottomEdge)
{
    const QRect screen(100, 50, 800, 600);
    // The frame's y counts up from the screen's bottom at 50 + 600 = 650, so y 100 with height 140
    // lands at 650 − 100 − 140 = 410, and x shifts by the screen's left edge to 560.
    EXPECT_EQ(WindowMM::rectFromScreenBottom(screen, MMFrame(QRectF(460, 100, 320, 140), false)),
              QRect(560, 50 + 600 - 100 - 140, 320, 140));
}

TEST(ViewAnimation, SlideReachesTheTargetAndCompletesOnceAfter350ms)
{
    VirtualScheduler scheduler;
    QWidget parent;
    auto *view = new QWidget(&parent);
    view->setGeometry(400, 0, 100, 50);
    int completions = 0;
    ViewAnimation::moveAnimationWithView(
        view, QRect(0, 0, 200, 80), [&] { ++completions; }, &scheduler);
    // The slide lasts 350 ms: at 175 ms the view is on its way, at 349 nothing has completed, at
    // 350 it completes once on the target, and later time calls nothing more.
    scheduler.advance(175);
    EXPECT_GT(view->x(), 0);
    EXPECT_LT(view->x(), 400);
    scheduler.advance(174);
    EXPECT_EQ(completions, 0);
    scheduler.advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 200, 80));
    scheduler.advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST(ViewAnimation, InterruptedSlideStillCompletesOnTime)
{
    VirtualScheduler scheduler;
    QWidget view;
    view.setGeometry(0, 0, 10, 10);
    QList<qint64> completedAt;
    ViewAnimation::moveAnimationWithView(
        &view, QRect(1000, 0, 10, 10), [&] { completedAt << scheduler.nowMs(); }, &scheduler);
    scheduler.advance(100);
    // A second slide started at 100 ms does not cancel the first's completion at 350; the second
    // completes at 100 + 350 = 450 and the view ends on its target.
    ViewAnimation::moveAnimationWithView(
        &view, QRect(0, 500, 10, 10), [&] { completedAt << scheduler.nowMs(); }, &scheduler);
    scheduler.advance(1000);
    EXPECT_EQ(completedAt, (QList<qint64>{350, 450}));
    EXPECT_EQ(view.geometry(), QRect(0, 500, 10, 10));
}

TEST(MMMake, BuildersConfigureAndReturn)
{
    // mm_make constructs and runs the block on the new object, which the caller owns; mm_anyMake's
    // block sees it as a QObject; mm_put configures an existing object and returns the same
    // pointer.
    std::unique_ptr<QXButton> button(MMMake::mm_make<QXButton>([](QXButton *b) { b->setTitle(QStringLiteral("ok")); }));
    EXPECT_EQ(button->title(), QStringLiteral("ok"));
    std::unique_ptr<QXButton> any(
        MMMake::mm_anyMake<QXButton>([](QObject *o) { o->setObjectName(QStringLiteral("made")); }));
    EXPECT_EQ(any->objectName(), QStringLiteral("made"));
    QXButton *same = MMMake::mm_put(button.get(), [](QXButton *b) { b->setCheckable(true); });
    EXPECT_EQ(same, button.get());
    MMMake::setMm_isOn(button.get(), true);
    EXPECT_TRUE(MMMake::mm_isOn(button.get()));
}

TEST(MMMake, ScrollingNeedsContent)
{
    QScrollArea area;
    area.resize(100, 100);
    MMMake::scrollToBottom(&area); // no content: nothing to do, nothing breaks
    auto *content = new QWidget;
    content->resize(100, 1000);
    area.setWidget(content);
    // With 1000 px of content in a 100 px area there is something to scroll, so the bottom is a
    // positive maximum.
    MMMake::scrollToBottom(&area);
    EXPECT_EQ(area.verticalScrollBar()->value(), area.verticalScrollBar()->maximum());
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    MMMake::scrollToTop(&area);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST(PasteboardMM, EmptyTextClearsAndAnswersNo)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    EXPECT_TRUE(PasteboardMM::mm_generalPasteboardSetString(QStringLiteral("copied")));
    EXPECT_EQ(clipboard->text(), QStringLiteral("copied"));
    // An empty string clears the clipboard and returns false.
    EXPECT_FALSE(PasteboardMM::mm_generalPasteboardSetString(QString()));
    EXPECT_TRUE(clipboard->text().isEmpty());
}

TEST(ImageMM, WritesPngCreatingMissingFolders)
{
    QTemporaryDir dir;
    const QImage image =
        ImageMM::mm_imageWithSize(QSizeF(12.7, 8.2), [](QPainter &p) { p.fillRect(QRect(0, 0, 4, 4), Qt::red); });
    // Fractional sizes are truncated: 12.7 x 8.2 gives 12 x 8, not 13 x 8.
    EXPECT_EQ(image.size(), QSize(12, 8));
    const QString path = dir.filePath(QStringLiteral("a/b/shot.png"));
    // The missing folders a/b are created.
    ASSERT_TRUE(ImageMM::mm_writeToFileAsPNG(image, path));
    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(12, 8));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(ImageMM::mm_writeToFileAsJPEG(image, dir.filePath(QStringLiteral("c/shot.jpg"))));
    // An empty path and a bare file name with no folder both fail.
    EXPECT_FALSE(ImageMM::mm_writeToFileAsPNG(image, QString()));
    EXPECT_FALSE(ImageMM::mm_writeToFileAsPNG(image, QStringLiteral("no-folder.png")));
    // The data starts with the standard PNG signature.
    EXPECT_EQ(ImageMM::mm_PNGData(image).left(4), QByteArray("\x89PNG"));
}

TEST(ImageMM, FindsTheKitsPicturesAtTheirPointSize)
{
    const QPixmap tip = ImageMM::imageNamed(QStringLiteral("success_icon"));
    ASSERT_FALSE(tip.isNull());
    // Pictures come at their point size, 150 x 180 and 80 x 80 here; unknown and empty names give
    // a null pixmap.
    EXPECT_EQ(tip.deviceIndependentSize().toSize(), QSize(150, 180));
    EXPECT_EQ(ImageMM::imageNamed(QStringLiteral("start_00038")).deviceIndependentSize().toSize(), QSize(80, 80));
    EXPECT_TRUE(ImageMM::imageNamed(QStringLiteral("no_such_picture")).isNull());
    EXPECT_TRUE(ImageMM::imageNamed(QString()).isNull());
}

TEST(ImageMM, ScalesModulesWithHardEdges)
{
    QImage modules(25, 25, QImage::Format_Grayscale8);
    modules.fill(255);
    modules.setPixel(0, 0, qRgb(0, 0, 0));
    // 25 modules scaled to 100 px gives 4 px per module with no blending: module (0, 0) covers
    // pixels 0 to 3, so (3, 3) is black and (4, 3) and (3, 4) white.
    const QImage scaled = ImageMM::createNonInterpolatedUIImageFormCIImage(modules, 100);
    ASSERT_EQ(scaled.size(), QSize(100, 100));
    EXPECT_EQ(qGray(scaled.pixel(3, 3)), 0);
    EXPECT_EQ(qGray(scaled.pixel(4, 3)), 255);
    EXPECT_EQ(qGray(scaled.pixel(3, 4)), 255);
    // The device-independent width equals the asked size.
    EXPECT_DOUBLE_EQ(scaled.deviceIndependentSize().width(), 100.0);
}

TEST(ImageMM, QrCodeIsSquareWithDarkFinderCornerAndCentrePicture)
{
    const QImage modules = ImageMM::qrCodeModules(QStringLiteral("https://example.invalid/login?code=42"));
    ASSERT_FALSE(modules.isNull());
    EXPECT_EQ(modules.width(), modules.height());
    EXPECT_EQ(qGray(modules.pixel(0, 0)), 255); // quiet zone
    EXPECT_EQ(qGray(modules.pixel(1, 1)), 0);   // finder pattern
    // Empty text gives no code.
    EXPECT_TRUE(ImageMM::qrCodeModules(QString()).isNull());

    const QImage plain = ImageMM::generatingTwoDimensionalCode(QStringLiteral("hello"), QString(), 100);
    EXPECT_DOUBLE_EQ(plain.deviceIndependentSize().width(), 100.0);
    const QImage withIcon = ImageMM::generatingTwoDimensionalCode(QStringLiteral("hello"), QStringLiteral("Icon"), 100);
    ASSERT_EQ(withIcon.size(), plain.size());
    // The 16 x 16 point picture in the middle is the only colour in the code.
    auto tinted = [](const QImage &image, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.blue() - c.red() > 80 ? 1 : 0;
            }
        }
        return n;
    };
    const qreal px = withIcon.devicePixelRatio();
    // The 16-point picture in a 100-point code starts (100 − 16) / 2 = 42 points in; at a pixel
    // ratio of 2 that is a 32 x 32 square from (84, 84).
    const QRect centre(int((100 - 16) / 2 * px), int((100 - 16) / 2 * px), int(16 * px), int(16 * px));
    // The centre must be mostly tinted and hold every tinted pixel; the plain code has none, and
    // the corner is the same with and without the picture.
    EXPECT_GT(tinted(withIcon, centre), centre.width() * centre.height() / 3);
    EXPECT_EQ(tinted(withIcon, withIcon.rect()), tinted(withIcon, centre));
    EXPECT_EQ(tinted(plain, plain.rect()), 0);
    EXPECT_EQ(withIcon.pixelColor(1, 1).rgb(), plain.pixelColor(1, 1).rgb());
}

TEST(BezierPathMM, QuadraticCurveBecomesCubicWithTwoThirdsControls)
{
    const MMPath quad = {{MMPathElement::MoveTo, {QPointF(0, 0)}},
                         {MMPathElement::QuadCurveTo, {QPointF(3, 3), QPointF(6, 0)}}};
    // A quadratic from P0 through control Q to P2 becomes a cubic with controls P0 + 2/3 (Q − P0)
    // and P2 + 2/3 (Q − P2): (0, 0), (3, 3), (6, 0) give (2, 2) and (4, 2).
    const QPainterPath path = BezierPathMM::JNS_bezierPathWithCGPath(quad);
    ASSERT_EQ(path.elementCount(), 4);
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(2, 2));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(4, 2));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(6, 0));
}

TEST(BezierPathMM, QuartzPathClosesAnOpenTriangleAndPlainConversionDoesNot)
{
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(10, 0);
    triangle.lineTo(5, 8);
    const MMPath open = BezierPathMM::CGPathFromPath(triangle);
    // Plain conversion keeps the open triangle's three elements.
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(open.last().type, MMPathElement::LineTo);
    // quartzPath appends a CloseSubpath to an open path; an empty path gives no value.
    const auto closed = BezierPathMM::quartzPath(triangle);
    ASSERT_TRUE(closed);
    ASSERT_EQ(closed->size(), 4);
    EXPECT_EQ(closed->last().type, MMPathElement::CloseSubpath);
    EXPECT_FALSE(BezierPathMM::quartzPath(QPainterPath()));

    triangle.closeSubpath();
    const MMPath shut = BezierPathMM::CGPathFromPath(triangle);
    EXPECT_EQ(shut.last().type, MMPathElement::CloseSubpath);
    // An already closed path gets no second close.
    EXPECT_EQ(BezierPathMM::quartzPath(triangle)->size(), shut.size());
}

TEST(BezierPathMM, CubicCurvesSurviveTheRoundTrip)
{
    QPainterPath curve;
    curve.moveTo(1, 2);
    curve.cubicTo(3, 4, 5, 6, 7, 8);
    const MMPath elements = BezierPathMM::CGPathFromPath(curve);
    ASSERT_EQ(elements.size(), 2);
    // A cubic becomes one CurveTo holding both controls and the end point, and converting back
    // gives an equal path.
    EXPECT_EQ(elements[1], (MMPathElement{MMPathElement::CurveTo, {QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)}}));
    EXPECT_EQ(BezierPathMM::JNS_bezierPathWithCGPath(elements), curve);
}
