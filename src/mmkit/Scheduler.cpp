/*
 * A process-wide pointer selects the scheduler that singletons use. Until setMain installs one,
 * main() points it at a function-local QtScheduler. QtScheduler maps each id to a heap QTimer and
 * drops the mapping when a single-shot fires or a timer is cancelled, so isActive is plain map
 * membership. VirtualScheduler keeps due times in a map ordered by id and runs tasks only inside
 * advance(), moving its clock to each due time in turn.
 */
#include "mmkit/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

#include <limits>
#include <unordered_map>

namespace {
Scheduler *g_main = nullptr;
}

Scheduler &Scheduler::main()
{
    // Once setMain has installed another scheduler, the static QtScheduler is not created;
    // setMain(nullptr) makes the next call fall back to it.
    if (g_main == nullptr) {
        static QtScheduler qtScheduler;
        g_main = &qtScheduler;
    }
    return *g_main;
}

void Scheduler::setMain(Scheduler *scheduler)
{
    g_main = scheduler;
}

void Scheduler::cancelUnlessReplaced(Scheduler *clock, TimerId id, bool clockWasMain)
{
    // Id 0 is never handed out, since both counters start at 1, so it stands for "no timer". When
    // the holder took clock as main and g_main now differs, the call is skipped, because clock may
    // already be destroyed.
    if (clock != nullptr && id != 0 && (!clockWasMain || clock == g_main))
        clock->cancel(id);
}

struct QtScheduler::Impl {
    QElapsedTimer clock;
    std::unordered_map<TimerId, QTimer *> timers;
    TimerId nextId = 1;
};

QtScheduler::QtScheduler() : d(std::make_unique<Impl>())
{
    // nowMs() counts from the construction of this scheduler, not from any wall-clock epoch.
    d->clock.start();
}

QtScheduler::~QtScheduler()
{
    // Deleting a pending QTimer stops it. Timers already passed to deleteLater are out of the map
    // and are left to the event loop.
    for (auto &[id, timer] : d->timers)
        delete timer;
}

Scheduler::TimerId QtScheduler::after(qint64 ms, Task task)
{
    const TimerId id = d->nextId++;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The task runs only if the id is still registered. The entry is erased before task() runs, so
    // isActive(id) is false inside the task. deleteLater is used because this runs inside the
    // timer's own signal.
    QObject::connect(timer, &QTimer::timeout, [this, id, task = std::move(task)] {
        auto it = d->timers.find(id);
        if (it == d->timers.end())
            return;
        it->second->deleteLater();
        d->timers.erase(it);
        task();
    });
    d->timers.emplace(id, timer);
    // QTimer takes an int, so the delay is clamped: 3000000000 ms becomes 2147483647, and a
    // negative delay becomes 0.
    timer->start(int(qBound<qint64>(0, ms, qint64(std::numeric_limits<int>::max()))));
    return id;
}

Scheduler::TimerId QtScheduler::every(qint64 ms, Task task)
{
    const TimerId id = d->nextId++;
    auto *timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    // Repeating timers stay in the map until cancel(); their timeout does not consult the map.
    QObject::connect(timer, &QTimer::timeout, [task = std::move(task)] { task(); });
    d->timers.emplace(id, timer);
    // At least 1 ms, so an interval of 0 does not fire on every pass of the event loop.
    timer->start(int(qBound<qint64>(1, ms, qint64(std::numeric_limits<int>::max()))));
    return id;
}

void QtScheduler::cancel(TimerId id)
{
    auto it = d->timers.find(id);
    if (it == d->timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    d->timers.erase(it);
}

bool QtScheduler::isActive(TimerId id) const
{
    return d->timers.count(id) != 0;
}

qint64 QtScheduler::nowMs() const
{
    return d->clock.elapsed();
}

Scheduler::TimerId VirtualScheduler::after(qint64 ms, Task task)
{
    const TimerId id = m_nextId++;
    // Stored with interval 0, which advance() reads as single-shot, to be erased when it fires.
    m_timers.emplace(id, Timer{m_now + qMax<qint64>(0, ms), 0, std::move(task)});
    return id;
}

Scheduler::TimerId VirtualScheduler::every(qint64 ms, Task task)
{
    const TimerId id = m_nextId++;
    // Raised to at least 1 ms because interval 0 marks a single-shot timer in advance().
    const qint64 interval = qMax<qint64>(1, ms);
    m_timers.emplace(id, Timer{m_now + interval, interval, std::move(task)});
    return id;
}

void VirtualScheduler::cancel(TimerId id)
{
    m_timers.erase(id);
}

bool VirtualScheduler::isActive(TimerId id) const
{
    return m_timers.count(id) != 0;
}

qint64 VirtualScheduler::nextDueMs() const
{
    // Stays -1 only when nothing is pending. Due times are never negative, since m_now starts at 0
    // and delays are clamped to 0 or more.
    qint64 best = -1;
    for (const auto &[id, t] : m_timers) {
        if (best < 0 || t.due < best)
            best = t.due;
    }
    return best;
}

void VirtualScheduler::advance(qint64 ms)
{
    // A negative ms counts as 0, so the clock never moves backwards.
    const qint64 target = m_now + qMax<qint64>(0, ms);
    for (;;) {
        // Earliest due timer not later than the target; ids break ties, so
        // timers set earlier run first.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            // The strict < and the map's ascending id order keep the lowest id among equal due
            // times. If timers 3 and 5 are both due at 100, timer 3 runs first.
            if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_timers.end())
            break;
        // The clock is set to the due time before the task runs, so nowMs() and timers set inside
        // the task count from it. For example, at 0, advance(1000) with every(300, …) runs at 300,
        // 600 and 900, sees the next due time 1200 past the target, and ends at 1000.
        m_now = next->second.due;
        // The task is copied and the timer rescheduled or erased before the call, because the task
        // may cancel or add timers and invalidate next. Timers added by a task and due by the
        // target run in this same call.
        Task task = next->second.task;
        if (next->second.interval > 0)
            next->second.due += next->second.interval;
        else
            m_timers.erase(next);
        task();
    }
    m_now = target;
}
