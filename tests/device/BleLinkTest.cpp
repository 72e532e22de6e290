// The BLE link against scripted peripherals: which names it accepts, the two
// GATT profiles, reconnection, a missing adapter, and writes that the link
// cannot carry.
#include "BleTestRig.h"

#include "common/RowName.h"
#include "foundation/QXToolManager.h"
#include "platform/linux/QtBleCentral.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Reads the log file the tool manager names for today; a missing or unreadable file yields an
// empty string, so a contains check on it simply fails.
QString todaysLog()
{
    QFile log(QXToolManager::logFilePathForDate(QDate::currentDate()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Counts exact matches only, so a posted entry that carries an object suffix after the name is not
// counted.
int countOf(const QStringList &list, const QString &item)
{
    return int(list.count(item));
}

// One advertised name, and whether the link should go on to request a connection to a peripheral
// bearing it.
struct NameCase {
    const char *name;
    bool accepted;
};

class BleNameTest : public ::testing::TestWithParam<NameCase> {};

// An accepted name must give exactly one connection request and a refused name none; bleConnect in
// the user info must follow the same outcome.
TEST_P(BleNameTest, AcceptsNamesThatArePartOfTheNameList)
{
    BleRig rig;
    rig.connect(BleRig::profileA(QString::fromUtf8(GetParam().name)));
    FakeBleCentral *central = rig.radio.currentCentral();
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->connectRequests(), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(rig.info->bleConnect(), GetParam().accepted);
}

// A name must match a list entry exactly. A trailing digit, a longer version suffix, a different
// letter case, an unrelated name and the empty name are all expected to be refused. Row names are
// built from the index and the name.
INSTANTIATE_TEST_SUITE_P(Names, BleNameTest,
                         ::testing::Values(NameCase{"Quellix Mouse", true}, NameCase{"Quellix KeyBoard", true},
                                           NameCase{"Mouse", true}, NameCase{"KeyBoard", true},
                                           NameCase{"Mouse BT5", true}, NameCase{"Quellix Mouse2", false},
                                           NameCase{"Mouse BT5.21", false}, NameCase{"Keyboard", false},
                                           NameCase{"Headset", false}, NameCase{"", false}),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

// The default profile must bring the link to StateReady with one connect notification and the
// peripheral's name and id copied into the user info. It must also give device type 1, writes on
// kWriteA, a subscription to kNotify and no scan still requested.
TEST(BleLinkTest, ProfileAComesUpWithItsFifthCharacteristic)
{
    BleRig rig;
    rig.connect();
    EXPECT_EQ(countOf(rig.posted, QXBLEManager::kBleConnectNotification), 1);
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateReady);
    EXPECT_TRUE(rig.info->bleConnect());
    EXPECT_EQ(rig.info->deviceName(), "Quellix Mouse");
    EXPECT_EQ(rig.info->blueDeviceMac(), BleRig::kMouseId);
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 1u);
    // Key settings are switched on here as in the profile B test, so the two isFromMicData results
    // are taken under the same condition.
    rig.info->setIsSupportKeySetting(true);
    EXPECT_FALSE(rig.facade->isFromMicData());
    EXPECT_EQ(rig.manager->BLEServiceWriteID(), QXBLEManager::kWriteA);
    EXPECT_TRUE(rig.radio.currentCentral()->isSubscribed(BleRig::kMouseId, QXBLEManager::kNotify));
    EXPECT_FALSE(rig.radio.currentCentral()->scanRequested());
}

TEST(BleLinkTest, AProfileWithFourCharacteristicsNeverComesUp)
{
    BleRig rig;
    FakeBlePeripheral p = BleRig::profileA();
    // Dropping the last of the five characteristics leaves the link in StateConnecting with
    // nothing posted, so the fifth characteristic is what completes profile A.
    p.services[0].second.removeLast();
    rig.connect(p);
    EXPECT_TRUE(rig.posted.isEmpty());
    EXPECT_FALSE(rig.info->bleConnect());
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateConnecting);
}

TEST(BleLinkTest, EachFurtherCharacteristicOfTheServiceAnnouncesTheLinkAgain)
{
    BleRig rig;
    FakeBlePeripheral p = BleRig::profileA();
    // One characteristic beyond the five must make the link post its connect notification twice.
    p.services[0].second << QStringLiteral("0000FFF1-0000-1000-8000-00805F9B34FB");
    rig.connect(p);
    EXPECT_EQ(countOf(rig.posted, QXBLEManager::kBleConnectNotification), 2);
}

TEST(BleLinkTest, ProfileBCountsPerServiceAndTakesVoiceFromTheMicrophone)
{
    BleRig rig;
    // Profile B advertises kServiceB and carries two characteristics in each of two services. The
    // test expects two connect notifications, device type 5 and voice from the microphone. It also
    // expects kServiceB as the service id and kNotify as the notify id, although no characteristic
    // here is kNotify.
    FakeBlePeripheral p;
    p.id = BleRig::kMouseId;
    p.name = QXBLEManager::kProfileBName;
    p.advertisedServices = QStringList{QXBLEManager::kServiceB};
    p.services = {{QXBLEManager::kServiceB, {QXBLEManager::kReadB, QXBLEManager::kWriteB}},
                  {QXBLEManager::kServiceA, {QXBLEManager::kOTAWrite, QXBLEManager::kOTANotify}}};
    rig.connect(p);
    EXPECT_EQ(countOf(rig.posted, QXBLEManager::kBleConnectNotification), 2);
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 5u);
    rig.info->setIsSupportKeySetting(true);
    EXPECT_TRUE(rig.facade->isFromMicData());
    EXPECT_EQ(rig.manager->BLEServiceID(), QXBLEManager::kServiceB);
    EXPECT_EQ(rig.manager->BLEServiceNotifyID(), QXBLEManager::kNotify);

    // On profile B a command goes to kWriteB rather than kWriteA.
    rig.commands->sendGetMouseInfoData();
    EXPECT_EQ(rig.written(QXBLEManager::kWriteB), QStringList{"4d04614c"});
}

TEST(BleLinkTest, EveryValueReachesTheCommandProtocolWhateverItsCharacteristic)
{
    BleRig rig;
    rig.connect();
    // The device asks to be queried (command 0x21), once on each characteristic.
    rig.deviceSendsHex("4d21004c");
    // The same frame arriving on kOTANotify must be answered too. commandsWritten hides the
    // acknowledgements, so exactly the two replies remain.
    rig.deviceSends(QByteArray::fromHex("4d21004c"), QXBLEManager::kOTANotify);
    EXPECT_EQ(rig.commandsWritten(), (QStringList{"4d04614c", "4d04614c"}));
}

TEST(BleLinkTest, APeripheralWithoutAServiceListIsFoundByTheReconnectLookup)
{
    BleRig rig;
    FakeBlePeripheral p = BleRig::profileA();
    // Without an advertised service list the scan requests no connection and falls back to the
    // reconnect timer.
    p.advertisedServices.reset();
    rig.connect(p);
    EXPECT_EQ(rig.radio.currentCentral()->connectRequests(), 0);
    EXPECT_TRUE(rig.manager->isReconnectTimerRunning());

    rig.radio.peripheral(BleRig::kMouseId)->connectedInSystem = true; // the system connects it
    // After one virtual second the reconnect lookup finds the system-connected peripheral,
    // requests a connection once and stops its timer.
    rig.scheduler.advance(1000);
    EXPECT_EQ(rig.radio.currentCentral()->connectRequests(), 1);
    EXPECT_FALSE(rig.manager->isReconnectTimerRunning());
    EXPECT_TRUE(rig.info->bleConnect());
}

TEST(BleLinkTest, ALostLinkIsAnnouncedAndLookedForAgain)
{
    BleRig rig;
    rig.connect();
    // Running due tasks after the drop must leave posted holding connect, disconnect and connect,
    // in that order.
    rig.radio.dropLink(BleRig::kMouseId);
    rig.scheduler.runDue();
    EXPECT_EQ(rig.posted, (QStringList{QXBLEManager::kBleConnectNotification, QXBLEManager::kBleDisConnectNotification,
                                       QXBLEManager::kBleConnectNotification}));
    // A new central looked again and found the mouse advertising.
    EXPECT_EQ(rig.radio.centralsMade(), 2);
    EXPECT_TRUE(rig.info->bleConnect());
}

TEST(BleLinkTest, AUsbDeviceKeepsTheLinkFromLooking)
{
    BleRig rig;
    // With a USB mouse already reported connected, startScan must create no central even after
    // five virtual seconds, and the state stays StateCreated.
    rig.info->setMouseIsConnect(true);
    rig.radio.addPeripheral(BleRig::profileA());
    rig.manager->startScan();
    rig.scheduler.advance(5000);
    EXPECT_EQ(rig.radio.centralsMade(), 0);
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateCreated);
}

TEST(BleLinkTest, AScanThatMeetsAConnectedUsbDeviceStops)
{
    BleRig rig;
    rig.radio.addPeripheral(BleRig::profileA());
    rig.manager->startScan();
    rig.info->setMouseIsConnect(true); // the receiver came up meanwhile
    // The scan started before the USB device came up sees it when its due tasks run, so no
    // connection is requested and no timer keeps looking.
    rig.scheduler.runDue();
    EXPECT_EQ(rig.radio.currentCentral()->connectRequests(), 0);
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateStopped);
    EXPECT_FALSE(rig.manager->isReconnectTimerRunning());
}

TEST(BleLinkTest, AFailedConnectionWaitsForTheNextStart)
{
    BleRig rig;
    FakeBlePeripheral p = BleRig::profileA();
    // The failed attempt stops the link instead of retrying: after ten more seconds there is still
    // a single request. Only an explicit startScan, with the failure cleared, connects.
    p.failConnect = true;
    rig.connect(p);
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateStopped);
    rig.scheduler.advance(10000);
    EXPECT_EQ(rig.radio.currentCentral()->connectRequests(), 1);

    rig.radio.peripheral(BleRig::kMouseId)->failConnect = false;
    rig.manager->startScan();
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.info->bleConnect());
}

TEST(BleLinkTest, SwitchingBluetoothOffDropsTheLinkOnceAndOnRestartsIt)
{
    BleRig rig;
    rig.connect();
    // Powering off must post exactly one disconnect and leave the link stopped without a timer;
    // powering on alone, with no startScan, must restore the connection.
    rig.radio.setAdapterState(BleCentral::State::PoweredOff);
    rig.scheduler.runDue();
    EXPECT_EQ(countOf(rig.posted, QXBLEManager::kBleDisConnectNotification), 1);
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateStopped);
    EXPECT_FALSE(rig.manager->isReconnectTimerRunning());

    rig.radio.setAdapterState(BleCentral::State::PoweredOn);
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.info->bleConnect());
}

TEST(BleLinkTest, WithoutAnAdapterTheLinkStaysIdleAndSaysSo)
{
    BleRig rig;
    // The adapter is unsupported before the scan starts, so startScan must leave nothing scheduled
    // and write the idle line to today's log.
    rig.radio.setAdapterState(BleCentral::State::Unsupported);
    rig.radio.addPeripheral(BleRig::profileA());
    rig.manager->startScan();
    rig.scheduler.runDue();
    EXPECT_EQ(rig.manager->stateNOW(), QXBLEManager::StateStopped);
    EXPECT_FALSE(rig.manager->isReconnectTimerRunning());
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
    EXPECT_TRUE(todaysLog().contains("BLE: no Bluetooth LE adapter; the link stays idle"));
}

TEST(BleLinkTest, TheSystemCentralReportsItsStateWithoutBlocking)
{
    // Whatever radio this machine has: the real central reports a state once,
    // and a link without a powered adapter stays idle.
    BleRig rig;
    // Same collaborators as the rig, but with the real Qt central factory and no facade, so the
    // test runs against whatever adapter this machine has.
    QXBLEManager::Collaborators m;
    m.info = rig.info.get();
    m.notifications = &rig.center;
    m.scheduler = &rig.scheduler;
    m.makeCentral = QtBleCentral::factory();
    QXBLEManager link(m);
    link.startScan();
    ASSERT_NE(link.central(), nullptr);
    // Processes events in 50 ms slices for at most ten seconds until the central leaves
    // State::Unknown; the assertion after the loop fails the test if it never does.
    const QDeadlineTimer deadline(10000);
    while (link.central()->state() == BleCentral::State::Unknown && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const BleCentral::State state = link.central()->state();
    ASSERT_NE(state, BleCentral::State::Unknown);
    // With a powered adapter only the reported state is checked; otherwise the link must be
    // stopped, not scanning and without a timer.
    if (state != BleCentral::State::PoweredOn) {
        EXPECT_EQ(link.stateNOW(), QXBLEManager::StateStopped);
        EXPECT_FALSE(link.isReconnectTimerRunning());
        EXPECT_FALSE(link.central()->isScanning());
    }
    // Ends the scan explicitly before the link goes out of scope.
    link.stopScan();
}

TEST(BleLinkTest, CommandFramesGoWithResponseToTheWriteCharacteristic)
{
    BleRig rig;
    rig.connect();
    // A command frame is one write, made with response, to kWriteA.
    EXPECT_TRUE(rig.manager->sendData(QByteArray::fromHex("4d04624c")));
    ASSERT_EQ(rig.radio.writes.size(), 1);
    EXPECT_EQ(rig.radio.writes[0].characteristic.uuid, QXBLEManager::kWriteA);
    EXPECT_EQ(rig.radio.writes[0].type, BleCentral::WriteType::WithResponse);
}

TEST(BleLinkTest, WritesWithoutAPeripheralAreDropped)
{
    BleRig rig;
    // With no connected peripheral, both command and OTA writes return false, nothing reaches the
    // radio and no notification is posted.
    EXPECT_FALSE(rig.manager->sendData(QByteArray::fromHex("4d04624c")));
    EXPECT_FALSE(rig.manager->sendOTAData(QByteArray::fromHex("4d04704c")));
    EXPECT_TRUE(rig.radio.writes.isEmpty());
    EXPECT_TRUE(rig.posted.isEmpty());
}

struct MtuCase {
    std::optional<int> mtu; // nullopt: the link does not tell
    // Size in bytes of the OTA frame attempted.
    int frameBytes;
    // Expected return of sendOTAData, and whether a write and no failure notification appear.
    bool sent;
};

class BleMtuTest : public ::testing::TestWithParam<MtuCase> {};

TEST_P(BleMtuTest, AFirmwareFrameTheLinkCannotCarryIsRefusedAndReported)
{
    BleRig rig;
    FakeBlePeripheral p = BleRig::profileA();
    p.mtu = GetParam().mtu;
    rig.connect(p);
    // Clears the connect notification, so the checks below see only what the OTA attempt posts.
    rig.posted.clear();
    // The content is uniform; the cases vary only its length.
    const QByteArray frame(GetParam().frameBytes, '\x4d');
    EXPECT_EQ(rig.manager->sendOTAData(frame), GetParam().sent);
    EXPECT_EQ(rig.written(QXBLEManager::kOTAWrite).size(), GetParam().sent ? 1 : 0);
    EXPECT_EQ(rig.posted.contains("kUpdateOTAFailNotification"), !GetParam().sent);
    // Firmware frames that are accepted go without response, unlike command frames.
    if (GetParam().sent)
        EXPECT_EQ(rig.radio.writes.last().type, BleCentral::WriteType::WithoutResponse);
}

// The longest write is the MTU minus 3. MTU 23 carries 20 bytes but not 21, and a 133-byte frame
// needs 136: 135 refuses it, 247 carries it. When the link tells no MTU, even 512 bytes are sent.
INSTANTIATE_TEST_SUITE_P(Mtu, BleMtuTest,
                         ::testing::Values(MtuCase{23, 20, true}, MtuCase{23, 21, false}, MtuCase{23, 133, false},
                                           MtuCase{136, 133, true}, MtuCase{135, 133, false}, MtuCase{247, 133, true},
                                           MtuCase{std::nullopt, 133, true}, MtuCase{std::nullopt, 512, true}),
                         [](const auto &row) {
                             // A missing MTU shows as "unknown" in the row name.
                             const QString mtu =
                                 row.param.mtu ? QString::number(*row.param.mtu) : QStringLiteral("unknown");
                             return rowName(row.index,
                                            QStringLiteral("mtu %1 frame %2").arg(mtu).arg(row.param.frameBytes));
                         });

// Qt's BlueZ D-Bus central reports no MTU (-1); BlueZ itself then tells the
// link's MTU. A firmware packet of 128 values is a 133-byte write, which
// needs an MTU of 136.
struct LinkLengthCase {
    // Qt's value; -1 and 0 both count as not told.
    int qtMtu;
    // Consulted only when Qt tells nothing.
    std::optional<int> bluezMtu;
    int longest; // kWriteLengthUnknown when neither tells
    int frameBytes;
    bool fits;
};

class QtBleWriteLengthTest : public ::testing::TestWithParam<LinkLengthCase> {};

TEST_P(QtBleWriteLengthTest, QtsMtuFirstThenBlueZsAndAnUnknownLinkRefusesNothing)
{
    const LinkLengthCase c = GetParam();
    // writeWithoutResponseLength picks the longest write; fitsWrite checks the frame against it,
    // and accepts any length when it is kUnknown.
    const int longest = QtBleCentral::writeWithoutResponseLength(c.qtMtu, c.bluezMtu);
    EXPECT_EQ(longest, c.longest);
    EXPECT_EQ(BleCentral::fitsWrite(c.frameBytes, longest), c.fits);
}

// Short alias for the table below.
constexpr int kUnknown = BleCentral::kWriteLengthUnknown;

// Worked cases: Qt 23 with BlueZ 247 gives 20, so Qt's value wins, and Qt -1 with BlueZ 136 gives
// 133. Qt 517 gives 514, capped at 512, and BlueZ 600 likewise caps at 512, so 513 is refused. Qt
// -1 without BlueZ, or 0 with 0, gives kUnknown, which fits both 133 and 512.
INSTANTIATE_TEST_SUITE_P(
    Links, QtBleWriteLengthTest,
    ::testing::Values(
        // Qt tells nothing.
        LinkLengthCase{-1, std::nullopt, kUnknown, 133, true}, LinkLengthCase{-1, std::nullopt, kUnknown, 512, true},
        LinkLengthCase{0, 0, kUnknown, 133, true}, LinkLengthCase{-1, 23, 20, 20, true},
        LinkLengthCase{-1, 23, 20, 21, false}, LinkLengthCase{-1, 23, 20, 133, false},
        LinkLengthCase{-1, 136, 133, 133, true}, LinkLengthCase{-1, 135, 132, 133, false},
        LinkLengthCase{-1, 247, 244, 133, true}, LinkLengthCase{-1, 247, 244, 244, true},
        LinkLengthCase{-1, 247, 244, 245, false},
        // Qt tells: its own link's value wins.
        LinkLengthCase{23, std::nullopt, 20, 20, true}, LinkLengthCase{23, std::nullopt, 20, 21, false},
        LinkLengthCase{23, 247, 20, 133, false}, LinkLengthCase{136, std::nullopt, 133, 133, true},
        LinkLengthCase{135, std::nullopt, 132, 133, false}, LinkLengthCase{185, std::nullopt, 182, 133, true},
        LinkLengthCase{185, 23, 182, 182, true}, LinkLengthCase{185, 247, 182, 183, false},
        LinkLengthCase{247, std::nullopt, 244, 133, true}, LinkLengthCase{247, 23, 244, 244, true},
        LinkLengthCase{247, std::nullopt, 244, 245, false},
        // No value is longer than an attribute.
        LinkLengthCase{517, std::nullopt, 512, 512, true}, LinkLengthCase{-1, 600, 512, 513, false}),
    [](const auto &row) { return rowName(row.index, QStringLiteral("qtMtu %1").arg(row.param.qtMtu)); });

} // namespace
