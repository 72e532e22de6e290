// Start-up cost of the real application: time from process start to the
// "启动完成------" log line, and resident memory once it sits idle.
//
// BM_StartupAgainstFloor launches the application and the floor program (a
// bare Qt Widgets program with one window and a tray icon, bench/floor)
// alternately in the same run and reports the medians of both and their
// ratios: ready_ratio (time to the launch-complete line) and idle_rss_ratio
// (resident memory two seconds after it), and ready_cpu_ratio: the processor
// time (user and system, every live thread, in nanoseconds from the scheduler)
// each had used when its line appeared. The floor writes its line on its first
// turn of the event loop, before its window is exposed and painted, while the
// application writes its line after the launch's own run-loop spins, in which
// its queued start-up work has already run; settled_cpu_ratio therefore also
// compares the processor time each has used once both sit idle, two seconds
// after the line, which counts the same work on both sides.
// Both run on Qt's offscreen platform with a home of their own, or on the X
// display QUELLIX_BENCH_DISPLAY names (see support/LaunchedApp.h). Under X the
// application's launch waits a second on purpose after it creates its key
// tap, so there the processor time is the figure to compare, not the wall
// time.
#include "support/LaunchedApp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kIdleMs = 2000;

struct Sample {
    double readySeconds = 0;
    double readyCpuSeconds = 0;
    double idleCpuSeconds = 0;
    qint64 idleRssKiB = 0;
};

enum class Start { First, Returning };

// One launch: time to ready, then the resident size after kIdleMs. A
// returning start is measured in a home where the program has already run
// once and quit: its settings, database and log folder are there.
std::optional<Sample> launchOnce(const QString &program, const QString &dataFolder, QString *error,
                                 Start start = Start::First)
{
    bench::LaunchedApp app(program, dataFolder);
    if (start == Start::Returning) {
        if (!app.startAndWaitUntilReady(error))
            return std::nullopt;
        QThread::msleep(kIdleMs);
        app.quit();
    }
    const std::optional<double> ready = app.startAndWaitUntilReady(error);
    if (!ready)
        return std::nullopt;
    const double cpu = bench::threadCpuSeconds(app.pid());
    QThread::msleep(kIdleMs);
    if (!app.running()) {
        *error = program + " ended while idle";
        return std::nullopt;
    }
    Sample sample{*ready, cpu, bench::threadCpuSeconds(app.pid()), bench::residentKiB(app.pid())};
    if (sample.idleRssKiB < 0 || cpu < 0 || sample.idleCpuSeconds < 0) {
        *error = "no resident size or processor time in /proc";
        return std::nullopt;
    }
    return sample;
}

// The application to launch: this build's, or another build named by
// QUELLIX_BENCH_APP, to compare two builds on the same machine and run.
QString applicationUnderTest()
{
    const QString other = qEnvironmentVariable("QUELLIX_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(QUELLIX_EXECUTABLE) : other;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void BM_StartupToLaunchComplete(benchmark::State &state)
{
    qint64 lastRss = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<Sample> sample = launchOnce(applicationUnderTest(), "quellix", &error);
        if (!sample) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        state.SetIterationTime(sample->readySeconds);
        lastRss = sample->idleRssKiB;
    }
    state.counters["idle_rss_KiB"] = double(lastRss);
}

void startupAgainstFloor(benchmark::State &state, Start start)
{
    std::vector<double> appReady, floorReady, appCpu, floorCpu, appIdleCpu, floorIdleCpu, appRss, floorRss;
    bool appFirst = true;
    for (auto _ : state) {
        QString error;
        std::optional<Sample> app, floor;
        // Alternate which goes first, so neither always meets the warmer caches.
        for (int turn = 0; turn < 2 && error.isEmpty(); ++turn) {
            if ((turn == 0) == appFirst)
                app = launchOnce(applicationUnderTest(), "quellix", &error, start);
            else
                floor = launchOnce(STARTUP_FLOOR_EXECUTABLE, "startup_floor", &error, start);
        }
        if (!app || !floor) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        appFirst = !appFirst;
        state.SetIterationTime(app->readySeconds);
        appReady.push_back(app->readySeconds * 1e3);
        floorReady.push_back(floor->readySeconds * 1e3);
        appCpu.push_back(app->readyCpuSeconds * 1e3);
        floorCpu.push_back(floor->readyCpuSeconds * 1e3);
        appIdleCpu.push_back(app->idleCpuSeconds * 1e3);
        floorIdleCpu.push_back(floor->idleCpuSeconds * 1e3);
        appRss.push_back(double(app->idleRssKiB) / 1024);
        floorRss.push_back(double(floor->idleRssKiB) / 1024);
    }
    const double appMs = median(appReady), floorMs = median(floorReady);
    const double appCpuMs = median(appCpu), floorCpuMs = median(floorCpu);
    const double appIdleCpuMs = median(appIdleCpu), floorIdleCpuMs = median(floorIdleCpu);
    const double appMiB = median(appRss), floorMiB = median(floorRss);
    state.counters["app_ready_ms"] = appMs;
    state.counters["floor_ready_ms"] = floorMs;
    state.counters["ready_ratio"] = floorMs > 0 ? appMs / floorMs : 0;
    state.counters["app_ready_cpu_ms"] = appCpuMs;
    state.counters["floor_ready_cpu_ms"] = floorCpuMs;
    state.counters["ready_cpu_ratio"] = floorCpuMs > 0 ? appCpuMs / floorCpuMs : 0;
    state.counters["app_settled_cpu_ms"] = appIdleCpuMs;
    state.counters["floor_settled_cpu_ms"] = floorIdleCpuMs;
    state.counters["settled_cpu_ratio"] = floorIdleCpuMs > 0 ? appIdleCpuMs / floorIdleCpuMs : 0;
    state.counters["app_idle_rss_MiB"] = appMiB;
    state.counters["floor_idle_rss_MiB"] = floorMiB;
    state.counters["idle_rss_ratio"] = floorMiB > 0 ? appMiB / floorMiB : 0;
}

// A first start: each program in a home of its own that it has never run in.
void BM_StartupAgainstFloor(benchmark::State &state)
{
    startupAgainstFloor(state, Start::First);
}

// A returning user's start: the first start's one-off work (the settings file
// written, the database and its tables created) is done already.
void BM_ReturningStartupAgainstFloor(benchmark::State &state)
{
    startupAgainstFloor(state, Start::Returning);
}

} // namespace

BENCHMARK(BM_StartupToLaunchComplete)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupAgainstFloor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturningStartupAgainstFloor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
