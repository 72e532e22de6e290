/*
 * Drives MKRThrottleInvoke and MKRDebounceInvoke, which coalesce calls by a string key, on a
 * VirtualScheduler installed as the main scheduler, so times are exact milliseconds. Throttle runs
 * a burst's first block at once and, if more calls follow, runs the latest block at the last call
 * plus the interval; debounce runs only that latest block, at that same time. The completion runs
 * when the burst's deadline arrives, after any due block. A zero or negative interval becomes one
 * second, and the first call of a burst fixes its interval. SetUp and TearDown clear the shared
 * pending table and swap the scheduler.
 */
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Virtual time for deferred invocation; every test starts with an empty table.
class DelayInvocation : public ::testing::Test {
  protected:
    void SetUp() override
    {
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(&clock);
    }
    // Puts the real scheduler back, so nothing keeps a pointer to this fixture's clock once it is
    // destroyed.
    void TearDown() override
    {
        MKRDelayInvocation::resetForTesting();
        Scheduler::setMain(nullptr);
    }

    // Records "<label>@<virtual ms>".
    std::function<void()> mark(const std::string &label)
    {
        // The clock is read when the block runs, so the label shows the virtual time of the run,
        // not of the call.
        return [this, label] { runs.push_back(label + "@" + std::to_string(clock.nowMs())); };
    }

    VirtualScheduler clock;
    std::vector<std::string> runs;
};

using Strings = std::vector<std::string>;

} // namespace

// One call: the block runs at 0, the key stays pending until 500, and then only the completion
// fires.
TEST_F(DelayInvocation, ThrottleWithOneCallRunsOnceAtOnceThenOnlyTheCompletion)
{
    MKRThrottleInvoke("k", mark("a"), mark("done"), 0.5f);
    EXPECT_EQ(runs, Strings{"a@0"});
    EXPECT_TRUE(MKRDelayInvocation::isPending("k"));
    clock.advance(499);
    EXPECT_EQ(runs, Strings{"a@0"});
    clock.advance(1);
    EXPECT_EQ(runs, (Strings{"a@0", "done@500"}));
    EXPECT_FALSE(MKRDelayInvocation::isPending("k"));
    clock.advance(5000);
    EXPECT_EQ(runs.size(), 2u);
}

// The third call replaces the second, and its block runs at 200 + 500 = 700.
TEST_F(DelayInvocation, ThrottleWithThreeCallsRunsTheFirstAtOnceAndTheThirdAfterTheInterval)
{
    MKRThrottleInvoke("k", mark("1"), {}, 0.5f);
    clock.advance(100);
    MKRThrottleInvoke("k", mark("2"), {}, 0.5f);
    clock.advance(100);
    MKRThrottleInvoke("k", mark("3"), {}, 0.5f);
    clock.advance(2000);
    EXPECT_EQ(runs, (Strings{"1@0", "3@700"})) << "the second block never runs";
}

struct TimelineCase {
    const char *name;
    bool throttle;
    float interval;
    std::vector<qint64> callTimes; // ms
    Strings expected;              // runs of block i as "<i>@<ms>", the completion as "done@<ms>"
};

class DelayTimeline : public DelayInvocation, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(DelayTimeline, RunsAtTheExpectedVirtualTimes)
{
    const TimelineCase &c = GetParam();
    qint64 now = 0;
    for (size_t i = 0; i < c.callTimes.size(); ++i) {
        // The clock advances by the gap since the previous call, so each call happens at its
        // listed absolute time.
        clock.advance(c.callTimes[i] - now);
        now = c.callTimes[i];
        const auto block = mark(std::to_string(i + 1));
        if (c.throttle)
            MKRThrottleInvoke("timeline", block, mark("done"), c.interval);
        else
            MKRDebounceInvoke("timeline", block, mark("done"), c.interval);
    }
    // 20 s is past the last deadline of every case, so no record may remain afterwards.
    clock.advance(20000);
    EXPECT_EQ(runs, c.expected);
    EXPECT_EQ(MKRDelayInvocation::pendingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DelayTimeline,
    ::testing::Values(
        TimelineCase{"ThrottleOne", true, 0.35f, {0}, {"1@0", "done@350"}},
        TimelineCase{"ThrottleTwo", true, 0.35f, {0, 200}, {"1@0", "2@550", "done@550"}},
        TimelineCase{"ThrottleFirstIntervalKeeps", true, 0.5f, {0, 100, 200}, {"1@0", "3@700", "done@700"}},
        TimelineCase{"ThrottleZeroIsOneSecond", true, 0.0f, {0, 10}, {"1@0", "2@1010", "done@1010"}},
        TimelineCase{"ThrottleNegativeIsOneSecond", true, -2.0f, {0}, {"1@0", "done@1000"}},
        TimelineCase{"DebounceOne", false, 0.35f, {0}, {"1@350", "done@350"}},
        TimelineCase{"DebounceTwoCapturelessCalls", false, 0.35f, {0, 200}, {"2@550", "done@550"}},
        TimelineCase{"DebounceZeroIsOneSecond", false, 0.0f, {0}, {"1@1000", "done@1000"}},
        TimelineCase{"DebounceShortInterval", false, 0.005f, {0, 3, 6}, {"3@11", "done@11"}},
        TimelineCase{"DebounceTwoBursts", false, 0.35f, {0, 400}, {"1@350", "done@350", "2@750", "done@750"}},
        TimelineCase{"ThrottleSecondBurstRunsAtOnceAgain",
                     true,
                     0.5f,
                     {0, 100, 1000},
                     {"1@0", "2@600", "done@600", "3@1000", "done@1500"}},
        TimelineCase{"DebounceLongBurst", false, 3.0f, {0, 2900, 5800}, {"3@8800", "done@8800"}}),
    [](const ::testing::TestParamInfo<TimelineCase> &info) { return std::string(info.param.name); });

// The second call's 3 s is ignored: the block runs at 100 + 500 = 600, not 3100.
TEST_F(DelayInvocation, TheFirstCallsIntervalHoldsForTheWholeBurst)
{
    MKRDebounceInvoke("k", mark("1"), {}, 0.5f);
    clock.advance(100);
    MKRDebounceInvoke("k", mark("2"), {}, 3.0f); // the record's interval is not changed
    clock.advance(500);
    EXPECT_EQ(runs, Strings{"2@600"});
}

TEST_F(DelayInvocation, CallsWithTheSameKeyCoalesceWhateverBlockTheyCarry)
{
    // Each call carries a different closure, capturing a different value;
    // the shared key still makes them one burst.
    for (int i = 0; i < 5; ++i) {
        const int value = i;
        MKRDebounceInvoke(
            "device-info", [this, value] { runs.push_back("v" + std::to_string(value)); }, {}, 3.0f);
        clock.advance(100);
    }
    clock.advance(5000);
    // Each call reset the 3 s deadline, so only the last closure runs, at 400 + 3000.
    EXPECT_EQ(runs, Strings{"v4"});
}

TEST_F(DelayInvocation, DifferentKeysAreIndependent)
{
    MKRThrottleInvoke("a", mark("a1"), {}, 0.5f);
    MKRThrottleInvoke("b", mark("b1"), {}, 1.0f);
    clock.advance(100);
    MKRThrottleInvoke("a", mark("a2"), {}, 0.5f);
    EXPECT_EQ(MKRDelayInvocation::pendingCount(), 2);
    clock.advance(2000);
    EXPECT_EQ(runs, (Strings{"a1@0", "b1@0", "a2@600"}));
}

// Calling the same key from inside its own block starts a fresh burst instead of being lost: runs
// at 500, 1000 and 1500, and then nothing is pending.
TEST_F(DelayInvocation, ACallFromInsideTheLatestBlockStartsANewBurst)
{
    int runsOfSelf = 0;
    std::function<void()> again;
    again = [&] {
        ++runsOfSelf;
        if (runsOfSelf < 3)
            MKRDebounceInvoke("self", again, {}, 0.5f);
    };
    MKRDebounceInvoke("self", again, {}, 0.5f);
    clock.advance(10000);
    EXPECT_EQ(runsOfSelf, 3);
    EXPECT_EQ(MKRDelayInvocation::pendingCount(), 0);
}

TEST_F(DelayInvocation, AnAbsentCompletionIsAllowed)
{
    MKRDebounceInvoke("k", mark("x"), nullptr, 0.35f);
    clock.advance(350);
    EXPECT_EQ(runs, Strings{"x@350"});
}

// With real Qt timers, two quick calls coalesce into one run. The loop pumps events for at most 2
// s until the completion sets done.
TEST(DelayInvocationQt, RunsOnTheRealSchedulerToo)
{
    MKRDelayInvocation::resetForTesting();
    Scheduler::setMain(nullptr);
    int runs = 0;
    bool done = false;
    MKRDebounceInvoke(
        "qt", [&] { ++runs; }, [&] { done = true; }, 0.005f);
    MKRDebounceInvoke(
        "qt", [&] { ++runs; }, [&] { done = true; }, 0.005f);
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(runs, 1);
}
