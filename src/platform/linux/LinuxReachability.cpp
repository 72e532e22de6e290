/*
 * Tells whether a TCP connection to host and port opens within timeoutMs. It runs a local event
 * loop until the socket connects, fails or the timer fires, then drops the connection.
 */
#include "platform/linux/LinuxReachability.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

bool LinuxReachability::probe(const QString &host, quint16 port, int timeoutMs)
{
    QTcpSocket socket;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool reached = false;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        reached = true;
        loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    socket.connectToHost(host, port);
    // A connect that fails at once leaves the socket unconnected, so the loop is skipped instead
    // of waiting out the timer.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::AllEvents);
    socket.abort();
    return reached;
}
