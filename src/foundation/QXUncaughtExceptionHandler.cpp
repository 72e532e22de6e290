/*
 * Records crashes in two separate ways. An uncaught C++ exception reaches the terminate handler,
 * which reads the exception's type and message, collects the current stack and writes a
 * timestamped report file through Qt before aborting. A SIGSEGV runs on an alternate stack and
 * writes a local timestamp and raw stack frames to an already open log descriptor and to standard
 * error, then exits. Everything the signal path reads (the descriptor, the UTC offset, the loaded
 * unwinder) must be set up beforehand by setCrashLogPath and installSegmentationHandler.
 */
#include "foundation/QXUncaughtExceptionHandler.h"

#include "foundation/QXToolManager.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <typeinfo>

namespace {

// State read by the signal handler; written only outside it.
volatile sig_atomic_t g_logFd = -1;
// Path behind g_logFd; it lets setCrashLogPath skip reopening when asked for the file that is
// already open.
QString g_logPath;
// Added to UTC in formatLocalTime. It is captured once at install, so a later time zone or
// daylight change is not reflected.
long g_utcOffsetSeconds = 0;

// Retries after partial writes and stops silently on an error or a zero-byte write, since nothing
// can be reported from inside a signal handler.
void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Fills exactly width characters from the right, padding with zeros: value 7 with width 2 gives
// "07". Digits beyond width are dropped.
void putDigits(char *out, long value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

// "yyyy-MM-dd HH:mm:ss" of local time, using only arithmetic (no locale or
// time zone calls, which are not safe inside a signal handler).
void formatLocalTime(char out[20])
{
    const long long t = static_cast<long long>(::time(nullptr)) + g_utcOffsetSeconds;
    long long days = t / 86400;
    long secs = long(t % 86400);
    // Division truncates toward zero, so t = -1 gives secs -1 and days 0; this step turns that
    // into secs 86399 of day -1.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    // Floors the division for negative day counts. Tracing t = 0 gives days 719468, era 4, doe
    // 135080, yoe 369, doy 306, mp 10, day 1, month 1, and year 1969 + 1 = 1970.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = long(days - era * 146097);
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = long(yoe + era * 400) + (month <= 2 ? 1 : 0);
    putDigits(out, year, 4);
    out[4] = '-';
    putDigits(out + 5, month, 2);
    out[7] = '-';
    putDigits(out + 8, day, 2);
    out[10] = ' ';
    putDigits(out + 11, secs / 3600, 2);
    out[13] = ':';
    putDigits(out + 14, (secs / 60) % 60, 2);
    out[16] = ':';
    putDigits(out + 17, secs % 60, 2);
    out[19] = '\0';
}

QString demangle(const char *name)
{
    int status = 0;
    // On a non-zero status or a null result, the raw mangled name is returned; the demangled
    // buffer is released with free.
    std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && out ? out.get() : name);
}

// Takes up to 64 frames. backtrace_symbols returns one allocated block, which is freed once here;
// a null result yields an empty list.
QStringList currentStack()
{
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    QStringList lines;
    char **symbols = ::backtrace_symbols(frames, count);
    if (symbols != nullptr) {
        for (int i = 0; i < count; ++i)
            lines << QString::fromLocal8Bit(symbols[i]);
        std::free(symbols);
    }
    return lines;
}

} // namespace

void QXUncaughtExceptionHandler::setDefaultHandler()
{
    std::set_terminate(&HandleUncaughtException);
}

std::terminate_handler QXUncaughtExceptionHandler::getHandler()
{
    return std::get_terminate();
}

void QXUncaughtExceptionHandler::setCrashLogPath(const QString &path)
{
    // Reopening is skipped only when the same path already has a descriptor. A failed open leaves
    // the previous descriptor in use.
    if (path == g_logPath && g_logFd >= 0)
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // The new descriptor is published before the old one is closed, so g_logFd never holds a
    // descriptor this function has closed.
    const int old = g_logFd;
    g_logFd = fd;
    g_logPath = path;
    if (old >= 0)
        ::close(old);
}

void QXUncaughtExceptionHandler::installSegmentationHandler()
{
    // QDateTime and the first backtrace call may allocate, so they run here rather than in the
    // handler.
    g_utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    // Loads the unwinder now: its first use may allocate.
    void *warmup[1];
    ::backtrace(warmup, 1);
    // Make sure today's log exists (with its header) and its descriptor is open.
    QXToolManager::writeLog(QString());

    // A stack overflow faults on the normal stack; give the handler its own.
    static std::unique_ptr<char[]> altStack(new char[SIGSTKSZ * 4]);
    stack_t ss{};
    ss.ss_sp = altStack.get();
    ss.ss_size = SIGSTKSZ * 4;
    ::sigaltstack(&ss, nullptr);

    struct sigaction action {};
    action.sa_handler = &HandleSegmentationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    ::sigaction(SIGSEGV, &action, nullptr);
}

QString QXUncaughtExceptionHandler::writeCrashReport(const QString &name, const QString &reason,
                                                     const QStringList &stack)
{
    const QString text = QStringLiteral("crash报告\nname:%1\nreason:\n%2\ncallStackSymbols:\n%3")
                             .arg(name, reason, stack.join(QLatin1Char('\n')));
    const QString folder = QXToolManager::getDocumentsPath() + QStringLiteral("/Crash");
    QDir().mkpath(folder);
    // Names have second precision, so two reports within one second share a path and the later one
    // replaces the earlier.
    const QString path = folder + QLatin1Char('/') +
                         QXToolManager::now().toString(QStringLiteral("yyyy-MM-dd-HH-mm_ss")) +
                         QStringLiteral("_crash.txt");
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial report behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text.toUtf8());
    return file.commit() ? path : QString();
}

void HandleUncaughtException()
{
    QString name = QStringLiteral("(null)");
    QString reason = QStringLiteral("(null)");
    if (std::type_info *type = abi::__cxa_current_exception_type())
        name = demangle(type->name());
    // Rethrowing is the only way to reach what(). A non-std exception keeps reason "(null)".
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            if (e.what() != nullptr && *e.what() != '\0')
                reason = QString::fromUtf8(e.what());
        } catch (...) {
        }
    } else {
        name = QStringLiteral("std::terminate");
        reason = QStringLiteral("terminate called without an active exception");
    }
    QXUncaughtExceptionHandler::writeCrashReport(name, reason, currentStack());
    std::abort();
}

// Collects the frames first. It writes a header line and all frames to the log when a descriptor
// is open, writes at most the first 10 frames to standard error, and then leaves with _exit(1),
// which skips atexit handlers and destructors.
void HandleSegmentationSignal(int)
{
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    const int fd = g_logFd;
    if (fd >= 0) {
        char time[20];
        formatLocalTime(time);
        writeText(fd, "\n");
        writeText(fd, time);
        writeText(fd, "奔溃了------\n");
        ::backtrace_symbols_fd(frames, count, fd);
    }
    ::backtrace_symbols_fd(frames, count < 10 ? count : 10, STDERR_FILENO);
    ::_exit(1);
}
