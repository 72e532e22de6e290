// Draws the account pictures into a folder and writes the resource list that
// rcc compiles into the library. Every picture is drawn at twice its size in
// points; the kit's image lookup gives it a device pixel ratio of 2.
//
//   draw_account_images <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

// Pictures are drawn at this factor, so the 16 x 16 point checkbox becomes a 32 x 32 pixel file
// and the 88 point header a 176 pixel one.
constexpr int kScale = 2;
const QColor kAccent(0, 175, 204);
const QColor kGrey(150, 150, 150);

// Collects what main needs once every picture is drawn: the names saved so far, in drawing order,
// and whether any save failed, which stops the resource list from being written.
struct Output {
    QDir dir;
    QStringList names;
    bool failed = false;
};

// Draws a w x h point picture with a painter in points.
void draw(Output &out, const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
{
    // A QImage starts with undefined pixels, so the transparent fill is what keeps the area
    // outside the shapes clear.
    QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // After this scale, every drawing function can work in points.
    p.scale(kScale, kScale);
    paint(p);
    // Painting is finished before the image is saved, so every stroke is in the file.
    p.end();
    // A picture that cannot be saved is left out of the list and marks the run as failed, so main
    // exits with 1 and writes no resource list.
    if (image.save(out.dir.filePath(name + QStringLiteral(".png"))))
        out.names << name;
    else
        out.failed = true;
}

// Round caps and joins give the short strokes of these small icons round tips and round corners.
QPen pen(const QColor &color, qreal width)
{
    QPen result(color, width);
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

// A 24 point eye: two quadratic curves between (3,12) and (21,12) bow to y 3 and y 21 to form the
// lid, with a pupil of radius 3. The closed look is grey with a slash from (5,19) to (19,5).
void eye(QPainter &p, bool open)
{
    p.setPen(pen(open ? kAccent : kGrey, 1.6));
    QPainterPath lid;
    lid.moveTo(3, 12);
    lid.quadTo(12, 3, 21, 12);
    lid.quadTo(12, 21, 3, 12);
    p.drawPath(lid);
    p.drawEllipse(QPointF(12, 12), 3, 3);
    if (!open)
        p.drawLine(QPointF(5, 19), QPointF(19, 5));
}

// The 14 point square at (1,1) leaves a 1 point margin in the 16 point box for the stroke. The on
// look is filled with the accent and carries a white tick.
void checkbox(QPainter &p, bool on)
{
    p.setPen(pen(on ? kAccent : kGrey, 1.2));
    p.setBrush(on ? kAccent : QColor(Qt::white));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    if (on) {
        p.setPen(pen(Qt::white, 1.8));
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
    }
}

// The track is 35 x 19 with a corner radius of 9.5, half its height, so its ends are fully round.
// The knob of radius 7.5 sits at x 11.5 or 27.5, which leaves 2 points to the track's left end (x
// 2) or right end (x 37).
void toggle(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(2, 5, 35, 19), 9.5, 9.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(on ? 27.5 : 11.5, 14.5), 7.5, 7.5);
}

// The transcription list's pictures: the button that shows a transcript in
// the file manager, and the pause mark inside the upload ring.
void drawTranscriptionImages(Output &out)
{
    // A folder outline with a tab from x 8 to 10, and an accent arrow pointing right whose tip is
    // at (13,12).
    draw(out, QStringLiteral("person_open_icon"), 20, 20, [](QPainter &p) {
        QPainterPath folder;
        folder.moveTo(2, 5);
        folder.lineTo(8, 5);
        folder.lineTo(10, 7);
        folder.lineTo(18, 7);
        folder.lineTo(18, 16);
        folder.lineTo(2, 16);
        folder.closeSubpath();
        p.setPen(pen(QColor(220, 220, 220), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(folder);
        p.setPen(pen(kAccent, 1.6));
        p.drawLine(QPointF(7, 12), QPointF(13, 12));
        p.drawLine(QPointF(11, 10), QPointF(13, 12));
        p.drawLine(QPointF(11, 14), QPointF(13, 12));
    });
    // Two 1.8 x 6 bars in an 8 point box, with a 1.4 point gap between x 3.3 and 4.7.
    draw(out, QStringLiteral("person_btn_zanting"), 8, 8, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 122, 255));
        p.drawRect(QRectF(1.5, 1, 1.8, 6));
        p.drawRect(QRectF(4.7, 1, 1.8, 6));
    });
}

// The radio marks of the recharge rows; the same picture as the settings
// pages' radio marks, so whichever folder the lookup finds first looks alike.
void radio(QPainter &p, bool selected)
{
    // Outer ring of radius 6.3 and, when selected, a filled dot of radius 3.4, both centred in the
    // 16 point box.
    p.setPen(QPen(selected ? kAccent : QColor(160, 160, 160), 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 means no output folder was given; 1 means the folder or a picture could not be
    // written.
    if (argc < 2) {
        QTextStream(stderr) << "usage: draw_account_images <output folder>\n";
        return 2;
    }
    Output out{QDir(QString::fromLocal8Bit(argv[1])), {}, false};
    if (!out.dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << out.dir.path() << "\n";
        return 1;
    }

    // Names reach the resource list in drawing order, so the transcription pictures come first.
    drawTranscriptionImages(out);
    draw(out, QStringLiteral("6_close_icon"), 36, 36, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QPointF(18, 18), 8, 8);
        p.setPen(pen(Qt::white, 1.6));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        p.drawLine(QPointF(21, 15), QPointF(15, 21));
    });
    draw(out, QStringLiteral("6_eye_nor_icon"), 24, 24, [](QPainter &p) { eye(p, false); });
    draw(out, QStringLiteral("6_eye_sel_icon"), 24, 24, [](QPainter &p) { eye(p, true); });
    draw(out, QStringLiteral("6_checkbox_nor_icon"), 16, 16, [](QPainter &p) { checkbox(p, false); });
    draw(out, QStringLiteral("6_checkbox_sel_icon"), 16, 16, [](QPainter &p) { checkbox(p, true); });
    draw(out, QStringLiteral("2_switch_off_icon"), 39, 29, [](QPainter &p) { toggle(p, false); });
    draw(out, QStringLiteral("2_switch_on_icon"), 39, 29, [](QPainter &p) { toggle(p, true); });
    // The shoulders are the upper half of a 56 point circle: the chord runs from 0 to 180 degrees,
    // counted in sixteenths. Its flat edge is at y 82, inside the 88 point disc.
    draw(out, QStringLiteral("6_headerDefault_icon"), 88, 88, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 232, 238));
        p.drawEllipse(QRectF(0, 0, 88, 88));
        p.setBrush(QColor(140, 170, 185));
        p.drawEllipse(QPointF(44, 34), 16, 16);
        p.drawChord(QRectF(16, 54, 56, 56), 0, 180 * 16);
    });
    draw(out, QStringLiteral("6_location_icon"), 16, 22, [](QPainter &p) {
        QPainterPath pin;
        pin.moveTo(8, 21);
        pin.cubicTo(2, 14, 1, 11, 1, 8);
        // Starting at the left point (180 degrees), a sweep of -180 runs over the top of the 14
        // point circle to (15,8). The two cubic curves then bring both sides down to the tip at
        // (8,21).
        pin.arcTo(QRectF(1, 1, 14, 14), 180, -180);
        pin.cubicTo(15, 11, 14, 14, 8, 21);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(pin);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 3, 3);
    });
    draw(out, QStringLiteral("6_mouse_icon"), 24, 33, [](QPainter &p) {
        p.setPen(pen(QColor(60, 60, 60), 1.6));
        p.setBrush(Qt::NoBrush);
        // A corner radius of 10, half the width, makes the top and bottom fully round; the two
        // lines split the top into two buttons.
        p.drawRoundedRect(QRectF(2, 1, 20, 31), 10, 10);
        p.drawLine(QPointF(12, 1), QPointF(12, 11));
        p.drawLine(QPointF(2, 11), QPointF(22, 11));
    });

    draw(out, QStringLiteral("6_radio_sel"), 16, 16, [](QPainter &p) { radio(p, true); });
    draw(out, QStringLiteral("6_radio_nor"), 16, 16, [](QPainter &p) { radio(p, false); });

    QFile qrc(out.dir.filePath(QStringLiteral("account_images.qrc")));
    // The list is written only after every draw call, and Truncate replaces any list left by an
    // earlier run.
    if (out.failed || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "could not write every picture\n";
        return 1;
    }
    QTextStream qrcText(&qrc);
    // File entries are relative to the .qrc file, which sits in the output folder beside the PNGs.
    qrcText << "<RCC>\n  <qresource prefix=\"/images/account\">\n";
    for (const QString &name : out.names)
        qrcText << "    <file>" << name << ".png</file>\n";
    qrcText << "  </qresource>\n</RCC>\n";
    return 0;
}
