/*
 * Sends each delivered text to a local HTTP service as a hand-built JSON POST, either blocking the
 * caller or queued on a one-thread pool. jsonEscaped feeds requestBody, which feeds request. post
 * then drives a QTcpSocket through blocking waits cut into slices, until a whole reply arrives,
 * the 10 s budget runs out or the shared abandon flag is set. The Shared block is owned jointly by
 * the hook and by every queued task, so a task that ends after the hook is gone still reads live
 * flags. Background outcomes are carried to the main thread, where the failure is logged and done
 * runs.
 */
#include "voice/QXLoopbackHook.h"

#include "foundation/QXToolManager.h"
#include "mmkit/MainThread.h"
#include "mmkit/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThreadPool>

QXLoopbackHook::QXLoopbackHook(std::function<qint64()> clockMs, int sliceMs)
    : m_clockMs(std::move(clockMs)), m_sliceMs(qMax(1, sliceMs)), m_shared(std::make_shared<Shared>()),
      m_worker(std::make_unique<QThreadPool>())
{
    if (!m_clockMs) {
        // The lambda holds the timer by shared_ptr, so the timer lives as long as any copy of
        // m_clockMs, including the copies that queued tasks capture.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // QElapsedTimer::elapsed() only reads the clock: safe from any thread.
        m_clockMs = [timer] { return timer->elapsed(); };
    }
    // One worker: posts reach the hook in the order the texts were delivered,
    // as they did when each one held up the main thread.
    m_worker->setMaxThreadCount(1);
    // Without an application object there is no quit watch, and only the destructor abandons the
    // worker.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // The application may quit with a post still waiting on a silent hook.
        m_quitWatch = std::make_unique<QObject>();
        // m_quitWatch is the connection's context object, so destroying it ends the connection
        // whose lambda captures this.
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_quitWatch.get(), [this] { abandonWorker(); });
    }
}

QXLoopbackHook::~QXLoopbackHook()
{
    // Reset first, so a late aboutToQuit cannot call into a hook that is being destroyed.
    m_quitWatch.reset();
    abandonWorker();
}

void QXLoopbackHook::abandonWorker()
{
    // The flag is set before clear: the running post sees it at its next slice (within sliceMs)
    // and returns an empty Outcome. clear drops tasks not yet started, and waitForDone blocks
    // until the running one returns. A second call, at quit and then at destruction, repeats these
    // steps.
    m_shared->abandon = true;
    m_worker->clear();
    m_worker->waitForDone();
}

quint16 QXLoopbackHook::port()
{
    const qint64 configured = UserDefaults::standard().integerForKey(kHookPortKey);
    // Any stored value outside 1..65535 falls back to kDefaultPort; for example 70000 gives 10668.
    return configured > 0 && configured <= 65535 ? quint16(configured) : kDefaultPort;
}

void QXLoopbackHook::log(const QString &line)
{
    if (MainThread::isCurrent())
        QXToolManager::writeLog(line);
    else
        MainThread::post([line] { QXToolManager::writeLog(line); });
}

// Works on UTF-8 bytes. Bytes of 0x80 and above are copied unchanged, so multibyte characters pass
// through, and only the quote, the backslash and control bytes are escaped.
QByteArray QXLoopbackHook::jsonEscaped(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        // u is the unsigned copy of the byte. A signed char holding a byte of 0x80 or above is
        // negative and would wrongly fall under the < 0x20 test.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out;
}

QByteArray QXLoopbackHook::requestBody(const QString &text, const QString &serial)
{
    return QByteArray("{\r\n    \"cmd\":\"voicetext\",\r\n    \"data\":\"") + jsonEscaped(text) +
           "\",\r\n    \"snr\":\"" + jsonEscaped(serial) + "\"\r\n}";
}

QByteArray QXLoopbackHook::request(const QString &text, const QString &serial, quint16 port)
{
    const QByteArray body = requestBody(text, serial);
    // Content-Length is the body's size in bytes after UTF-8 encoding, not its character count.
    // "Connection: close" lets the service end the connection once it has replied.
    return "POST /api HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

namespace {

// True once the buffer holds a whole response (headers and the announced body).
bool completeResponse(const QByteArray &buffer, QByteArray *body)
{
    // The headers end at the first blank line. Lines are split on '\n', and trimmed() removes the
    // trailing '\r'. A reply without Content-Length never counts as complete.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    qint64 length = -1;
    for (const QByteArray &line : buffer.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // When several Content-Length lines appear, the last one wins. A value that is not a
        // number parses as 0, so the reply is complete as soon as the headers end.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    // Example: with "\r\n\r\n" at index 50 and Content-Length 2, the body starts at index 54 and
    // the buffer needs at least 56 bytes.
    if (length < 0 || buffer.size() - (end + 4) < length)
        return false;
    *body = buffer.mid(end + 4, length);
    return true;
}

} // namespace

bool QXLoopbackHook::sendLocalhostHttp(const QString &text, const QString &serial)
{
    quint16 hookPort = kDefaultPort;
    // The port setting is read on the main thread even when the post blocks another thread.
    MainThread::runSync([&] { hookPort = port(); });
    // The hook's abandon flag is passed as well, so a blocking post also stops once the hook is
    // abandoned.
    const Outcome outcome = post(request(text, serial, hookPort), hookPort, m_clockMs, m_sliceMs, m_shared->abandon);
    if (!outcome.failure.isEmpty())
        log(outcome.failure);
    return outcome.ok;
}

void QXLoopbackHook::sendLocalhostHttpInBackground(const QString &text, const QString &serial,
                                                   std::function<void(bool)> done)
{
    const quint16 hookPort = port();
    const QByteArray bytes = request(text, serial, hookPort);
    std::shared_ptr<Shared> shared = m_shared;
    // The counter is raised before queuing, so postsInFlight includes posts still waiting in the
    // pool.
    ++shared->inFlight;
    // The task captures copies of the clock and the slice, not this, so it never touches the hook
    // object.
    m_worker->start([shared, bytes, hookPort, clockMs = m_clockMs, sliceMs = m_sliceMs, done = std::move(done)] {
        const Outcome outcome = post(bytes, hookPort, clockMs, sliceMs, shared->abandon);
        // After abandonment no report is posted, and the counter is lowered here on the worker.
        if (shared->abandon) {
            --shared->inFlight;
            return;
        }
        MainThread::post([shared, outcome, done] {
            --shared->inFlight;
            // The flag is checked again on the main thread, because the hook may be abandoned
            // between posting the report and delivering it.
            if (shared->abandon)
                return; // the hook went away before its report arrived
            if (!outcome.failure.isEmpty())
                QXToolManager::writeLog(outcome.failure);
            if (done)
                done(outcome.ok);
        });
    });
}

int QXLoopbackHook::postsInFlight() const
{
    return m_shared->inFlight;
}

QXLoopbackHook::Outcome QXLoopbackHook::post(const QByteArray &request, quint16 hookPort,
                                             const std::function<qint64()> &clockMs, int sliceMs,
                                             const std::atomic<bool> &abandon)
{
    const qint64 started = clockMs();
    auto remaining = [&] { return kTimeoutMs - (clockMs() - started); };
    // Example with sliceMs 100: 250 ms left gives a wait of 100, 40 ms left gives 40, and no time
    // left gives 1.
    auto slice = [&] { return int(qBound<qint64>(1, remaining(), qint64(sliceMs))); };

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, hookPort);
    // connectToHost does not block; this loop completes the connection. An abandoned post returns
    // {false, ""}, which writes no log line.
    while (socket.state() != QAbstractSocket::ConnectedState) {
        if (abandon)
            return {};
        // A refused connection drops the socket back to UnconnectedState, and errorString then
        // tells why.
        if (remaining() <= 0 || socket.state() == QAbstractSocket::UnconnectedState)
            return {false,
                    QStringLiteral("loopback hook on port %1 not reached: %2").arg(hookPort).arg(socket.errorString())};
        socket.waitForConnected(slice());
    }
    socket.write(request);
    // This loop stops quietly on timeout, disconnect or abandonment; the read loop below reports
    // the failure.
    while (socket.bytesToWrite() > 0 && remaining() > 0 && socket.state() == QAbstractSocket::ConnectedState &&
           !abandon)
        socket.waitForBytesWritten(slice());

    QByteArray buffer;
    QByteArray body;
    while (!completeResponse(buffer, &body)) {
        if (abandon)
            return {};
        if (remaining() <= 0)
            return {false, QStringLiteral("loopback hook on port %1 did not answer in time").arg(hookPort)};
        // A closed socket may still hold unread bytes, so those are read before the post is called
        // closed without a reply.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            return {false, QStringLiteral("loopback hook on port %1 closed without a reply").arg(hookPort)};
        // waitForReadyRead can return false while bytes are present (for example, data that came
        // with the close), so bytesAvailable is checked as well.
        if (socket.waitForReadyRead(slice()) || socket.bytesAvailable() > 0)
            buffer += socket.readAll();
    }
    // The reply is read as JSON and otherwise ignored.
    (void)QJsonDocument::fromJson(body);
    socket.disconnectFromHost();
    return {true, {}};
}
