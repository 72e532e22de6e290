/*
 * Draws a ring progress button. setProgress clamps the value, copies the current line widths and
 * colours into the drawn fields, and runs a SchedulerTween that moves m_shownProgress from the
 * last target to the new one, repainting at each step. paintEvent draws the icon, the background
 * ring and the arc from the drawn fields only, so a changed width or colour shows only after the
 * next setProgress.
 */
#include "ui/PCProgressView.h"

#include "ui/SchedulerTween.h"

#include <QPainter>

#include <cmath>

PCProgressView::PCProgressView(QWidget *parent, Scheduler *scheduler)
    : QAbstractButton(parent), m_tween(new SchedulerTween(this, scheduler))
{
    setUp();
}

void PCProgressView::setUp()
{
    setText(QString());
    setCheckable(true);
    m_currentProgress = 0;
    m_shownProgress = 0;
}

QRectF PCProgressView::ringRect() const
{
    const QRectF bounds(rect());
    const double r =
        std::min(bounds.width(), bounds.height()) * 0.5 - std::max(m_progressLineWidth, m_backgroundLineWidth);
    return QRectF(bounds.center().x() - r, bounds.center().y() - r, 2 * r, 2 * r);
}

void PCProgressView::setProgress(double progress, bool animated)
{
    m_progress = qBound(0.0, progress, 1.0);
    m_drawnProgressWidth = m_progressLineWidth;
    m_drawnProgressColor = m_progressLineColor;
    m_drawnBackgroundWidth = m_backgroundLineWidth;
    m_drawnBackgroundColor = m_backgroundLineColor;
    // Starts from the previous target, held in m_currentProgress, rather than from
    // m_shownProgress.
    const double from = m_currentProgress;
    const double to = m_progress;
    // Not animated gives 0 ms; 0.4 s gives 400 ms.
    const qint64 durationMs = animated ? qint64(std::llround(m_duration * 1000.0)) : 0;
    m_tween->start(durationMs, SchedulerTween::easeInEaseOut(), [this, from, to](qreal t) {
        m_shownProgress = from + (to - from) * t;
        update();
    });
    // Set at once, so the next call starts from this target even while the animation is still
    // running.
    m_currentProgress = m_progress;
}

void PCProgressView::paintEvent(QPaintEvent *)
{
    const QRectF ring = ringRect();
    // A widget too small for its lines gives a non-positive radius and draws nothing.
    if (ring.width() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The button's picture, at its own size, in the middle under the rings.
    if (!icon().isNull()) {
        QRect target(QPoint(0, 0), iconSize());
        target.moveCenter(rect().center());
        painter.drawPixmap(target, icon().pixmap(iconSize(), devicePixelRatioF()));
    }
    // Applied after the icon, so only the rings are shifted by half a pixel.
    painter.translate(0.5, 0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_drawnBackgroundColor, m_drawnBackgroundWidth));
    painter.drawEllipse(ring);
    if (m_shownProgress <= 0)
        return;
    QPen arc(m_drawnProgressColor, m_drawnProgressWidth);
    arc.setCapStyle(Qt::FlatCap);
    painter.setPen(arc);
    // From twelve o'clock, clockwise (negative spans run clockwise).
    painter.drawArc(ring, 90 * 16, -int(std::lround(m_shownProgress * 360 * 16)));
}
