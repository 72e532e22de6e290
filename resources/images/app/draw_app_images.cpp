// Draws the application frame's pictures into a folder and writes the
// resource list that rcc compiles into the library. Every picture is drawn
// at twice its size in points; the kit's image lookup gives it a device
// pixel ratio of 2.
//
//   draw_app_images <output folder>

#include "../ImageOutput.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

const QColor kAccent(0, 175, 204);
const QColor kGrey(112, 112, 112);
const QColor kDimmed(150, 150, 150);
const QColor kRed(222, 60, 60);

using Output = ImageOutput;

QPen pen(const QColor &color, qreal width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The voice mouse: a rounded body with a wheel line and a microphone mark.
void voiceMouse(QPainter &p, const QColor &body, const QColor &mark, qreal size)
{
    // The body is 62% of the box wide and 90% tall, centred. For size 40 that gives 24.8 x 36 at
    // offset (7.6, 2), and a corner radius of w/2 rounds its ends. The wheel line runs from 12% to
    // 30% of the height, and the microphone mark starts at 48%.
    const qreal w = size * 0.62;
    const qreal h = size * 0.9;
    const QRectF shape((size - w) / 2, (size - h) / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(shape, w / 2, w / 2);
    p.setPen(pen(mark, size / 14));
    p.drawLine(QPointF(size / 2, shape.top() + h * 0.12), QPointF(size / 2, shape.top() + h * 0.3));
    p.setBrush(mark);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(size / 2 - size * 0.07, shape.top() + h * 0.48, size * 0.14, h * 0.24), size * 0.07,
                      size * 0.07);
}

// The application's badge (the same as the UI kit's "Icon"): a rounded
// square with a white microphone, size points wide.
void badge(QPainter &p, const QColor &fill, qreal size)
{
    // The badge is laid out on a 64 unit grid scaled to size: 22 points gives a factor of 0.34375.
    // Save and restore keep the caller's transform, pen and brush unchanged.
    p.save();
    p.scale(size / 64, size / 64);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    // The microphone is centred at (32,33) of the grid and shrunk to 70%.
    p.translate(32, 33);
    p.scale(0.7, 0.7);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-9, -26, 18, 32), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 4));
    p.drawArc(QRectF(-17, -16, 34, 34), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0, 18), QPointF(0, 26));
    p.drawLine(QPointF(-10, 26), QPointF(10, 26));
    p.restore();
}

using Glyph = std::function<void(QPainter &, const QColor &)>;

// Row glyphs, drawn in a 24 x 24 box.
void mouseGlyph(QPainter &p, const QColor &c)
{
    // The glyphs set their own pen and brush because rowIcons calls each one twice, with two
    // colours, on separate canvases.
    p.setPen(pen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 3, 10, 18), 5, 5);
    p.drawLine(QPointF(12, 5), QPointF(12, 9));
}

void smartGlyph(QPainter &p, const QColor &c)
{
    QPainterPath star;
    star.moveTo(12, 2);
    star.quadTo(13, 11, 22, 12);
    star.quadTo(13, 13, 12, 22);
    star.quadTo(11, 13, 2, 12);
    star.quadTo(11, 11, 12, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(star);
}

void softwareGlyph(QPainter &p, const QColor &c)
{
    p.setPen(pen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    // i % 2 picks the column and i / 2 the row, giving four 7 point squares at x and y 4 or 13,
    // with 2 point gaps.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(4 + (i % 2) * 9, 4 + (i / 2) * 9, 7, 7), 1.5, 1.5);
}

void personalityGlyph(QPainter &p, const QColor &c)
{
    p.setPen(pen(c, 1.8));
    // Three slider lines at y 6, 12 and 18, with knobs at x 9 except the middle one at x 15.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 6 + i * 6;
        p.drawLine(QPointF(4, y), QPointF(20, y));
        p.setBrush(c);
        p.drawEllipse(QPointF(i == 1 ? 15 : 9, y), 2.2, 2.2);
    }
}

void preferencesGlyph(QPainter &p, const QColor &c)
{
    p.setPen(pen(c, 2.6));
    // Each tooth is drawn from radius 9 to 7 after turning the axes about the centre. Save and
    // restore around each tooth keep the 45 degree turns from adding up.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, -9), QPointF(0, -7));
        p.restore();
    }
    p.setPen(pen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 6, 6);
    p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
}

void penGlyph(QPainter &p, const QColor &c)
{
    p.setPen(pen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(12, 12);
    // The pen body is drawn upright around the origin and then tilted 45 degrees about the centre
    // of the box.
    p.rotate(45);
    p.drawRoundedRect(QRectF(-3, -10, 6, 17), 2, 2);
    p.drawLine(QPointF(-3, 7), QPointF(0, 11));
    p.drawLine(QPointF(3, 7), QPointF(0, 11));
    p.restore();
    p.setPen(pen(c, 1.4));
    p.drawLine(QPointF(3, 21), QPointF(9, 21));
}

// Two files per glyph: grey under name, and white under name with _td appended, such as
// mouseSetting_icon and mouseSetting_icon_td.
void rowIcons(Output &out, const QString &name, const Glyph &glyph)
{
    out.draw(name, 24, 24, [&](QPainter &p) { glyph(p, kGrey); });
    out.draw(name + QStringLiteral("_td"), 24, 24, [&](QPainter &p) { glyph(p, Qt::white); });
}

// An instruction picture: a light card with a large scene.
void instructions(Output &out, const QString &name, const std::function<void(QPainter &)> &scene)
{
    // A 300 x 260 point card with a 12 point corner radius; each scene then draws over it with its
    // own pen and brush.
    out.draw(name, 300, 260, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 247, 248));
        p.drawRoundedRect(QRectF(0, 0, 300, 260), 12, 12);
        scene(p);
    });
}

void keyboardScene(QPainter &p)
{
    // A window with a cursor line above a keyboard: typing into other applications.
    p.setBrush(Qt::white);
    p.setPen(pen(kGrey, 2));
    p.drawRoundedRect(QRectF(50, 30, 200, 100), 8, 8);
    p.drawLine(QPointF(50, 50), QPointF(250, 50));
    p.setPen(pen(kAccent, 3));
    p.drawLine(QPointF(70, 75), QPointF(170, 75));
    p.drawLine(QPointF(70, 95), QPointF(130, 95));
    p.drawLine(QPointF(135, 88), QPointF(135, 102));
    p.setPen(pen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(40, 150, 220, 80), 8, 8);
    // Ten keys spaced 20.5 apart: the last key ends at 50 + 9 × 20.5 + 16 = 250.5, inside the
    // keyboard's right edge at 260.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 10; ++col)
            p.drawRoundedRect(QRectF(50 + col * 20.5, 160 + row * 21, 16, 16), 3, 3);
    }
}

void receiverScene(QPainter &p)
{
    // A USB receiver plugged into a port, with an open lock: access to its node.
    p.setPen(pen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(40, 100, 110, 60), 6, 6);
    p.drawRect(QRectF(150, 112, 40, 36));
    p.setBrush(kGrey);
    p.drawRect(QRectF(160, 120, 8, 8));
    p.drawRect(QRectF(174, 120, 8, 8));
    p.save();
    // voiceMouse draws in a box from the origin, so the translation puts its 40 point box at
    // (60,110), inside the receiver body spanning x 40 to 150.
    p.translate(60, 110);
    voiceMouse(p, kAccent, Qt::white, 40);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kAccent, 5));
    // The shackle is the upper half of an ellipse whose feet at y 88 run down into the lock body,
    // which starts at y 110.
    p.drawArc(QRectF(205, 60, 44, 56), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(200, 110, 70, 60), 8, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(235, 135), 7, 7);
    p.drawRect(QRectF(232, 138, 6, 18));
}

void screenScene(QPainter &p)
{
    // A monitor with a dashed selection: reading text off the screen.
    p.setPen(pen(kGrey, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(40, 30, 220, 150), 8, 8);
    p.drawLine(QPointF(150, 180), QPointF(150, 210));
    p.drawLine(QPointF(110, 212), QPointF(190, 212));
    p.setPen(pen(kGrey, 3));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(60, 55 + i * 22), QPointF(i % 2 ? 200 : 240, 55 + i * 22));
    QPen dashed(kAccent, 2.5, Qt::DashLine);
    p.setPen(dashed);
    // Alpha 40 lets the text lines show through the selection.
    p.setBrush(QColor(0, 175, 204, 40));
    p.drawRect(QRectF(80, 70, 140, 60));
}

} // namespace

int main(int argc, char **argv)
{
    // Painting text with QFont, as the logo does, needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    Output out;
    if (!out.open(argc, argv, "draw_app_images"))
        return 2;

    // Status item while no device is connected: the UI kit's "Icon" badge
    // (the connected look) dimmed and struck through.
    out.draw(QStringLiteral("Icon_Dis"), 22, 22, [](QPainter &p) {
        // At size 22 the badge fills the whole 22 point box; the dark line strikes it corner to
        // corner.
        badge(p, kDimmed, 22);
        p.setPen(pen(QColor(70, 70, 70), 2.2));
        p.drawLine(QPointF(3, 19), QPointF(19, 3));
    });
    out.draw(QStringLiteral("logo"), 152, 40, [](QPainter &p) {
        p.save();
        // Moving down 4 points centres the 32 point badge in the 40 point height; the text starts
        // at x 38, to its right.
        p.translate(0, 4);
        badge(p, kAccent, 32);
        p.restore();
        QFont font;
        // The size is in painter units, so after the scale of 2 the text is 44 pixels high in the
        // file.
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(38, 12, 12));
        p.drawText(QRectF(38, 0, 114, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quellix"));
    });

    rowIcons(out, QStringLiteral("mouseSetting_icon"), mouseGlyph);
    rowIcons(out, QStringLiteral("smartSetting_icon"), smartGlyph);
    rowIcons(out, QStringLiteral("softwareManager_icon"), softwareGlyph);
    rowIcons(out, QStringLiteral("personalitySetting_icon"), personalityGlyph);
    rowIcons(out, QStringLiteral("preferences_icon"), preferencesGlyph);
    rowIcons(out, QStringLiteral("laserPenSetting_icon"), penGlyph);

    out.draw(QStringLiteral("lowElectric"), 18, 31, [](QPainter &p) {
        p.setPen(pen(kRed, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 4, 14, 25), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(6, 1, 6, 3), 1, 1);
        p.drawRoundedRect(QRectF(4.5, 22, 9, 5), 1, 1);
    });
    out.draw(QStringLiteral("sousuo"), 20, 20, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(0, 0, 20, 20));
        p.setPen(pen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8.5, 8.5), 4.2, 4.2);
        p.drawLine(QPointF(11.6, 11.6), QPointF(15, 15));
    });
    out.draw(QStringLiteral("xuanzhong"), 20, 20, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 199, 89));
        p.drawEllipse(QRectF(1, 1, 18, 18));
        p.setPen(pen(Qt::white, 2.2));
        p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.8, 13.6), QPointF(14.5, 7)}));
    });
    instructions(out, QStringLiteral("quanxian1"), keyboardScene);
    instructions(out, QStringLiteral("quanxian2"), receiverScene);
    instructions(out, QStringLiteral("quanxian3"), screenScene);

    // Writes app_images.qrc with the prefix /images/app; the result is 1 if any picture failed to
    // save.
    return out.finish(QStringLiteral("app_images"), QStringLiteral("app"));
}
