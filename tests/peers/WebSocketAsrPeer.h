#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class QWebSocket;
class QWebSocketServer;

// A recognition service on 127.0.0.1 with a port chosen at run time: it
// records the address of every connection and every frame it receives, and
// answers with the replies the test scripts. Main thread.
class WebSocketAsrPeer {
  public:
    WebSocketAsrPeer();
    ~WebSocketAsrPeer();
    WebSocketAsrPeer(const WebSocketAsrPeer &) = delete;
    WebSocketAsrPeer &operator=(const WebSocketAsrPeer &) = delete;

    quint16 port() const;
    // "ws://127.0.0.1:<port>/ws"
    QString url() const;

    // Replies sent as soon as the given number of frames has arrived on the
    // current connection (counted from its first frame).
    void replyAfterFrames(int frames, const QByteArray &reply);
    // A reply sent when a frame with "end": true arrives.
    void replyWhenStreamEnds(const QByteArray &reply) { m_endReply = reply; }
    // Sends a reply on the current connection now.
    void send(const QByteArray &reply);
    static QByteArray reply(const QString &type, const QString &text, int status = 200);

    const QList<QUrl> &connections() const { return m_urls; }
    // Frames of the current connection, parsed.
    QList<QJsonObject> frames() const;
    // Runs the event loop until the current connection has that many frames.
    bool waitForFrames(int count, int timeoutMs = 5000);
    bool waitForConnections(int count, int timeoutMs = 5000);
    // Stops accepting connections: new ones are refused.
    void close();
    // Closes the current connection from the service's side.
    void hangUp();

  private:
    void accept();
    void received(const QString &message);

    std::unique_ptr<QWebSocketServer> m_server;
    QWebSocket *m_current = nullptr;
    QList<QUrl> m_urls;
    QList<QByteArray> m_frames;
    QList<QPair<int, QByteArray>> m_script;
    QByteArray m_endReply;
};
