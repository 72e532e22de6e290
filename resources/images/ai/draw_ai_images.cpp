// Draws the AI windows' pictures into a folder and writes the resource list
// that rcc compiles into the library: the hidden control bar's send and
// clear buttons, and the chat transcript's turn icons and buttons.
//
//   draw_ai_images <output folder>

#include "../ImageOutput.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

const QColor kAccent(0, 175, 204);
const QColor kDark(60, 60, 60);
const QColor kGrey(112, 112, 112);

QPen strokePen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Send: a paper plane pointing right, in the accent colour.
void sendPicture(QPainter &p)
{
    QPainterPath plane;
    plane.moveTo(3, 4);
    plane.lineTo(18, 10);
    plane.lineTo(3, 16);
    plane.lineTo(5.5, 10);
    plane.closeSubpath();
    p.setPen(strokePen(kAccent, 1.2));
    p.setBrush(kAccent);
    p.drawPath(plane);
    p.setPen(strokePen(Qt::white, 1.2));
    p.drawLine(QPointF(5.5, 10), QPointF(11, 10));
}

// Clear: a broom's sweep, a handle over three bristle strokes.
void clearPicture(QPainter &p)
{
    p.setPen(strokePen(kGrey, 1.6));
    p.drawLine(QPointF(14, 3), QPointF(10, 10));
    p.setBrush(kGrey);
    QPainterPath head;
    head.moveTo(6.5, 9);
    head.lineTo(13.5, 11.5);
    head.lineTo(11.5, 17);
    head.lineTo(3.5, 14.5);
    head.closeSubpath();
    p.drawPath(head);
    p.setPen(strokePen(Qt::white, 0.9));
    for (const qreal x : {6.0, 8.5, 11.0})
        p.drawLine(QPointF(x, 13), QPointF(x - 1, 15.5));
}

// The user of a turn: a head and shoulders on a grey disc.
void userPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 212));
    p.drawEllipse(QRectF(0, 0, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 7.5), 3.5, 3.5);
    QPainterPath body;
    body.moveTo(3.5, 17);
    body.cubicTo(4.5, 11.5, 15.5, 11.5, 16.5, 17);
    body.closeSubpath();
    p.drawPath(body);
}

// The assistant of a turn: a speech bubble with three dots on the accent.
void chatPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QRectF(0, 0, 20, 20));
    p.setBrush(Qt::white);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(4.5, 5, 11, 8), 2.5, 2.5);
    bubble.moveTo(7, 12.5);
    bubble.lineTo(6.5, 15.5);
    bubble.lineTo(10, 12.5);
    p.drawPath(bubble.simplified());
    p.setBrush(kAccent);
    for (const qreal x : {7.5, 10.0, 12.5})
        p.drawEllipse(QPointF(x, 9), 0.9, 0.9);
}

// Copy: two overlapping sheets.
void copyPicture(QPainter &p)
{
    p.setPen(strokePen(kDark, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 3, 9, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(7.5, 6.5, 9, 11), 1.5, 1.5);
}

// Retry: a circular arrow.
void refreshPicture(QPainter &p)
{
    p.setPen(strokePen(kDark, 1.4));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(4, 4, 12, 12);
    p.drawArc(ring, 60 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(16.5, 5.2), QPointF(11.5, 7.5)}));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ImageOutput out;
    if (!out.open(argc, argv, "draw_ai_images"))
        return 2;

    out.draw(QStringLiteral("btn_go"), 20, 20, sendPicture);
    out.draw(QStringLiteral("clear"), 20, 20, clearPicture);
    out.draw(QStringLiteral("user_icon"), 20, 20, userPicture);
    out.draw(QStringLiteral("chat_icon"), 20, 20, chatPicture);
    out.draw(QStringLiteral("btn_copy_normal"), 20, 20, copyPicture);
    out.draw(QStringLiteral("btn_refresh_normal"), 20, 20, refreshPicture);

    return out.finish(QStringLiteral("ai_images"), QStringLiteral("ai"));
}
