#include "peers/WebSocketAsrPeer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <utility>

WebSocketAsrPeer::WebSocketAsrPeer()
    : m_server(std::make_unique<QWebSocketServer>(QStringLiteral("asr-peer"), QWebSocketServer::NonSecureMode))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(m_server.get(), &QWebSocketServer::newConnection, m_server.get(), [this] { accept(); });
}

WebSocketAsrPeer::~WebSocketAsrPeer()
{
    m_server->close();
}

quint16 WebSocketAsrPeer::port() const
{
    return m_server->serverPort();
}

QString WebSocketAsrPeer::url() const
{
    return QStringLiteral("ws://127.0.0.1:%1/ws").arg(port());
}

void WebSocketAsrPeer::close()
{
    m_server->close();
}

void WebSocketAsrPeer::hangUp()
{
    if (m_current)
        m_current->close();
}

void WebSocketAsrPeer::accept()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(m_server.get());
        m_current = socket;
        m_frames.clear();
        m_urls << socket->requestUrl();
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [this, socket](const QString &message) {
            if (socket == m_current)
                received(message);
        });
    }
}

void WebSocketAsrPeer::received(const QString &message)
{
    m_frames << message.toUtf8();
    for (qsizetype i = 0; i < m_script.size();) {
        if (m_script[i].first <= m_frames.size()) {
            send(m_script.takeAt(i).second);
        } else {
            ++i;
        }
    }
    if (!m_endReply.isEmpty() && QJsonDocument::fromJson(m_frames.last()).object().value("end").toBool())
        send(std::exchange(m_endReply, QByteArray()));
}

void WebSocketAsrPeer::replyAfterFrames(int frames, const QByteArray &reply)
{
    m_script.append({frames, reply});
}

void WebSocketAsrPeer::send(const QByteArray &reply)
{
    if (m_current)
        m_current->sendTextMessage(QString::fromUtf8(reply));
}

QByteArray WebSocketAsrPeer::reply(const QString &type, const QString &text, int status)
{
    QJsonObject data{{"type", type}, {"text", text}};
    return QJsonDocument(QJsonObject{{"status", status}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QList<QJsonObject> WebSocketAsrPeer::frames() const
{
    QList<QJsonObject> out;
    for (const QByteArray &f : m_frames)
        out << QJsonDocument::fromJson(f).object();
    return out;
}

bool WebSocketAsrPeer::waitForFrames(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_frames.size() >= count; }, timeoutMs);
}

bool WebSocketAsrPeer::waitForConnections(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_urls.size() >= count; }, timeoutMs);
}
