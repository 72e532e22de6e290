// Draws the UI kit's pictures into a folder and writes the resource list that
// rcc compiles into the library. Every picture is drawn at twice its size in
// points; the kit's image lookup gives it a device pixel ratio of 2.
//
//   draw_ui_images <output folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// Draws the UI kit's pictures without a shared output helper. Each picture is made by canvas at
// twice its point size, painted through a painter that begin scales by kScale, and handed to
// Output::save, which writes a PNG into the chosen folder and records the name. Glyph functions
// draw a sign in a given colour in a box centred on the origin, so tipPicture, introFrames and
// appIcon can each move and scale the same sign. main checks the folder argument, calls the
// drawing functions, and writes ui_images.qrc listing only the saved names. It returns 1 if any
// save failed or the list could not be opened.
constexpr int kScale = 2;
const QColor kAccent(0, 175, 204);
const QColor kGrey(112, 112, 112);
const QColor kArrowGrey(116, 116, 116);

// Collects results across all drawing calls. dir is the target folder, names holds saved picture
// names in save order, and failed stays set once any save fails.
struct Output {
    QDir dir;
    QStringList names;
    bool failed = false;

    void save(const QString &name, const QImage &image)
    {
        // The name is given without its extension. Only pictures that saved are appended, so the
        // resource list names no file that failed. A failure sets failed and nothing clears it.
        if (image.save(dir.filePath(name + QStringLiteral(".png"))))
            names << name;
        else
            failed = true;
    }
};

// A transparent canvas of w x h points, with a painter scaled to points.
QImage canvas(int w, int h)
{
    // The pixel size is the point size times kScale; a 30 x 30 canvas is 60 x 60 pixels.
    QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
    // QImage does not initialise its pixels, so the canvas is cleared to transparent before
    // painting.
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // After this scale, coordinates are in points: a line at x 15 lands on pixel 30. Every later
    // translate and scale is applied on top of it.
    p.scale(kScale, kScale);
}

QPen strokePen(const QColor &color, qreal width)
{
    // Round caps and joins keep stroke ends and corners soft at every width used here.
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Glyphs are drawn in a 64 x 64 box centred on the painter's origin.
using Glyph = std::function<void(QPainter &, const QColor &)>;

void microphone(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The capsule is 18 wide with a radius of 9, so its ends are fully round. The cradle arc, stem
    // and foot are drawn under it with the stroke pen.
    p.drawRoundedRect(QRectF(-9, -26, 18, 32), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawArc(QRectF(-17, -16, 34, 34), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0, 18), QPointF(0, 26));
    p.drawLine(QPointF(-10, 26), QPointF(10, 26));
}

void magnifier(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 5));
    // The lens is centred at (-6, -6). The handle starts at (6, 6), about 17 points from that
    // centre, just past the 16-point ring.
    p.drawEllipse(QPointF(-6, -6), 16, 16);
    p.setPen(strokePen(c, 7));
    p.drawLine(QPointF(6, 6), QPointF(22, 22));
}

void magnifierPlus(QPainter &p, const QColor &c)
{
    magnifier(p, c);
    p.setPen(strokePen(c, 4));
    p.drawLine(QPointF(-13, -6), QPointF(1, -6));
    p.drawLine(QPointF(-6, -13), QPointF(-6, 1));
}

// A Latin letter beside a character-like sign, with a turning arrow between.
void translate(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    // "A"
    p.drawLine(QPointF(-26, 2), QPointF(-16, -24));
    p.drawLine(QPointF(-16, -24), QPointF(-6, 2));
    p.drawLine(QPointF(-22, -7), QPointF(-10, -7));
    // a square sign drawn with strokes
    p.drawLine(QPointF(14, -4), QPointF(14, 0));
    p.drawLine(QPointF(2, 4), QPointF(26, 4));
    p.drawLine(QPointF(6, 8), QPointF(24, 26));
    p.drawLine(QPointF(22, 8), QPointF(4, 26));
    // arrow from the letter to the sign
    p.setPen(strokePen(c, 3));
    QPainterPath arc;
    // The curve starts under the letter and ends at (-4, 24). Two 5-point strokes from that end
    // form the arrowhead.
    arc.moveTo(-20, 12);
    arc.quadTo(-18, 24, -4, 24);
    p.drawPath(arc);
    p.drawLine(QPointF(-4, 24), QPointF(-9, 19));
    p.drawLine(QPointF(-4, 24), QPointF(-9, 29));
}

void check(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    // The ring's radius of 28 plus half its 4-point pen reaches 30, inside the 64-point glyph box.
    // check, cross and info share this ring.
    p.drawEllipse(QPointF(0, 0), 28, 28);
    p.setPen(strokePen(c, 5));
    p.drawPolyline(QPolygonF({QPointF(-13, 1), QPointF(-4, 10), QPointF(14, -9)}));
}

void cross(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawEllipse(QPointF(0, 0), 28, 28);
    p.setPen(strokePen(c, 5));
    p.drawLine(QPointF(-10, -10), QPointF(10, 10));
    p.drawLine(QPointF(10, -10), QPointF(-10, 10));
}

void info(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawEllipse(QPointF(0, 0), 28, 28);
    p.setPen(strokePen(c, 5));
    p.drawLine(QPointF(0, -3), QPointF(0, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(0, -13), 3.5, 3.5);
}

void download(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 5));
    p.drawLine(QPointF(0, -26), QPointF(0, 8));
    p.drawPolyline(QPolygonF({QPointF(-13, -5), QPointF(0, 8), QPointF(13, -5)}));
    p.drawPolyline(QPolygonF({QPointF(-24, 10), QPointF(-24, 24), QPointF(24, 24), QPointF(24, 10)}));
}

void aiMode(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawRoundedRect(QRectF(-28, -22, 56, 44), 10, 10);
    p.setPen(strokePen(c, 5));
    p.drawLine(QPointF(-17, 11), QPointF(-8, -11));
    p.drawLine(QPointF(-8, -11), QPointF(1, 11));
    p.drawLine(QPointF(-13, 3), QPointF(-3, 3));
    p.drawLine(QPointF(13, -11), QPointF(13, 11));
}

void keyboard(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawRoundedRect(QRectF(-30, -18, 60, 36), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col)
            p.drawRoundedRect(QRectF(-23 + col * 8, -11 + row * 8, 5, 5), 1, 1);
    }
    p.drawRoundedRect(QRectF(-15, 7, 30, 5), 1.5, 1.5);
}

void laser(QPainter &p, const QColor &c)
{
    // save and restore limit the -45 degree turn to the body. Turned that way, its far end at (0,
    // 30) lands near (21, 21), down and to the right, away from the light at (-16, -16).
    p.save();
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(-6, -4, 12, 34), 6, 6);
    p.restore();
    p.setBrush(c);
    p.drawEllipse(QPointF(-16, -16), 5, 5);
    p.setPen(strokePen(c, 3));
    for (int i = 0; i < 8; ++i) {
        // The eight rays are spaced pi/4 apart and run from radius 9 to 14 around (-16, -16),
        // clear of the 5-radius light.
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(-16 + 9 * std::cos(a), -16 + 9 * std::sin(a)),
                   QPointF(-16 + 14 * std::cos(a), -16 + 14 * std::sin(a)));
    }
}

void projection(QPainter &p, const QColor &c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 4));
    p.drawRect(QRectF(-28, -24, 56, 36));
    p.drawLine(QPointF(-32, -24), QPointF(32, -24));
    p.drawLine(QPointF(0, 12), QPointF(0, 20));
    p.drawLine(QPointF(0, 20), QPointF(-12, 28));
    p.drawLine(QPointF(0, 20), QPointF(12, 28));
    p.drawPolyline(QPolygonF({QPointF(-16, 2), QPointF(-4, -10), QPointF(4, -2), QPointF(16, -14)}));
}

void lightSpot(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    // The rings are drawn largest first, with radii 31, 24 and 17 and alpha 0.22, 0.44 and 0.66,
    // so each smaller ring is stronger. The solid core goes on top.
    for (int i = 3; i >= 1; --i) {
        QColor ring = c;
        ring.setAlphaF(0.22 * (4 - i));
        p.setBrush(ring);
        p.drawEllipse(QPointF(0, 0), 10.0 + i * 7, 10.0 + i * 7);
    }
    p.setBrush(c);
    p.drawEllipse(QPointF(0, 0), 11, 11);
}

void pen(QPainter &p, const QColor &c)
{
    p.save();
    // The 45 degree turn tilts the body and its tip together. restore returns the painter's
    // transform to its state before save.
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(-6, -30, 12, 40));
    QPainterPath tip;
    tip.moveTo(-6, 14);
    tip.lineTo(6, 14);
    tip.lineTo(0, 27);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void spotlight(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    QColor dim = c;
    dim.setAlphaF(0.35);
    p.setBrush(dim);
    QPainterPath outside;
    outside.addRoundedRect(QRectF(-30, -24, 60, 48), 6, 6);
    outside.addEllipse(QPointF(4, 0), 14, 14);
    // With odd-even filling, the circle inside the rounded rect is left unfilled, which cuts a
    // clear hole in the dimmed area. The full-colour ring is drawn round that hole afterwards.
    outside.setFillRule(Qt::OddEvenFill);
    p.drawPath(outside);
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(c, 3));
    p.drawEllipse(QPointF(4, 0), 14, 14);
}

void speaker(QPainter &p, const QColor &c, bool louder)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF(
        {QPointF(-28, -8), QPointF(-18, -8), QPointF(-4, -22), QPointF(-4, 22), QPointF(-18, 8), QPointF(-28, 8)}));
    p.setPen(strokePen(c, 5));
    p.drawLine(QPointF(8, 0), QPointF(26, 0));
    // The level stroke alone is a minus. louder adds the upright stroke that turns it into a plus.
    if (louder)
        p.drawLine(QPointF(17, -9), QPointF(17, 9));
}

// The tip pictures: 150 x 180 points, the sign in the part above the text line.
void tipPicture(Output &out, const QString &name, const Glyph &glyph)
{
    QImage image = canvas(150, 180);
    QPainter p(&image);
    begin(p);
    // The centre goes to (75, 72), above the middle of the 180-point height. The 1.1 scale turns
    // the 64-point glyph box into about 70 points.
    p.translate(75, 72);
    p.scale(1.1, 1.1);
    glyph(p, Qt::white);
    p.end();
    out.save(name, image);
}

// The session badge of the voice popup, 80 x 80 points.
void badge(QPainter &p, qreal ripple)
{
    p.translate(40, 40);
    // With ripple t, the ring's alpha is 0.45 * (1 - t) and its radius is 30 + 9t. At t = 0.5 that
    // gives alpha 0.225 and radius 34.5; at t = 1 it reaches 39 and vanishes. The ring is drawn
    // before the 32-radius white disc, so only the part outside that disc shows.
    if (ripple > 0) {
        QColor ring = kAccent;
        ring.setAlphaF(0.45 * (1 - ripple));
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(QPointF(0, 0), 30 + 9 * ripple, 30 + 9 * ripple);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 32, 32);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(0, 0), 29, 29);
}

// 13 frames: the kind's sign grows in while a ring spreads out.
void introFrames(Output &out, const QString &prefix, const Glyph &glyph)
{
    for (int f = 0; f < 13; ++f) {
        // t runs from 0 to 1 over the 13 frames. grow eases out from 0.45 to 0.80: at f = 6, t =
        // 0.5 gives 0.45 + 0.35 * 0.875 = 0.756, and times 0.85 that is about 0.64 of the glyph
        // box.
        const qreal t = f / 12.0;
        QImage image = canvas(80, 80);
        QPainter p(&image);
        begin(p);
        badge(p, t);
        const qreal grow = 0.45 + 0.35 * (1 - std::pow(1 - t, 3));
        p.scale(grow * 0.85, grow * 0.85);
        glyph(p, Qt::white);
        p.end();
        // The frame number is padded to two digits after "000", so frame 7 of "say" is saved as
        // "say_00007".
        out.save(QStringLiteral("%1_000%2").arg(prefix).arg(f, 2, 10, QLatin1Char('0')), image);
    }
}

// 39 frames of a listening level meter; the loop repeats seamlessly.
void listeningFrames(Output &out)
{
    for (int f = 0; f < 39; ++f) {
        QImage image = canvas(80, 80);
        QPainter p(&image);
        begin(p);
        badge(p, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int bar = 0; bar < 5; ++bar) {
            // Over 39 frames the phase advances 4 pi, and |sin| repeats every pi, so frame 39
            // would equal frame 0 and the loop has no jump. The 1.1 offset staggers the five bars.
            const double phase = 2 * M_PI * (2.0 * f / 39.0) + bar * 1.1;
            // The bar height ranges from 8 to 30 points, centred on the badge's middle line.
            const double h = 8 + 22 * std::abs(std::sin(phase));
            // The five 5-point bars start 8 points apart, from x -19 to 13, so together they span
            // -19 to 18 around the centre.
            p.drawRoundedRect(QRectF(-19 + bar * 8, -h / 2, 5, h), 2.5, 2.5);
        }
        p.end();
        out.save(QStringLiteral("start_000%1").arg(f, 2, 10, QLatin1Char('0')), image);
    }
}

// A close cross of arm half-length `arm`, centred in a square of `size` points.
void closeCross(Output &out, const QString &name, int size, qreal arm, const QColor &colour, qreal width)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    begin(p);
    p.setPen(strokePen(colour, width));
    // The cross is centred in its square. close_icon uses size 30 and arm 4, so its strokes run
    // from 11 to 19 on each axis.
    const qreal c = size / 2.0;
    p.drawLine(QPointF(c - arm, c - arm), QPointF(c + arm, c + arm));
    p.drawLine(QPointF(c + arm, c - arm), QPointF(c - arm, c + arm));
    p.end();
    out.save(name, image);
}

void closeIcon(Output &out)
{
    closeCross(out, QStringLiteral("close_icon"), 30, 4, QColor(150, 150, 150), 1.8);
}

// The strip between the live text and its translation: a level trace.
void waveIcon(Output &out)
{
    QImage image = canvas(316, 35);
    QPainter p(&image);
    begin(p);
    QColor light = kAccent;
    light.setAlphaF(0.35);
    p.setPen(strokePen(light, 1));
    p.drawLine(QPointF(12, 17.5), QPointF(304, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    for (int i = 0; i < 37; ++i) {
        // The 37 bars are spaced 7 points apart, from x 32 to 284, centred on 158.
        const double x = 158 + (i - 18) * 7.0;
        // The envelope falls from 1 at the middle bar (i = 18) to 0 at both ends, so bar heights,
        // 3 + 20 * envelope * |sin(0.9i)|, shrink to 3 at the edges.
        const double envelope = std::cos((i - 18) / 18.0 * M_PI / 2);
        const double h = 3 + 20 * envelope * std::abs(std::sin(i * 0.9));
        p.drawRoundedRect(QRectF(x - 1.5, 17.5 - h / 2, 3, h), 1.5, 1.5);
    }
    p.end();
    out.save(QStringLiteral("wave_icon"), image);
}

// The pop-up arrows: grey for fields, white (suffix "_white") for coloured bars.
void popUpArrows(Output &out, const QColor &colour, const QString &suffix)
{
    for (bool up : {true, false}) {
        QImage image = canvas(28, 20);
        QPainter p(&image);
        begin(p);
        p.setPen(strokePen(colour, 1.6));
        // The up arrow's tip sits above its base and the down arrow's below it. The names add
        // "_up" or "_down" and then the suffix.
        const qreal tipY = up ? 7.5 : 12.5;
        const qreal baseY = up ? 12.5 : 7.5;
        p.drawPolyline(QPolygonF({QPointF(9, baseY), QPointF(14, tipY), QPointF(19, baseY)}));
        p.end();
        out.save((up ? QStringLiteral("1_popUpBtn_up") : QStringLiteral("1_popUpBtn_down")) + suffix, image);
    }
}

// The translation card's close cross, white on its coloured header.
void closeWhiteIcon(Output &out)
{
    closeCross(out, QStringLiteral("close_white_icon"), 40, 5, Qt::white, 2);
}

// Copy: two overlapping sheets.
void copyIcon(Output &out)
{
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    p.setPen(strokePen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 6, 11, 13), 2, 2);
    p.drawRoundedRect(QRectF(12, 10, 11, 13), 2, 2);
    p.end();
    out.save(QStringLiteral("copy_icon_black"), image);
}

// Read aloud: a play triangle in a ring.
void playIcon(Output &out)
{
    QImage image = canvas(30, 30);
    QPainter p(&image);
    begin(p);
    p.setPen(strokePen(QColor(60, 60, 60), 1.5));
    p.drawEllipse(QPointF(15, 15), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(13, 11), QPointF(19.5, 15), QPointF(13, 19)}));
    p.end();
    out.save(QStringLiteral("play_icon_black"), image);
}

void appIcon(Output &out)
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    // The microphone is moved slightly below the centre of the 64-point tile and shrunk to 0.7 of
    // its glyph box.
    p.translate(32, 33);
    p.scale(0.7, 0.7);
    microphone(p, Qt::white);
    p.end();
    out.save(QStringLiteral("Icon"), image);
}

// The four corner marks of a scanned area, 20 points wide, centred.
void snipScanCorners(QPainter &p)
{
    // With a = 10, b = 30 and arm = 5, the marks frame the square from 10 to 30 in the 40-point
    // canvas.
    const qreal a = 10, b = 30, arm = 5;
    QPainterPath path;
    path.moveTo(a, a + arm);
    path.lineTo(a, a);
    path.lineTo(a + arm, a);
    // Each moveTo starts a new subpath, so the four L-shaped corners stay separate instead of
    // being joined by lines.
    path.moveTo(b - arm, a);
    path.lineTo(b, a);
    path.lineTo(b, a + arm);
    path.moveTo(b, b - arm);
    path.lineTo(b, b);
    path.lineTo(b - arm, b);
    path.moveTo(a + arm, b);
    path.lineTo(a, b);
    path.lineTo(a, b - arm);
    p.drawPath(path);
}

// Recognize: lines of text inside the scan marks.
void snipRecognize(QPainter &p)
{
    snipScanCorners(p);
    p.drawLine(QPointF(15, 16), QPointF(25, 16));
    p.drawLine(QPointF(15, 20), QPointF(25, 20));
    p.drawLine(QPointF(15, 24), QPointF(21, 24));
}

// Recognize and translate: two opposite arrows inside the scan marks.
void snipRecognizeAndTranslate(QPainter &p)
{
    snipScanCorners(p);
    p.drawLine(QPointF(15, 17), QPointF(25, 17));
    p.drawLine(QPointF(22, 14.5), QPointF(25, 17));
    p.drawLine(QPointF(15, 23), QPointF(25, 23));
    p.drawLine(QPointF(18, 25.5), QPointF(15, 23));
}

// Save as: an arrow down into a tray.
void snipSaveAs(QPainter &p)
{
    p.drawLine(QPointF(20, 10), QPointF(20, 23));
    p.drawLine(QPointF(15, 18), QPointF(20, 23));
    p.drawLine(QPointF(25, 18), QPointF(20, 23));
    QPainterPath tray;
    tray.moveTo(11, 23);
    tray.lineTo(11, 29);
    tray.lineTo(29, 29);
    tray.lineTo(29, 23);
    p.drawPath(tray);
}

// Copy: two overlapping sheets.
void snipCopy(QPainter &p)
{
    p.drawRoundedRect(QRectF(12, 11, 12, 14), 2, 2);
    p.setBrush(Qt::white);
    // The back sheet keeps the caller's empty brush. The front sheet is filled white, so it covers
    // the back sheet's lines where they overlap.
    p.drawRoundedRect(QRectF(16, 15, 12, 14), 2, 2);
}

// Cancel: a cross.
void snipCancel(QPainter &p)
{
    p.drawLine(QPointF(13, 13), QPointF(27, 27));
    p.drawLine(QPointF(27, 13), QPointF(13, 27));
}

// The screen snip's tool bar buttons, 40 x 40 points with a grey glyph:
// "snip1_gray" to "snip5_gray".
void snipToolIcons(Output &out)
{
    // The list order sets the numbers in the names, from "snip1_gray" for recognize to
    // "snip5_gray" for cancel.
    const QList<std::function<void(QPainter &)>> glyphs = {snipRecognize, snipRecognizeAndTranslate, snipSaveAs,
                                                           snipCopy, snipCancel};
    for (int i = 0; i < glyphs.size(); ++i) {
        QImage image = canvas(40, 40);
        QPainter p(&image);
        begin(p);
        // The pen and empty brush are set for each icon before its glyph runs. The glyphs draw
        // with whatever the painter holds.
        p.setPen(strokePen(kGrey, 1.6));
        p.setBrush(Qt::NoBrush);
        glyphs[i](p);
        p.end();
        out.save(QStringLiteral("snip%1_gray").arg(i + 1), image);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: draw_ui_images <output folder>\n";
        return 2;
    }
    // The folder path is decoded from argv with the local 8-bit encoding.
    Output out{QDir(QString::fromLocal8Bit(argv[1])), {}, false};
    // mkpath creates the folder and any missing parents, and also succeeds when the folder already
    // exists.
    if (!out.dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << out.dir.path() << "\n";
        return 1;
    }

    tipPicture(out, QStringLiteral("success_icon"), check);
    tipPicture(out, QStringLiteral("error_icon"), cross);
    tipPicture(out, QStringLiteral("info_icon"), info);
    tipPicture(out, QStringLiteral("download"), download);
    tipPicture(out, QStringLiteral("aimode"), aiMode);
    tipPicture(out, QStringLiteral("kbmode"), keyboard);
    const QList<Glyph> modes = {
        laser,
        projection,
        magnifierPlus,
        lightSpot,
        pen,
        microphone,
        translate,
        magnifier,
        spotlight,
        [](QPainter &p, const QColor &c) { speaker(p, c, true); },
        [](QPainter &p, const QColor &c) { speaker(p, c, false); },
    };
    // The names follow the list order: "laserPen_icon-1" is laser and "laserPen_icon-11" is the
    // speaker without its upright stroke.
    for (int i = 0; i < modes.size(); ++i)
        tipPicture(out, QStringLiteral("laserPen_icon-%1").arg(i + 1), modes[i]);

    introFrames(out, QStringLiteral("say"), microphone);
    introFrames(out, QStringLiteral("trans"), translate);
    introFrames(out, QStringLiteral("search"), magnifier);
    listeningFrames(out);
    closeIcon(out);
    waveIcon(out);
    popUpArrows(out, kArrowGrey, QString());
    popUpArrows(out, Qt::white, QStringLiteral("_white"));
    closeWhiteIcon(out);
    copyIcon(out);
    playIcon(out);
    appIcon(out);
    snipToolIcons(out);

    QFile qrc(out.dir.filePath(QStringLiteral("ui_images.qrc")));
    // The list is written only if every save succeeded. Truncate replaces any earlier list in the
    // folder.
    if (out.failed || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "could not write every picture\n";
        return 1;
    }
    QTextStream qrcText(&qrc);
    // File entries are written relative to the qrc's own folder, where the PNGs were saved, under
    // the prefix /images/ui.
    qrcText << "<RCC>\n  <qresource prefix=\"/images/ui\">\n";
    for (const QString &name : out.names)
        qrcText << "    <file>" << name << ".png</file>\n";
    qrcText << "  </qresource>\n</RCC>\n";
    return 0;
}
