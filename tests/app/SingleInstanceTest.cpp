#include "app/QXSingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QRandomGenerator>

#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Short, for the socket's path (at most 107 bytes) in the temporary folder.
QString uniqueName()
{
    return QStringLiteral("qx-") + QString::number(QRandomGenerator::global()->generate64(), 36);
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

// Sets an environment variable, or unsets it for a null value, until the
// object goes.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_saved(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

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
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const ScopedVariable display("DISPLAY", ":7");
    EXPECT_EQ(QXSingleInstance::defaultName(), runtime.path() + "/quellix-x11-7");
    EXPECT_EQ(QXSingleInstance().name(), QXSingleInstance::defaultName());
}

TEST(SingleInstanceTest, TheFallbackFolderGoesWithTheInstanceThatMadeIt)
{
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/t-XXXXXX")); // short, for the sockets' paths
    ASSERT_TRUE(tmp.isValid());
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", QByteArray());
    const ScopedVariable tmpDir("TMPDIR", QFile::encodeName(tmp.path()));
    const QString folder = tmp.filePath(QStringLiteral("quellix-runtime-%1").arg(::getuid()));

    // Made by the running instance: gone with it, socket and all.
    {
        const ScopedVariable display("DISPLAY", ":8");
        QXSingleInstance running;
        ASSERT_EQ(running.name(), folder + "/quellix-x11-8");
        ASSERT_TRUE(running.becomePrimary({}));
        EXPECT_TRUE(QFileInfo::exists(running.name()));
        EXPECT_FALSE(launchAgain(running.name()));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Made by the first of two displays' instances: it stays while the other
    // still listens in it, and the other, which did not make it, leaves it.
    {
        std::optional<ScopedVariable> display(std::in_place, "DISPLAY", ":8");
        auto first = std::make_unique<QXSingleInstance>();
        display.emplace("DISPLAY", ":9");
        QXSingleInstance second;
        ASSERT_TRUE(first->becomePrimary({}));
        ASSERT_TRUE(second.becomePrimary({}));
        first.reset();
        EXPECT_TRUE(QFileInfo::exists(second.name())) << "the other display's socket is still there";
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the sockets went with their instances";

    // There before: left as it was found.
    {
        const ScopedVariable display("DISPLAY", ":8");
        QXSingleInstance running;
        ASSERT_TRUE(running.becomePrimary({}));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
