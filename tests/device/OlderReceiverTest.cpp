/*
 * Tests how input reports from an older receiver, with report id 0x0D, turn into device
 * information, connection changes, voice press types, laser pen actions, tips, volume steps and
 * written frames. Each test opens a receiver by vendor and product id through a transcript, starts
 * the monitor, runs the due scheduled work, and clears what startup recorded. It then hands raw
 * reports straight to usbhidDidRecvData. Held keys are counted once, so a release report with key
 * 0 often sits between two presses. The HotKeys tests reuse the same rig but open the receiver
 * themselves to check which global hot keys get bound.
 */
#include "DeviceTestRig.h"

#include "mmkit/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// An older receiver's report: byte 0 is the report id, bytes 1 to 8 the fields.
QByteArray report(std::initializer_list<int> fields)
{
    // Each field is cut to one byte after the id. For example, report({0x01}) is the two bytes 0D
    // 01, and report({0,0,1,0x12,0,0,51}) puts key code 51 at index 7.
    QByteArray r(1, char(0x0D));
    for (int f : fields)
        r.append(char(f));
    return r;
}

class OlderReceiver : public ::testing::Test {
protected:
    // Clearing pressTypes and posted after startup means each test's expectations count only what
    // its own reports cause.
    void open(quint16 vid, quint16 pid)
    {
        ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", vid, pid, 0xFF05, 0)));
        rig.hid->startMonitor();
        rig.scheduler.runDue();
        rig.voice.pressTypes.clear();
        rig.posted.clear();
    }
    void feed(const QByteArray &r) { rig.hid->usbhidDidRecvData(r); }

    DeviceRig rig;
};

// All rows feed the same open receiver one after another without any reset. Each row's expected
// values must therefore follow from that row's report alone.
TEST_F(OlderReceiver, FieldsAtFixedPositions)
{
    open(0x25BA, 0x24AB);
    const struct {
        QByteArray report;
        double power;
        quint64 icType;
        quint64 mouseType;
        qint64 dpi;
        qint64 led;
    } cases[] = {
        // connection, battery, kind, sensor/model, DPI, LED
        {report({0x00, 0x99, 0x01, 0x21, 0x2A, 0x10}), 99, 2, 1, 42, 10},
        {report({0x00, 0x1F, 0x01, 0x12, 0x2A, 0x0A}), 1, 1, 0, 1, 0},
        {report({0x00, 0x64, 0x01, 0x12, 0x3F, 0x01}), 64, 1, 0, 4, 1},
        {report({0x00, 0x50, 0x01, 0x12, 0x33, 0x01}), 50, 1, 0, 51, 1},
        {report({0x00, 0x05, 0x01, 0x53, 0x07, 0x00}), 5, 3, 4, 7, 0},
        // High half 0: the model code stays 0 instead of wrapping round.
        {report({0x00, 0x05, 0x01, 0x04, 0x07, 0x00}), 5, 4, 0, 7, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report.toHex().toStdString());
        feed(c.report);
        const QXMouseInfoItem &item = rig.info->mouseInfoItem();
        EXPECT_EQ(item.powerPercent(), c.power);
        EXPECT_EQ(item.icType(), c.icType);
        EXPECT_EQ(item.mouseType(), c.mouseType);
        EXPECT_EQ(item.dpi(), c.dpi);
        EXPECT_EQ(item.led(), c.led);
        // Every row sends kind byte 0x01, and the device type must stay 1 in every row.
        EXPECT_EQ(item.deviceType(), 1u);
    }
}

TEST_F(OlderReceiver, ReportsOfOtherIdsAreDropped)
{
    open(0x25BA, 0x24AB);
    // report({0x00, 0x42}) puts the battery byte at index 2. Index 0 is the report id and index 1
    // is the connection byte.
    QByteArray r = report({0x00, 0x42});
    r[0] = char(0x01);
    // A report with id 0x01 must leave the battery at its starting 0.
    feed(r);
    EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), 0.0);
    // Every id in this list is accepted. For id 0x1C, battery byte 0x77 must read 77; for every
    // other id, 0x42 must read 42.
    for (int id : {0x0D, 0x0F, 0x4D, 0x0C, 0x1B, 0xA5, 0xA6, 0x1C}) {
        r[0] = char(id);
        r[2] = char(id == 0x1C ? 0x77 : 0x42);
        feed(r);
        EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), id == 0x1C ? 77.0 : 42.0) << id;
    }
}

TEST_F(OlderReceiver, ConnectionByteAnnouncesEachChange)
{
    open(0x25BA, 0x24AB);
    // The second identical connection byte is not a change and posts nothing.
    feed(report({0x01}));
    feed(report({0x01}));
    EXPECT_TRUE(rig.info->mouseIsConnect());
    feed(report({0x00}));
    EXPECT_FALSE(rig.info->mouseIsConnect());
    // Two posts are expected: one for the change from 0 to 1 and one for the change from 1 to 0.
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBInsertNotification), 2);
}

TEST_F(OlderReceiver, KeyCodesBecomePressTypesOnceEach)
{
    open(0x25BA, 0x24AB);
    const struct {
        int code;
        qint64 pressType;
    } cases[] = {{49, 35}, {50, 36}, {51, 33}, {52, 34}, {53, 37}, {54, 38}, {80, 50}, {99, 0}};
    for (const auto &c : cases) {
        rig.voice.pressTypes.clear();
        feed(report({0, 0, 1, 0x12, 0, 0, c.code}));
        feed(report({0, 0, 1, 0x12, 0, 0, c.code})); // held: handed on once
        EXPECT_EQ(rig.voice.pressTypes, c.pressType ? QList<qint64>{c.pressType} : QList<qint64>{}) << c.code;
    }
    // In translate mode the same codes map differently: 51 and 52 give 37 and 38 instead of 33 and
    // 34.
    rig.voice.translate = true;
    rig.voice.pressTypes.clear();
    feed(report({0, 0, 1, 0x12, 0, 0, 51}));
    feed(report({0, 0, 1, 0x12, 0, 0, 52}));
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{37, 38}));
}

TEST_F(OlderReceiver, SearchKeyDuringTypingStopsTheReport)
{
    open(0x25BA, 0x24AB);
    feed(report({0, 0, 1, 0x12, 0, 0, 51}));
    // Typing is now held with press type 33.
    ASSERT_EQ(rig.hid->pressType(), 33);
    rig.posted.clear();
    // The key byte 0x31 is code 49, and the status byte is 0x02. The test expects no new press
    // type, no laser pen call, no request for mouse information and no information notification.
    feed(report({0, 0, 1, 0x12, 0, 0, 0x31, 0x02}));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
    EXPECT_TRUE(rig.laserPen.calls.isEmpty()); // byte 8 was never read
    EXPECT_FALSE(rig.info->isNeedMouseInfo());
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 0);
}

TEST_F(OlderReceiver, ModeKeyTogglesTranslationExceptDuringASession)
{
    open(0x25BA, 0x24AB);
    // Mode key 64 switches to translate mode and shows a tip.
    feed(report({0, 0, 1, 0x12, 0, 0, 64}));
    EXPECT_TRUE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips, QStringList{"切换到翻译模式|laserPen_icon-7"});
    // A report with key 0 releases the mode key so that the next 64 counts as a new press.
    feed(report({0, 0, 1, 0x12, 0, 0, 0}));
    feed(report({0, 0, 1, 0x12, 0, 0, 64}));
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips.last(), "切换到打字模式|laserPen_icon-6");
    // While typing is held, mode key 64 must not toggle anything, and the press types stay at the
    // single 33.
    feed(report({0, 0, 1, 0x12, 0, 0, 51})); // typing held
    feed(report({0, 0, 1, 0x12, 0, 0, 64}));
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
}

TEST_F(OlderReceiver, StatusByteAnnouncesInformationOncePerInsertion)
{
    open(0x25BA, 0x24AB);
    // Status byte 0x04 must post the information notification once, clear the drawing and mark
    // mouse information as needed. The later 0x00 posts nothing.
    feed(report({0, 0, 1, 0x12, 0, 0, 0, 0x04}));
    feed(report({0, 0, 1, 0x12, 0, 0, 0, 0x00}));
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);
    EXPECT_EQ(rig.laserPen.calls, QStringList{"clearDraw"});
    EXPECT_TRUE(rig.info->isNeedMouseInfo());
}

TEST_F(OlderReceiver, OneSerialRangeMovesToSensorType5AndDpiStep3)
{
    open(0x25BA, 0x24AB); // records serial "SN0001"
    rig.info->mouseInfoItem().setSn("X2020050100008Y");
    // Advancing 2000 ms lets the work scheduled by open() run before the serial set above is
    // checked.
    rig.scheduler.advance(2000);
    const qsizetype before = rig.replay->writes().size();
    feed(report({0, 0, 1, 0x12, 0x3F, 0, 0, 0x01})); // DPI step 4
    EXPECT_EQ(rig.info->mouseInfoItem().icType(), 5u);
    EXPECT_EQ(rig.info->mouseInfoItem().dpi(), 3);
    // Two information notifications are expected after this report, because posted was cleared in
    // open() before the clock was advanced.
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 2);
    EXPECT_EQ(rig.replay->writes().size(), before); // chip plan 1 has no DPI frame: nothing is written
}

TEST_F(OlderReceiver, HeldPointerKeyCountsOnceOnTheOlderLaserReceiver)
{
    open(0x27BA, 0x26AB);
    // Reports from this receiver carry kind byte 0x02 and put the key code at index 7.
    auto key = [](int code) { return report({0, 0, 0x02, 0x12, 0, 0, code}); };
    feed(key(32));
    // The repeated 32 is a held key, so it counts once: the mode becomes 2 and voice is cancelled
    // once.
    feed(key(32));
    EXPECT_EQ(rig.laserPen.mode, 2);
    EXPECT_EQ(rig.voice.cancels, 1);
    feed(key(0));
    // Each new press of 32 after a release moves the mode on, from 2 to 3 and then to 1.
    feed(key(32));
    EXPECT_EQ(rig.laserPen.mode, 3);
    EXPECT_EQ(rig.tips.tips.last(), "切换到投屏模式|laserPen_icon-2");
    feed(key(0));
    feed(key(32));
    EXPECT_EQ(rig.laserPen.mode, 1);
    feed(key(0));
    feed(key(37));
    feed(key(0));
    feed(key(69));
    feed(key(0));
    feed(key(70));
    feed(key(0));
    feed(key(64));
    // In mode 1, key 37 gives press type 33. Keys 69, 70 and 64 add only laser pen calls.
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
    EXPECT_EQ(rig.laserPen.calls,
              (QStringList{"changeLaserPenStatus:YES", "showLaserPenEffect", "dismissEffect", "changeLaserPenStatus:NO"}));
}

TEST_F(OlderReceiver, PointerVoiceKeyFollowsTheVoiceMode)
{
    open(0x27BA, 0x26AB);
    const struct {
        qint64 mode;
        int code;
        qint64 pressType;
    } cases[] = {{1, 37, 33}, {1, 38, 34}, {2, 37, 37}, {3, 38, 38}, {0, 37, 0}, {1, 39, 35}, {1, 40, 36}};
    for (const auto &c : cases) {
        rig.laserPen.mode = c.mode;
        rig.voice.pressTypes.clear();
        // The release report sent first makes sure the key that follows is treated as a new press,
        // not a held one.
        feed(report({0, 0, 0x02, 0x12, 0, 0, 0}));
        feed(report({0, 0, 0x02, 0x12, 0, 0, c.code}));
        EXPECT_EQ(rig.voice.pressTypes, c.pressType ? QList<qint64>{c.pressType} : QList<qint64>{})
            << c.mode << " " << c.code;
    }
}

TEST_F(OlderReceiver, ChipPlan2LaserReceiverReadsByte2AndCountsEveryReport)
{
    open(0x3151, 0x23AB);
    // This receiver's report is three bytes, 0D 00 and the raw key, which is read from index 2.
    auto key = [](int raw) { return QByteArray::fromHex("0d00") + QByteArray(1, char(raw)); };
    feed(key(0x47));
    // Both identical reports count here, unlike the held-key rule of the other receivers.
    feed(key(0x47));
    EXPECT_EQ(rig.laserPen.mode, 3);
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 2u);
    rig.laserPen.calls.clear();
    feed(key(0x4C));
    EXPECT_EQ(rig.laserPen.calls, (QStringList{"clearDraw", "showLaserPenEffect"}));
    rig.laserPen.mode = 2;
    feed(key(0x4A));
    feed(key(0x4B));
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{37, 38}));
}

TEST_F(OlderReceiver, VolumeKeysStepTheOutputEvery200ms)
{
    // The output volume starts at 0.2.
    rig.audio.addDefaultOutput("speaker").volume = 0.2f;
    open(0x27BA, 0x26AB);
    auto key = [](int code) { return report({0, 0, 0x02, 0x12, 0, 0, code}); };
    feed(key(71));
    rig.scheduler.advance(1000);
    feed(key(72)); // released: a held key was counted once, so 72 is ignored, but it still stops the steps
    rig.scheduler.advance(1000);
    // Holding 71 for 1000 ms must give five steps and five tips, which takes the volume from 0.2
    // to 0.7.
    EXPECT_NEAR(*rig.audio.volume("speaker"), 0.7f, 0.001f);
    EXPECT_EQ(rig.tips.tips.size(), 5);
    EXPECT_EQ(rig.tips.tips.last(), "当前音量 70|laserPen_icon-10");

    feed(key(0));
    feed(key(73));
    rig.scheduler.advance(400);
    // 73 was held for 400 ms, which is two steps down, and the repeat report stops further steps.
    // The volume ends at 0.5.
    feed(key(73)); // a repeat stops the stepping
    rig.scheduler.advance(1000);
    EXPECT_NEAR(*rig.audio.volume("speaker"), 0.5f, 0.001f);
    EXPECT_EQ(rig.tips.tips.last(), "当前音量 50|laserPen_icon-11");
}

// The subclass only reuses the rig, because each test must open its receiver itself before the
// grabs are checked.
class HotKeys : public OlderReceiver {};

TEST_F(HotKeys, KeyboardReceiverBindsF1ToF3AndCountsAsConnected)
{
    // This receiver binds keys 122, 120 and 99. It counts as connected and posts its information
    // without any report being fed.
    ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", 0x13CA, 0x12AC, 0xFF05, 0)));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.hotKeys.isGrabbed(122));
    EXPECT_TRUE(rig.hotKeys.isGrabbed(120));
    EXPECT_TRUE(rig.hotKeys.isGrabbed(99));
    EXPECT_TRUE(rig.shortcuts.allowAnyShortcutWithOptionModifier());
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 3u);
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_TRUE(rig.info->isNeedMouseInfo());
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);

    rig.voice.pressTypes.clear();
    rig.hotKeys.press(122);
    rig.hotKeys.press(120);
    rig.hotKeys.press(99);
    // After voice starts, the same three keys give 34, 38 and 36 instead of 33, 37 and 35, and the
    // last of these becomes pressType().
    rig.voice.started = true;
    rig.hotKeys.press(122);
    rig.hotKeys.press(120);
    rig.hotKeys.press(99);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 37, 35, 34, 38, 36}));
    EXPECT_EQ(rig.hid->pressType(), 36);
}

TEST_F(HotKeys, OtherReceiversBindNothing)
{
    ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", 0x25BA, 0x24AB, 0xFF05, 0)));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.hotKeys.grabs.isEmpty());
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 1u);
}

TEST_F(HotKeys, VoiceAssistantReceiverOfChipPlan2UsesTheDeviceMicrophone)
{
    ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", 0x3151, 0x20AB, 0xFF05, 0)));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_EQ(rig.info->chipPlan(), 2);
    EXPECT_TRUE(rig.info->isSupportKeySetting());
    EXPECT_FALSE(rig.commands->isTimerRunning());
    rig.scheduler.advance(2000);
    rig.voice.pressTypes.clear();
    const qsizetype before = rig.replay->writes().size();

    // While the serial text is empty, a press gives no press type and writes no frame.
    rig.hotKeys.press(122); // no serial text yet: nothing
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    EXPECT_EQ(rig.replay->writes().size(), before);

    rig.info->setSno("QX1");
    rig.hotKeys.press(122);
    // The 60 ms advances let each press's scheduled write run. The test checks only each frame's
    // leading bytes.
    rig.scheduler.advance(60);
    rig.voice.started = true;
    rig.hotKeys.press(120);
    rig.scheduler.advance(60);
    rig.voice.started = false;
    // Once voice has stopped, key 99 gives 35 again.
    rig.hotKeys.press(99);
    rig.scheduler.advance(60);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 38, 35}));
    const QStringList sent = rig.sentHex().mid(before);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[0].startsWith("0da54d04624c"));
    EXPECT_TRUE(sent[1].startsWith("0da54d04634c"));
    EXPECT_TRUE(sent[2].startsWith("0da54d04624c"));
}

TEST_F(HotKeys, ChipPlan6KeyboardOpensTheMicrophoneOnlyForVoiceTyping)
{
    ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", 0x248A, 0x64AB, 0xFFEF, 1)));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    rig.info->setSno("QX1");
    rig.scheduler.advance(2000);
    rig.voice.pressTypes.clear();
    const qsizetype before = rig.replay->writes().size();
    rig.hotKeys.press(120);
    rig.scheduler.advance(60);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{37});
    // Voice typing with key 120 gives press type 37 and writes no frame. Only key 122 opens the
    // microphone, with one write.
    EXPECT_EQ(rig.replay->writes().size(), before);
    rig.hotKeys.press(122);
    rig.scheduler.advance(60);
    ASSERT_EQ(rig.replay->writes().size(), before + 1);
    EXPECT_TRUE(rig.sentHex().last().startsWith("0c4d04624c"));
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{37, 33}));
}

TEST_F(HotKeys, ARecordedShortcutWinsOverTheDefault)
{
    // A shortcut stored under WordShortcutKey replaces the default binding of key 122, while key
    // 120 keeps its default.
    rig.folders.defaults().setValue("WordShortcutKey", ShortcutBinder::shortcutValue(0, GlobalHotKeys::kOptionFlag));
    ASSERT_TRUE(rig.useTranscript(interfaceLine("ctl", 0x13BA, 0x12AB, 0xFF05, 0)));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_FALSE(rig.hotKeys.isGrabbed(122));
    EXPECT_TRUE(rig.hotKeys.isGrabbed(0, GlobalHotKeys::kOptionFlag));
    EXPECT_TRUE(rig.hotKeys.isGrabbed(120));
}

} // namespace
