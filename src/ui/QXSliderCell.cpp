/*
 * A QSlider that paints its own rounded track, filled part and knob and maps mouse positions to
 * values itself. paintEvent first calls drawBarInside, which stores the filled rectangle in
 * m_leftBarRect, then paints the knob from knobRectForValue. Presses, drags and releases go
 * through valueAt and setSliderPosition while the slider is down. A horizontal slider runs from
 * the right when the direction is right to left, unless its appearance is inverted, and a
 * direction change repaints it.
 */
#include "ui/QXSliderCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

QXSliderCell::QXSliderCell(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
    // Takes no keyboard focus, so keys do not move it.
    setFocusPolicy(Qt::NoFocus);
}

double QXSliderCell::fraction() const
{
    const int span = maximum() - minimum();
    // An empty range, where minimum equals maximum, counts as 0 instead of dividing by zero.
    return span == 0 ? 0.0 : double(value() - minimum()) / double(span);
}

QRectF QXSliderCell::barRect() const
{
    // The track is centred across the slider: a height of 20 with a track 4 high gives y 8.
    if (orientation() == Qt::Horizontal)
        return QRectF(0, (height() - m_sliderHeight) / 2, width(), m_sliderHeight);
    return QRectF((width() - m_sliderHeight) / 2, 0, m_sliderHeight, height());
}

bool QXSliderCell::runsFromTheRight() const
{
    // As the toolkit's own sliders: a language read from right to left turns
    // a horizontal slider, an inverted appearance turns it back.
    return orientation() == Qt::Horizontal && invertedAppearance() != isRightToLeft();
}

QRectF QXSliderCell::drawBarInside(const QRectF &r)
{
    const double f = fraction();
    // Wider than tall means the slider is horizontal.
    if (r.width() > r.height()) {
        // The filled length covers the knob's travel rather than the full width: width 200, knob
        // 20 and fraction 0.5 give 90.
        const double filled = f * (width() - m_sliderKnobWidth);
        // When the slider runs from the right, the fill is anchored to the track's right edge.
        m_leftBarRect = runsFromTheRight() ? QRectF(r.right() - filled, r.y(), filled, m_sliderHeight)
                                           : QRectF(r.x(), r.y(), filled, m_sliderHeight);
        return QRectF(r.x(), r.y(), r.width(), m_sliderHeight);
    }
    const double filled = f * (height() - m_sliderKnobHeight);
    m_leftBarRect = QRectF(r.x(), r.y(), m_sliderHeight, filled);
    return QRectF(r.x(), r.y(), m_sliderHeight, r.height());
}

QRectF QXSliderCell::drawKnob(const QRectF &k) const
{
    if (orientation() == Qt::Horizontal)
        return QRectF(m_leftBarRect.width(), m_leftBarRect.center().y() - m_sliderKnobHeight / 2, m_sliderKnobWidth,
                      m_sliderKnobHeight);
    const double y = m_leftBarRect.height() == 0 ? k.y() - 1 : k.y();
    return QRectF(m_leftBarRect.center().x() - m_sliderKnobHeight / 2, y, m_sliderKnobWidth, m_sliderKnobHeight);
}

void QXSliderCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = drawBarInside(barRect());
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, m_sliderBarRadius, m_sliderBarRadius);
    painter.fillPath(trackPath, m_sliderProgressColor);
    QPainterPath filledPath;
    filledPath.addRoundedRect(m_leftBarRect, m_sliderBarRadius, m_sliderBarRadius);
    painter.fillPath(filledPath, m_sliderBackgroundColor);

    const QRectF knob = knobRectForValue(value());
    painter.setBrush(m_sliderKnobColor);
    painter.drawRoundedRect(knob, m_sliderKnobWidth / 2, m_sliderKnobHeight / 2);
}

QRectF QXSliderCell::knobRectForValue(int value) const
{
    // A vertical knob travels with the value from the top of the track.
    const int span = maximum() - minimum();
    // The value is clamped to the range first, so a value outside it puts the knob at an end.
    const double f = span == 0 ? 0.0 : double(qBound(minimum(), value, maximum()) - minimum()) / double(span);
    // When the slider runs from the right, the knob's x is mirrored: fraction 0.25 on width 200
    // with knob 20 gives (1 - 0.25) * 180 = 135.
    if (orientation() == Qt::Horizontal)
        return QRectF((runsFromTheRight() ? 1 - f : f) * (width() - m_sliderKnobWidth),
                      (height() - m_sliderKnobHeight) / 2, m_sliderKnobWidth, m_sliderKnobHeight);
    const double along = f * (height() - m_sliderKnobHeight);
    return QRectF(width() / 2.0 - m_sliderKnobHeight / 2, along == 0 ? along - 1 : along, m_sliderKnobWidth,
                  m_sliderKnobHeight);
}

void QXSliderCell::changeEvent(QEvent *event)
{
    QSlider::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

int QXSliderCell::valueAt(const QPointF &point) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const double knob = horizontal ? m_sliderKnobWidth : m_sliderKnobHeight;
    const double length = (horizontal ? width() : height()) - knob;
    // Measured from the knob's centre: a click at x 110 on width 200 with knob 20 gives 100 / 180,
    // about 0.56.
    const double position = (horizontal ? point.x() : point.y()) - knob / 2;
    double f = length <= 0 ? 0.0 : qBound(0.0, position / length, 1.0);
    if (runsFromTheRight())
        f = 1 - f;
    // Rounded to the nearest value, so with a range of 0 to 100 that click gives 56.
    return minimum() + int(qRound(f * (maximum() - minimum())));
}

void QXSliderCell::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored, so their presses pass on to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Marked down first, so the move handler follows drags and the release handler finishes them.
    setSliderDown(true);
    setSliderPosition(valueAt(event->position()));
    event->accept();
}

void QXSliderCell::mouseMoveEvent(QMouseEvent *event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setSliderPosition(valueAt(event->position()));
    event->accept();
}

void QXSliderCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setSliderPosition(valueAt(event->position()));
    // The final position is set before release, so the value is in place when the slider leaves
    // the down state.
    setSliderDown(false);
    event->accept();
}
