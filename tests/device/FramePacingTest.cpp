/*
 * Tests how HIDDevice paces the frames it is asked to send over a replayed receiver. One frame
 * leaves at once, later ones queue and leave 50 ms apart on the virtual clock, adjacent duplicates
 * collapse, and each write is padded to the chip plan's report length. Completions, closing and
 * the receiver's removal are checked against the queue, the press type and the rig's recorded
 * neighbours. Writes and times are measured from the end of SetUp, after the link's own startup
 * queries.
 */
#include "DeviceTestRig.h"

#include <gtest/gtest.h>

namespace {

QByteArray frame(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// A chip-plan-2 receiver, open and idle (its first queries already sent).
class FramePacing : public ::testing::Test {
protected:
    // Starts monitoring, runs what is due at time zero, then lets 2000 ms pass so the receiver's
    // first queries are written before the baseline is taken.
    void SetUp() override
    {
        rig.hid->startMonitor();
        rig.scheduler.runDue();
        rig.scheduler.advance(2000);
        sentBefore = rig.replay->writes().size();
        startMs = rig.scheduler.nowMs();
    }
    // Writes after the baseline only, so startup queries never enter a comparison.
    QStringList sentSince() const { return rig.sentHex().mid(sentBefore); }
    // Times are relative to startMs: a frame written the moment a test asks for it has time 0.
    QList<qint64> timesSince() const
    {
        QList<qint64> t;
        for (qint64 ms : rig.sentTimes().mid(sentBefore))
            t << ms - startMs;
        return t;
    }

    // Vendor 3151, product 22AB on page FF05 is taken as chip plan 2, as
    // AnotherReceiversRemovalChangesNothing checks.
    DeviceRig rig{interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0)};
    qsizetype sentBefore = 0;
    qint64 startMs = 0;
};

TEST_F(FramePacing, FramesLeaveOneEvery50msInRequestOrder)
{
    // Requests at 0, 4 and 9 ms still leave at 0, 50 and 100 ms: the first goes at once and each
    // later one waits for the 50 ms slot after the one before it.
    rig.hid->hidRequestSendCommand(frame("0a01"), nullptr);
    rig.scheduler.advance(4);
    rig.hid->hidRequestSendCommand(frame("0a02"), nullptr);
    rig.scheduler.advance(5);
    rig.hid->hidRequestSendCommand(frame("0a03"), nullptr);
    rig.scheduler.advance(200);
    ASSERT_EQ(sentSince().size(), 3);
    EXPECT_EQ(timesSince(), (QList<qint64>{0, 50, 100}));
    EXPECT_TRUE(sentSince()[0].startsWith("0a01"));
    EXPECT_TRUE(sentSince()[1].startsWith("0a02"));
    EXPECT_TRUE(sentSince()[2].startsWith("0a03"));
    // Each report is the chip plan's length, zero-filled.
    EXPECT_EQ(rig.replay->writes().back().bytes.size(), 64);
    // Once the queue has drained, the link no longer reports that it is sending.
    EXPECT_FALSE(rig.hid->isSendingData());
}

TEST_F(FramePacing, TwinsWaitingSideBySideLeaveOnce)
{
    // Two equal frames queued next to each other merge into one, so three requests give two
    // writes, 50 ms apart.
    for (const char *hex : {"0a03", "0a01", "0a01"})
        rig.hid->hidRequestSendCommand(frame(hex), nullptr);
    rig.scheduler.advance(500);
    ASSERT_EQ(sentSince().size(), 2);
    EXPECT_EQ(timesSince(), (QList<qint64>{0, 50}));
    EXPECT_TRUE(sentSince()[1].startsWith("0a01"));
}

TEST_F(FramePacing, TwinsWithAnotherFrameBetweenThemBothLeave)
{
    // Light on, off, on: the device must end with the light on.
    for (const char *hex : {"0a00", "0a01", "0a02", "0a01"})
        rig.hid->hidRequestSendCommand(frame(hex), nullptr);
    rig.scheduler.advance(500);
    ASSERT_EQ(sentSince().size(), 4);
    EXPECT_TRUE(sentSince()[3].startsWith("0a01"));
    EXPECT_EQ(timesSince(), (QList<qint64>{0, 50, 100, 150}));
}

TEST_F(FramePacing, MicrophoneFrameOfChipPlan4IsFiveBytesLong)
{
    // Chip plan 4 changes report lengths: the microphone frame is padded to 5 bytes, while the
    // frame after it goes out at 21.
    rig.info->setChipPlan(4);
    rig.hid->hidRequestSendCommand(frame("1ba5f1"), nullptr);
    rig.hid->hidRequestSendCommand(frame("0c052f"), nullptr);
    rig.scheduler.advance(100);
    ASSERT_EQ(sentSince().size(), 2);
    const auto &writes = rig.replay->writes();
    EXPECT_EQ(writes[writes.size() - 2].bytes, frame("1ba5f10000"));
    EXPECT_EQ(writes.back().bytes.size(), 21);
}

TEST_F(FramePacing, CompletionReportsSuccessAndClearsThePressType)
{
    // The voice key held down (key code 0x33 in byte 7 of an older report)
    // leaves its press type on the link.
    const QByteArray voiceKeyDown = frame("0d0000000000003300");
    // The report is parsed as if it came from the device, which is how the press type gets set
    // here.
    rig.hid->getDeivceInfoWithBuf(voiceKeyDown);
    ASSERT_EQ(rig.hid->pressType(), 33);

    QList<bool> results;
    // Without a completion the press type stays.
    rig.hid->hidRequestSendCommand(frame("0a00"), nullptr);
    EXPECT_EQ(rig.hid->pressType(), 33);
    // The completion runs before hidRequestSendCommand returns, since results is checked without
    // advancing time, and it receives true with an empty message. Only a send with a completion
    // clears the press type.
    rig.hid->hidRequestSendCommand(frame("0a01"), [&](bool ok, const QString &message) {
        results << ok;
        EXPECT_TRUE(message.isEmpty());
    });
    EXPECT_EQ(results, QList<bool>{true});
    EXPECT_EQ(rig.hid->pressType(), 0);

    // A failed send reports NO and leaves the press type alone.
    rig.hid->getDeivceInfoWithBuf(voiceKeyDown);
    ASSERT_EQ(rig.hid->pressType(), 33);
    // After closing, a send fails at once: the completion gets false and the press type stays.
    rig.hid->closeHIDDevice();
    rig.hid->hidRequestSendCommand(frame("0a02"), [&](bool ok, const QString &) { results << ok; });
    EXPECT_EQ(results, (QList<bool>{true, false}));
    EXPECT_EQ(rig.hid->pressType(), 33);
    EXPECT_EQ(rig.hid->sendData(frame("0a03")), HIDDevice::kIOReturnNoDevice);
}

TEST_F(FramePacing, ClosingEmptiesTheQueue)
{
    for (const char *hex : {"0a01", "0a02", "0a03"})
        rig.hid->hidRequestSendCommand(frame(hex), nullptr);
    // The first frame leaves immediately, so three requests leave two in the queue.
    EXPECT_EQ(rig.hid->queuedFrameCount(), 2);
    rig.hid->closeHIDDevice();
    EXPECT_EQ(rig.hid->queuedFrameCount(), 0);
    EXPECT_FALSE(rig.hid->isSendingData());
    // Nothing that was queued before closing is written later; only the first, immediate frame
    // reached the receiver.
    rig.scheduler.advance(500);
    EXPECT_EQ(sentSince().size(), 1);
}

TEST(FramePacingRemoval, RemovalEmptiesTheQueueAndTheNextReceiverGetsOnlyItsOwnFrames)
{
    // The transcript removes ctl at 100 ms and announces next, with a different product, at the
    // same moment.
    DeviceRig rig(interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0) + "100 - @ctl\n" +
                  interfaceLine("next", 0x3151, 0x50AB, 0xFF05, 0, 0x100, "Receiver", "2", 100));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    for (const char *hex : {"0a01", "0a02", "0a03", "0a04"})
        rig.hid->hidRequestSendCommand(QByteArray::fromHex(hex), nullptr);
    rig.scheduler.advance(100); // removal: two frames were still waiting
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBRemoveNotification), 1);
    rig.scheduler.advance(5000);
    // Only 0a01 and 0a02, written at 0 and 50 ms, reached ctl. 0a03 was due at 100 ms, when ctl
    // went away, and neither it nor 0a04 may follow the link to next.
    QStringList toFirst;
    for (const auto &w : rig.replay->writes()) {
        if (w.interfaceName == "ctl")
            toFirst << QString::fromLatin1(w.bytes.left(2).toHex());
    }
    EXPECT_EQ(toFirst, (QStringList{"0a01", "0a02"}));
    for (const auto &w : rig.replay->writes()) {
        if (w.interfaceName == "next")
            EXPECT_FALSE(w.bytes.startsWith(QByteArray::fromHex("0a"))) << w.bytes.toHex().constData();
    }
    // The link has moved on to the second receiver.
    EXPECT_EQ(rig.hid->currentPid(), 0x50AB);
}

TEST(FramePacingRemoval, RemovalResetsTheLinkAndTheSessions)
{
    DeviceRig rig(interfaceLine("ctl", 0x13CA, 0x12AC, 0xFF05, 0) + "100 - @ctl\n");
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    // A default shortcut is bound so that the removal can be seen releasing the hot-key grabs.
    rig.shortcuts.registerDefault("SnipShortcutKey", 1, GlobalHotKeys::kOptionFlag);
    rig.shortcuts.bindShortcut("SnipShortcutKey", [] {});
    EXPECT_EQ(rig.hotKeys.grabs.size(), 4);
    // State set before the removal at 100 ms, so each assertion below shows the removal resetting
    // it.
    rig.laserPen.mode = 3;
    rig.commands->setIsStartVoice(true);
    rig.scheduler.advance(100);

    EXPECT_EQ(rig.hid->currentVid(), 0);
    EXPECT_FALSE(rig.info->usbInsert());
    EXPECT_FALSE(rig.info->usbConnect());
    EXPECT_FALSE(rig.info->mouseIsConnect());
    EXPECT_FALSE(rig.info->isSupportKeySetting());
    EXPECT_EQ(rig.info->chipPlan(), 0);
    EXPECT_EQ(rig.laserPen.mode, 1);
    EXPECT_TRUE(rig.laserPen.calls.contains("dismissEffect"));
    EXPECT_FALSE(rig.commands->isStartVoice());
    // Exactly one cancel of the voice session.
    EXPECT_EQ(rig.voice.cancels, 1);
    EXPECT_TRUE(rig.hotKeys.grabs.isEmpty());
    EXPECT_FALSE(rig.commands->isTimerRunning());
    // Monitoring goes on for the next receiver.
    EXPECT_TRUE(rig.replay->isWatching());
}

TEST(FramePacingRemoval, AnotherReceiversRemovalChangesNothing)
{
    // other is a different receiver whose removal at 10 ms must not touch the open ctl link, its
    // chip plan or the notifications.
    DeviceRig rig(interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0) +
                  interfaceLine("other", 0x25BA, 0x24AB, 0xFF00, 0) + "10 - @other\n");
    rig.hid->startMonitor();
    rig.scheduler.advance(20);
    EXPECT_EQ(rig.hid->currentPid(), 0x22AB);
    EXPECT_EQ(rig.info->chipPlan(), 2);
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBRemoveNotification), 0);
}

TEST(FramePacingRemoval, OnlyTheConnectedReceiverRecordsItsVersion)
{
    // 248A/61AB counts as connected once open; a second receiver plugged in
    // meanwhile is ignored and leaves the version alone.
    DeviceRig rig(interfaceLine("ctl", 0x248A, 0x61AB, 0x0001, 0x0006, 0x0300) +
                  interfaceLine("other", 0x25BA, 0x24AB, 0xFF05, 0, 0x0222, "Receiver", "2", 10));
    rig.hid->startMonitor();
    rig.scheduler.advance(20);
    EXPECT_EQ(rig.hid->currentPid(), 0x61AB);
    // The connected receiver's version 0x0300 is recorded as 3.00; the other receiver's 0x0222 is
    // not.
    EXPECT_EQ(rig.info->mouseInfoItem().dongleVersion(), "3.00");
}

} // namespace
