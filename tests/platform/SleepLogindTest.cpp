// Sleep through the login manager, against a private message bus on which
// the test registers its own login manager.
#include "common/RequireInstalled.h"
#include "platform/PrivateBus.h"
#include "platform/linux/LogindSystemSleep.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

// The login manager's one method the application calls.
class FakeLoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // The interactive argument of each Suspend call, in the order the calls arrived.
    QList<bool> suspends;
    // When set, Suspend still records the call, then answers with a D-Bus error reply.
    bool refuse = false;

public Q_SLOTS:
    // Exported through ExportAllSlots, so this slot answers the login manager's Suspend method on
    // the bus.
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
        // Ends the test when dbus-daemon is missing, but fails it when the daemon is there and
        // gave no address.
        QX_REQUIRE_INSTALLED(bus.found(), "dbus-daemon is not installed");
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        // The fake manager has its own named connection, apart from the client's, and claims the
        // login manager's service name on it.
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
    // The manager may see the call only after sleepSystem returns, so the test spins for up to
    // five seconds waiting for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.suspends.isEmpty(); }, 5000));
    EXPECT_EQ(manager.suspends, QList<bool>{true});
}

TEST_F(SleepLogindTest, ARefusalIsNotAFailureToAsk)
{
    // The refusal comes back as an error reply, yet sleepSystem still returns true.
    manager.refuse = true;
    LogindSystemSleep sleep(bus.connect(QStringLiteral("quellix-test-client")));
    EXPECT_TRUE(sleep.sleepSystem());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.suspends.isEmpty(); }, 5000));
}

TEST(SleepLogindNoBusTest, WithoutABusNothingIsAsked)
{
    // The socket path does not exist, so this connection never connects.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/quellix-bus"), "quellix-test-no-bus");
    LogindSystemSleep sleep(none);
    EXPECT_FALSE(sleep.sleepSystem());
    // Frees the connection name for any later test in the same process.
    QDBusConnection::disconnectFromBus("quellix-test-no-bus");
}

} // namespace

#include "SleepLogindTest.moc"
