#pragma once
// Launching a program for a benchmark: a home, temporary and runtime folder of
// its own, Qt's offscreen platform and no display (or the X display named by
// QUELLIX_BENCH_DISPLAY), so a running instance's
// single-instance socket is not found and no desktop is touched; and readings
// of the launched process from /proc.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

#include <unistd.h>

namespace bench {

inline constexpr int kReadyTimeoutMs = 20000;
inline constexpr char kLaunchCompleteLine[] = "启动完成------";

class LaunchedApp {
  public:
    // settings go to the application's user-defaults file; the reachability
    // probe always points at a closed local port, so its 1.0 s bound is not
    // part of any figure.
    LaunchedApp(const QString &program, const QString &dataFolderName, QJsonObject settings = {})
        : m_dataFolder(m_home.path() + "/.local/share/" + dataFolderName)
    {
        const QString home = m_home.path();
        settings.insert("QX_ReachabilityHost_Key", "127.0.0.1");
        QDir().mkpath(home + "/.config/quellix");
        QFile cfg(home + "/.config/quellix/defaults.json");
        if (cfg.open(QIODevice::WriteOnly))
            cfg.write(QJsonDocument(settings).toJson());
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
        // A desktop's display, when the run names one, measures what a user
        // meets: there is no permissions window for a missing X11 session.
        const QString display = qEnvironmentVariable("QUELLIX_BENCH_DISPLAY");
        if (display.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            env.insert("DISPLAY", display);
            env.insert("QT_QPA_PLATFORM", "xcb");
        }
        m_process.setProcessEnvironment(env);
        m_process.setProgram(program);
        // Unread pipes would fill up and stall the program.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~LaunchedApp() { stop(); }
    LaunchedApp(const LaunchedApp &) = delete;
    LaunchedApp &operator=(const LaunchedApp &) = delete;

    // Starts the program and waits for the launch-complete line in its log.
    // Returns the seconds from the start to the line, or an error text.
    std::optional<double> startAndWaitUntilReady(QString *error)
    {
        // A later start in the same home finds the earlier runs' lines in the
        // log: it waits for one more.
        const int linesBefore = launchCompleteLines();
        QElapsedTimer clock;
        clock.start();
        m_process.start();
        if (!m_process.waitForStarted()) {
            *error = "the program did not start";
            return std::nullopt;
        }
        bool ready = false;
        while (!(ready = launchCompleteLines() > linesBefore) && running() && clock.elapsed() < kReadyTimeoutMs)
            QThread::usleep(500);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!ready) {
            *error = running() ? "no launch-complete line in the log within 20 s"
                               : "the program ended before its launch-complete line";
            stop();
            return std::nullopt;
        }
        return seconds;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

    bool logHasLaunchComplete() const { return launchCompleteLines() > 0; }

    // Ends the program as a logout would (SIGTERM), so that the next start in
    // this home is a returning user's, not one after a crash.
    void quit()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            stop();
    }

    int launchCompleteLines() const
    {
        int lines = 0;
        QDirIterator files(m_dataFolder + "/Log", {"*_log.txt"}, QDir::Files);
        while (files.hasNext()) {
            QFile f(files.next());
            if (f.open(QIODevice::ReadOnly))
                lines += int(f.readAll().count(kLaunchCompleteLine));
        }
        return lines;
    }

  private:
    QTemporaryDir m_home;
    QString m_dataFolder;
    QProcess m_process;
};

// One field of /proc/<path> in "Name:  value" form, -1 when absent.
inline qint64 procStatusField(const QString &path, const QByteArray &field)
{
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

inline qint64 residentKiB(qint64 pid)
{
    return procStatusField(QString("/proc/%1/status").arg(pid), "VmRSS");
}

// Times the main thread gave up the processor to wait: each is one wake-up
// of its event loop afterwards.
inline qint64 mainThreadVoluntarySwitches(qint64 pid)
{
    return procStatusField(QString("/proc/%1/task/%1/status").arg(pid), "voluntary_ctxt_switches");
}

// Processor time of the whole process in seconds, threads that have ended
// included (utime and stime of /proc/<pid>/stat, in clock ticks).
inline double cpuSeconds(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold spaces: fields count from after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Processor time of the threads alive now, in seconds, to the nanosecond: the
// first field of each /proc/<pid>/task/<tid>/schedstat. Start-up costs a few
// tens of milliseconds, so the clock ticks of cpuSeconds are too coarse to
// compare; a thread that has already ended is not counted here. Falls back
// to cpuSeconds where the kernel keeps no scheduler statistics.
inline double threadCpuSeconds(qint64 pid)
{
    QDirIterator tasks(QString("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    qint64 nanoseconds = 0;
    bool any = false;
    while (tasks.hasNext()) {
        QFile schedstat(tasks.next() + "/schedstat");
        if (!schedstat.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const qint64 onCpu = schedstat.readAll().split(' ').value(0).toLongLong(&ok);
        if (ok) {
            nanoseconds += onCpu;
            any = true;
        }
    }
    return any ? double(nanoseconds) / 1e9 : cpuSeconds(pid);
}

} // namespace bench
