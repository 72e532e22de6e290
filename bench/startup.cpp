// Start-up cost of the real application: time from process start to the
// "启动完成------" log line, and resident memory once it sits idle. The
// reachability probe is pointed at a closed local port so its 1.0 s bound is
// not part of the figure.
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

void BM_StartupToLaunchComplete(benchmark::State &state)
{
    qint64 lastRss = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        QDir().mkpath(home.path() + "/.config/quellix");
        QFile cfg(home.path() + "/.config/quellix/defaults.json");
        cfg.open(QIODevice::WriteOnly);
        cfg.write(QJsonDocument(QJsonObject{{"QX_ReachabilityHost_Key", "127.0.0.1"}}).toJson());
        cfg.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CACHE_HOME");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProgram(QUELLIX_EXECUTABLE);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        app.start();
        app.waitForStarted();
        while (!logHasCompletion(home.path()) && clock.elapsed() < 20000)
            QThread::usleep(500);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);

        state.PauseTiming();
        QThread::msleep(1000); // idle
        lastRss = residentKiB(app.processId());
        app.kill();
        app.waitForFinished();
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
