#include "app/QXTerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

namespace {

volatile sig_atomic_t g_earlierHandlerRan = 0;
extern "C" void earlierHandler(int)
{
    g_earlierHandlerRan = 1;
}

void runLoopUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// The handler only wakes the main loop; the callback runs there, once per
// signal, in order. When the object goes, the earlier handler is back.
TEST(TerminationSignalsTest, SignalsReachTheMainLoopAndTheEarlierHandlersComeBack)
{
    std::signal(SIGUSR1, &earlierHandler);
    QList<int> received;
    {
        QXTerminationSignals handlers([&received](int n) { received << n; }, {SIGUSR1, SIGUSR2});
        ASSERT_TRUE(handlers.isInstalled());
        ASSERT_EQ(::raise(SIGUSR2), 0);
        ASSERT_EQ(::raise(SIGUSR1), 0);
        EXPECT_TRUE(received.isEmpty()) << "ran inside the handler";
        runLoopUntil([&] { return received.size() >= 2; });
        EXPECT_EQ(received, (QList<int>{SIGUSR2, SIGUSR1}));
        EXPECT_EQ(g_earlierHandlerRan, 0);

        // Only one set of handlers at a time.
        QXTerminationSignals second([](int) {}, {SIGUSR1});
        EXPECT_FALSE(second.isInstalled());
    }
    ASSERT_EQ(::raise(SIGUSR1), 0);
    EXPECT_EQ(g_earlierHandlerRan, 1);
    std::signal(SIGUSR1, SIG_DFL);
    std::signal(SIGUSR2, SIG_DFL);
}
