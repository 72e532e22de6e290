/*
 * Paints one preview layer, a rounded rectangle with an optional fill, border and clear circular
 * hole. Each setter stores its value and asks for a repaint.
 */
#include "pointer/QXPreviewLayerView.h"

#include <QPainter>
#include <QPainterPath>

QXPreviewLayerView::QXPreviewLayerView(QWidget *parent) : QWidget(parent)
{
    // The layer is only a picture: clicks pass to the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QXPreviewLayerView::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    update();
}

void QXPreviewLayerView::setBorder(const QColor &c, double width)
{
    m_borderColor = c;
    m_borderWidth = width;
    update();
}

void QXPreviewLayerView::setCornerRadius(double r)
{
    m_cornerRadius = r;
    update();
}

void QXPreviewLayerView::setHole(const QRectF &circle)
{
    m_hole = circle;
    update();
}

void QXPreviewLayerView::dropLayer()
{
    m_backgroundColor = Qt::transparent;
    m_borderColor = Qt::transparent;
    m_borderWidth = 0;
    m_cornerRadius = 0;
    m_hole = QRectF();
    update();
}

void QXPreviewLayerView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the path, so the box is inset by half the border width to keep the
    // border inside the widget: width 4 on 100x100 gives (2,2,96,96).
    const QRectF box = QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2, -m_borderWidth / 2,
                                                -m_borderWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, m_cornerRadius, m_cornerRadius);
    if (!m_hole.isEmpty()) {
        // Odd-even filling leaves the hole's circle unfilled.
        shape.setFillRule(Qt::OddEvenFill);
        shape.addEllipse(m_hole);
    }
    p.fillPath(shape, m_backgroundColor);
    // A zero width draws no border at all.
    if (m_borderWidth > 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, m_cornerRadius, m_cornerRadius);
    }
}
