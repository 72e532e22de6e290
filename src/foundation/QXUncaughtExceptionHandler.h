#pragma once

#include <QString>

#include <exception>

// Crash capture. An exception nobody caught is written to
// <documents>/Crash/<yyyy-MM-dd-HH-mm_ss>_crash.txt with its type, what() and
// the stack. A segmentation fault is logged with the stack to the app log and
// to standard error, and the process exits with status 1.
class QXUncaughtExceptionHandler {
public:
    // Installs HandleUncaughtException as the terminate handler.
    static void setDefaultHandler();
    static std::terminate_handler getHandler();

    // Installs the SIGSEGV handler. Everything it needs (the log descriptor,
    // the time zone offset, the unwinder) is prepared here, so that the
    // handler itself only calls async-signal-safe functions.
    static void installSegmentationHandler();

    // The daily log file the segmentation handler appends to; the app log
    // keeps it current.
    static void setCrashLogPath(const QString &path);

    // Writes the crash report and returns its path ("" when it could not be
    // written). Exposed for the terminate handler and for tests.
    static QString writeCrashReport(const QString &name, const QString &reason, const QStringList &stack);
};

// The terminate handler: writes the crash report of the exception in flight,
// then aborts.
[[noreturn]] void HandleUncaughtException();
// The SIGSEGV handler.
[[noreturn]] void HandleSegmentationSignal(int signal);
