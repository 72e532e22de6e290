/*
 * Tests how StartAtLoginController reads and switches a login item through the installed
 * LoginItems service. Most cases use a FakeLoginItems, which records each call as text and can be
 * made to fail, so the tests check the answers, the exact calls and the order of signals. The last
 * case uses LinuxLoginItems on a temporary folder to watch the autostart file appear and vanish.
 * The fixture uninstalls the service in TearDown so no test leaves its fake installed for the
 * next.
 */
#include "foundation/StartAtLoginController.h"
#include "platform/Service.h"
#include "platform/fake/FakeLoginItems.h"
#include "platform/linux/LinuxLoginItems.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One identifier and file url for every case; the url's local path is what the fake records in its
// setEnabled call.
const StartAtLoginController::Bundle kBundle{QStringLiteral("quellix"),
                                             QUrl::fromLocalFile(QStringLiteral("/opt/quellix/quellix"))};

struct StartAtLoginControllerTest : ::testing::Test {
    FakeLoginItems items;
    void SetUp() override { Service<LoginItems>::install(&items); }
    void TearDown() override { Service<LoginItems>::install(nullptr); }
};

} // namespace

TEST_F(StartAtLoginControllerTest, CreationReadsTheItemOnce)
{
    // Set before construction so that the constructor's single isEnabled read sees the item as
    // enabled.
    items.enabledItems.insert(QStringLiteral("quellix"), QStringLiteral("/x"));
    StartAtLoginController controller(kBundle);
    EXPECT_EQ(controller.identifier(), QStringLiteral("quellix"));
    EXPECT_EQ(controller.url(), kBundle.url);
    EXPECT_TRUE(controller.enabled());
    EXPECT_EQ(items.calls, QStringList{"isEnabled quellix"});
}

TEST_F(StartAtLoginControllerTest, SwitchingStoresItsSuccessAndSignalsAroundIt)
{
    StartAtLoginController controller(kBundle);
    QStringList order;
    QObject::connect(&controller, &StartAtLoginController::startAtLoginWillChange, [&] { order << "will"; });
    QObject::connect(&controller, &StartAtLoginController::enabledChanged,
                     [&](bool on) { order << QStringLiteral("enabled %1").arg(on); });
    QObject::connect(&controller, &StartAtLoginController::startAtLoginChanged, [&] { order << "did"; });

    controller.setStartAtLogin(true);
    EXPECT_TRUE(controller.enabled());
    EXPECT_TRUE(controller.startAtLogin());
    // mid(1) drops the constructor's read; the switch passes identifier, path and 1 for on, then
    // reads the item back.
    EXPECT_EQ(items.calls.mid(1), (QStringList{"setEnabled quellix /opt/quellix/quellix 1", "isEnabled quellix"}));
    EXPECT_EQ(order, (QStringList{"will", "enabled 1", "did"}));

    // A failed switch leaves enabled false, whatever was asked.
    items.failing = true;
    controller.setEnabled(true);
    EXPECT_FALSE(controller.enabled());
}

TEST_F(StartAtLoginControllerTest, ReadingSignalsOnlyWhenTheAnswerChanged)
{
    StartAtLoginController controller(kBundle);
    QSignalSpy changed(&controller, &StartAtLoginController::enabledChanged);
    EXPECT_FALSE(controller.startAtLogin());
    EXPECT_EQ(changed.count(), 0);
    items.enabledItems.insert(QStringLiteral("quellix"), QStringLiteral("/x"));
    // startAtLogin() asks the service again on each call, but enabledChanged fires only on the
    // first true read, since the second gives the same answer.
    EXPECT_TRUE(controller.startAtLogin());
    EXPECT_TRUE(controller.startAtLogin());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StartAtLoginControllerTest, WithoutABundleNothingIsAskedOrSignalled)
{
    // Default-constructed, the controller has neither identifier nor url, so setStartAtLogin
    // returns without touching the service or emitting a signal.
    StartAtLoginController controller;
    QSignalSpy will(&controller, &StartAtLoginController::startAtLoginWillChange);
    QSignalSpy changed(&controller, &StartAtLoginController::enabledChanged);
    controller.setStartAtLogin(true);
    EXPECT_FALSE(controller.startAtLogin());
    controller.setIdentifier(QStringLiteral("quellix")); // a url is needed as well
    controller.setStartAtLogin(true);
    EXPECT_EQ(will.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(items.calls.isEmpty());
}

TEST(StartAtLoginController, SwitchesAnAutostartEntry)
{
    QTemporaryDir dir;
    // A real autostart writer rooted in the temporary folder; this test has no fixture, so it
    // installs and uninstalls the service itself.
    LinuxLoginItems items(dir.path());
    Service<LoginItems>::install(&items);
    StartAtLoginController controller(kBundle);
    EXPECT_FALSE(controller.enabled());

    controller.setStartAtLogin(true);
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/quellix.desktop")));
    // A second controller reads the same folder at construction, which shows that the state lives
    // in the file.
    StartAtLoginController second(kBundle);
    EXPECT_TRUE(second.enabled());

    second.setStartAtLogin(false);
    EXPECT_TRUE(second.enabled()) << "enabled tells that the switch succeeded";
    EXPECT_FALSE(second.startAtLogin());
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/quellix.desktop")));
    Service<LoginItems>::install(nullptr);
}
