// What the application costs while it sits idle: wake-ups of its main thread
// per second and the share of one core its threads use, read from /proc over
// a window of real time once start-up has settled.
//
// Two cases: no receiver at all, and the replayed receiver 248A/67AC
// (tests/peers/transcripts/chip-plan-7-receiver-248a-67ac.hid, through
// QX_HidReplayFile_Key): it connects, answers the information query, sends one
// short voice session two seconds in and then stays connected and quiet; its
// chip plan has no status poll. The window is the first argument in seconds
// (60 by default); a wake-up of the main thread is counted from its
// voluntary_ctxt_switches, so a timer that fires, however briefly, shows.
// The processor time is the process's own count in clock ticks (10 ms), so
// over 60 s one tick is 0.017 % of a core.
#include "support/LaunchedApp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Start-up, the replayed voice session and its failure tip are over by then,
// and so is the one wake-up Qt's pixmap cache makes 30 s after pictures were
// last cached (it ages the cache once and stops its timer when nothing is left
// to drop). Started 10 s after start-up, a 60 s window holds that one wake-up.
constexpr int kSettleMs = 40000;

void BM_Idle(benchmark::State &state)
{
    const int windowSeconds = int(state.range(0));
    const bool withReceiver = state.range(1) != 0;
    QJsonObject settings;
    if (withReceiver)
        settings.insert("QX_HidReplayFile_Key",
                        QUELLIX_SOURCE_DIR "/tests/peers/transcripts/chip-plan-7-receiver-248a-67ac.hid");
    double wakeupsPerSecond = 0, corePercent = 0;
    for (auto _ : state) {
        bench::LaunchedApp app(QUELLIX_EXECUTABLE, "quellix", settings);
        QString error;
        if (!app.startAndWaitUntilReady(&error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        QThread::msleep(kSettleMs);
        const qint64 pid = app.pid();
        QElapsedTimer clock;
        clock.start();
        const qint64 switches0 = bench::mainThreadVoluntarySwitches(pid);
        const double cpu0 = bench::cpuSeconds(pid);
        QThread::sleep(windowSeconds);
        const qint64 switches1 = bench::mainThreadVoluntarySwitches(pid);
        const double cpu1 = bench::cpuSeconds(pid);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!app.running() || switches0 < 0 || switches1 < 0 || cpu0 < 0 || cpu1 < 0) {
            state.SkipWithError("the application ended while idle");
            break;
        }
        state.SetIterationTime(seconds);
        wakeupsPerSecond = double(switches1 - switches0) / seconds;
        corePercent = 100.0 * (cpu1 - cpu0) / seconds;
    }
    state.counters["main_thread_wakeups_per_s"] = wakeupsPerSecond;
    state.counters["core_percent"] = corePercent;
}

} // namespace

BENCHMARK(BM_Idle)
    ->ArgNames({"window_s", "receiver"})
    ->Args({60, 0})
    ->Args({60, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
