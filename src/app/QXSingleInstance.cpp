#include "app/QXSingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray kReopen = QByteArrayLiteral("reopen\n");
constexpr int kAnswerTimeoutMs = 1000;
} // namespace

QXSingleInstance::QXSingleInstance(QString name) : m_name(name.isEmpty() ? defaultName() : std::move(name)) {}

QXSingleInstance::~QXSingleInstance() = default;

QString QXSingleInstance::defaultName()
{
    return QStringLiteral("quellix-%1").arg(::getuid());
}

bool QXSingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(kReopen);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return false;
    // The running instance answers once it has taken the request.
    return socket.waitForReadyRead(kAnswerTimeoutMs) && socket.readAll().startsWith("ok");
}

bool QXSingleInstance::becomePrimary(std::function<void()> onReopen)
{
    if (askRunningInstance())
        return false;
    m_onReopen = std::move(onReopen);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered: what is left is the socket of a process that died.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return true; // run alone rather than not at all
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto answer = [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine(64) != kReopen)
                    return;
                socket->write("ok\n");
                socket->flush();
                if (m_onReopen)
                    m_onReopen();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            answer(); // the request may have come with the connection
        }
    });
    return true;
}
