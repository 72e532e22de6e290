// The Secret Service client against a real keyring daemon on a private
// session bus, started unlocked for the test; and what it does with no
// service at all.

#include "platform/linux/LibsecretStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A session bus of its own and a keyring daemon on it whose login keyring is
// unlocked with a known password; both stop with the object.
class PrivateKeyring {
public:
    PrivateKeyring()
    {
        const QString busBinary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyringBinary = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busBinary.isEmpty() || keyringBinary.isEmpty() || !m_home.isValid())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.remove(QStringLiteral("DISPLAY"));

        m_bus.setProcessEnvironment(env);
        m_bus.start(busBinary, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();

        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_keyring.setProcessEnvironment(env);
        m_keyring.setStandardOutputFile(QProcess::nullDevice());
        m_keyring.setStandardErrorFile(QProcess::nullDevice());
        m_keyring.start(keyringBinary,
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000))
            return;
        m_keyring.write("keyring password");
        m_keyring.closeWriteChannel();

        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("keyring-probe"));
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (bus.interface() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
                m_ready = true;
                break;
            }
            QTest::qWait(50);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("keyring-probe"));
    }
    ~PrivateKeyring()
    {
        for (QProcess *process : {&m_keyring, &m_bus}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
    bool isReady() const { return m_ready; }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    bool m_ready = false;
};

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
