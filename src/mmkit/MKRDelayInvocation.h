#pragma once

#include "mmkit/Scheduler.h"

#include <QString>

#include <functional>
#include <memory>

// Deferred invocation: run a task once per burst of calls.
//
// MKRDebounceInvoke runs only the latest block, after the burst has been quiet
// for the interval; MKRThrottleInvoke runs the first block at once and the
// latest block once more after the burst (only when there were two or more
// calls). The completion runs after the burst ends, in both cases.
//
// A burst is identified by the explicit key the caller passes, not by the
// block: two closures are never equal, even when they capture the same
// values, so keying on the block would never coalesce anything. Calls with the
// same key coalesce, whatever block they carry; calls with different keys are
// independent.
//
// The delays go through Scheduler::main(), so tests drive them in virtual
// time. Main thread only; an interval of 0 or less means 1.0 s.
void MKRThrottleInvoke(const QString &key, std::function<void()> block, std::function<void()> completion,
                       float interval);
void MKRDebounceInvoke(const QString &key, std::function<void()> block, std::function<void()> completion,
                       float interval);

// One pending burst. Lives from the first call of a burst until its delayed
// step; the pending table holds it under its key.
class MKRDelayInvocation : public std::enable_shared_from_this<MKRDelayInvocation> {
  public:
    using Block = std::function<void()>;

    float timerInterval = 0; // seconds
    int setInvockeCount = 0;
    QString invocationKey;
    Block invocation;
    Block excutedCallback;

    // Registers one call: holds the block as the latest; on the first call runs
    // it now (excuteAtOnce) or counts it once more; counts the call; and
    // (re)schedules the delayed step after the interval.
    void setInvocation(Block block, bool excuteAtOnce);
    void setInvocation(Block block) { setInvocation(std::move(block), true); }
    // The delayed step: runs the latest block when two or more calls were
    // counted, then ends the burst (the record leaves the table before that
    // block runs, so a call from inside it starts a new burst) and runs the
    // ending callback.
    void excuteInvocation();

    // The pending table (tests).
    static int pendingCount();
    static bool isPending(const QString &key);
    // Forgets every pending burst without running anything (tests).
    static void resetForTesting();

  private:
    Scheduler *m_scheduler = nullptr;
    Scheduler::TimerId m_timer = 0;
};
