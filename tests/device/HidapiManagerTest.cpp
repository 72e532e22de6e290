/*
 * Tests QXHidapiManager against transcripts replayed through DeviceRig. The rig supplies the
 * device information, replay backend, virtual scheduler, notification center, shortcuts, tips,
 * audio and hot keys. make() parses the transcript, starts the replay clock and runs the arrivals
 * due at time zero, so the interfaces exist before the manager is built from the rig's objects.
 * The tests cover opening by vendor and product id, reading device information from feature
 * reports, polling on the scheduler, frame sizes per chip plan, pointer motor frames and keyboard
 * hot keys.
 */
#include "DeviceTestRig.h"

#include "device/QXHidapiManager.h"

#include <gtest/gtest.h>

namespace {

class HidapiManager : public ::testing::Test {
protected:
    std::unique_ptr<QXHidapiManager> make(const QByteArray &transcript)
    {
        // On failure the rig's parseError holds the reason.
        EXPECT_TRUE(rig.useTranscript(transcript)) << rig.parseError.toStdString();
        // The empty id list and null handlers only start the script clock; no events are wanted
        // here.
        rig.replay->startWatching({}, nullptr, nullptr); // starts the script clock
        rig.scheduler.runDue();
        // Collaborators hold raw pointers into the rig. The manager is a local of each test, so it
        // is destroyed before the fixture's rig.
        QXHidapiManager::Collaborators c;
        c.info = rig.info.get();
        c.backend = rig.replay.get();
        c.scheduler = &rig.scheduler;
        c.notifications = &rig.center;
        c.shortcuts = &rig.shortcuts;
        c.tips = &rig.tips;
        return std::make_unique<QXHidapiManager>(c);
    }
    // Builds one `+ @ctl` arrival on vendor page ff05 with the ids as four lowercase hex digits
    // (0x25BA gives "25ba"), then appends the given script lines.
    static QByteArray receiver(quint16 vid, quint16 pid, const QByteArray &rest = {})
    {
        return QStringLiteral("0 + @ctl vid=%1 pid=%2 page=ff05 usage=0 interface=0 serial=\"S-1\"\n")
                   .arg(vid, 4, 16, QLatin1Char('0'))
                   .arg(pid, 4, 16, QLatin1Char('0'))
                   .toUtf8() +
               rest;
    }

    DeviceRig rig;
    QList<QPair<bool, qint64>> delivered;
    // Collects each (ok, value) the manager reports.
    QXHidapiManager::Callback record = [this](bool ok, qint64 t) { delivered.append({ok, t}); };
};

// A keyboard-usage interface @kbd is present alongside the vendor-page @ctl. Four feature reports
// follow on @ctl at 0, 100, 200 and 300 ms.
TEST_F(HidapiManager, OpensTheVendorInterfaceReadsInformationAndPolls)
{
    auto m = make("0 + @kbd vid=25ba pid=24ab page=0001 usage=0006 interface=1\n" +
                  receiver(0x25BA, 0x24AB, "0 f @ctl 0d 01 87 01 12 2a 01 00 00\n"
                                           "100 f @ctl 0d 01 87 01 12 2a 01 33 00\n"
                                           "100 f @ctl 0d 01 87 01 12 2a 01 34 00\n"
                                           "100 f @ctl 0d 01 87 01 12 2a 01 00 47\n"));
    m->hidRequestReadMouseInfoVid(0x25BA, 0x24AB, record);
    ASSERT_TRUE(m->isOpen());
    EXPECT_TRUE(rig.info->usbConnect());
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "S-1");
    // The third byte 0x87 of the first feature report reads as a power of 87.
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 87.0);
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);

    rig.scheduler.advance(350);
    // Only the reports with a non-zero byte 7 (0x33, 0x34) produce deliveries. The all-zero report
    // does not.
    EXPECT_EQ(delivered, (QList<QPair<bool, qint64>>{{true, 33}, {true, 34}}));
    // Volume up held on byte 8: the output steps every 0.2 s.
    rig.audio.addDefaultOutput("out").volume = 0.2f;
    rig.scheduler.advance(450);
    EXPECT_GE(rig.tips.tips.size(), 2);
    m->hidRequestClose();
    EXPECT_FALSE(m->isOpen());
    const int tips = int(rig.tips.tips.size());
    // After the close, a further second of virtual time adds no tips, so the poll no longer runs.
    rig.scheduler.advance(1000);
    EXPECT_EQ(rig.tips.tips.size(), tips);
}

TEST_F(HidapiManager, PollsOnTheSchedulerNotInABusyLoop)
{
    auto m = make(receiver(0x25BA, 0x24AB, "0 f 0d 01 87 01 12 2a 01 00 00\n"));
    m->hidRequestReadMouseInfoVid(0x25BA, 0x24AB, record);
    // Nothing runs until time moves on, and then once per interval.
    EXPECT_EQ(rig.scheduler.pendingCount(), 1);
    EXPECT_EQ(rig.scheduler.nextDueMs(), rig.scheduler.nowMs() + QXHidapiManager::kPollIntervalMs);
}

// The first report has only three bytes. Its power (0x55 reads as 55) is taken, but no information
// notification is posted. The full report exists only from 25 ms, so by 30 ms the rereads have
// picked it up.
TEST_F(HidapiManager, ShortInformationIsReadAgainTenMillisecondsLater)
{
    auto m = make(receiver(0x25BA, 0x24AB, "0 f 0d 01 55\n25 f 0d 01 66 01 12 2a 01 00 00\n"));
    m->hidRequestReadMouseInfoVid(0x25BA, 0x24AB, record);
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 55.0);
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 0);
    rig.scheduler.advance(30);
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 66.0);
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);
}

// Only 25BA/24AB is present, so asking for 3151/22AB fails. The single {false, 0} arrives without
// the scheduler moving.
TEST_F(HidapiManager, GivesUpAfterTenFailedOpens)
{
    auto m = make(receiver(0x25BA, 0x24AB));
    m->hidRequestReadMouseInfoVid(0x3151, 0x22AB, record);
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(delivered, (QList<QPair<bool, qint64>>{{false, 0}}));
}

TEST_F(HidapiManager, WritesSeventeenBytesOnChipPlan2AndSixteenOtherwise)
{
    auto m = make(receiver(0x3151, 0x22AB));
    // The plan is set before the open so that the open's information request uses the 17-byte
    // form.
    rig.info->setChipPlan(2);
    m->hidRequestReadMouseInfoVid(0x3151, 0x22AB, record);
    QList<bool> results;
    auto cb = [&](bool ok, const QString &) { results << ok; };
    m->hidRequestOpenMic(true, cb);
    m->hidRequestLaserPenMotorShakeDuration(2.5, cb);
    rig.info->setChipPlan(1);
    m->hidRequestWriteLedOpen(true, cb);
    m->hidRequestOpenMic(true, cb); // no frame on this plan
    const auto &w = rig.replay->writes();
    ASSERT_GE(w.size(), 4u);
    const qsizetype n = qsizetype(w.size());
    // The last four writes are the information request, the mic frame, the motor frame and the
    // plan 1 LED frame. The plan 1 mic call writes nothing.
    EXPECT_EQ(w[n - 4].bytes.size(), 17); // the information request of the open
    EXPECT_EQ(w[n - 3].bytes.toHex().left(12), "0da54d04624c");
    EXPECT_EQ(w[n - 2].bytes.toHex().left(16), "0da54d06a919004c");
    // 32 hex digits: a 16-byte frame on plan 1.
    EXPECT_EQ(w[n - 1].bytes.toHex(), "0d110100000000000000000000000000");
    EXPECT_EQ(results, (QList<bool>{true, true, true, false}));
}

TEST_F(HidapiManager, ChipPlan2PollReadsTheDeviceInformationNotKeys)
{
    // Connected, battery 64 %, kind 1; byte 7 would be the voice key and
    // byte 8 volume up on the other plans.
    auto m = make(receiver(0x3151, 0x22AB, "0 f @ctl 0d 01 64 01 12 2a 01 33 47\n"));
    rig.info->setChipPlan(2);
    rig.info->mouseInfoItem().setDeviceType(1);
    rig.audio.addDefaultOutput("out").volume = 0.2f;
    m->hidRequestReadMouseInfoVid(0x3151, 0x22AB, record);
    ASSERT_TRUE(m->isOpen());
    // The information is asked for by command; the poll has not read yet.
    ASSERT_EQ(rig.sentHex(), QStringList{"0da54d04614c0000000000000000000000"});
    EXPECT_FALSE(rig.info->mouseIsConnect());

    // The first poll runs one interval after the open; only then is the feature report read as
    // device information.
    rig.scheduler.advance(QXHidapiManager::kPollIntervalMs);
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 64.0);
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBInsertNotification), 1);

    // With the volume set and byte 8 non-zero, half a second of polling still yields no key
    // deliveries, no tips and press type 0.
    rig.scheduler.advance(500);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(rig.tips.tips.isEmpty());
    EXPECT_EQ(m->pressType(), 0);
    // The connection did not change again: announced once.
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBInsertNotification), 1);
}

TEST_F(HidapiManager, PointerMotorFramesOfChipPlan2)
{
    auto m = make(receiver(0x3151, 0x22AB));
    rig.info->setChipPlan(2);
    // Device type 2 skips the information request, so each case below writes exactly one frame.
    rig.info->mouseInfoItem().setDeviceType(2); // no information request at the open
    m->hidRequestReadMouseInfoVid(0x3151, 0x22AB, record);
    ASSERT_TRUE(m->isOpen());
    const struct {
        std::function<void(QXHidapiManager::SendCallback)> send;
        const char *frame;
    } cases[] = {
        {[&](auto cb) { m->hidRequestLaserPenMotor(true, cb); }, "0da54d06a9ffff4c"},
        {[&](auto cb) { m->hidRequestLaserPenMotor(false, cb); }, "0da54d06a900004c"},
        {[&](auto cb) { m->hidRequestLaserPenMotorShakeDuration(2.5, cb); }, "0da54d06a919004c"},
        {[&](auto cb) { m->hidRequestLaserPenMotorShakeDuration(1e9, cb); }, "0da54d06a9ffff4c"},
        {[&](auto cb) { m->hidRequestLaserPenMotorShakeDuration(-3, cb); }, "0da54d06a900004c"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frame);
        const size_t before = rig.replay->writes().size();
        QList<bool> results;
        c.send([&](bool ok, const QString &) { results << ok; });
        ASSERT_EQ(rig.replay->writes().size(), before + 1);
        const QByteArray &w = rig.replay->writes().back().bytes;
        EXPECT_EQ(w.size(), 17);
        // The frame is padded with '0' to 34 hex digits, which is 17 bytes.
        EXPECT_EQ(w.toHex(), QByteArray(c.frame).leftJustified(34, '0'));
        EXPECT_EQ(results, QList<bool>{true});
    }
    // Another plan has no pointer frame: nothing is written and the caller hears NO.
    rig.info->setChipPlan(6);
    const size_t before = rig.replay->writes().size();
    QList<bool> results;
    m->hidRequestLaserPenMotor(true, [&](bool ok, const QString &) { results << ok; });
    EXPECT_EQ(rig.replay->writes().size(), before);
    EXPECT_EQ(results, QList<bool>{false});
}

// This receiver pair grabs hot keys 122 and 120 at the open. Each press delivers one value, in
// press order. The close releases every grab.
TEST_F(HidapiManager, KeyboardReceiversBindTheirHotKeys)
{
    auto m = make(receiver(0x13BA, 0x12AB, "0 f 0d 01 87 01 12 2a 01 00 00\n"));
    m->hidRequestReadMouseInfoVid(0x13BA, 0x12AB, record);
    EXPECT_TRUE(rig.hotKeys.isGrabbed(122));
    EXPECT_TRUE(rig.hotKeys.isGrabbed(120));
    EXPECT_FALSE(rig.hotKeys.isGrabbed(99));
    rig.hotKeys.press(122);
    rig.hotKeys.press(122);
    rig.hotKeys.press(120);
    rig.hotKeys.press(122);
    EXPECT_EQ(delivered, (QList<QPair<bool, qint64>>{{true, 33}, {true, 34}, {true, 31}, {true, 37}}));
    m->hidRequestClose();
    EXPECT_TRUE(rig.hotKeys.grabs.isEmpty());
}

} // namespace
