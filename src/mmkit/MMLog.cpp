/*
 * Routes log messages from the entry functions through one process-wide worker thread to each
 * log's writers. logAt builds the message record on the caller's thread, then MMLog::log queues
 * delivery on LogQueue, either returning at once or waiting for it; flushLog queues a flush behind
 * everything already posted. A run-time level held in an atomic is checked with the compiled-in
 * level before any message text is built.
 */
#include "mmkit/MMLog.h"

#include "mmkit/MMManagerForLog.h"

#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace {

// Starts with every bit set, so until setDynamicLevel is called only the compiled-in level
// filters.
std::atomic<int> g_dynamicLevel{MMLogLevelAll};

// The one logging thread: messages of every log, in the order handed over.
class LogQueue {
  public:
    static LogQueue &instance()
    {
        static LogQueue queue;
        return queue;
    }

    void post(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The thread is started on the first post under the queue's lock, so concurrent first
            // posts start it once.
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    // Runs the job on the logging thread after everything queued before it and
    // waits for it (inline when called on the logging thread itself).
    void runSync(const std::function<void()> &job)
    {
        // On the logging thread, queuing and waiting would block the very thread that must run the
        // job, so it runs inline.
        if (std::this_thread::get_id() == m_threadId.load()) {
            job();
            return;
        }
        std::mutex doneMutex;
        std::condition_variable doneWake;
        bool done = false;
        // done is set and signalled while doneMutex is held, so the waiting caller cannot return
        // and destroy these locals before the job releases it.
        post([&] {
            job();
            std::lock_guard<std::mutex> lock(doneMutex);
            done = true;
            doneWake.notify_one();
        });
        std::unique_lock<std::mutex> lock(doneMutex);
        doneWake.wait(lock, [&] { return done; });
    }

    ~LogQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

  private:
    void run()
    {
        // m_threadId holds no thread's id until here, so a runSync issued before the thread starts
        // still queues and waits.
        m_threadId = std::this_thread::get_id();
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                // Returns only once the queue is empty, so jobs posted before destruction still
                // run.
                if (m_jobs.empty())
                    return; // stopping and drained
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId{};
    bool m_stopping = false;
};

void logAt(int flag, bool asynchronous, int level, const std::function<QString()> &message, const char *file,
           const char *function, int line, const QString &tag, std::shared_ptr<MMLog> log)
{
    if (!log)
        log = MMManagerForLog::sharedDDLog();
    // The closure is evaluated only here, after the level checks, and the timestamp is taken on
    // the caller's thread, so queued messages carry the time they were logged, not written.
    const MMLogMessage m =
        MMLogMessage::make(message(), level, flag, file, function, line, tag,
                           MMLogMessageCopyFile | MMLogMessageCopyFunction, QDateTime::currentDateTime());
    log->log(asynchronous, m);
}

} // namespace

MMLogMessage MMLogMessage::make(const QString &message, int level, int flag, const char *file, const char *function,
                                int line, const QString &tag, int options, const QDateTime &timestamp)
{
    MMLogMessage m;
    m.message = message;
    m.level = level;
    m.flag = flag;
    m.file = QString::fromUtf8(file ? file : "");
    const QString last = QFileInfo(m.file).fileName();
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    // Example: "src/app/Foo.cpp" gives "Foo" and "a.b.c" gives "a.b"; dot > 0 keeps a name
    // starting with a dot, such as ".log", whole.
    m.fileName = dot > 0 ? last.left(dot) : last;
    m.function = QString::fromUtf8(function ? function : "");
    m.line = line;
    m.tag = tag;
    m.options = options;
    m.timestamp = timestamp;
    return m;
}

void MMLogWriter::setLogFormatter(std::shared_ptr<MMLogFormatter> formatter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The hooks run under the writer's lock; the old formatter is told of its removal before the
    // new one is installed.
    if (m_formatter)
        m_formatter->willRemoveFromLogger();
    m_formatter = std::move(formatter);
    if (m_formatter)
        m_formatter->didAddToLogger();
}

std::shared_ptr<MMLogFormatter> MMLogWriter::logFormatter() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_formatter;
}

QString MMLogWriter::format(const MMLogMessage &message) const
{
    // Copies the pointer, so formatting runs without the lock and a formatter replaced meanwhile
    // stays alive until this call ends.
    const std::shared_ptr<MMLogFormatter> formatter = logFormatter();
    return formatter ? formatter->formatLogMessage(message) : message.message;
}

void MMLog::addLogger(std::shared_ptr<MMLogWriter> writer)
{
    if (!writer)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // No duplicate check: a writer added twice receives each message twice, and std::erase in
    // removeLogger removes every copy.
    m_writers.push_back(std::move(writer));
}

void MMLog::removeLogger(const std::shared_ptr<MMLogWriter> &writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase(m_writers, writer);
}

std::vector<std::shared_ptr<MMLogWriter>> MMLog::allLoggers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writers;
}

void MMLog::deliver(const MMLogMessage &message)
{
    // Iterates a snapshot, so writers may be added or removed during delivery and the lock is not
    // held while they write.
    for (const auto &writer : allLoggers())
        writer->logMessage(message);
}

void MMLog::log(bool asynchronous, const MMLogMessage &message)
{
    // shared_from_this requires this log to be owned by a shared_ptr; the captured pointer keeps
    // it alive until the queued job has run.
    std::shared_ptr<MMLog> self = shared_from_this();
    // A synchronous message still goes through the queue, so it is written after every earlier
    // asynchronous one; capturing it by reference is enough because runSync waits.
    if (asynchronous)
        LogQueue::instance().post([self, message] { self->deliver(message); });
    else
        LogQueue::instance().runSync([self, &message] { self->deliver(message); });
}

void MMLog::flushLog()
{
    std::shared_ptr<MMLog> self = shared_from_this();
    // Queued like a message, so everything posted before this call is delivered before any writer
    // is flushed.
    LogQueue::instance().runSync([self] {
        for (const auto &writer : self->allLoggers())
            writer->flush();
    });
}

int MMLog::dynamicLevel()
{
    return g_dynamicLevel.load();
}

void MMLog::setDynamicLevel(int level)
{
    g_dynamicLevel = level;
}

void mmLogInfo(const std::function<QString()> &message, const char *file, const char *function, int line,
               const QString &tag, std::shared_ptr<MMLog> log)
{
    if ((kMMLogLevel & MMLogFlagInfo) && (MMLog::dynamicLevel() & MMLogFlagInfo))
        logAt(MMLogFlagInfo, true, kMMLogLevel, message, file, function, line, tag, std::move(log));
}

void mmLogVerbose(const std::function<QString()> &message, const char *file, const char *function, int line,
                  const QString &tag, std::shared_ptr<MMLog> log)
{
    // kMMLogLevel & 16 is 0, so this body never runs at the compiled-in info level.
    if ((kMMLogLevel & MMLogFlagVerbose) && (MMLog::dynamicLevel() & MMLogFlagVerbose))
        logAt(MMLogFlagVerbose, true, kMMLogLevel, message, file, function, line, tag, std::move(log));
}

void mmLogAssert(bool condition, const std::function<QString()> &message, const char *file, const char *function,
                 int line, const QString &tag, std::shared_ptr<MMLog> log)
{
    // Unlike info and verbose, only the dynamic level is checked, and the message is written
    // before the caller continues.
    if (!condition && (MMLog::dynamicLevel() & MMLogFlagError))
        logAt(MMLogFlagError, false, MMLogLevelAll, message, file, function, line, tag, std::move(log));
}
