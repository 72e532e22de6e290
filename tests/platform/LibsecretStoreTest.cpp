// The Secret Service client against a real keyring daemon on a private
// session bus, started unlocked for the test; and what it does with no
// service at all.

#include "common/WaitForParent.h"
#include "platform/linux/LibsecretStore.h"

#include "PrivateBus.h"
#include "common/ChildHome.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A session bus of its own and a keyring daemon on it whose login keyring is
// unlocked with a known password; both stop with the object.
class PrivateKeyring {
public:
    PrivateKeyring()
    {
        const QString keyringBinary = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (keyringBinary.isEmpty() || !m_home.isValid() || m_bus.address().isEmpty())
            return;
        QProcessEnvironment env = m_home.environment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        m_keyring.setProcessEnvironment(env);
        m_keyring.setStandardOutputFile(QProcess::nullDevice());
        m_keyring.setStandardErrorFile(QProcess::nullDevice());
        m_keyring.start(keyringBinary,
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000))
            return;
        m_keyring.write("keyring password");
        m_keyring.closeWriteChannel();

        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("keyring-probe"));
        m_ready = QTest::qWaitFor(
            [&bus] {
                return bus.interface() &&
                       bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
            },
            15000);
        QDBusConnection::disconnectFromBus(QStringLiteral("keyring-probe"));
    }
    ~PrivateKeyring() { PrivateBus::stop(m_keyring); }
    bool isReady() const { return m_ready; }
    QString address() const { return m_bus.address(); }

private:
    ChildHome m_home;
    PrivateBus m_bus;
    QProcess m_keyring;
    bool m_ready = false;
};

// A Secret Service that takes every call and never answers, as one does
// while its unlock prompt waits for the user.
class SilentSecretService : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override
    {
        ++calls;
        return true;
    }
    std::atomic<int> calls{0};
};

const char kQuitChildVariable[] = "QX_SECRET_QUIT_CHILD";

struct Answers {
    bool done = false;
    bool ok = false;
    QString secret;
    bool onMainThread = false;
};

Answers readBack(LibsecretStore &store, const QString &account)
{
    Answers a;
    store.readSecret(account, [&a](bool found, const QString &secret) {
        a = {true, found, secret, QThread::currentThread() == qApp->thread()};
    });
    EXPECT_FALSE(a.done); // never inside the call
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.done; }, 20000));
    return a;
}

Answers write(const std::function<void(SecretStore::WriteDone)> &call)
{
    Answers a;
    call([&a](bool ok) { a = {true, ok, {}, QThread::currentThread() == qApp->thread()}; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.done; }, 20000));
    return a;
}

} // namespace

// The library keeps its first session bus for the life of the process, so
// each of these tests runs in a process of its own (as CTest runs them).
TEST(LibsecretStore, StoresReadsReplacesAndDeletesBySchemaAndAccount)
{
    ASSERT_TRUE(LibsecretStore::loadError().isEmpty()) << LibsecretStore::loadError().toStdString();
    PrivateKeyring keyring;
    ASSERT_TRUE(keyring.isReady()) << "dbus-daemon and gnome-keyring-daemon are needed (scripts/install-deps)";
    qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.address().toUtf8());

    LibsecretStore store;
    const QString password = QStringLiteral("p&ss +%#1 x ü");
    EXPECT_FALSE(readBack(store, QStringLiteral("u@x.io")).ok);

    const Answers stored =
        write([&](auto done) { store.storeSecret(QStringLiteral("u@x.io"), password, std::move(done)); });
    EXPECT_TRUE(stored.ok);
    EXPECT_TRUE(stored.onMainThread);
    write([&](auto done) { store.storeSecret(QStringLiteral("other"), QStringLiteral("second"), std::move(done)); });

    Answers read = readBack(store, QStringLiteral("u@x.io"));
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(read.onMainThread);
    EXPECT_EQ(read.secret, password);

    write([&](auto done) { store.storeSecret(QStringLiteral("u@x.io"), QStringLiteral("new"), std::move(done)); });
    EXPECT_EQ(readBack(store, QStringLiteral("u@x.io")).secret, "new");

    EXPECT_TRUE(write([&](auto done) { store.deleteSecret(QStringLiteral("u@x.io"), std::move(done)); }).ok);
    EXPECT_FALSE(readBack(store, QStringLiteral("u@x.io")).ok);
    EXPECT_EQ(readBack(store, QStringLiteral("other")).secret, "second");
}

TEST(LibsecretStore, WithoutAServiceReadsFindNothingAndWritesFail)
{
    QTemporaryDir nowhere;
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + nowhere.path() + "/no-bus").toUtf8());
    LibsecretStore store;
    EXPECT_FALSE(readBack(store, QStringLiteral("u@x.io")).ok);
    EXPECT_FALSE(
        write([&](auto done) { store.storeSecret(QStringLiteral("u@x.io"), QStringLiteral("x"), std::move(done)); }).ok);
}

TEST(LibsecretStore, QuittingDoesNotWaitForACallTheServiceNeverAnswers)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is needed (scripts/install-deps)";
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("silent-secrets"));
    SilentSecretService service;
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), &service,
                                                 QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.secrets")));

    const ChildHome home;
    QProcess child;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QString::fromLatin1(kQuitChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LibsecretStoreChild.StoresAndQuitsWhileTheServiceIsSilent")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // The bus is served here while the child runs, so its call does arrive;
    // once it has, the child is told to end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.calls > 0 || child.state() == QProcess::NotRunning; }, 30000));
    QElapsedTimer clock;
    clock.start();
    child.closeWriteChannel();
    const bool finished = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 12000);
    const qint64 elapsed = clock.elapsed();
    PrivateBus::stop(child);
    QDBusConnection::disconnectFromBus(QStringLiteral("silent-secrets"));
    EXPECT_GT(service.calls.load(), 0) << "the store call never reached the service";
    ASSERT_TRUE(finished) << "the application did not end while the Secret Service kept a call open";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_LT(elapsed, 12000);
}

// The child: a store call that the service never answers, then the end of the
// run, which destroys the application object.
TEST(LibsecretStoreChild, StoresAndQuitsWhileTheServiceIsSilent)
{
    if (qEnvironmentVariableIsEmpty(kQuitChildVariable))
        GTEST_SKIP() << "runs as the child of QuittingDoesNotWaitForACallTheServiceNeverAnswers only";
    ASSERT_TRUE(LibsecretStore::loadError().isEmpty()) << LibsecretStore::loadError().toStdString();
    static LibsecretStore store; // as the application keeps it
    bool answered = false;
    store.storeSecret(QStringLiteral("u@x.io"), QStringLiteral("x"), [&answered](bool) { answered = true; });
    EXPECT_TRUE(waitForParent()) << "the parent never saw the call";
    EXPECT_FALSE(answered);
}
