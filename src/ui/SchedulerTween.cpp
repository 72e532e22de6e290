/*
 * Steps a 0-to-1 progress on a Scheduler. start records the start time on the chosen scheduler.
 * Each tick computes the eased progress and schedules the next tick. stop cancels the pending
 * timer on the scheduler that made it.
 */
#include "ui/SchedulerTween.h"

#include <QPointF>

SchedulerTween::SchedulerTween(QObject *parent, Scheduler *scheduler) : QObject(parent), m_scheduler(scheduler) {}

SchedulerTween::~SchedulerTween()
{
    stop();
}

QEasingCurve SchedulerTween::easeInEaseOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // A cubic Bezier from (0,0) to (1,1) with flat control points at both ends, so progress is
    // slow at the start and end and fastest in the middle.
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void SchedulerTween::start(qint64 durationMs, const QEasingCurve &curve, Step step)
{
    stop();
    m_step = std::move(step);
    if (durationMs <= 0) {
        if (m_step)
            m_step(1.0);
        return;
    }
    m_curve = curve;
    m_durationMs = durationMs;
    m_running = &scheduler();
    m_startMs = m_running->nowMs();
    scheduleTick();
}

void SchedulerTween::stop()
{
    if (m_timer != 0 && m_running != nullptr)
        m_running->cancel(m_timer);
    m_timer = 0;
    m_running = nullptr;
}

// Steps about every frame, the last one exactly at the end.
void SchedulerTween::scheduleTick()
{
    const qint64 remaining = m_durationMs - (m_running->nowMs() - m_startMs);
    // Waits at most one frame and never past the end: with 350 ms and 340 elapsed, remaining is
    // 10, so the last tick lands at 350 and steps exactly 1.
    m_timer = m_running->after(qBound<qint64>(0, remaining, kFrameMs), [this] { tick(); });
}

void SchedulerTween::tick()
{
    m_timer = 0;
    const qint64 elapsed = m_running->nowMs() - m_startMs;
    const bool done = elapsed >= m_durationMs;
    const qreal progress = done ? 1.0 : m_curve.valueForProgress(qreal(elapsed) / qreal(m_durationMs));
    // Timer state is settled before the step runs, so a step that calls start or stop sees an idle
    // or rescheduled tween, not one mid-tick.
    if (done)
        m_running = nullptr;
    else
        scheduleTick();
    if (m_step)
        m_step(progress);
}
