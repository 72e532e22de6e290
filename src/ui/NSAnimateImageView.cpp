/*
 * Plays a list of pixmaps as an endless loop on a Scheduler timer, one timer per view.
 * startAnimation works out the per-picture interval and arms the timer through resumeFrames, show
 * and hide events resume or pause it, and stopAnimation cancels it and clears the frame. The
 * statics s_animating and s_imageDuration are shared by all views: start sets the flag, stop
 * clears it, and while it is set setImages and setTime return without effect.
 */
#include "ui/NSAnimateImageView.h"

#include <QPainter>

#include <cmath>

bool NSAnimateImageView::s_animating = false;
float NSAnimateImageView::s_imageDuration = 0.1f;

NSAnimateImageView::NSAnimateImageView(QWidget *parent, Scheduler *scheduler) : QWidget(parent), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

NSAnimateImageView::~NSAnimateImageView()
{
    // A view destroyed while animating cancels its timer, whose callback captures this, and clears
    // the shared flag.
    if (m_frameMs > 0)
        stopAnimation();
}

void NSAnimateImageView::resetSharedState()
{
    s_animating = false;
    s_imageDuration = 0.1f;
}

void NSAnimateImageView::setImages(const QList<QPixmap> &images)
{
    if (s_animating)
        return;
    m_images = images;
    // A view with no time of its own takes the shared pace: 5 images at 0.1 s give 0.5 s.
    if (m_time == 0)
        m_time = s_imageDuration * float(images.size());
    if (m_time > 0 && !images.isEmpty())
        s_imageDuration = m_time / float(images.size());
}

void NSAnimateImageView::setTime(float seconds)
{
    if (s_animating)
        return;
    m_time = seconds;
    if (seconds > 0 && !m_images.isEmpty())
        s_imageDuration = seconds / float(m_images.size());
}

void NSAnimateImageView::startAnimation()
{
    pauseFrames();
    // Restarts from the first picture, or shows none when the list is empty.
    m_frame = m_images.isEmpty() ? -1 : 0;
    m_frameMs = 0;
    if (!m_images.isEmpty() && m_time > 0)
        m_frameMs = qMax<qint64>(1, qRound64(double(m_time) * 1000.0 / double(m_images.size())));
    // A hidden view waits for showEvent to arm the timer.
    if (isVisible())
        resumeFrames();
    animationDidStart();
    update();
}

void NSAnimateImageView::stopAnimation()
{
    pauseFrames();
    m_frameMs = 0;
    m_frame = -1;
    animationDidStop(false);
    update();
}

void NSAnimateImageView::resumeFrames()
{
    // Prevents a second timer, and keeps show from resuming a view that was never started or was
    // stopped.
    if (m_frameTimer != 0 || m_frameMs <= 0)
        return;
    // Remembers which scheduler holds the timer so that pauseFrames cancels it there.
    m_running = &scheduler();
    m_frameTimer = m_running->every(m_frameMs, [this] {
        // Wraps back to 0 after the last picture.
        m_frame = (m_frame + 1) % int(m_images.size());
        update();
    });
}

void NSAnimateImageView::pauseFrames()
{
    if (m_frameTimer != 0 && m_running != nullptr)
        m_running->cancel(m_frameTimer);
    m_frameTimer = 0;
}

void NSAnimateImageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    resumeFrames();
}

void NSAnimateImageView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    pauseFrames();
}

void NSAnimateImageView::animationDidStart()
{
    s_animating = true;
}

void NSAnimateImageView::animationDidStop(bool)
{
    s_animating = false;
}

void NSAnimateImageView::paintEvent(QPaintEvent *)
{
    // There is nothing to draw before start or after stop.
    if (m_frame < 0 || m_frame >= m_images.size())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap &image = m_images[m_frame];
    painter.drawPixmap(QRectF(rect()), image, QRectF(image.rect()));
}
