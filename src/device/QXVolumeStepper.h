#pragma once

#include "mmkit/Scheduler.h"

#include <functional>

class QXTipService;

// The volume keys of pointer receivers: while a key is held the system output
// volume steps by 0.1 every 0.2 s (the first step 0.2 s after the press) and
// a tip shows the new volume.
class QXVolumeStepper {
public:
    static constexpr qint64 kStepMs = 200;
    static constexpr float kStep = 0.1f;

    // tips is looked up at each step, so a later registration is seen.
    QXVolumeStepper(Scheduler &scheduler, std::function<QXTipService &()> tips);
    ~QXVolumeStepper();

    void start(bool up);
    void stop();
    bool isRunning() const { return m_timer != 0; }

private:
    void step();

    Scheduler &m_scheduler;
    std::function<QXTipService &()> m_tips;
    Scheduler::TimerId m_timer = 0;
    bool m_up = false;
};
