/*
 * Checks that the USB info manager asks a fake hotplug watcher to watch a fixed list of receiver
 * ids, and turns plug and unplug events into insert and remove notifications one second later.
 * Time is a virtual scheduler that moves only when a test calls advance, so the delays can be
 * checked to the millisecond. The fixture observes both notifications and records each as
 * name@time, which lets a test check which notes fired, in what order and when.
 */
#include "DeviceTestRig.h"

#include "device/QXUsbInfoManager.h"
#include "platform/fake/FakeUsbHotplugWatcher.h"

#include <gtest/gtest.h>

namespace {

class UsbInfoManager : public ::testing::Test {
protected:
    // Observers are added before any test body runs, so a notification fired during the test is
    // never missed.
    UsbInfoManager()
    {
        for (const QString &name : {QXDeviceNotifications::kBootUpUSBInsertNotification,
                                    QXDeviceNotifications::kBootUpUSBRemoveNotification})
            center.addObserver(this, name, [this](const Notification &n) {
                // The time comes from the virtual clock, so the same test always produces the same
                // "@ms" suffix.
                notes << QStringLiteral("%1@%2").arg(n.name).arg(scheduler.nowMs());
            });
    }
    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    FakeUsbHotplugWatcher watcher;
    // Members are built in declaration order, so watcher, center and scheduler already exist when
    // the manager takes them by reference; moving this line above them would hand it unbuilt
    // objects.
    QXUsbInfoManager manager{watcher, center, scheduler};
    QStringList notes;
};

TEST_F(UsbInfoManager, WatchesEveryReceiverAtOnce)
{
    ASSERT_TRUE(manager.startMonitorUSB());
    // The manager registers all eleven ids in one start call; the first and last entries pin the
    // ends of that list.
    ASSERT_EQ(watcher.watchedIds.size(), 11);
    EXPECT_EQ(watcher.watchedIds.first().vendorId, 0x25BA);
    EXPECT_EQ(watcher.watchedIds.last().productId, 0xB010);
}

TEST_F(UsbInfoManager, AnnouncesASecondLaterAndRemembersTheIds)
{
    manager.startMonitorUSB();
    watcher.plug(0x3151, 0x22AB);
    // Advancing 999 and then 1 ms pins the insert delay to exactly 1000 ms: nothing at 999, one
    // note at 1000.
    scheduler.advance(999);
    EXPECT_TRUE(notes.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(notes, QStringList{"kBootUpUSBInsertNotification@1000"});
    // Ids are read back only after the announcement fires.
    EXPECT_EQ(manager.currentVid(), 0x3151);
    EXPECT_EQ(manager.currentPid(), 0x22AB);

    watcher.unplug(0x3151, 0x22AB);
    scheduler.advance(1000);
    EXPECT_EQ(notes.last(), "kBootUpUSBRemoveNotification@2000");
}

TEST_F(UsbInfoManager, ARemovalWithinTheSecondCancelsTheArrival)
{
    manager.startMonitorUSB();
    watcher.plug(0x25BA, 0x24AB);
    // The unplug at 300 ms falls inside the pending second, so the insert never fires; the removal
    // is announced a full second after the unplug, at 1300 ms.
    scheduler.advance(300);
    watcher.unplug(0x25BA, 0x24AB);
    scheduler.advance(2000);
    EXPECT_EQ(notes, QStringList{"kBootUpUSBRemoveNotification@1300"});
    // The cancelled arrival still leaves its vendor id as the current one.
    EXPECT_EQ(manager.currentVid(), 0x25BA);
}

TEST_F(UsbInfoManager, AnUnwatchableSystemIsReportedNotFatal)
{
    // With watching unavailable, start reports false and later plugs produce no notes, with no
    // crash.
    watcher.available = false;
    EXPECT_FALSE(manager.startMonitorUSB());
    watcher.plug(0x25BA, 0x24AB);
    scheduler.advance(2000);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(UsbInfoManager, StoppingDropsPendingAnnouncements)
{
    manager.startMonitorUSB();
    watcher.plug(0x25BA, 0x24AB);
    // Stopping before the delay ends drops the queued insert and switches the watcher off.
    manager.stop();
    scheduler.advance(2000);
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(watcher.watching);
}

} // namespace
