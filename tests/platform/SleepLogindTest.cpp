// Sleep through the login manager, against a private message bus on which
// the test registers its own login manager.
#include "platform/linux/LogindSystemSleep.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A message bus of the test's own, gone with the object.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (binary.isEmpty())
            return;
        m_found = true;
        m_daemon.start(binary, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool found() const { return m_found; }
    QString address() const { return m_address; }
    QDBusConnection connect(const QString &name)
    {
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
    bool m_found = false;
};

} // namespace

// The login manager's one method the application calls.
class FakeLoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QList<bool> suspends;
    bool refuse = false;

public Q_SLOTS:
    void Suspend(bool interactive)
    {
        suspends << interactive;
        if (refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NotAllowed"), QStringLiteral("not now"));
    }
};

namespace {

class SleepLogindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.found())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        QDBusConnection service = bus.connect(QStringLiteral("quellix-test-login-manager"));
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject(LogindSystemSleep::kPath, &manager, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(LogindSystemSleep::kService));
    }

    PrivateBus bus;
    FakeLoginManager manager;
};

TEST_F(SleepLogindTest, AsksTheLoginManagerToSuspendInteractively)
{
    LogindSystemSleep sleep(bus.connect(QStringLiteral("quellix-test-client")));
    EXPECT_TRUE(sleep.sleepSystem());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.suspends.isEmpty(); }, 5000));
    EXPECT_EQ(manager.suspends, QList<bool>{true});
}

TEST_F(SleepLogindTest, ARefusalIsNotAFailureToAsk)
{
    manager.refuse = true;
    LogindSystemSleep sleep(bus.connect(QStringLiteral("quellix-test-client")));
    EXPECT_TRUE(sleep.sleepSystem());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.suspends.isEmpty(); }, 5000));
}

TEST(SleepLogindNoBusTest, WithoutABusNothingIsAsked)
{
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/quellix-bus"), "quellix-test-no-bus");
    LogindSystemSleep sleep(none);
    EXPECT_FALSE(sleep.sleepSystem());
    QDBusConnection::disconnectFromBus("quellix-test-no-bus");
}

} // namespace

#include "SleepLogindTest.moc"
