#include "voice/QXLoopbackHook.h"

#include "foundation/QXToolManager.h"
#include "mmkit/UserDefaults.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>

#include <memory>

QXLoopbackHook::QXLoopbackHook(std::function<qint64()> clockMs, int sliceMs)
    : m_clockMs(std::move(clockMs)), m_sliceMs(qMax(1, sliceMs))
{
    if (!m_clockMs) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clockMs = [timer] { return timer->elapsed(); };
    }
}

quint16 QXLoopbackHook::port()
{
    const qint64 configured = UserDefaults::standard().integerForKey(kHookPortKey);
    return configured > 0 && configured <= 65535 ? quint16(configured) : kDefaultPort;
}

QByteArray QXLoopbackHook::jsonEscaped(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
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
    return "POST /api HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

namespace {

// True once the buffer holds a whole response (headers and the announced body).
bool completeResponse(const QByteArray &buffer, QByteArray *body)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    qint64 length = -1;
    for (const QByteArray &line : buffer.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (length < 0 || buffer.size() - (end + 4) < length)
        return false;
    *body = buffer.mid(end + 4, length);
    return true;
}

} // namespace

bool QXLoopbackHook::sendLocalhostHttp(const QString &text, const QString &serial)
{
    const quint16 hookPort = port();
    const qint64 started = m_clockMs();
    auto remaining = [&] { return kTimeoutMs - (m_clockMs() - started); };
    auto slice = [&] { return int(qBound<qint64>(1, remaining(), qint64(m_sliceMs))); };

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, hookPort);
    while (socket.state() != QAbstractSocket::ConnectedState) {
        if (remaining() <= 0 || socket.state() == QAbstractSocket::UnconnectedState) {
            QXToolManager::writeLog(
                QStringLiteral("loopback hook on port %1 not reached: %2").arg(hookPort).arg(socket.errorString()));
            return false;
        }
        socket.waitForConnected(slice());
    }
    socket.write(request(text, serial, hookPort));
    while (socket.bytesToWrite() > 0 && remaining() > 0 && socket.state() == QAbstractSocket::ConnectedState)
        socket.waitForBytesWritten(slice());

    QByteArray buffer;
    QByteArray body;
    while (!completeResponse(buffer, &body)) {
        if (remaining() <= 0) {
            QXToolManager::writeLog(QStringLiteral("loopback hook on port %1 did not answer in time").arg(hookPort));
            return false;
        }
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) {
            QXToolManager::writeLog(QStringLiteral("loopback hook on port %1 closed without a reply").arg(hookPort));
            return false;
        }
        if (socket.waitForReadyRead(slice()) || socket.bytesAvailable() > 0)
            buffer += socket.readAll();
    }
    // The reply is read as JSON and otherwise ignored.
    (void)QJsonDocument::fromJson(body);
    socket.disconnectFromHost();
    return true;
}
