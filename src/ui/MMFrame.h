/*
 * Wraps a QRectF and a flipped flag, and maps edge names onto them. x, y, width and height are the
 * stored rectangle as is, while top and bottom read or move y according to the flag. Compound
 * setters such as setBottomRight are two single-axis moves made one after the other, each keeping
 * the size.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Frame arithmetic by edge and centre names. A flipped frame's y grows
// downwards (every Qt widget and the screen); an unflipped one's grows
// upwards (coordinates measured from a screen's bottom edge). Each setter
// changes only what it names and keeps the size unless it sets the size.
class MMFrame {
  public:
    // Flipped by default, which matches Qt widget coordinates.
    explicit MMFrame(const QRectF &rect = {}, bool flipped = true) : m_rect(rect), m_flipped(flipped) {}

    QRectF rect() const { return m_rect; }
    bool isFlipped() const { return m_flipped; }

    qreal x() const { return m_rect.x(); }
    void setX(qreal v) { m_rect.moveLeft(v); }
    qreal left() const { return x(); }
    void setLeft(qreal v) { setX(v); }
    qreal y() const { return m_rect.y(); }
    void setY(qreal v) { m_rect.moveTop(v); }
    qreal width() const { return m_rect.width(); }
    // QRectF::setWidth keeps the left edge, so right() moves with the new width.
    void setWidth(qreal v) { m_rect.setWidth(v); }
    qreal height() const { return m_rect.height(); }
    void setHeight(qreal v) { m_rect.setHeight(v); }

    qreal right() const { return x() + width(); }
    void setRight(qreal v) { setX(v - width()); }
    // Unflipped, the top is the edge with the larger y: y 10 and height 30 give top 40.
    qreal top() const { return m_flipped ? y() : y() + height(); }
    // Unflipped, setting top 40 with height 30 puts y at 10.
    void setTop(qreal v) { setY(m_flipped ? v : v - height()); }
    qreal bottom() const { return m_flipped ? y() + height() : y(); }
    void setBottom(qreal v) { setY(m_flipped ? v - height() : v); }
    qreal centerX() const { return x() + width() / 2; }
    void setCenterX(qreal v) { setX(v - width() / 2); }
    // The centre needs no flip case because it lies halfway either way.
    qreal centerY() const { return y() + height() / 2; }
    void setCenterY(qreal v) { setY(v - height() / 2); }

    // origin is the stored corner (x, y), which is the bottom-left when unflipped.
    QPointF origin() const { return {x(), y()}; }
    void setOrigin(const QPointF &p) { m_rect.moveTopLeft(p); }
    QSizeF size() const { return m_rect.size(); }
    void setSize(const QSizeF &s) { m_rect.setSize(s); }
    QPointF center() const { return {centerX(), centerY()}; }
    void setCenter(const QPointF &p)
    {
        setCenterX(p.x());
        setCenterY(p.y());
    }
    // Flipped, this equals origin; unflipped, it is (x, y + height).
    QPointF topLeft() const { return {x(), top()}; }
    void setTopLeft(const QPointF &p)
    {
        setX(p.x());
        setTop(p.y());
    }
    QPointF leftBottom() const { return {x(), bottom()}; }
    void setLeftBottom(const QPointF &p)
    {
        setX(p.x());
        setBottom(p.y());
    }
    QPointF bottomRight() const { return {right(), bottom()}; }
    void setBottomRight(const QPointF &p)
    {
        setRight(p.x());
        setBottom(p.y());
    }
    QPointF topRight() const { return {right(), top()}; }
    void setTopRight(const QPointF &p)
    {
        setRight(p.x());
        setTop(p.y());
    }

  private:
    QRectF m_rect;
    bool m_flipped;
};
