// Draws the pointer page's pictures into a folder and writes the resource
// list that rcc compiles into the library.
//
//   draw_pointer_images <output folder>

#include "../ImageOutput.h"

#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>

namespace {

// Paints the pointer page's pictures. Each helper draws one picture with QPainter, and main passes
// it with a name and a canvas size in points to ImageOutput::draw. Calls go between open, which
// ends the run with code 2 on failure, and finish, whose result is the exit code. The switch and
// radio helpers take a state flag and are called through two lambdas each. The only shared state
// is the two colours.
const QColor kAccent(0, 175, 204);
const QColor kIdle(200, 200, 200);

void switchPicture(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : kIdle);
    // The track spans x 2 to 37 and y 5 to 24. A radius of 9.5, half its height, rounds both ends
    // fully.
    p.drawRoundedRect(QRectF(2, 5, 35, 19), 9.5, 9.5);
    p.setBrush(Qt::white);
    // The 7.5-radius knob is centred at y 14.5, the track's middle. On, centred at 27.5, it spans
    // 20 to 35; off, centred at 11.5, it spans 4 to 19. Both leave 2 points to the track's end.
    p.drawEllipse(QPointF(on ? 27.5 : 11.5, 14.5), 7.5, 7.5);
}

void radioPicture(QPainter &p, bool selected)
{
    p.setPen(QPen(selected ? kAccent : QColor(170, 170, 170), 1.5));
    p.setBrush(Qt::white);
    // The ring and, when chosen, the 4.5-radius dot are both centred in the 24-point canvas.
    p.drawEllipse(QPointF(12, 12), 8, 8);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
    }
}

// A sample slide: sky, sun, hills and a few lines of "text", so that the
// effects show against both light and dark parts.
void previewPicture(QPainter &p)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 200));
    sky.setColorAt(0, QColor(120, 190, 240));
    sky.setColorAt(1, QColor(235, 245, 255));
    // The sky gradient runs top to bottom and fills the whole 340 x 200 canvas before anything
    // else is drawn.
    p.fillRect(QRectF(0, 0, 340, 200), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 80));
    p.drawEllipse(QPointF(270, 50), 24, 24);
    // Each hill path ends with lines down to the bottom corners, so fillPath fills everything
    // under the curve. The nearer hill is drawn second, over the far one.
    QPainterPath far;
    far.moveTo(0, 150);
    far.cubicTo(80, 90, 150, 120, 220, 110);
    far.cubicTo(280, 100, 320, 130, 340, 120);
    far.lineTo(340, 200);
    far.lineTo(0, 200);
    p.fillPath(far, QColor(90, 160, 110));
    QPainterPath near;
    near.moveTo(0, 180);
    near.cubicTo(100, 140, 200, 190, 340, 150);
    near.lineTo(340, 200);
    near.lineTo(0, 200);
    p.fillPath(near, QColor(50, 120, 80));
    // The panel's alpha is 220 of 255, so the scene shows faintly through. It is drawn before the
    // three bars that stand for lines of text.
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(20, 20, 150, 60), 6, 6);
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(QRectF(32, 32, 110, 8), 4, 4);
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(32, 48, 126, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(32, 60, 90, 5), 2.5, 2.5);
}

void brightnessIcon(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 9), 3.5, 3.5);
    for (int i = 0; i < 8; ++i) {
        // The eight rays are spaced pi/4 apart and run from radius 5.5 to 7.5 around (9, 9). For
        // example, i = 2 gives a = pi/2 and a ray from (9, 14.5) to (9, 16.5).
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(9 + 5.5 * std::cos(a), 9 + 5.5 * std::sin(a)),
                   QPointF(9 + 7.5 * std::cos(a), 9 + 7.5 * std::sin(a)));
    }
}

void zoomIcon(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 7.5), 5, 5);
    // The ring's edge in the handle's direction is at about 7.5 + 5 * 0.707 = 11.04, so the handle
    // starts just outside it.
    p.drawLine(QPointF(11.3, 11.3), QPointF(16, 16));
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
}

void colorIcon(QPainter &p)
{
    const QColor dots[4] = {QColor(240, 80, 80), QColor(250, 200, 60), QColor(80, 190, 120), QColor(80, 150, 240)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        // i % 2 picks the column and i / 2 the row. i = 0 gives (5.5, 5.5), 1 gives (12.5, 5.5), 2
        // gives (5.5, 12.5) and 3 gives (12.5, 12.5).
        p.drawEllipse(QPointF(i % 2 ? 12.5 : 5.5, i / 2 ? 12.5 : 5.5), 3.5, 3.5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ImageOutput out;
    if (!out.open(argc, argv, "draw_pointer_images"))
        return 2;

    out.draw(QStringLiteral("2_switch_on_icon"), 39, 29, [](QPainter &p) { switchPicture(p, true); });
    out.draw(QStringLiteral("2_switch_off_icon"), 39, 29, [](QPainter &p) { switchPicture(p, false); });
    out.draw(QStringLiteral("6_radio_sel"), 24, 24, [](QPainter &p) { radioPicture(p, true); });
    out.draw(QStringLiteral("6_radio_nor"), 24, 24, [](QPainter &p) { radioPicture(p, false); });
    out.draw(QStringLiteral("previewImage"), 340, 200, previewPicture);
    out.draw(QStringLiteral("laserPen_brightness_icon"), 18, 18, brightnessIcon);
    out.draw(QStringLiteral("laserPen_zoom_icon"), 18, 18, zoomIcon);
    out.draw(QStringLiteral("laserPen_color_icon"), 18, 18, colorIcon);

    return out.finish(QStringLiteral("pointer_images"), QStringLiteral("pointer"));
}
