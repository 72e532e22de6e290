#pragma once

#include "mmkit/Scheduler.h"

#include <QEasingCurve>
#include <QObject>

#include <functional>

// A value animation from 0 to 1 stepped by the scheduler, so that animations
// run in virtual time under test. Parent it to what it animates: it stops
// when destroyed.
class SchedulerTween : public QObject {
    Q_OBJECT
  public:
    using Step = std::function<void(qreal)>;

    explicit SchedulerTween(QObject *parent = nullptr, Scheduler *scheduler = nullptr);
    ~SchedulerTween() override;

    // The ease-in-ease-out timing of the system's animations.
    static QEasingCurve easeInEaseOut();

    // Calls step with the eased progress about every frame and with exactly 1
    // at the end; a duration of 0 or less steps to 1 at once. Replaces a
    // running animation.
    void start(qint64 durationMs, const QEasingCurve &curve, Step step);
    void stop();
    bool isRunning() const { return m_timer != 0; }

    static constexpr qint64 kFrameMs = 16;

  private:
    void scheduleTick();
    void tick();
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }

    Scheduler *m_scheduler;
    Scheduler *m_running = nullptr;
    Scheduler::TimerId m_timer = 0;
    qint64 m_startMs = 0;
    qint64 m_durationMs = 0;
    QEasingCurve m_curve;
    Step m_step;
};
