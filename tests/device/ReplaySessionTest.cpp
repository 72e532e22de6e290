#include "DeviceTestRig.h"

#include "device/QXDeviceLink.h"
#include "device/QXReceiverTable.h"
#include "foundation/QXToolManager.h"
#include "mmkit/UserDefaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString transcriptPath(const QString &name)
{
    return QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SessionCase {
    const char *file;
    qint64 chipPlan;
    quint64 deviceKind;
    int reportLength;
};

// Long enough for the longest transcript to play to its end.
constexpr qint64 kSessionMs = 20000;

const SessionCase kSessions[] = {
    {"chip-plan-1-older-25ba-24ab.hid", 1, 1, 16},
    {"chip-plan-2-mouse-3151-22ab.hid", 2, 1, 64},
    {"chip-plan-3-voice-interface-4c4a-5055.hid", 1, 1, 16},
    {"chip-plan-4-mouse-3151-10ab.hid", 4, 1, 21},
    {"chip-plan-6-mouse-248a-60ab.hid", 6, 1, 33},
    {"chip-plan-7-receiver-248a-67ac.hid", 7, 1, 21},
};

// The receiver link with the application's inbound dispatcher behind it, so
// the acknowledgements, queries and answers the device's reports call for are
// written as they are in the application.
struct DispatchedSession {
    DispatchedSession() : dispatcher(rig.dispatcherCollaborators()) { rig.hid->setInboundReportHandler(&dispatcher); }
    ~DispatchedSession() { rig.hid->setInboundReportHandler(nullptr); }

    DeviceRig rig;
    QXInboundReportDispatcher dispatcher;
};

TEST(ReplaySession, EveryTranscriptIsListedClassifiesItsReceiverAndPlaysToItsEnd)
{
    const QStringList files = QDir(transcriptPath({})).entryList({"*.hid"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), int(std::size(kSessions)));
    for (const SessionCase &c : kSessions) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(files.contains(c.file));
        DispatchedSession session;
        DeviceRig &rig = session.rig;
        ASSERT_TRUE(rig.useTranscript(readFile(transcriptPath(c.file)))) << rig.parseError.toStdString();
        QStringList trace;
        rig.replay->setTrace(
            [&](const QString &line) { trace << QStringLiteral("%1 %2").arg(rig.scheduler.nowMs()).arg(line); });
        rig.hid->startMonitor();
        rig.scheduler.advance(2500);
        EXPECT_EQ(rig.info->chipPlan(), c.chipPlan);
        EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), c.deviceKind);
        EXPECT_EQ(rig.hid->reportLength(), c.reportLength);
        // The whole session plays: every report the script waits for is
        // written, and everything the link writes is one the script expects.
        rig.scheduler.advance(kSessionMs);
        EXPECT_TRUE(rig.replay->isFinished()) << trace.join('\n').toStdString();
        // Chip plan 1 has no frame for anything the session asks: it is
        // written nothing, and no receiver a report of zeros.
        EXPECT_EQ(rig.replay->writes().empty(), c.chipPlan == 1);
        for (const ReplayHidBackend::Write &w : rig.replay->writes())
            EXPECT_NE(w.bytes.count('\0'), w.bytes.size()) << "a report of zeros at " << w.atMs << " ms";
        EXPECT_EQ(rig.replay->unansweredWriteCount(), 0) << trace.join('\n').toStdString();
        EXPECT_EQ(rig.replay->droppedInputCount(), 0);
    }
}

TEST(ReplaySession, OlderReceiverSessionDeliversItsKeys)
{
    DeviceRig rig(readFile(transcriptPath("chip-plan-1-older-25ba-24ab.hid")));
    rig.hid->startMonitor();
    rig.scheduler.advance(10000);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{0, 33, 34, 35, 36}));
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 86.0);
    EXPECT_EQ(rig.info->mouseInfoItem().dpi(), 1);
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_TRUE(rig.replay->isFinished());
}

TEST(ReplaySession, VoiceInterfaceSessionReachesTheSink)
{
    DeviceRig rig(readFile(transcriptPath("chip-plan-3-voice-interface-4c4a-5055.hid")));
    QList<QByteArray> chunks;
    rig.facade->setSendVoiceDataBlock([&](bool, const QByteArray &d) { chunks << d; });
    rig.hid->startMonitor();
    rig.scheduler.advance(10000);
    EXPECT_TRUE(rig.hid->hasVoiceInterface());
    ASSERT_EQ(chunks.size(), 3); // not streaming: each report is handed on at once
    EXPECT_EQ(chunks[0].size(), 32);
}

// Counts the watches the link starts on a replayed receiver; after a few it
// stops passing them on, so a link that keeps restarting its watch ends
// instead of spinning at one moment of virtual time.
struct WatchCountingBackend : HidBackend {
    static constexpr int kLimit = 10;
    explicit WatchCountingBackend(ReplayHidBackend &r) : replay(r) {}
    bool startWatching(const QList<HidDeviceIds> &ids, InterfaceHandler arrived, InterfaceHandler removed) override
    {
        if (++starts > kLimit)
            return false;
        return replay.startWatching(ids, std::move(arrived), std::move(removed));
    }
    void stopWatching() override { replay.stopWatching(); }
    QList<HidInterfaceInfo> enumerate(quint16 vid, quint16 pid) override { return replay.enumerate(vid, pid); }
    bool open(const QString &path, ReportHandler onReport) override { return replay.open(path, std::move(onReport)); }
    void close(const QString &path) override { replay.close(path); }
    bool isOpen(const QString &path) const override { return replay.isOpen(path); }
    int write(const QString &path, const QByteArray &report) override { return replay.write(path, report); }
    int getFeatureReport(const QString &path, quint8 id, int maxLength, QByteArray &out) override
    {
        return replay.getFeatureReport(path, id, maxLength, out);
    }
    ReplayHidBackend &replay;
    int starts = 0;
};

TEST(ReplaySession, VoiceInterfaceReportedBeforeTheControlInterfaceIsWatchedOnce)
{
    // The system reports the voice interface first and the control interface
    // a little later. Taking the voice interface opens the link, which has no
    // control interface yet; the watch already running must carry on so the
    // control interface still gets through.
    DeviceRig rig(interfaceLine("voice", 0x4C4A, 0x5055, 0xFF0C, 1) +
                  interfaceLine("ctl", 0x4C4A, 0x5055, 0x02FF, 2, 0x0100, "Receiver", "SN0001", 10) +
                  interfaceLine("kbd", 0x4C4A, 0x5055, 0x0001, 6));
    WatchCountingBackend counting(*rig.replay);
    rig.hid->setBackend(&counting);
    rig.hid->startMonitor();
    rig.scheduler.advance(100);
    EXPECT_EQ(counting.starts, 1);
    EXPECT_TRUE(rig.hid->hasVoiceInterface());
    EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("ctl"));
    EXPECT_EQ(rig.info->chipPlan(), 1);
    EXPECT_TRUE(rig.info->usbConnect());

    // Closed (a BLE mouse connects) and opened again: a fresh watch hears of
    // both interfaces once more.
    rig.hid->closeHIDDevice();
    EXPECT_FALSE(rig.replay->isWatching());
    EXPECT_FALSE(rig.hid->hasVoiceInterface());
    rig.hid->openHIDDevice();
    rig.scheduler.advance(100);
    EXPECT_EQ(counting.starts, 2);
    EXPECT_TRUE(rig.hid->hasVoiceInterface());
    EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("ctl"));
    rig.hid->setBackend(rig.replay.get());
}

// The application as it starts: the shared link, the replay chosen through
// the user-defaults key, virtual time as the main scheduler.
TEST(ReplaySession, SharedLinkRunsTheChipPlan2ReceiverFromTheDefaultsKey)
{
    TestFolders folders;
    VirtualScheduler scheduler;
    Scheduler::setMain(&scheduler);
    QXUserInfoData::resetSharedInstanceForTesting();
    QXDeviceLink::resetSharedForTesting();
    UserDefaults::standard().setValue(QXDeviceLink::kReplayFileKey, transcriptPath("chip-plan-2-mouse-3151-22ab.hid"));

    HIDDevice &hid = HIDDevice::sharedInstance();
    hid.startMonitor();
    scheduler.advance(10000);

    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    EXPECT_EQ(hid.currentVid(), 0x3151);
    EXPECT_EQ(hid.currentPid(), 0x22AB);
    EXPECT_EQ(info.chipPlan(), 2);
    EXPECT_TRUE(info.isSupportKeySetting());
    EXPECT_TRUE(info.usbConnect());
    EXPECT_TRUE(QXHidCommandManager::sharedInstance().isTimerRunning());

    const QString log = QString::fromUtf8(readFile(QXToolManager::logFilePathForDate(QXToolManager::now().date())));
    EXPECT_TRUE(log.contains("HID replay: " + transcriptPath("chip-plan-2-mouse-3151-22ab.hid")));
    EXPECT_TRUE(log.contains("接收器插入"));
    EXPECT_TRUE(log.contains("receiver 3151/22ab open: chip plan 2, device kind 1, edition 0, key settings YES"));
    // First queries at 1 s, then the status poll at 3, 6 and 9 s, each answered.
    EXPECT_EQ(log.count("HID replay > ctl 0da54d04694c"), 4);
    EXPECT_EQ(log.count("HID replay < ctl 0d5a4d69004c"), 4);
    EXPECT_EQ(log.count("HID replay > ctl 0da54d04674c"), 1);

    QXDeviceLink::resetSharedForTesting();
    QXUserInfoData::resetSharedInstanceForTesting();
    Scheduler::setMain(nullptr);
}

TEST(ReplaySession, UnreadableReplayFileLeavesTheLinkWithoutABackend)
{
    TestFolders folders;
    VirtualScheduler scheduler;
    Scheduler::setMain(&scheduler);
    QXUserInfoData::resetSharedInstanceForTesting();
    QXDeviceLink::resetSharedForTesting();
    UserDefaults::standard().setValue(QXDeviceLink::kReplayFileKey, folders.root() + "/missing.hid");
    HIDDevice::sharedInstance().startMonitor();
    scheduler.advance(1000);
    EXPECT_EQ(HIDDevice::sharedInstance().backend(), nullptr);
    EXPECT_EQ(QXUserInfoData::sharedInstance().chipPlan(), 0);
    QXDeviceLink::resetSharedForTesting();
    QXUserInfoData::resetSharedInstanceForTesting();
    Scheduler::setMain(nullptr);
}

TEST(UdevRules, CommittedFileIsWhatTheReceiverTableGenerates)
{
    const QString committed =
        QString::fromUtf8(readFile(QStringLiteral(QUELLIX_SOURCE_DIR "/resources/udev/70-quellix-receivers.rules")));
    EXPECT_EQ(committed, QXReceiverTable::udevRules())
        << "regenerate: build quellix_udev_rules and run it > resources/udev/70-quellix-receivers.rules";
    for (const QXReceiverModel &m : QXReceiverTable::receivers()) {
        const QString line = QStringLiteral("ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"")
                                 .arg(m.vendorId, 4, 16, QLatin1Char('0'))
                                 .arg(m.productId, 4, 16, QLatin1Char('0'));
        EXPECT_EQ(committed.count(line), 1) << line.toStdString();
    }
}

} // namespace
