#include "app/QXSingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QUuid>

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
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

TEST(SingleInstanceTest, DisplayKeyNamesTheSessionsDisplay)
{
    struct Case {
        const char *display;
        const char *wayland;
        const char *key;
    } cases[] = {
        {":0", "", "x11-0"},
        {":0.1", "", "x11-0"}, // another screen of the same display
        {":1", "wayland-0", "x11-1"},
        {"localhost:10.0", "", "x11-localhost-10"},
        {"/tmp/launch-x/org.xquartz:0", "", "x11--tmp-launch-x-org.xquartz-0"},
        {"", "wayland-1", "wayland-1"},
        {"", "/run/user/1000/wayland-2", "wayland-2"},
        {"", "", "none"},
        {"odd name", "", "x11-odd-name"},
        {"host:", "", "x11-host-"},        // no display number
        {":1.", "", "x11--1."},            // no screen number
        {":1x", "", "x11--1x"},
        {"a  b::2", "", "x11-a-b--2"},     // a run of unsafe letters is one '-'
        {"[::1]:3.0", "", "x11--1--3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QXSingleInstance::displayKey(c.display, c.wayland), c.key) << c.display << " " << c.wayland;
}

TEST(SingleInstanceTest, SocketLivesInThePrivateRuntimeFolderElseInAFolderOfTheUsersOwn)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const uint uid = ::getuid();
    const QString runtime = root.filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString tmp = root.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));

    QXSingleInstance::Session session{runtime, ":3", {}, tmp, uid};
    EXPECT_EQ(QXSingleInstance::nameForSession(session), runtime + "/quellix-x11-3");

    // A runtime folder others may enter, or none at all: the fallback folder,
    // made private.
    QFile::setPermissions(runtime,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString fallback = tmp + QStringLiteral("/quellix-runtime-%1").arg(uid);
    for (const QString &dir : {runtime, QString()}) {
        session.runtimeDir = dir;
        EXPECT_EQ(QXSingleInstance::nameForSession(session), fallback + "/quellix-x11-3") << dir.toStdString();
        struct stat info = {};
        ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, uid);
    }

    // A fallback that is someone else's, open to others or not a folder is
    // not used: the application runs unguarded rather than talk to a stranger.
    ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0777), 0);
    EXPECT_EQ(QXSingleInstance::nameForSession(session), QString());
    ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0700), 0);
    session.userId = uid + 1;
    const QString strangers = tmp + QStringLiteral("/quellix-runtime-%1").arg(uid + 1);
    ASSERT_EQ(::mkdir(QFile::encodeName(strangers).constData(), 0700), 0); // made by us, not by that user
    EXPECT_EQ(QXSingleInstance::nameForSession(session), QString());
    session.userId = uid;
    ASSERT_TRUE(QDir(fallback).removeRecursively());
    QFile file(fallback);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(QXSingleInstance::nameForSession(session), QString());
}

TEST(SingleInstanceTest, EachDisplayRunsItsOwn)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QXSingleInstance::Session session{runtime.path(), ":5", {}, runtime.path(), ::getuid()};
    const QString first = QXSingleInstance::nameForSession(session);
    session.display = ":6";
    const QString second = QXSingleInstance::nameForSession(session);
    ASSERT_NE(first, second);

    QXSingleInstance onFive(first);
    ASSERT_TRUE(onFive.becomePrimary({}));
    EXPECT_TRUE(launchAgain(second)) << "another display is another session";
    EXPECT_FALSE(launchAgain(first));
}

TEST(SingleInstanceTest, DefaultNameFollowsTheEnvironment)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DISPLAY", ":7");
    EXPECT_EQ(QXSingleInstance::defaultName(), runtime.path() + "/quellix-x11-7");
    EXPECT_EQ(QXSingleInstance().name(), QXSingleInstance::defaultName());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("DISPLAY", savedDisplay);
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    if (savedDisplay.isNull())
        qunsetenv("DISPLAY");
}
