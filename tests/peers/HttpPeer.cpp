/*
 * Runs a local HTTP/1.1 server for tests on a free port. accept() gives each new socket a
 * Connection holding its socket and a buffer. read() appends incoming bytes and repeatedly cuts
 * complete requests out of the buffer with takeRequest, records each one and picks its answer: the
 * first matching route, otherwise the next queued answer, otherwise the default. answer() writes
 * the reply at once or later through the main Scheduler, or imitates a silent, dropped or
 * truncated reply.
 */
#include "peers/HttpPeer.h"

#include "mmkit/Scheduler.h"

#include <algorithm>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The socket is held by QPointer, so it becomes null once the socket is deleted after it
// disconnects.
struct HttpPeer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
};

namespace {

// Status codes not listed here get the generic phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Decodes a chunked body at the start of data; false while it is incomplete.
bool takeChunked(QByteArray &data, QByteArray &body)
{
    // at walks the chunk headers and data, and out gathers the data; the input is consumed only
    // once the last chunk is seen, so an incomplete body stays whole for the next read.
    qsizetype at = 0;
    QByteArray out;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0)
            return false;
        bool ok = false;
        // The size is hex, with any extension after ';' dropped: "1a;x=y" gives 26.
        const qsizetype size = data.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok)
            return false;
        at = lineEnd + 2;
        // A zero-size chunk ends the body; the line after it must be the closing empty line. For
        // "5\r\nhello\r\n0\r\n\r\n" the body is "hello".
        if (size == 0) {
            const qsizetype end = data.indexOf("\r\n", at); // no trailers expected
            if (end < 0)
                return false;
            data.remove(0, end + 2);
            body = out;
            return true;
        }
        // The chunk's data and its trailing CRLF must both have arrived.
        if (data.size() < at + size + 2)
            return false;
        out += data.mid(at, size);
        at += size + 2;
    }
}

} // namespace

// Linear scan for the first header of that name; a null array means it is absent.
QByteArray HttpPeerRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return QByteArray();
}

HttpPeerAnswer HttpPeerAnswer::json(const QByteArray &body, int status)
{
    HttpPeerAnswer answer;
    answer.body = body;
    answer.status = status;
    return answer;
}

// Every request answers with an rc 0 JSON body until the test sets another default; listening on
// port 0 lets the system pick a free port, and failure ends the run.
HttpPeer::HttpPeer() : m_server(std::make_unique<QTcpServer>())
{
    m_defaultAnswer = HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":{}})");
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] { accept(); });
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("HttpPeer: cannot listen on 127.0.0.1: %s", qPrintable(m_server->errorString()));
}

HttpPeer::~HttpPeer() = default;

quint16 HttpPeer::port() const
{
    return m_server->serverPort();
}

QString HttpPeer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void HttpPeer::enqueue(const HttpPeerAnswer &answer)
{
    m_script.push_back(answer);
}

// qWaitFor keeps the event loop running, so connections and reads are handled while waiting.
bool HttpPeer::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

void HttpPeer::accept()
{
    // Loops because several connections may be pending at one signal.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The shared Connection is owned by the readyRead lambda, so its buffer lives as long as
        // that connection is kept.
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, connection] { read(connection); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Needs the whole header block; lines are split on '\n' and trimmed, which drops the '\r'. The
// body comes from the chunked decoder or from Content-Length, which counts as 0 when absent. The
// buffer is cut only on success, so bytes of a following request stay in it.
bool HttpPeer::takeRequest(QByteArray &buffer, HttpPeerRequest &request)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 3)
        return false;
    HttpPeerRequest parsed;
    parsed.method = requestLine.at(0);
    parsed.target = requestLine.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            parsed.headers.append({lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed()});
    }
    QByteArray rest = buffer.mid(headEnd + 4);
    if (parsed.header("Transfer-Encoding").toLower() == "chunked") {
        if (!takeChunked(rest, parsed.body))
            return false;
    } else {
        const qsizetype length = parsed.header("Content-Length").toLongLong();
        if (rest.size() < length)
            return false;
        parsed.body = rest.left(length);
        rest.remove(0, length);
    }
    buffer = rest;
    request = parsed;
    return true;
}

// One read may complete several requests, and each is recorded and answered in order.
void HttpPeer::read(const std::shared_ptr<Connection> &connection)
{
    if (!connection->socket)
        return;
    connection->buffer += connection->socket->readAll();
    HttpPeerRequest request;
    while (takeRequest(connection->buffer, request)) {
        m_requests.append(request);
        HttpPeerAnswer next = m_defaultAnswer;
        // Routes match on a substring of the target and never consume the queue.
        const auto routed = std::find_if(m_routes.cbegin(), m_routes.cend(), [&request](const auto &route) {
            return request.target.contains(route.first);
        });
        if (routed != m_routes.cend()) {
            next = routed->second;
        } else if (!m_script.empty()) {
            next = m_script.front();
            m_script.pop_front();
        }
        // The delayed lambda takes a QPointer copy, so a socket deleted during the delay is
        // skipped instead of written to.
        QPointer<QTcpSocket> socket = connection->socket;
        if (next.delayMs > 0)
            Scheduler::main().after(next.delayMs, [this, socket, next] {
                if (socket)
                    answer(socket, next);
            });
        else
            answer(socket, next);
    }
}

// Content-Length always counts the full body, so with cutBodyShort a 10-byte body is announced as
// 10 and only 5 bytes are sent before the close.
void HttpPeer::answer(QTcpSocket *socket, const HttpPeerAnswer &answer)
{
    if (answer.neverAnswer)
        return;
    if (answer.closeWithoutReply) {
        socket->abort();
        return;
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    if (!answer.contentType.isEmpty())
        reply += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto &[name, value] : answer.headers)
        reply += name + ": " + value + "\r\n";
    reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    if (answer.cutBodyShort) {
        socket->write(reply + answer.body.left(answer.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    socket->write(reply + answer.body);
}
