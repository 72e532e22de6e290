// Start-up cost of the real application: time from process start to the
// "启动完成------" log line, and resident memory once it sits idle. The
// reachability probe is pointed at a closed local port so its 1.0 s bound is
// not part of the figure. Each run gets a home, temporary and runtime folder
// of its own and no display: a running instance's single-instance socket is
// not found, and the permissions check, which waits on a display's key tap,
// has none to wait on.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kPollMs = 2;
constexpr int kIdleMs = 1000;

bool logHasCompletion(const QString &home)
{
    QDir logDir(home + "/.local/share/quellix/Log");
    for (const QString &name : logDir.entryList({"*_log.txt"}, QDir::Files)) {
        QFile f(logDir.filePath(name));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("启动完成------"))
            return true;
    }
    return false;
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QProcessEnvironment isolatedEnvironment(const QString &home)
{
    QDir().mkpath(home + "/.config/quellix");
    QFile cfg(home + "/.config/quellix/defaults.json");
    cfg.open(QIODevice::WriteOnly);
    cfg.write(QJsonDocument(QJsonObject{{"QX_ReachabilityHost_Key", "127.0.0.1"}}).toJson());
    cfg.close();
    QDir().mkpath(home + "/tmp");
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(name);
    env.insert("TMPDIR", home + "/tmp");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void stop(QProcess &app)
{
    app.kill();
    app.waitForFinished();
}

void BM_StartupToLaunchComplete(benchmark::State &state)
{
    qint64 lastRss = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        QProcess app;
        app.setProcessEnvironment(isolatedEnvironment(home.path()));
        app.setProgram(QUELLIX_EXECUTABLE);
        // Unread pipes would fill up and stall the application.
        app.setStandardOutputFile(QProcess::nullDevice());
        app.setStandardErrorFile(QProcess::nullDevice());
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        app.start();
        if (!app.waitForStarted()) {
            state.SkipWithError("the application did not start");
            break;
        }
        bool complete = false;
        while (!(complete = logHasCompletion(home.path())) && app.state() == QProcess::Running &&
               clock.elapsed() < kTimeoutMs)
            QThread::msleep(kPollMs);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!complete) {
            const bool ended = app.state() != QProcess::Running;
            stop(app);
            state.SkipWithError(ended ? "the application ended before logging 启动完成------"
                                      : "no 启动完成------ in the log within 20 s");
            break;
        }
        state.SetIterationTime(seconds);

        state.PauseTiming();
        QThread::msleep(kIdleMs);
        if (app.state() != QProcess::Running) {
            state.SkipWithError("the application ended while idle");
            break;
        }
        lastRss = residentKiB(app.processId());
        stop(app);
        if (lastRss < 0) {
            state.SkipWithError("no resident size in /proc for the application");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["idle_rss_KiB"] = double(lastRss);
}

} // namespace

BENCHMARK(BM_StartupToLaunchComplete)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
