#include "app/QXSingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QUuid>

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString uniqueName()
{
    return QStringLiteral("quellix-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A later launch, run on a thread of its own while the running instance
// keeps its event loop turning.
bool launchAgain(const QString &name)
{
    std::atomic<int> result{-1};
    std::thread later([&] {
        QXSingleInstance second(name);
        result = second.becomePrimary({}) ? 1 : 0;
    });
    const QDeadlineTimer deadline(5000);
    while (result < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    later.join();
    return result == 1;
}

} // namespace

TEST(SingleInstanceTest, LaterLaunchAsksTheRunningOneToComeForwardAndEnds)
{
    const QString name = uniqueName();
    QXSingleInstance running(name);
    int reopens = 0;
    ASSERT_TRUE(running.becomePrimary([&reopens] { ++reopens; }));
    EXPECT_FALSE(launchAgain(name));
    EXPECT_EQ(reopens, 1);
    EXPECT_FALSE(launchAgain(name));
    EXPECT_EQ(reopens, 2);
}

TEST(SingleInstanceTest, SocketLeftByADeadInstanceIsTakenOver)
{
    // A process that died leaves its socket file behind, with nobody
    // listening on it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("quellix");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(name));

    QXSingleInstance next(name);
    int reopens = 0;
    EXPECT_TRUE(next.becomePrimary([&reopens] { ++reopens; }));
    EXPECT_FALSE(launchAgain(name));
    EXPECT_EQ(reopens, 1);
}

TEST(SingleInstanceTest, DefaultNameIsPerUser)
{
    EXPECT_TRUE(QXSingleInstance::defaultName().startsWith("quellix-"));
    EXPECT_EQ(QXSingleInstance().name(), QXSingleInstance::defaultName());
}
