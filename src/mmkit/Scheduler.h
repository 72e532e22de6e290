#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

// Every timer and delay of the application goes through this interface, so tests
// can drive the 50 ms to 300 s delays in virtual time.
class Scheduler {
public:
    using TimerId = quint64;
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs task once, ms milliseconds from now, on the main thread.
    virtual TimerId after(qint64 ms, Task task) = 0;
    // Runs task every ms milliseconds until cancelled.
    virtual TimerId every(qint64 ms, Task task) = 0;
    // Cancelling an unknown or finished timer does nothing.
    virtual void cancel(TimerId id) = 0;
    virtual bool isActive(TimerId id) const = 0;
    // Milliseconds on a monotonic clock.
    virtual qint64 nowMs() const = 0;

    // The scheduler the application's singletons use. Defaults to a Qt-timer
    // scheduler; tests install a VirtualScheduler before creating managers.
    static Scheduler &main();
    static void setMain(Scheduler *scheduler);
    // For a holder that may outlive its clock: cancels id on clock, unless
    // clock was taken as the main scheduler and has been replaced since (the
    // replaced one took its timers with it and may be gone).
    static void cancelUnlessReplaced(Scheduler *clock, TimerId id, bool clockWasMain);
};

// QTimer-backed scheduler on the main thread.
class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId after(qint64 ms, Task task) override;
    TimerId every(qint64 ms, Task task) override;
    void cancel(TimerId id) override;
    bool isActive(TimerId id) const override;
    qint64 nowMs() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Virtual time: nothing runs until advance() moves the clock past a due time.
class VirtualScheduler : public Scheduler {
public:
    TimerId after(qint64 ms, Task task) override;
    TimerId every(qint64 ms, Task task) override;
    void cancel(TimerId id) override;
    bool isActive(TimerId id) const override;
    qint64 nowMs() const override { return m_now; }

    // Moves the clock forward by ms, running every task that falls due, in
    // due-time order (ties in creation order), each at its own due time.
    void advance(qint64 ms);
    // Runs tasks due at the current time (zero-delay timers).
    void runDue() { advance(0); }
    int pendingCount() const { return int(m_timers.size()); }
    // Due time of the earliest pending timer, or -1.
    qint64 nextDueMs() const;

private:
    struct Timer {
        qint64 due;
        qint64 interval; // 0 for single-shot
        Task task;
    };
    std::map<TimerId, Timer> m_timers;
    TimerId m_nextId = 1;
    qint64 m_now = 0;
};
