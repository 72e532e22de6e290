#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QThreadPool;

// The local hook: a separate service on this machine that gets every
// delivered text as a JSON POST to http://127.0.0.1:<port>/api, given up
// after 10 s. The post needs no event loop. It runs either on the calling
// thread, which it blocks until the service answered, failed or the time
// ran out, or on the hook's own worker thread, so that the main thread's
// event loop goes on (it serves the clipboard a paste reads from). Either
// way the settings are read and the log is written on the main thread.
class QXLoopbackHook {
  public:
    static constexpr quint16 kDefaultPort = 10668;
    static constexpr qint64 kTimeoutMs = 10000;
    static inline const QString kHookPortKey = QStringLiteral("QX_HookPort_Key");

    // How the post waits: clockMs tells elapsed time in ms (a monotonic
    // clock when empty; called on the thread that posts); sliceMs bounds each
    // single wait on the socket, and so how soon a post sees it is abandoned.
    explicit QXLoopbackHook(std::function<qint64()> clockMs = {}, int sliceMs = 100);
    // Abandons the posts still on the worker thread and waits for it.
    ~QXLoopbackHook();
    QXLoopbackHook(const QXLoopbackHook &) = delete;
    QXLoopbackHook &operator=(const QXLoopbackHook &) = delete;

    // The port from the user defaults, else 10668.
    static quint16 port();
    // The request body: five lines joined by CR LF, text and serial written
    // as JSON string contents.
    static QByteArray requestBody(const QString &text, const QString &serial);
    // JSON string contents of text (no surrounding quotes).
    static QByteArray jsonEscaped(const QString &text);
    // The whole request as sent.
    static QByteArray request(const QString &text, const QString &serial, quint16 port);

    // Posts the text on the calling thread, which it blocks; true when a
    // complete reply came back. Failures are only logged.
    bool sendLocalhostHttp(const QString &text, const QString &serial);
    // Main thread: returns at once. The post runs on the hook's worker
    // thread, one post at a time in the order they were asked for; then, on
    // the main thread, a failure is logged and done (when given) gets whether
    // a complete reply came back. An abandoned post reports nothing.
    void sendLocalhostHttpInBackground(const QString &text, const QString &serial, std::function<void(bool)> done);
    // Background posts asked for whose outcome has not reached the main
    // thread yet.
    int postsInFlight() const;

  private:
    struct Outcome {
        bool ok = false;
        QString failure; // the log line; empty on success
    };
    struct Shared {
        std::atomic<bool> abandon{false};
        std::atomic<int> inFlight{0};
    };

    static Outcome post(const QByteArray &request, quint16 port, const std::function<qint64()> &clockMs, int sliceMs,
                        const std::atomic<bool> &abandon);
    static void log(const QString &line);
    void abandonWorker();

    std::function<qint64()> m_clockMs;
    int m_sliceMs;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QThreadPool> m_worker;
    std::unique_ptr<QObject> m_quitWatch;
};
