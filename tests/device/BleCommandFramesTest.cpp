// The BLE command protocol: the frames each command writes, and what each
// frame the device sends turns into.
#include "BleTestRig.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts from a connected rig with the writes and notifications of connecting cleared,
// so expectations see only what the test itself causes.
class BleFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.connect();
        rig.clearWrites();
        rig.posted.clear();
    }

    BleRig rig;
};

TEST_F(BleFramesTest, EachCommandWritesItsFrame)
{
    struct Case {
        const char *hex;
        std::function<void(QXBLEMouseCommandManager &)> send;
    };
    const Case cases[] = {
        {"4d04614c", [](auto &m) { m.sendGetMouseInfoData(); }},
        {"4d04624c", [](auto &m) { m.sendOpenMicData(); }},
        {"4d04634c", [](auto &m) { m.sendCloseMicData(); }},
        {"4d04644c", [](auto &m) { m.sendOpenLedData(); }},
        {"4d04654c", [](auto &m) { m.sendCloseLedData(); }},
        {"4d04664c", [](auto &m) { m.sendOpenPopUpWebSiteData(); }},
        {"4d04674c", [](auto &m) { m.sendClosePopUpWebSiteData(); }},
        {"4d0568034c", [](auto &m) { m.sendSetDpiData(3); }},
        {"4d04814c", [](auto &m) { m.sendOpenRGBLogoLEDData(); }},
        {"4d04824c", [](auto &m) { m.sendCloseRGBLogoLEDData(); }},
        {"4d062001194c", [](auto &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x19); }},
        {"4d0c213412513101023803" "4c", [](auto &m) { m.sendSetBurnerInfoPID(0x1234, 0x3151, 1, 2, 56, 3); }},
        {"4d04834c", [](auto &m) { m.sendGetLightingEffectsModeData(); }},
        {"4d0584054c", [](auto &m) { m.sendSetLightingEffectsModeData(5); }},
        {"4d04854c", [](auto &m) { m.sendGetLightingEffectsBrightnessData(); }},
        {"4d0586644c", [](auto &m) { m.sendSetLightingEffectsBrightnessData(100); }},
        {"4d04874c", [](auto &m) { m.sendGetLightingEffectsSpeedData(); }},
        {"4d0588024c", [](auto &m) { m.sendSetLightingEffectsSpeedData(2); }},
        {"4d04894c", [](auto &m) { m.sendGetLightingEffectsColorData(); }},
        {"4d058aff4c", [](auto &m) { m.sendSetLightingEffectsColorData(255); }},
        {"4d048b4c", [](auto &m) { m.sendGetMouseLeftOrRightHandBehavior(); }},
        {"4d058c014c", [](auto &m) { m.sendSetMouseLeftOrRightHandBehaviorData(1); }},
        {"4d04104c", [](auto &m) { m.sendGetReceiveData(); }},
    };
    // Writes are cleared before each command, so every command must write exactly one frame, and
    // to the radio: nothing reaches the USB receiver.
    for (const Case &c : cases) {
        rig.clearWrites();
        c.send(*rig.commands);
        EXPECT_EQ(rig.written(), QStringList{c.hex});
    }
    EXPECT_TRUE(rig.usb.frames.isEmpty());
}

// The five pointer commands go to the USB receiver, not the radio. Each frame is its head followed
// by zeros up to 256 bytes.
TEST_F(BleFramesTest, PointerCommandsTravelOverTheReceiverZeroFilled)
{
    rig.commands->sendLaserPenDpiData(4);
    rig.commands->sendLaserPenShakeEffectData(1.25);
    rig.commands->sendLaserPenModeData(2);
    rig.commands->sendLaserPenEnterMouseStatusData();
    rig.commands->sendLaserPenQuitMouseStatusData();
    const char *heads[] = {"0da54d05a8044c", "0da54d06a90c004c", "0da54d05aa024c", "0da54d04ab4c", "0da54d04ac4c"};
    ASSERT_EQ(rig.usb.frames.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QByteArray head = QByteArray::fromHex(heads[i]);
        EXPECT_EQ(rig.usb.frames[i].left(head.size()), head);
        EXPECT_EQ(rig.usb.frames[i].mid(head.size()), QByteArray(256 - head.size(), '\0'));
    }
    EXPECT_TRUE(rig.radio.writes.isEmpty());
}

// Every received frame but the device's own acknowledgement is answered with the acknowledgement
// frame, once per frame: two frames give two answers.
TEST_F(BleFramesTest, EveryFrameButTheDevicesOwnAcknowledgementIsAcknowledged)
{
    rig.deviceSendsHex("4d10004c");
    EXPECT_TRUE(rig.written().isEmpty());
    rig.deviceSendsHex("4dee004c"); // unknown: acknowledged only
    rig.deviceSendsHex("4d50004c"); // the receivers' AI key: acknowledged only
    EXPECT_EQ(rig.written(), (QStringList{"4d04104c", "4d04104c"}));
    // Neither the unknown frame nor the AI-key frame gives voice a press type.
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
}

// Frames of two and three bytes are dropped before any acknowledgement is sent.
TEST_F(BleFramesTest, FramesTooShortToCarryACommandAreDropped)
{
    rig.deviceSendsHex("4d4c");
    rig.deviceSendsHex("4d214c");
    EXPECT_TRUE(rig.written().isEmpty());
}

// Device type 5 is read with byte 2 as the command. 0x21 there asks for the device information,
// the same frame sendGetMouseInfoData writes.
TEST_F(BleFramesTest, ADeviceOfTheSecondProfileSendsItsCommandInByteTwo)
{
    rig.info->mouseInfoItem().setDeviceType(5);
    rig.deviceSendsHex("4d04214c");
    EXPECT_EQ(rig.written(), (QStringList{"4d04104c", "4d04614c"}));
}

// A key's command byte and the press type voice should receive from it.
struct KeyFrameCase {
    int command;
    qint64 pressType;
};

class BleKeyFrameTest : public BleFramesTest, public ::testing::WithParamInterface<KeyFrameCase> {};

// With key settings on, a key frame goes straight to voice as one press type and writes nothing
// but the acknowledgement.
TEST_P(BleKeyFrameTest, WithKeySettingsAKeyFrameIsAPressType)
{
    rig.info->setIsSupportKeySetting(true);
    // The command sits in the second byte, between the leading 4d and a trailing 00 4c.
    rig.deviceSends(QByteArray::fromHex("4d") + char(GetParam().command) + QByteArray::fromHex("004c"));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{GetParam().pressType});
    EXPECT_EQ(rig.written(), QStringList{"4d04104c"}); // nothing opened by the key itself
}

// Rows are named from the decimal command, so 0x33 at index 0 becomes "0_command_51".
INSTANTIATE_TEST_SUITE_P(
    Keys, BleKeyFrameTest,
    ::testing::Values(KeyFrameCase{0x33, 51}, KeyFrameCase{0x40, 52}, KeyFrameCase{0x37, 53}, KeyFrameCase{0x38, 54},
                      KeyFrameCase{0x35, 55}, KeyFrameCase{0x41, 56}, KeyFrameCase{0x31, 57}, KeyFrameCase{0x32, 58},
                      KeyFrameCase{0x42, 59}, KeyFrameCase{0x43, 60}, KeyFrameCase{0x44, 61}, KeyFrameCase{0x45, 62},
                      KeyFrameCase{0x46, 63}, KeyFrameCase{0x47, 64}, KeyFrameCase{0x48, 65}, KeyFrameCase{0x49, 66}),
    [](const auto &row) { return rowName(row.index, QStringLiteral("command %1").arg(row.param.command)); });

// translate and started set the voice state before the frame arrives. pressType is what
// commands->pressType() should hold afterwards.
struct LegacyCase {
    int command;
    bool translate;
    bool started;
    const char *written; // after the acknowledgement; "" for nothing
    qint64 pressType;
};

class BleLegacyKeyTest : public BleFramesTest, public ::testing::WithParamInterface<LegacyCase> {};

// Without key settings, a key opens the microphone (the sendOpenMicData frame) when no stream has
// started and closes it (sendCloseMicData) when one has. The press type stored depends on the key
// and the translate flag.
TEST_P(BleLegacyKeyTest, WithoutKeySettingsKeysWorkTheMicrophone)
{
    const LegacyCase c = GetParam();
    rig.info->setIsSupportKeySetting(false);
    rig.voice.translate = c.translate;
    rig.voice.started = c.started;
    rig.deviceSends(QByteArray::fromHex("4d") + char(c.command) + QByteArray::fromHex("004c"));
    QStringList expected{"4d04104c"};
    if (*c.written)
        expected << c.written;
    EXPECT_EQ(rig.written(), expected);
    EXPECT_EQ(rig.commands->pressType(), c.pressType);
    // Voice is told nothing here because the press type reaches it only when the stream starts and
    // ends.
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty()); // reported when the stream starts and ends
}

// The written frames repeat across rows, so the index keeps names unique: "0_4d04624c". Rows with
// nothing written are named by their index alone, such as "11".
INSTANTIATE_TEST_SUITE_P(
    Legacy, BleLegacyKeyTest,
    ::testing::Values(LegacyCase{0x37, false, false, "4d04624c", 33}, LegacyCase{0x37, true, false, "4d04624c", 37},
                      LegacyCase{0x38, false, true, "4d04634c", 34}, LegacyCase{0x38, true, true, "4d04634c", 38},
                      LegacyCase{0x31, false, false, "4d04624c", 35}, LegacyCase{0x32, false, true, "4d04634c", 36},
                      LegacyCase{0x44, false, false, "4d04624c", 33}, LegacyCase{0x45, true, true, "4d04634c", 38},
                      LegacyCase{0x33, false, false, "4d04624c", 33}, LegacyCase{0x33, false, true, "4d04634c", 34},
                      LegacyCase{0x42, true, false, "4d04624c", 37}, LegacyCase{0x35, false, false, "", 0},
                      LegacyCase{0x46, false, false, "", 0}),
    [](const auto &row) { return rowName(row.index, row.param.written); });

// 0x40 turns translation on. While press type 37 is held, 0x43 leaves it on and shows no tip. Once
// released, 0x43 turns it off, which is why exactly two tips appear.
TEST_F(BleFramesTest, WithoutKeySettingsTheModeKeyTogglesTranslationUnlessASessionIsHeld)
{
    rig.info->setIsSupportKeySetting(false);
    rig.deviceSendsHex("4d40004c");
    EXPECT_TRUE(rig.voice.translate);
    rig.voice.heldPressType = 37;
    rig.deviceSendsHex("4d43004c");
    EXPECT_TRUE(rig.voice.translate);
    rig.voice.heldPressType = 0;
    rig.deviceSendsHex("4d43004c");
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips, (QStringList{"切换到翻译模式|laserPen_icon-7", "切换到打字模式|laserPen_icon-6"}));
}

// 0x37 opens the microphone, 0x5a marks the stream started and 0x00 ended. Voice gets the held
// press type 33 at each of the two.
TEST_F(BleFramesTest, TheStreamStartAndEndReportTheHeldPressType)
{
    rig.info->setIsSupportKeySetting(false);
    rig.deviceSendsHex("4d37004c");
    rig.deviceSendsHex("4d5a004c");
    EXPECT_TRUE(rig.commands->isStartVoice());
    rig.deviceSendsHex("4d00004c");
    EXPECT_FALSE(rig.commands->isStartVoice());
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{33, 33}));
}

// Wraps a payload between 4d 61 00 and 4c, the layout of the key frames above with 0x61 as the
// command.
QByteArray infoFrame(const QByteArray &payload)
{
    return QByteArray::fromHex("4d6100") + payload + QByteArray::fromHex("4c");
}

// The information payload of a first-profile device.
QByteArray infoPayload(const QByteArray &serial, quint16 pid, quint16 vid, int mic, int mouseType,
                       const QByteArray &firmware = "V1.2.3")
{
    // The serial is padded with spaces, or cut, to exactly 30 bytes. That puts pid at 30, vid at
    // 32, the six single bytes at 34..39 and the firmware text from byte 40.
    QByteArray p = serial.leftJustified(30, ' ', true);
    p += char(pid & 0xFF);
    p += char(pid >> 8);
    p += char(vid & 0xFF);
    p += char(vid >> 8);
    p += char(1);         // led
    p += char(mic);       // mic
    p += char(3);         // sensor
    p += char(2);         // dpi step
    p += char(mouseType); // model
    p += char(80);        // battery
    p += firmware;
    return p;
}

// Spaces, both the padding and those inside the serial, are dropped from it. The product code is
// the model number as text.
TEST_F(BleFramesTest, AnInformationReplyFillsTheDeviceRecord)
{
    rig.deviceSends(infoFrame(infoPayload("SN 1234 5678", 0x35AB, 0x3151, 1, 56)));
    QXMouseInfoItem &device = rig.info->mouseInfoItem();
    EXPECT_EQ(device.sn(), "SN12345678");
    EXPECT_EQ(device.pid(), 0x35AB);
    EXPECT_EQ(device.vid(), 0x3151);
    EXPECT_EQ(device.mouseSource(), 1u);
    EXPECT_EQ(device.led(), 1);
    EXPECT_EQ(device.mic(), 1);
    EXPECT_EQ(device.icType(), 3u);
    EXPECT_EQ(device.dpi(), 2);
    EXPECT_EQ(device.mouseType(), 56u);
    EXPECT_EQ(device.powerPercent(), 80);
    EXPECT_EQ(device.firmwareVersion(), "V1.2.3");
    EXPECT_EQ(rig.info->productCode(), "56");
    // Lighting and hand are asked for on models 56 and 72; a device that
    // reports its microphone open is told to close it.
    EXPECT_EQ(rig.written(), (QStringList{"4d04104c", "4d04834c", "4d04854c", "4d04874c", "4d04894c", "4d048b4c",
                                          "4d04634c", "4d04674c"}));
    // Model 56 draws the five lighting and hand queries. The microphone byte 1 draws the
    // close-microphone frame. The sendClosePopUpWebSiteData frame comes last.
    EXPECT_EQ(rig.posted, (QStringList{"HadUSBInfoNotification", "HadElectricInfoNotification"}));
}

TEST_F(BleFramesTest, ASerialOfZerosIsNoSerialAndModel202IsAPointer)
{
    rig.info->mouseInfoItem().setMouseSource(2);
    // Cut to the 40-byte fixed part, the payload leaves no firmware text yet is still read.
    rig.deviceSends(infoFrame(infoPayload("000000000000", 0x1111, 0x2222, 0, 202).left(40)));
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "");
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), 2u);
    EXPECT_EQ(rig.info->mouseInfoItem().mouseSource(), 2u); // unknown ids leave the edition
    // commandsWritten leaves out the acknowledgement. With the microphone closed and model 202,
    // only the pop-up close follows.
    EXPECT_EQ(rig.commandsWritten(), QStringList{"4d04674c"});
}

TEST_F(BleFramesTest, AnInformationReplyTooShortToReadIsIgnored)
{
    rig.info->mouseInfoItem().setSn("KEPT");
    // 39 bytes, one short of the fixed part, so the record keeps its old serial and nothing is
    // posted or asked.
    rig.deviceSends(infoFrame(infoPayload("SN9", 1, 2, 0, 56).left(39)));
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "KEPT");
    EXPECT_TRUE(rig.posted.isEmpty());
    EXPECT_EQ(rig.written(), QStringList{"4d04104c"});
}

TEST_F(BleFramesTest, ASecondProfileDeviceReportsACompactRecord)
{
    rig.info->mouseInfoItem().setDeviceType(5);
    rig.info->mouseInfoItem().setMouseSource(2);
    // The six serial bytes come back as lower-case hex text. Pid ab 31 reads little-endian as
    // 0x31AB. 0x48 is model 72, 0x32 is battery 50, and the last byte becomes the firmware text
    // "1b".
    const QByteArray payload = QByteArray::fromHex("0a0b0c0d0e0f" "ab31" "5131" "02" "04" "01" "48" "32" "1b");
    rig.deviceSends(QByteArray::fromHex("4d1461") + payload + QByteArray::fromHex("4c"));
    QXMouseInfoItem &device = rig.info->mouseInfoItem();
    EXPECT_EQ(device.sn(), "0a0b0c0d0e0f");
    EXPECT_EQ(device.pid(), 0x31AB);
    EXPECT_EQ(device.led(), 1);
    EXPECT_EQ(device.mic(), 0);
    EXPECT_EQ(device.icType(), 4u);
    EXPECT_EQ(device.dpi(), 1);
    EXPECT_EQ(device.mouseType(), 72u);
    EXPECT_EQ(device.powerPercent(), 50);
    EXPECT_EQ(device.firmwareVersion(), "1b");
    EXPECT_EQ(device.mouseSource(), 2u);
    EXPECT_EQ(rig.info->productCode(), "72");
    EXPECT_EQ(rig.commandsWritten(), QStringList{"4d04674c"});
}

// A reply carrying a value updates the record and posts its notification, and the mode reply also
// asks for the color. An empty set-acknowledgement asks again for the value it set, and the mode
// one asks for color too. 0x68 and 0x81 ask for the device information again.
TEST_F(BleFramesTest, LightingAndHandRepliesUpdateTheRecordAndSetAcknowledgementsQueryAgain)
{
    struct Case {
        const char *frame;
        QStringList writes; // after the acknowledgement
        const char *notification;
    };
    const Case cases[] = {
        {"4d8300054c", {"4d04894c"}, "kUpdateLightingEffectsNotification"},
        {"4d84004c", {"4d04834c", "4d04894c"}, nullptr},
        {"4d8500644c", {}, "kUpdateLightingEffectsNotification"},
        {"4d86004c", {"4d04854c"}, nullptr},
        {"4d8700034c", {}, "kUpdateLightingEffectsNotification"},
        {"4d88004c", {"4d04874c"}, nullptr},
        {"4d8900074c", {}, "kUpdateLightingEffectsNotification"},
        {"4d8a004c", {"4d04894c"}, nullptr},
        {"4d8b00014c", {}, "kUpdateMouseLeftOrRightHandBehaviorNotification"},
        {"4d8c004c", {"4d048b4c"}, nullptr},
        {"4d68004c", {"4d04614c"}, nullptr},
        {"4d81004c", {"4d04614c"}, nullptr},
    };
    for (const Case &c : cases) {
        rig.clearWrites();
        rig.posted.clear();
        rig.deviceSendsHex(c.frame);
        EXPECT_EQ(rig.commandsWritten(), c.writes) << c.frame;
        EXPECT_EQ(rig.posted, c.notification ? QStringList{c.notification} : QStringList{}) << c.frame;
    }
    // Each value is the one carried by the last reply of its kind.
    QXMouseInfoItem &device = rig.info->mouseInfoItem();
    EXPECT_EQ(device.lightingEffectsMode(), 5);
    EXPECT_EQ(device.lightingEffectsBrightness(), 100);
    EXPECT_EQ(device.lightingEffectsSpeed(), 3);
    EXPECT_EQ(device.lightingEffectsColor(), 7);
    EXPECT_EQ(device.mouseLeftOrRightHandBehavior(), 1);
}

// 0x90 moves the status on. 0x92 shows the effect when it is hidden and dismisses it when it is
// showing. 0x93 dismisses only what is showing.
TEST_F(BleFramesTest, PointerKeysDriveTheEffects)
{
    rig.deviceSendsHex("4d90004c");
    rig.deviceSendsHex("4d92004c");
    rig.deviceSendsHex("4d93004c"); // nothing shown: nothing to end
    rig.laserPen.showing = true;
    rig.deviceSendsHex("4d92004c");
    rig.deviceSendsHex("4d93004c");
    EXPECT_EQ(rig.laserPen.calls, (QStringList{"status next", "show", "dismiss", "dismiss"}));
}

struct PointerVoiceCase {
    qint64 mode;
    bool started;
    const char *written;
    qint64 pressType;
};

class BlePointerVoiceTest : public BleFramesTest, public ::testing::WithParamInterface<PointerVoiceCase> {};

// The pointer voice key opens or closes the microphone by the started flag and reports the press
// type to voice at once. Modes 1, 2 and 3 give 33 or 34, 37 and 38. Mode 4 opens with press type
// 0.
TEST_P(BlePointerVoiceTest, ThePointerVoiceKeyFollowsTheVoiceMode)
{
    rig.laserPen.mode = GetParam().mode;
    rig.voice.started = GetParam().started;
    rig.deviceSendsHex("4d9a004c");
    EXPECT_EQ(rig.commandsWritten(), QStringList{GetParam().written});
    EXPECT_EQ(rig.commands->pressType(), GetParam().pressType);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{GetParam().pressType});
}

INSTANTIATE_TEST_SUITE_P(Modes, BlePointerVoiceTest,
                         ::testing::Values(PointerVoiceCase{1, false, "4d04624c", 33},
                                           PointerVoiceCase{1, true, "4d04634c", 34},
                                           PointerVoiceCase{2, false, "4d04624c", 37},
                                           PointerVoiceCase{3, true, "4d04634c", 38},
                                           PointerVoiceCase{4, false, "4d04624c", 0}),
                         [](const auto &row) { return rowName(row.index, row.param.written); });

// Each press cancels voice and moves to the next of three modes, so the tips run translate, cast,
// type, translate. Four presses from the rig's start leave mode 2.
TEST_F(BleFramesTest, ThePointerModeKeyCyclesThroughThreeModes)
{
    for (int i = 0; i < 4; ++i)
        rig.deviceSendsHex("4d9b004c");
    EXPECT_EQ(rig.laserPen.mode, 2);
    EXPECT_EQ(rig.voice.cancels, 4);
    EXPECT_EQ(rig.tips.tips, (QStringList{"切换到翻译模式|laserPen_icon-7", "切换到投屏模式|laserPen_icon-2",
                                          "切换到打字模式|laserPen_icon-6", "切换到翻译模式|laserPen_icon-7"}));
}

TEST_F(BleFramesTest, MicrophoneFramesWithAKeyReport)
{
    rig.deviceSendsHex("4d9c004c");
    EXPECT_EQ(rig.commands->pressType(), 35);
    rig.deviceSendsHex("4d9d004c");
    EXPECT_EQ(rig.commands->pressType(), 36);
    // Voice receives 53 for the opening frame, though the stored press type is 35, and 36 for the
    // closing one.
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{53, 36}));
    EXPECT_EQ(rig.commandsWritten(), (QStringList{"4d04624c", "4d04634c"}));
}

} // namespace
