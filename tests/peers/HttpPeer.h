#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <deque>
#include <memory>

class QTcpServer;
class QTcpSocket;

// One request as it reached the peer: the method, the request target exactly
// as its bytes were sent, the header lines in order and the (de-chunked) body.
struct HttpPeerRequest {
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const { return !header(name).isNull(); }
};

// What the peer does with the next request.
struct HttpPeerAnswer {
    int status = 200;
    QByteArray contentType = "application/json"; // empty: no Content-Type line
    QByteArray body;
    qint64 delayMs = 0;             // answer this much later, through the main Scheduler
    bool closeWithoutReply = false; // drop the connection instead of answering
    bool neverAnswer = false;       // keep the connection open and silent
    bool cutBodyShort = false;      // announce the whole body, send half, then close
    QList<QPair<QByteArray, QByteArray>> headers; // further header lines, in order

    static HttpPeerAnswer json(const QByteArray &body, int status = 200);
};

// A small HTTP/1.1 server on 127.0.0.1 with a port chosen at run time, for
// tests of the cloud requests: it records every request and answers from a
// script (answers queued in order, then the default answer).
class HttpPeer {
  public:
    HttpPeer();
    ~HttpPeer();
    HttpPeer(const HttpPeer &) = delete;
    HttpPeer &operator=(const HttpPeer &) = delete;

    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    void enqueue(const HttpPeerAnswer &answer);
    void setDefaultAnswer(const HttpPeerAnswer &answer) { m_defaultAnswer = answer; }
    // Every request whose target contains `part` gets this answer, before the
    // queue and the default (the first matching route wins).
    void route(const QByteArray &part, const HttpPeerAnswer &answer) { m_routes.append({part, answer}); }

    const QList<HttpPeerRequest> &requests() const { return m_requests; }
    // Runs the event loop until `count` requests have arrived; false on time-out.
    bool waitForRequests(int count, int timeoutMs = 5000);

  private:
    struct Connection;
    void accept();
    void read(const std::shared_ptr<Connection> &connection);
    static bool takeRequest(QByteArray &buffer, HttpPeerRequest &request);
    void answer(QTcpSocket *socket, const HttpPeerAnswer &answer);

    std::unique_ptr<QTcpServer> m_server;
    std::deque<HttpPeerAnswer> m_script;
    HttpPeerAnswer m_defaultAnswer;
    QList<QPair<QByteArray, HttpPeerAnswer>> m_routes;
    QList<HttpPeerRequest> m_requests;
};
