/*
 * These tests check both schedulers. VirtualScheduler runs tasks only when advance moves its
 * clock, in due-time order, with tasks due at the same time run in the order they were added, and
 * tasks set from inside a task still run within the same advance. QtScheduler runs on real timers
 * through the Qt event loop and is checked for one-shot firing and cancellation.
 */
#include "mmkit/Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

TEST(VirtualScheduler, RunsTasksInDueOrderAtTheirOwnTimes)
{
    VirtualScheduler s;
    std::vector<std::pair<QString, qint64>> log;
    s.after(300, [&] { log.push_back({"c", s.nowMs()}); });
    s.after(100, [&] { log.push_back({"a", s.nowMs()}); });
    s.after(100, [&] { log.push_back({"b", s.nowMs()}); });
    // 99 ms is one short of the first due time, so nothing runs.
    s.advance(99);
    EXPECT_TRUE(log.empty());
    // The clock reaches 249: a and b, both due at 100, run in the order added and each sees nowMs
    // 100; c, due at 300, waits.
    s.advance(150);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::make_pair(QString("a"), qint64(100)));
    EXPECT_EQ(log[1], std::make_pair(QString("b"), qint64(100)));
    EXPECT_EQ(s.nowMs(), 249);
    s.advance(1000);
    EXPECT_EQ(log.size(), 3u);
}

TEST(VirtualScheduler, RepeatingTimersFireEachIntervalUntilCancelled)
{
    VirtualScheduler s;
    int hits = 0;
    auto id = s.every(50, [&] { ++hits; });
    // After 175 ms the timer has fired at 50, 100 and 150: three hits.
    s.advance(175);
    EXPECT_EQ(hits, 3);
    s.cancel(id);
    s.advance(1000);
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(s.isActive(id));
}

TEST(VirtualScheduler, ATaskMaySetAnotherThatFallsInsideTheSameAdvance)
{
    VirtualScheduler s;
    qint64 innerAt = -1;
    // The inner task is set at 10 and due at 20, inside the same advance to 25.
    s.after(10, [&] { s.after(10, [&] { innerAt = s.nowMs(); }); });
    s.advance(25);
    EXPECT_EQ(innerAt, 20);
}

TEST(QtScheduler, SingleShotRunsOnceAndCancelStopsIt)
{
    QtScheduler s;
    int fired = 0, cancelled = 0;
    s.after(1, [&] { ++fired; });
    auto id = s.after(1, [&] { ++cancelled; });
    s.cancel(id);
    QElapsedTimer t;
    t.start();
    // Polls for up to two seconds until the first timer fires.
    while (fired == 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // One more pass gives the cancelled timer a chance to fire, so the zero check below is
    // meaningful.
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}
