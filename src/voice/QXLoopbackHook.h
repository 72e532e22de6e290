#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The local hook: a separate service on this machine that gets every
// delivered text as a JSON POST to http://127.0.0.1:<port>/api. The post
// blocks the calling thread until the service answered, failed or the 10 s
// time-out passed; it needs no event loop, so any thread may call it.
class QXLoopbackHook {
  public:
    static constexpr quint16 kDefaultPort = 10668;
    static constexpr qint64 kTimeoutMs = 10000;
    static inline const QString kHookPortKey = QStringLiteral("QX_HookPort_Key");

    // How the post waits: clockMs tells elapsed time in ms (a monotonic
    // clock when empty); sliceMs bounds each single wait on the socket.
    explicit QXLoopbackHook(std::function<qint64()> clockMs = {}, int sliceMs = 100);

    // The port from the user defaults, else 10668.
    static quint16 port();
    // The request body: five lines joined by CR LF, text and serial written
    // as JSON string contents.
    static QByteArray requestBody(const QString &text, const QString &serial);
    // JSON string contents of text (no surrounding quotes).
    static QByteArray jsonEscaped(const QString &text);
    // The whole request as sent.
    static QByteArray request(const QString &text, const QString &serial, quint16 port);

    // Posts the text; true when a complete reply came back. Failures are
    // only logged.
    bool sendLocalhostHttp(const QString &text, const QString &serial);

  private:
    std::function<qint64()> m_clockMs;
    int m_sliceMs;
};
