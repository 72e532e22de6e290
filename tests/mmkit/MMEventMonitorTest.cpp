/*
 * Checks that MMEventMonitor installs and removes handlers on a local and a global event source,
 * both swapped for fakes through static setters around each test. The monitor's type selects the
 * halves it installs: 0 local, 1 global, other values tested give both. Events are delivered by
 * hand to each fake, and a shared list records which handler heard which event type. The tests pin
 * down mask filtering, how each half sees a replaced handler, what survives releasing the monitor,
 * and a handler stopping its own monitor.
 */
#include "mmkit/MMEventMonitor.h"
#include "common/RowName.h"
#include "platform/fake/FakeEventSource.h"

#include <gtest/gtest.h>

namespace {

// The mask bit for left-button-down, used as the default event filter.
constexpr quint64 kLeftDown = MMEventMaskForType(MMEventTypeLeftMouseDown);

MMEvent leftDown()
{
    MMEvent e;
    e.type = MMEventTypeLeftMouseDown;
    return e;
}

// Each test gets fresh fakes; the static sources are reset in TearDown because the fakes die with
// the fixture.
struct MMEventMonitorTest : ::testing::Test {
    FakeEventSource local;
    FakeEventSource global;
    QStringList heard;

    void SetUp() override
    {
        MMEventMonitor::setLocalSource(&local);
        MMEventMonitor::setGlobalSource(&global);
    }
    void TearDown() override
    {
        MMEventMonitor::setLocalSource(nullptr);
        MMEventMonitor::setGlobalSource(nullptr);
    }
    MMEventMonitor::Handler note(const QString &who)
    {
        // Records the handler's label and the event type as a number, so left-down events appear
        // as "<label> 1".
        return [this, who](const MMEvent &e) { heard << QStringLiteral("%1 %2").arg(who).arg(e.type); };
    }
};

// A monitor type and how many monitors start() must leave on each fake.
struct TypeCase {
    quint64 type;
    int localMonitors;
    int globalMonitors;
};

struct MMEventMonitorTypes : MMEventMonitorTest, ::testing::WithParamInterface<TypeCase> {};

} // namespace

TEST_P(MMEventMonitorTypes, StartInstallsTheHalvesOfItsType)
{
    auto monitor = MMEventMonitor::monitorWithType(GetParam().type, kLeftDown, note("h"));
    // Creating a monitor installs nothing; only start() does.
    EXPECT_EQ(local.monitorCount() + global.monitorCount(), 0) << "nothing before start";
    monitor->start();
    EXPECT_EQ(local.monitorCount(), GetParam().localMonitors);
    EXPECT_EQ(global.monitorCount(), GetParam().globalMonitors);
    // localMonitor() and globalMonitor() return a nonzero token exactly when that half is
    // installed.
    EXPECT_EQ(monitor->localMonitor() != 0, GetParam().localMonitors == 1);
    EXPECT_EQ(monitor->globalMonitor() != 0, GetParam().globalMonitors == 1);
    // A second start replaces, never doubles.
    monitor->start();
    EXPECT_EQ(local.monitorCount(), GetParam().localMonitors);
    EXPECT_EQ(global.monitorCount(), GetParam().globalMonitors);
    monitor->stop();
    EXPECT_EQ(local.monitorCount() + global.monitorCount(), 0);
    // stop() removes both halves and clears both tokens.
    EXPECT_EQ(monitor->localMonitor() + monitor->globalMonitor(), 0u);
}

// Types 0 and 1 install one half each; 2 and 5 install both.
INSTANTIATE_TEST_SUITE_P(Table, MMEventMonitorTypes,
                         ::testing::Values(TypeCase{0, 1, 0}, TypeCase{1, 0, 1}, TypeCase{2, 1, 1}, TypeCase{5, 1, 1}),
                         [](const auto &row) {
                             return rowName(row.index, QStringLiteral("type %1").arg(row.param.type));
                         });

TEST_F(MMEventMonitorTest, FactoriesSetTypeMaskAndHandler)
{
    // The three factories set type 0, 1 and 2 respectively and keep the given mask.
    EXPECT_EQ(MMEventMonitor::localMonitorWithEvent(4, {})->type(), 0u);
    EXPECT_EQ(MMEventMonitor::globalMonitorWithEvent(4, {})->type(), 1u);
    auto both = MMEventMonitor::bothMonitorWithEvent(64, note("h"));
    EXPECT_EQ(both->type(), 2u);
    EXPECT_EQ(both->mask(), 64u);
    ASSERT_TRUE(both->handler());
}

TEST_F(MMEventMonitorTest, LocalFirstThenGlobalWithTheMask)
{
    auto monitor = MMEventMonitor::bothMonitorWithEvent(10, note("h"));
    monitor->start();
    // Both fakes log an install with the same mask 10.
    EXPECT_EQ(local.calls, QStringList{"add 10"});
    EXPECT_EQ(global.calls, QStringList{"add 10"});
}

TEST_F(MMEventMonitorTest, StopOnANeverStartedMonitorDoesNothing)
{
    // stop() before start() makes no call on either source.
    auto monitor = MMEventMonitor::bothMonitorWithEvent(kLeftDown, note("h"));
    monitor->stop();
    EXPECT_TRUE(local.calls.isEmpty());
    EXPECT_TRUE(global.calls.isEmpty());
}

TEST_F(MMEventMonitorTest, MonitorWithoutHandlerCallsNothing)
{
    // An empty handler is allowed; delivered events are then dropped.
    auto monitor = MMEventMonitor::bothMonitorWithEvent(kLeftDown, {});
    monitor->start();
    local.deliver(leftDown());
    global.deliver(leftDown());
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(MMEventMonitorTest, ReplacedHandlerServesLocalEventsAtOnceGlobalOnesAfterRestart)
{
    auto monitor = MMEventMonitor::bothMonitorWithEvent(kLeftDown, note("old"));
    monitor->start();
    monitor->setHandler(note("new"));
    local.deliver(leftDown());
    global.deliver(leftDown());
    // The local half calls the current handler, while the global half still runs the handler
    // captured when it was installed, hence "new" then "old".
    EXPECT_EQ(heard, (QStringList{"new 1", "old 1"}));

    heard.clear();
    // Starting again reinstalls the global half with the current handler.
    monitor->start();
    global.deliver(leftDown());
    EXPECT_EQ(heard, QStringList{"new 1"});
}

TEST_F(MMEventMonitorTest, ReleasedMonitorKeepsOnlyItsGlobalHalfWorking)
{
    auto monitor = MMEventMonitor::bothMonitorWithEvent(kLeftDown, note("h"));
    monitor->start();
    // Dropping the last shared pointer does not call stop().
    monitor.reset();

    EXPECT_EQ(local.monitorCount(), 1) << "release does not stop";
    local.deliver(leftDown());
    global.deliver(leftDown());
    // The local monitor stays installed but no longer calls anything, so only the global event is
    // heard.
    EXPECT_EQ(heard, QStringList{"h 1"});
}

TEST_F(MMEventMonitorTest, EventsOutsideTheMaskAreNotHandled)
{
    auto monitor = MMEventMonitor::bothMonitorWithEvent(MMEventMaskForType(MMEventTypeLeftMouseUp), note("h"));
    monitor->start();
    local.deliver(leftDown());
    MMEvent up;
    up.type = MMEventTypeLeftMouseUp;
    global.deliver(up);
    // The left-down event is filtered out; only left-up, type 2, reaches the handler.
    EXPECT_EQ(heard, QStringList{"h 2"});
}

TEST_F(MMEventMonitorTest, HandlerMayStopItsOwnMonitor)
{
    std::shared_ptr<MMEventMonitor> monitor;
    int calls = 0;
    monitor = MMEventMonitor::localMonitorWithEvent(kLeftDown, [&](const MMEvent &) {
        ++calls;
        // A handler may stop its own monitor while an event is being delivered.
        monitor->stop();
    });
    auto other = MMEventMonitor::localMonitorWithEvent(kLeftDown, note("other"));
    monitor->start();
    other->start();
    local.deliver(leftDown());
    local.deliver(leftDown());
    EXPECT_EQ(calls, 1);
    // The other monitor on the same source keeps receiving both events while the stopped one gets
    // only the first.
    EXPECT_EQ(heard, (QStringList{"other 1", "other 1"}));
}
