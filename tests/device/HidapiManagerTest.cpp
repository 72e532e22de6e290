#include "DeviceTestRig.h"

#include "device/QXHidapiManager.h"

#include <gtest/gtest.h>

namespace {

class HidapiManager : public ::testing::Test {
protected:
    std::unique_ptr<QXHidapiManager> make(const QByteArray &transcript)
    {
        EXPECT_TRUE(rig.useTranscript(transcript)) << rig.parseError.toStdString();
        rig.replay->startWatching({}, nullptr, nullptr); // starts the script clock
        rig.scheduler.runDue();
        QXHidapiManager::Collaborators c;
        c.info = rig.info.get();
        c.backend = rig.replay.get();
        c.scheduler = &rig.scheduler;
        c.notifications = &rig.center;
        c.shortcuts = &rig.shortcuts;
        c.tips = &rig.tips;
        c.inbound = &rig.inbound;
        return std::make_unique<QXHidapiManager>(c);
    }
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
    QXHidapiManager::Callback record = [this](bool ok, qint64 t) { delivered.append({ok, t}); };
};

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
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 87.0);
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);

    rig.scheduler.advance(350);
    EXPECT_EQ(delivered, (QList<QPair<bool, qint64>>{{true, 33}, {true, 34}}));
    // Volume up held on byte 8: the output steps every 0.2 s.
    rig.audio.addDefaultOutput("out").volume = 0.2f;
    rig.scheduler.advance(450);
    EXPECT_GE(rig.tips.tips.size(), 2);
    m->hidRequestClose();
    EXPECT_FALSE(m->isOpen());
    const int tips = int(rig.tips.tips.size());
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
    EXPECT_EQ(w[n - 4].bytes.size(), 17); // the information request of the open
    EXPECT_EQ(w[n - 3].bytes.toHex().left(12), "0da54d04624c");
    EXPECT_EQ(w[n - 2].bytes.toHex().left(16), "0da54d06a919004c");
    EXPECT_EQ(w[n - 1].bytes.toHex(), "0d110100000000000000000000000000");
    EXPECT_EQ(results, (QList<bool>{true, true, true, false}));
}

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
