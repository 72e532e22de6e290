#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The second logging facility, beside the app log: leveled messages for
// diagnostics. A log (MMLog) hands each message to its
// writers (MMLogWriter: the shared console writer and one rotating-file writer
// per name, see MMLogWriters.h), which shape lines with their formatter
// (MMLogFormatters.h). MMManagerForLog makes the named logs.
//
// Messages are handed over asynchronously on one logging thread, in order;
// MMLog::flushLog() waits until every message handed over so far is written.

// Message flags and the compiled-in level.
enum MMLogFlag : int {
    MMLogFlagError = 1,
    MMLogFlagWarning = 2,
    MMLogFlagInfo = 4,
    MMLogFlagDebug = 8,
    MMLogFlagVerbose = 16
};
constexpr int MMLogLevelAll = -1;                                                 // every bit
constexpr int MMLogLevelInfo = MMLogFlagError | MMLogFlagWarning | MMLogFlagInfo; // 7
// The compiled-in level: info; debug and verbose messages are dropped.
constexpr int kMMLogLevel = MMLogLevelInfo;
// Options: copy the file and function names (the entry points pass 3).
constexpr int MMLogMessageCopyFile = 1;
constexpr int MMLogMessageCopyFunction = 2;

struct MMLogMessage {
    QString message;
    int level = 0;
    int flag = 0;
    int context = 0;
    QString file;     // the caller's source path
    QString fileName; // its last component without the extension
    QString function;
    int line = 0;
    QString tag;
    int options = 0;
    QDateTime timestamp;

    static MMLogMessage make(const QString &message, int level, int flag, const char *file, const char *function,
                             int line, const QString &tag, int options, const QDateTime &timestamp);
};

class MMLogFormatter {
  public:
    virtual ~MMLogFormatter() = default;
    virtual QString formatLogMessage(const MMLogMessage &message) = 0;
    virtual void didAddToLogger() {}
    virtual void willRemoveFromLogger() {}
};

// One destination of messages.
class MMLogWriter {
  public:
    virtual ~MMLogWriter() = default;
    // Called on the logging thread.
    virtual void logMessage(const MMLogMessage &message) = 0;
    virtual void flush() {}

    void setLogFormatter(std::shared_ptr<MMLogFormatter> formatter);
    std::shared_ptr<MMLogFormatter> logFormatter() const;

  protected:
    // The formatted line, or the bare message text without a formatter.
    QString format(const MMLogMessage &message) const;

  private:
    mutable std::mutex m_mutex;
    std::shared_ptr<MMLogFormatter> m_formatter;
};

class MMLog : public std::enable_shared_from_this<MMLog> {
  public:
    void addLogger(std::shared_ptr<MMLogWriter> writer);
    void removeLogger(const std::shared_ptr<MMLogWriter> &writer);
    std::vector<std::shared_ptr<MMLogWriter>> allLoggers() const;

    // Hands the message to every writer: on the logging thread, later
    // (asynchronous) or before returning (synchronous).
    void log(bool asynchronous, const MMLogMessage &message);
    // Waits until every message handed over so far is written and flushed.
    void flushLog();

    // The level that can be changed at run time (all bits unless changed); a
    // message is logged only when it contains the message's flag, as the
    // compiled-in level must too.
    static int dynamicLevel();
    static void setDynamicLevel(int level);

  private:
    void deliver(const MMLogMessage &message);
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<MMLogWriter>> m_writers;
};

// The logging entry points of the second facility. The message is a
// closure evaluated only when the message passes the level; the log defaults
// to MMManagerForLog::sharedDDLog(). Info (flag 4) and verbose (flag 16) are
// logged, asynchronously, only when the compiled-in level and the dynamic
// level both contain the flag (so verbose never is, at a compiled-in level of
// info). The assertion
// evaluates its condition and, when false and the dynamic level contains the
// error flag, logs at flag 1 with the level of every bit, synchronously.
void mmLogInfo(const std::function<QString()> &message, const char *file, const char *function, int line,
               const QString &tag = {}, std::shared_ptr<MMLog> log = nullptr);
void mmLogVerbose(const std::function<QString()> &message, const char *file, const char *function, int line,
                  const QString &tag = {}, std::shared_ptr<MMLog> log = nullptr);
void mmLogAssert(bool condition, const std::function<QString()> &message, const char *file, const char *function,
                 int line, const QString &tag = {}, std::shared_ptr<MMLog> log = nullptr);

#define MMLOG_INFO(text) mmLogInfo([&] { return QString(text); }, __FILE__, __func__, __LINE__)
#define MMLOG_VERBOSE(text) mmLogVerbose([&] { return QString(text); }, __FILE__, __func__, __LINE__)
#define MMLOG_ASSERT(condition, text)                                                                                  \
    mmLogAssert((condition), [&] { return QString(text); }, __FILE__, __func__, __LINE__)
