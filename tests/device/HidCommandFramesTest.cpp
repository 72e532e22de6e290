/*
 * Pins the exact bytes the command manager produces for each sender under each chip plan, device
 * kind and connection state, reading frames at the rig's ForwardingSink as they are handed to the
 * link. A table of golden frames drives one loop. The other tests cover frames that depend on more
 * than the table holds: the sensor type's DPI translation, a fixed clock, the microphone flag and
 * audio buffers, and the periodic status poll. Every frame is expected to be padded with zeros to
 * kFrameBufferSize.
 */
#include "DeviceTestRig.h"

#include "foundation/QXToolManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row: the chip plan, device kind and connection state to set, the sender to call, and its
// expected frame prefixes as hex; spaces inside the hex are ignored.
struct GoldenFrame {
    const char *sender;
    qint64 chipPlan;
    quint64 deviceKind;
    bool connected;
    // Holds either a member function pointer or a lambda that supplies arguments; std::function
    // accepts both since each takes the manager by reference.
    std::function<void(QXHidCommandManager &)> send;
    // The frames handed to the link, in order; none where the chip plan has
    // no frame for the command.
    QStringList frames;
};

using M = QXHidCommandManager;

// The same sender appears under several chip plans because the frame bytes, or whether any frame
// is sent at all, depend on the plan and sometimes on device kind and connection. An empty list
// asserts that nothing reaches the sink.
QList<GoldenFrame> goldenFrames()
{
    return {
        // Device information: status query until the device is connected.
        {"sendGetMouseInfoData", 2, 1, false, &M::sendGetMouseInfoData, {"0da54d04694c"}},
        {"sendGetMouseInfoData", 2, 1, true, &M::sendGetMouseInfoData, {"0da54d04614c"}},
        {"sendGetMouseInfoData", 2, 3, false, &M::sendGetMouseInfoData, {"0da54d04614c"}},
        {"sendGetMouseInfoData", 2, 2, true, &M::sendGetMouseInfoData, {"0c4d04904c"}},
        {"sendGetMouseInfoData", 7, 1, false, &M::sendGetMouseInfoData, {"a6034d614c"}},
        {"sendGetMouseInfoData", 7, 1, true, &M::sendGetMouseInfoData, {"a6034d614c"}},
        {"sendGetMouseInfoData", 6, 1, true, &M::sendGetMouseInfoData, {"0c4d04614c"}},
        {"sendGetMouseInfoData", 4, 1, true, &M::sendGetMouseInfoData, {"0c052f"}},
        {"sendGetMouseInfoData", 3, 1, true, &M::sendGetMouseInfoData, {}},
        {"sendGetMouseInfoData", 6, 1, false, &M::sendGetMouseInfoData, {"0c4d04694c"}},
        // Microphone.
        {"sendOpenMicData", 2, 1, true, &M::sendOpenMicData, {"0da54d04624c"}},
        {"sendOpenMicData", 6, 1, true, &M::sendOpenMicData, {"0c4d04624c"}},
        {"sendOpenMicData", 7, 1, true, &M::sendOpenMicData, {"a6034d624c"}},
        {"sendOpenMicData", 4, 1, true, &M::sendOpenMicData, {"1ba5f1"}},
        {"sendOpenMicData", 3, 1, true, &M::sendOpenMicData, {"000201"}},
        {"sendCloseMicData", 2, 1, true, &M::sendCloseMicData, {"0da54d04634c"}},
        {"sendCloseMicData", 4, 1, true, &M::sendCloseMicData, {"1ba5f2"}},
        {"sendCloseMicData", 3, 1, true, &M::sendCloseMicData, {"0002"}},
        {"sendCloseMicData", 1, 1, true, &M::sendCloseMicData, {}},
        // LED and pop-up website.
        {"sendOpenLedData", 2, 1, true, &M::sendOpenLedData, {"0da54d04644c"}},
        {"sendOpenLedData", 4, 1, true, &M::sendOpenLedData, {"0d1101"}},
        {"sendOpenLedData", 3, 1, true, &M::sendOpenLedData, {"0f051101"}},
        {"sendOpenLedData", 6, 1, true, &M::sendOpenLedData, {}},
        {"sendCloseLedData", 4, 1, true, &M::sendCloseLedData, {"0d11"}},
        {"sendCloseLedData", 3, 1, true, &M::sendCloseLedData, {"0f0511"}},
        {"sendOpenPopUpWebSiteData", 7, 1, true, &M::sendOpenPopUpWebSiteData, {"a6034d664c"}},
        {"sendOpenPopUpWebSiteData", 4, 1, true, &M::sendOpenPopUpWebSiteData, {"0c0526"}},
        {"sendOpenPopUpWebSiteData", 3, 1, true, &M::sendOpenPopUpWebSiteData, {"0f0516"}},
        {"sendClosePopUpWebSiteData", 6, 1, true, &M::sendClosePopUpWebSiteData, {"0c4d04674c"}},
        {"sendClosePopUpWebSiteData", 4, 1, true, &M::sendClosePopUpWebSiteData, {"0c052655"}},
        {"sendClosePopUpWebSiteData", 3, 1, true, &M::sendClosePopUpWebSiteData, {"0f051655"}},
        // DPI: plans 6 and 7 count from 1.
        {"sendSetDpiData", 7, 1, true, [](M &m) { m.sendSetDpiData(2); }, {"a6044d68034c"}},
        {"sendSetDpiData", 6, 1, true, [](M &m) { m.sendSetDpiData(2); }, {"0c4d0568034c"}},
        {"sendSetDpiData", 2, 1, true, [](M &m) { m.sendSetDpiData(2); }, {"0da54d0568024c"}},
        {"sendSetDpiData", 4, 1, true, [](M &m) { m.sendSetDpiData(3); }, {"0c052203"}},
        // Connection status.
        {"sendSearchMouseConnectStatusData", 2, 1, true, &M::sendSearchMouseConnectStatusData, {"0da54d04694c"}},
        {"sendSearchMouseConnectStatusData", 2, 4, true, &M::sendSearchMouseConnectStatusData, {"0d53430045"}},
        {"sendSearchMouseConnectStatusData", 6, 1, true, &M::sendSearchMouseConnectStatusData, {"0c4d04694c"}},
        {"sendSearchMouseConnectStatusData", 7, 1, true, &M::sendSearchMouseConnectStatusData, {"a6034d614c"}},
        {"sendSearchMouseConnectStatusData", 4, 1, true, &M::sendSearchMouseConnectStatusData, {}},
        // Logo light, key chord, burner info, receiver info.
        {"sendOpenRGBLogoLEDData", 2, 1, true, &M::sendOpenRGBLogoLEDData, {"0da54d04814c"}},
        {"sendCloseRGBLogoLEDData", 2, 1, true, &M::sendCloseRGBLogoLEDData, {"0da54d04824c"}},
        {"sendCloseRGBLogoLEDData", 6, 1, true, &M::sendCloseRGBLogoLEDData, {}},
        {"sendKeyCommandDataKeyCode1", 7, 1, true, [](M &m) { m.sendKeyCommandDataKeyCode1(0x08, 0x19); }, {"a6044d2008194c"}},
        {"sendKeyCommandDataKeyCode1", 2, 1, true, [](M &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x19); }, {"0da54d062001194c"}},
        {"sendKeyCommandDataKeyCode1", 6, 1, true, [](M &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x28); }, {"0c4d062001284c"}},
        {"sendKeyCommandDataKeyCode1", 4, 1, true, [](M &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x19); }, {"0c05200119"}},
        {"sendKeyCommandDataKeyCode1", 3, 1, true, [](M &m) { m.sendKeyCommandDataKeyCode1(0x01, 0x19); }, {"0c05200119"}},
        {"sendSetBurnerInfoPID", 2, 1, true, [](M &m) { m.sendSetBurnerInfoPID(0x22AB, 0x3151, 1, 2, 3, 4); },
         {"0da54d0c21ab0051000102030 44c"}},
        {"sendGetDongleInfo", 2, 1, true, &M::sendGetDongleInfo, {"0da54d04234c"}},
        {"sendGetDongleInfo", 7, 1, true, &M::sendGetDongleInfo, {}},
        {"sendSetProductMode", 7, 1, true, [](M &m) { m.sendSetProductMode(2); }, {"a6054d6b02004c"}},
        {"sendSetProductMode", 4, 1, true, [](M &m) { m.sendSetProductMode(2); }, {"0c052702"}},
        {"sendSetSNData", 2, 1, true, [](M &m) { m.sendSetSNData("AB"); }, {"0da54d0622414 24c"}},
        {"sendSetSNData", 7, 1, true, [](M &m) { m.sendSetSNData("AB"); }, {"a6054d6a41424c"}},
        {"sendSetSNData", 4, 1, true, [](M &m) { m.sendSetSNData("AB"); }, {"0c05304142"}},
        {"sendGetMouseSN", 4, 1, true, &M::sendGetMouseSN, {"0c0538"}},
        {"sendGetMouseSN", 2, 1, true, &M::sendGetMouseSN, {}},
        {"sendGetDeviceFireware", 4, 1, true, &M::sendGetDeviceFireware, {"0c052e"}},
        // RGB on plans 6 and 7; the same command bytes read and set the lighting mode on plan 2.
        {"sendOpenRGBData", 7, 1, true, &M::sendOpenRGBData, {"a6044d834c"}},
        {"sendOpenRGBData", 6, 1, true, &M::sendOpenRGBData, {"0c4d04834c"}},
        {"sendCloseRGBData", 7, 1, true, &M::sendCloseRGBData, {"a6044d844c"}},
        {"sendOpenRGBData", 2, 1, true, &M::sendOpenRGBData, {}},
        {"modifyReturnRate", 6, 1, true, [](M &m) { m.modifyReturnRate(8); }, {"0c4d0513084c"}},
        {"modifyReturnRate", 7, 1, true, [](M &m) { m.modifyReturnRate(1); }, {"a6044d13014c"}},
        {"sendGetLightingEffectsModeData", 2, 1, true, &M::sendGetLightingEffectsModeData, {"0da54d04834c"}},
        {"sendSetLightingEffectsModeData", 2, 1, true, [](M &m) { m.sendSetLightingEffectsModeData(3); }, {"0da54d0584034c"}},
        {"sendGetLightingEffectsBrightnessData", 2, 1, true, &M::sendGetLightingEffectsBrightnessData, {"0da54d04854c"}},
        {"sendSetLightingEffectsBrightnessData", 2, 1, true, [](M &m) { m.sendSetLightingEffectsBrightnessData(9); }, {"0da54d0586094c"}},
        {"sendGetLightingEffectsSpeedData", 2, 1, true, &M::sendGetLightingEffectsSpeedData, {"0da54d04874c"}},
        {"sendSetLightingEffectsSpeedData", 2, 1, true, [](M &m) { m.sendSetLightingEffectsSpeedData(1); }, {"0da54d0588014c"}},
        {"sendGetLightingEffectsColorData", 2, 1, true, &M::sendGetLightingEffectsColorData, {"0da54d04894c"}},
        {"sendSetLightingEffectsColorData", 2, 1, true, [](M &m) { m.sendSetLightingEffectsColorData(0x1FF); }, {"0da54d058aff4c"}},
        {"sendGetMouseLeftOrRightHandBehavior", 2, 1, true, &M::sendGetMouseLeftOrRightHandBehavior, {"0da54d048b4c"}},
        {"sendSetMouseLeftOrRightHandBehaviorData", 2, 1, true, [](M &m) { m.sendSetMouseLeftOrRightHandBehaviorData(1); }, {"0da54d058c014c"}},
        {"sendSetLightingEffectsModeData", 6, 1, true, [](M &m) { m.sendSetLightingEffectsModeData(3); }, {}},
        // Pointer.
        {"sendLaserPenDpiData", 2, 2, true, [](M &m) { m.sendLaserPenDpiData(2); }, {"0da54d05a8024c"}},
        {"sendLaserPenShakeEffectData", 2, 2, true, [](M &m) { m.sendLaserPenShakeEffectData(2.5); }, {"0da54d06a919004c"}},
        {"sendLaserPenModeData", 2, 2, true, [](M &m) { m.sendLaserPenModeData(4); }, {"0da54d05aa044c"}},
        {"sendLaserPenEnterMouseStatusData", 2, 2, true, &M::sendLaserPenEnterMouseStatusData, {"0da54d04ab4c"}},
        {"sendLaserPenQuitMouseStatusData", 2, 2, true, &M::sendLaserPenQuitMouseStatusData, {"0da54d04ac4c"}},
        {"sendLaserPenEnterMouseStatusData", 6, 2, true, &M::sendLaserPenEnterMouseStatusData, {"0c4d04b04c"}},
        {"sendLaserPenQuitMouseStatusData", 6, 2, true, &M::sendLaserPenQuitMouseStatusData, {"0c4d04b14c"}},
        // Acknowledgement and key reset.
        {"sendGetReceiveData", 2, 1, true, &M::sendGetReceiveData, {"0da54d04104c"}},
        {"sendGetReceiveData", 6, 1, true, &M::sendGetReceiveData, {"0c4d04104c"}},
        {"sendGetReceiveData", 4, 1, true, &M::sendGetReceiveData, {"0c0529"}},
        {"sendGetReceiveData", 7, 1, true, &M::sendGetReceiveData, {}},
        {"sendResetKeyStatusData", 2, 1, true, &M::sendResetKeyStatusData, {"0da501"}},
        {"sendResetKeyStatusData", 2, 2, true, &M::sendResetKeyStatusData, {"0da5a1"}},
        {"sendResetKeyStatusData", 1, 1, true, &M::sendResetKeyStatusData, {"0d14"}},
        {"sendResetKeyStatusData", 6, 1, true, &M::sendResetKeyStatusData, {}},
        // Frames sent whatever the chip plan.
        {"sendGetTelinkLaserPenInfoData", 1, 1, true, &M::sendGetTelinkLaserPenInfoData, {"0c4d04904c"}},
        {"sendTelinkLaserPenEnterMouseStatusData", 2, 1, true, &M::sendTelinkLaserPenEnterMouseStatusData, {"0c4d04b04c"}},
        {"sendTelinkLaserPenQuitMouseStatusData", 2, 1, true, &M::sendTelinkLaserPenQuitMouseStatusData, {"0c4d04b14c"}},
        {"sendTelinkLaserPenOpenMicData", 4, 1, true, &M::sendTelinkLaserPenOpenMicData, {"0c4d04b24c"}},
        {"sendTelinkLaserPenCloseMicData", 4, 1, true, &M::sendTelinkLaserPenCloseMicData, {"0c4d04b34c"}},
        {"sendTelinkLaserPenOpenHardLaserData", 6, 2, true, &M::sendTelinkLaserPenOpenHardLaserData, {"0c4d04b44c"}},
        {"sendTelinkLaserPenCloseHardLaserData", 6, 2, true, &M::sendTelinkLaserPenCloseHardLaserData, {"0c4d04b54c"}},
        {"sendTelinkLaserPenOnlineData", 0, 1, true, &M::sendTelinkLaserPenOnlineData, {"0c4d04b64c"}},
        {"sendTelinkLaserPenOffLineData", 7, 1, true, &M::sendTelinkLaserPenOffLineData, {"0c4d04b74c"}},
        {"sendTelinkLaserPenCountdownData", 6, 2, true, [](M &m) { m.sendTelinkLaserPenCountdownData(300); }, {"0c4d06ff012c4c"}},
        {"sendGetXunFeiChipDeviceInfoData", 2, 1, true, &M::sendGetXunFeiChipDeviceInfoData, {"0c4d04714c"}},
        {"sendCommandOperation", 6, 1, true, &M::sendCommandOperation, {"0c4d04104c"}},
        {"sendSetTelinkBurnerInfozAudio_reat", 6, 1, true, [](M &m) { m.sendSetTelinkBurnerInfozAudio_reat(1); }, {"0c4d126d014c"}},
        {"sendSetTelinkBurnerInfozAudio_reat", 2, 1, true, [](M &m) { m.sendSetTelinkBurnerInfozAudio_reat(1); }, {}},
        {"sendSetTelinkBurnerInfoMouseType", 6, 1, true, [](M &m) { m.sendSetTelinkBurnerInfoMouseType(5); }, {"0c4d126b054c"}},
        {"sendSetTelinkBurnerInfoWebsiteType", 6, 1, true, [](M &m) { m.sendSetTelinkBurnerInfoWebsiteType(2); }, {"0c4d126c024c"}},
        {"sendSetTelinkBurnerInfoIC_Direction", 6, 1, true, [](M &m) { m.sendSetTelinkBurnerInfoIC_Direction(1); }, {"0c4d126e014c"}},
        {"sendSetTelinkBurnerInfoSN", 6, 1, true, [](M &m) { m.sendSetTelinkBurnerInfoSN("Q1"); }, {"0c4d126a51314c"}},
        {"sendSetTelinkBurnerInfoSN", 7, 1, true, [](M &m) { m.sendSetTelinkBurnerInfoSN("Q1"); }, {}},
    };
}

class HidCommandFrames : public ::testing::Test {
protected:
    // No transcript, so the link has no backend; frames are checked at the sink, before the link
    // sees them.
    DeviceRig rig;
};

TEST_F(HidCommandFrames, EverySenderInEveryDialect)
{
    // One rig serves every row, and only chip plan, device kind, connection and the sink's list
    // are reset between rows.
    for (const GoldenFrame &g : goldenFrames()) {
        // Names the row in any failure, since all rows share one test.
        SCOPED_TRACE(QStringLiteral("%1 on plan %2 kind %3").arg(g.sender).arg(g.chipPlan).arg(g.deviceKind).toStdString());
        // The manager reads these from the shared info object when it builds the frame.
        rig.info->setChipPlan(g.chipPlan);
        rig.info->mouseInfoItem().setDeviceType(g.deviceKind);
        rig.info->setMouseIsConnect(g.connected);
        // Cleared per row so only this sender's frames are counted.
        rig.sink.frames.clear();
        g.send(*rig.commands);
        ASSERT_EQ(rig.sink.frames.size(), g.frames.size());
        for (int i = 0; i < g.frames.size(); ++i) {
            // Spaces are stripped before decoding, so a row may split its hex for reading.
            const QByteArray expected = QByteArray::fromHex(QString(g.frames[i]).remove(' ').toLatin1());
            const QByteArray &sent = rig.sink.frames[i];
            // Each frame is a full buffer: the expected bytes first, then zeros up to
            // kFrameBufferSize.
            EXPECT_EQ(sent.size(), QXHidCommandManager::kFrameBufferSize);
            EXPECT_EQ(sent.left(expected.size()).toHex(), expected.toHex());
            // Comparing the count of zero bytes in the tail with the tail's length checks that
            // every padding byte is zero.
            EXPECT_EQ(sent.mid(expected.size()).count('\0'), sent.size() - expected.size()) << "not zero-filled";
        }
    }
}

TEST_F(HidCommandFrames, DpiStepIsTranslatedForSensorType1OnChipPlan3AndRecorded)
{
    // With sensor type 1 on chip plan 3 the step is translated before sending and, for steps above
    // 0, stored as the mouse's dpi.
    rig.info->setChipPlan(3);
    rig.info->mouseInfoItem().setIcType(1);
    // Expected first four bytes for each step; step 6 goes out unchanged as 06.
    const struct {
        qint64 step;
        const char *frame;
    } cases[] = {{0, "0f051220"}, {1, "0f05122a"}, {2, "0f051230"}, {3, "0f051236"}, {4, "0f05123f"}, {6, "0f051206"}};
    for (const auto &c : cases) {
        rig.sink.frames.clear();
        rig.commands->sendSetDpiData(c.step);
        ASSERT_EQ(rig.sink.frames.size(), 1);
        EXPECT_EQ(rig.sink.frames[0].left(4).toHex(), QByteArray(c.frame));
        // Step 0 sends a value, but the stored dpi is not checked for it.
        if (c.step > 0)
            EXPECT_EQ(rig.info->mouseInfoItem().dpi(), c.step);
    }
    // Sensor type 2 takes no translation: step 4 goes out as 04.
    rig.info->mouseInfoItem().setIcType(2);
    rig.sink.frames.clear();
    rig.commands->sendSetDpiData(4);
    EXPECT_EQ(rig.sink.frames[0].left(4).toHex(), QByteArray("0f051204"));
}

TEST_F(HidCommandFrames, ClockFramesFollowTheCalendar)
{
    // The clock is pinned so the frames are fixed; hour 19, minute 45 and second 7 appear as 13,
    // 2d and 07 in both frames.
    QXToolManager::setClockForTesting([] { return QDateTime(QDate(2026, 12, 8), QTime(19, 45, 7)); });
    rig.commands->sendCurrentTimeData();
    rig.commands->sendTelinkLaserPenCurrentTimeData();
    // Restored to the default with an empty function so later tests get the real clock.
    QXToolManager::setClockForTesting({});
    ASSERT_EQ(rig.sink.frames.size(), 2);
    // Spaces in the expected text are removed before comparing.
    EXPECT_EQ(rig.sink.frames[0].left(14).toHex(), QByteArray("1c4d0c800100 1a0c0802132d074d").replace(" ", ""));
    EXPECT_EQ(rig.sink.frames[1].left(7).toHex(), QByteArray("0c4f6c68132d07"));
}

TEST_F(HidCommandFrames, ChipAuthorisationCarriesTheTimeLeastSignificantByteFirst)
{
    // Seconds since the epoch; the frame carries them as f0 59 18 6b, the reverse of the order the
    // constant is written in.
    const qint64 t = 0x6b1859f0;
    QXToolManager::setClockForTesting([t] { return QDateTime::fromSecsSinceEpoch(t); });
    rig.commands->sendGetXunFeiChipAuthData();
    QXToolManager::setClockForTesting({});
    ASSERT_EQ(rig.sink.frames.size(), 1);
    EXPECT_EQ(rig.sink.frames[0].left(8).toHex(), QByteArray("0c4df07259186b4c"));
    // The same time is also recorded on the info object.
    EXPECT_EQ(rig.info->IFlytekChip_time(), quint64(t));
}

TEST_F(HidCommandFrames, MicrophoneCommandsDriveTheStreamingFlagAndThePlan4Sink)
{
    QList<QPair<bool, QByteArray>> chunks;
    // The facade's voice block receives each audio hand-off along with a flag saying whether
    // streaming continues.
    rig.facade->setSendVoiceDataBlock([&](bool streaming, const QByteArray &d) { chunks.append({streaming, d}); });
    rig.info->setChipPlan(4);
    // Stale audio that opening the microphone must discard.
    rig.commands->audioData() = "old";
    rig.commands->sendOpenMicData();
    EXPECT_TRUE(rig.commands->isStartVoice());
    // Opening sets the streaming flag and drops the audio left from before.
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
    rig.commands->encodeData() = "pcm";
    // Closing on chip plan 4 hands the buffered encoded audio to the block with streaming false,
    // then empties the buffer.
    rig.commands->sendCloseMicData();
    EXPECT_FALSE(rig.commands->isStartVoice());
    ASSERT_EQ(chunks.size(), 1);
    EXPECT_EQ(chunks[0], qMakePair(false, QByteArray("pcm")));
    EXPECT_TRUE(rig.commands->encodeData().isEmpty());
    // The sink is called once even with nothing buffered, before the close frame.
    rig.commands->sendCloseMicData();
    // The second chunk is empty because the first close emptied encodeData.
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_TRUE(chunks[1].second.isEmpty());

    // On chip plan 2 the device's own replies end the stream.
    rig.info->setChipPlan(2);
    rig.commands->sendOpenMicData();
    rig.commands->sendCloseMicData();
    // Chip plan 2 leaves the flag set after closing; there the device's replies end the stream
    // instead.
    EXPECT_TRUE(rig.commands->isStartVoice());
}

TEST_F(HidCommandFrames, StatusPollAsksByChipPlanAndPausesWhileVoiceStreams)
{
    rig.info->setChipPlan(2);
    // On chip plan 2 the first poll is due at exactly 3000 ms and sends the status query frame.
    rig.commands->startTimer();
    rig.scheduler.advance(2999);
    EXPECT_TRUE(rig.sink.frames.isEmpty());
    rig.scheduler.advance(1);
    ASSERT_EQ(rig.sink.frames.size(), 1);
    EXPECT_EQ(rig.sink.frames[0].left(6).toHex(), QByteArray("0da54d04694c"));
    // While voice streams the poll sends nothing, and 6000 ms pass without a frame.
    rig.commands->setIsStartVoice(true);
    rig.scheduler.advance(6000);
    EXPECT_EQ(rig.sink.frames.size(), 1);
    rig.commands->setIsStartVoice(false);

    rig.info->setChipPlan(4);
    // Restarting under chip plan 4 moves the first poll to 5000 ms and changes the query.
    rig.commands->startTimer();
    rig.sink.frames.clear();
    rig.scheduler.advance(4999);
    EXPECT_TRUE(rig.sink.frames.isEmpty());
    rig.scheduler.advance(1);
    ASSERT_EQ(rig.sink.frames.size(), 1);
    EXPECT_EQ(rig.sink.frames[0].left(3).toHex(), QByteArray("0c0538"));

    // Stopping the timer shows in isTimerRunning.
    rig.commands->invalidateTimer();
    EXPECT_FALSE(rig.commands->isTimerRunning());

    // Chip plans without a status query keep no timer that would wake the
    // application to send nothing.
    for (const int quiet : {0, 1, 3, 5, 7}) {
        // For chip plans 0, 1, 3, 5 and 7, startTimer leaves no timer running.
        rig.info->setChipPlan(quiet);
        rig.commands->startTimer();
        EXPECT_FALSE(rig.commands->isTimerRunning()) << quiet;
        rig.sink.frames.clear();
        rig.scheduler.advance(9000);
        EXPECT_TRUE(rig.sink.frames.isEmpty()) << quiet;
        // No work at all is left on the scheduler, not merely no frame sent.
        EXPECT_EQ(rig.scheduler.pendingCount(), 0) << quiet;
    }
}

TEST_F(HidCommandFrames, VoiceInterfaceAudioIsHandedOnInChunksAndNeverPilesUp)
{
    QList<QPair<bool, qsizetype>> chunks;
    // Audio is gathered only while the voice flag is set.
    rig.commands->setIsStartVoice(true);
    const QByteArray report(100, 'a');
    // Without a sink the audio is dropped at each hand-off, not kept.
    for (int i = 0; i < 40; ++i)
        rig.commands->handleVoiceData(report);
    // 4000 bytes pass through, but the buffer stays below one chunk because each full chunk is
    // cleared even with no block to take it.
    EXPECT_LT(rig.commands->audioData().size(), QXHidCommandManager::kVoiceChunkBytes);

    // Cleared so the next count starts from an empty buffer.
    rig.commands->audioData().clear();
    rig.facade->setSendVoiceDataBlock([&](bool s, const QByteArray &d) { chunks.append({s, d.size()}); });
    // Twelve 100-byte reports stay buffered; the thirteenth makes 1300 bytes, handed on as one
    // chunk with streaming true.
    for (int i = 0; i < 13; ++i)
        rig.commands->handleVoiceData(report);
    ASSERT_EQ(chunks.size(), 1);
    EXPECT_EQ(chunks[0], qMakePair(true, qsizetype(1300)));
    // With the flag cleared, the next report is flushed at once as 100 bytes with streaming false.
    rig.commands->setIsStartVoice(false);
    rig.commands->handleVoiceData(report);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[1], qMakePair(false, qsizetype(100)));
}

} // namespace
