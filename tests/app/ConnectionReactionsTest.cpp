/*
 * Drives the connection reactions with a recording device link, recording tips, and a scheduler
 * that each test advances by hand. The tests check the order of device calls when USB and BLE come
 * and go, the 3 s wait before a connected mouse is asked for its data, and when a battery level
 * counts as low. They also check that the low-battery tip repeats at most once a minute while the
 * low-battery mark follows each reading.
 */
#include "AppTestSupport.h"

#include "app/QXConnectionReactions.h"

#include <QWidget>

namespace {

// Every collaborator points at a member of this fixture or at its inherited info and scheduler, so
// each test can read what the reactions did from device.calls, tips.tips and the mark's
// visibility.
struct ConnectionReactionsTest : FrameTest {
    RecordingDeviceLink device;
    RecordingTips tips;
    QWidget mark;
    std::unique_ptr<QXConnectionReactions> reactions;

    void SetUp() override
    {
        QXConnectionReactions::Collaborators c;
        c.info = &info();
        c.device = &device;
        c.scheduler = &scheduler;
        c.tips = &tips;
        // The status item's rebuilds go into the same record, so the order
        // of everything the reactions do can be read off one list.
        c.addStatusItem = [this] {
            device.calls << QStringLiteral("addStatusItem chipPlan=%1 keySettings=%2")
                                .arg(info().chipPlan())
                                .arg(info().isSupportKeySetting());
        };
        // The mark stands in for the low-battery image view, so a test can see it shown or hidden.
        c.lowElectricImageView = [this] { return &mark; };
        reactions = std::make_unique<QXConnectionReactions>(std::move(c));
        // The mark starts hidden, so only a low reading can show it.
        mark.hide();
    }
    // Stores a reading on the shared mouse info, then lets the reactions react to it, as a
    // reported battery change would.
    void battery(double percent)
    {
        info().mouseInfoItem().setPowerPercent(percent);
        reactions->updateElectricInfo();
    }
};

} // namespace

TEST_F(ConnectionReactionsTest, UsbArrivalDropsBleAndUsbRemovalRestartsTheScan)
{
    reactions->usbConnectDeviceNotification();
    reactions->usbRemoveDeviceNotification();
    EXPECT_EQ(device.calls, (QStringList{"cancelPeripheralConnection", "addStatusItem chipPlan=0 keySettings=0",
                                         "startScan", "addStatusItem chipPlan=0 keySettings=0"}));
}

TEST_F(ConnectionReactionsTest, BleConnectionClosesUsbAndAsksTheDeviceOnceItSettles)
{
    reactions->bleMouseConnect();
    EXPECT_EQ(device.calls,
              (QStringList{"addStatusItem chipPlan=2 keySettings=1", "invalidateConnectionPoll", "closeHIDDevice"}));
    EXPECT_EQ(info().chipPlan(), 2);
    EXPECT_TRUE(info().isSupportKeySetting());
    device.calls.clear();
    // 2999 ms brings nothing and one more millisecond brings both requests, so the wait is exactly
    // 3000 ms from the connection.
    scheduler.advance(2999);
    EXPECT_TRUE(device.calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(device.calls, (QStringList{"sendGetMouseInfoData", "sendClosePopUpWebSiteData"}));
}

TEST_F(ConnectionReactionsTest, ReconnectWithinThreeSecondsAsksOnceAfterTheSecondConnection)
{
    reactions->bleMouseConnect();
    // The first connection's request would fall due at 3000 ms. The reconnection at 2000 ms moves
    // it to 5000 ms, and the later 10 s bring no further calls, so the first wait is dropped
    // rather than also run.
    scheduler.advance(2000);
    reactions->bleMouseDisConnect();
    reactions->bleMouseConnect();
    device.calls.clear();
    scheduler.advance(2999);
    EXPECT_TRUE(device.calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(device.calls, (QStringList{"sendGetMouseInfoData", "sendClosePopUpWebSiteData"}));
    scheduler.advance(10000);
    EXPECT_EQ(device.calls.size(), 2);
}

TEST_F(ConnectionReactionsTest, UsbArrivalWhileBleConnectedHandsBackInOrder)
{
    reactions->bleMouseConnect();
    device.calls.clear();
    // Dropping a connected BLE mouse posts its disconnection at once.
    device.onCancelPeripheralConnection = [this] { reactions->bleMouseDisConnect(); };
    reactions->usbConnectDeviceNotification();
    EXPECT_EQ(device.calls, (QStringList{"cancelPeripheralConnection", "addStatusItem chipPlan=0 keySettings=0",
                                         "openHIDDevice", "addStatusItem chipPlan=0 keySettings=0"}));
    EXPECT_EQ(info().chipPlan(), 0);
    EXPECT_FALSE(info().isSupportKeySetting());
}

TEST_F(ConnectionReactionsTest, LowBatteryLevels)
{
    struct Case {
        double percent;
        qint64 threshold;
        bool low;
    } cases[] = {{10, 10, true}, {9, 10, true}, {1, 10, true},  {11, 10, false},  {0, 10, false},
                 {0, 0, false},  {5, 0, false}, {50, 60, true}, {10.5, 10, false}};
    for (const Case &c : cases)
        EXPECT_EQ(QXConnectionReactions::isLowElectric(c.percent, c.threshold), c.low)
            << c.percent << " " << c.threshold;
}

TEST_F(ConnectionReactionsTest, LowBatteryTipRepeatsAtMostOnceAMinute)
{
    battery(10);
    EXPECT_FALSE(mark.isHidden());
    EXPECT_EQ(tips.tips, QStringList{"电量低，请充电 | info_icon"});
    EXPECT_TRUE(reactions->showLowElectric());

    // 30 s after the first tip, a still-low reading keeps the mark shown but adds no tip.
    scheduler.advance(30000);
    battery(9);
    EXPECT_EQ(tips.tips.size(), 1);
    EXPECT_FALSE(mark.isHidden());

    scheduler.advance(31000); // 61 s after the first tip
    EXPECT_FALSE(reactions->showLowElectric());
    battery(9);
    EXPECT_EQ(tips.tips.size(), 2);
}

TEST_F(ConnectionReactionsTest, RecoveredOrUnknownBatteryHidesTheMarkAndLeavesTheLatch)
{
    battery(8);
    ASSERT_FALSE(mark.isHidden());
    battery(11);
    EXPECT_TRUE(mark.isHidden());
    EXPECT_TRUE(reactions->showLowElectric());
    battery(8);
    EXPECT_FALSE(mark.isHidden());
    // Zero percent hides the mark and adds no tip.
    battery(0);
    EXPECT_TRUE(mark.isHidden());
    EXPECT_EQ(tips.tips.size(), 1);

    // With the threshold at 0 and the minute over, even 3 percent is not low: the mark stays
    // hidden and no tip comes.
    info().setLowPowerNum(0);
    scheduler.advance(60000);
    battery(3);
    EXPECT_TRUE(mark.isHidden());
    EXPECT_EQ(tips.tips.size(), 1);
}
