// Draws the settings pages' pictures into a folder and writes the resource
// list that rcc compiles into the library.
//
//   draw_pages_images <output folder>

#include "../ImageOutput.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

const QColor kAccent(0, 175, 204);
const QColor kOff(200, 204, 210);
const QColor kBody(58, 62, 70);
const QColor kGrey(112, 112, 112);

void switchPicture(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : kOff);
    p.drawRoundedRect(QRectF(1, 1, 38, 20), 10, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(on ? 20 : 3, 3, 16, 16));
}

// The product picture shown until the model's own picture has loaded: a
// mouse seen from above, with its wheel and the voice key.
void mousePicture(QPainter &p)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(50, 10, 100, 180), 50, 55);
    QLinearGradient shade(QPointF(50, 0), QPointF(150, 0));
    shade.setColorAt(0, kBody.lighter(125));
    shade.setColorAt(1, kBody);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);
    p.setPen(QPen(QColor(30, 32, 36), 1.5));
    p.drawLine(QPointF(100, 12), QPointF(100, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 27, 30));
    p.drawRoundedRect(QRectF(95, 34, 10, 24), 5, 5);
    // The voice key: a microphone on an accent disc.
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(100, 106), 12, 12);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(97, 98, 6, 11), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(94, 100, 12, 12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(100, 112), QPointF(100, 115));
}

// The top bar's buttons: a gear (the permissions window) and a circular
// arrow (load the configuration again).
void gearPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.translate(15, 15);
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-2.2, -11.5, 4.4, 6), 1, 1);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 8.5, 8.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 3.6, 3.6);
}

void refreshPicture(QPainter &p)
{
    p.setPen(QPen(kGrey, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6, 18, 18), 60 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPolygon(QPolygonF({QPointF(17.5, 2.5), QPointF(24.5, 7.5), QPointF(16.5, 11)}));
}

// The command editor's browse button: three dots.
void moreDotsPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(12.5 + 7 * i, 17), 2, 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ImageOutput out;
    if (!out.open(argc, argv, "draw_pages_images"))
        return 2;

    out.draw(QStringLiteral("2_switch_on_icon"), 40, 22, [](QPainter &p) { switchPicture(p, true); });
    out.draw(QStringLiteral("2_switch_off_icon"), 40, 22, [](QPainter &p) { switchPicture(p, false); });
    out.draw(QStringLiteral("1_mouse_big"), 200, 200, mousePicture);
    out.draw(QStringLiteral("1_shezhi"), 30, 30, gearPicture);
    out.draw(QStringLiteral("1_shuaxin"), 30, 30, refreshPicture);
    // Command editor sheet
    out.draw(QStringLiteral("2_more_icon"), 39, 34, moreDotsPicture);

    return out.finish(QStringLiteral("pages_images"), QStringLiteral("pages"));
}
