// Routing of inbound reports by chip plan and prefix: acknowledgements, the
// device's connection state, the voice chip's information and the device's
// requests for the time.
#include "InboundTestRig.h"

#include <gtest/gtest.h>

using namespace QXDeviceNotifications;

namespace {

// One row of the table: chip plan, device kind, connection state before, and the raw report. The
// expected results are the frames sent within 0.6 s, the notifications posted, the connection
// state after and the completion count. Product code, streaming flag and receiver ids are
// optional.
struct FrameCase {
    const char *name;
    qint64 plan;
    quint64 kind;
    bool connectedBefore;
    QByteArray report;
    // Frames are named as the rig records them, such as "info", "receive", "sn" or "popUpOff".
    QStringList sent;   // frames sent within 0.6 s
    QStringList posted; // notifications posted
    bool connectedAfter;
    int completions; // calls of the completion
    // The trailing fields have defaults, so most rows end at the completion count.
    QString productCode = {};
    bool streaming = false;
    HidDeviceIds ids = {};
};

// One frame per row, fed to a fresh dispatcher.
const QList<FrameCase> &frameCases()
{
    // Built once on first use; reportOf gets each row's hex prefix and a length. In plan 2 rows
    // command 0x69 at byte 3 is status: byte 4 00 is present, while 01 and ff are gone. Status
    // alone is not acknowledged and every plan 2 frame gives one completion. Plan 3 rows toggle on
    // byte 1, plan 4 treats exactly "0c00" as gone, and plan 6/7 gone frames are ignored while
    // streaming. Plan 6 product "113" adds acknowledgements but not for link down or status.
    static const QList<FrameCase> cases = {
        // Chip plan 2: the status answer is never acknowledged; every other
        // command is, even one without a handler.
        {"plan2 status present",
         2,
         1,
         false,
         reportOf("0d5a4d690000", 64),
         {"info"},
         {kUSBInsertNotification},
         true,
         1},
        {"plan2 status gone", 2, 1, true, reportOf("0d5a4d690100", 64), {}, {kUSBRemoveNotification}, false, 1},
        {"plan2 status gone, already down", 2, 1, false, reportOf("0d5a4d69ff00", 64), {}, {}, false, 1},
        {"plan2 asks to be queried", 2, 1, true, reportOf("0d5a4d210000", 64), {"receive", "info"}, {}, true, 1},
        {"plan2 DPI written", 2, 1, true, reportOf("0d6a4d680000", 64), {"receive", "info"}, {}, true, 1},
        {"plan2 logo light written", 2, 1, true, reportOf("0d5a4d820000", 64), {"receive", "info"}, {}, true, 1},
        {"plan2 unknown command", 2, 1, true, reportOf("0d5a4d990000", 64), {"receive"}, {}, true, 1},
        {"plan2 link down is unconditional",
         2,
         1,
         false,
         reportOf("0d5a4d600000", 64),
         {"receive"},
         {kUSBRemoveNotification},
         false,
         1},
        {"plan2 dongle answer only acknowledged", 2, 1, true, reportOf("0d5a4d230000", 64), {"receive"}, {}, true, 1},
        {"kind 5 short frame", 0, 5, true, reportOf("4d042100", 8), {}, {}, true, 1},
        {"kind 5 on chip plan 3 reads as plan 2", 3, 5, true, reportOf("4d042100", 8), {}, {}, true, 1},
        {"receiver status present", 2, 4, false, reportOf("0d524301", 10), {}, {kUSBInsertNotification}, true, 0},
        {"receiver status gone", 2, 4, true, reportOf("0d524300", 10), {}, {kUSBRemoveNotification}, false, 0},
        {"receiver status unchanged", 2, 4, true, reportOf("0d524301", 10), {}, {}, true, 0},
        // Chip plan 3: a change of the connection byte either way is an insertion.
        {"plan3 connects",
         3,
         1,
         false,
         reportOf("0001", 24),
         {},
         {kUSBInsertNotification, HadUSBInfoNotification},
         true,
         0},
        {"plan3 disconnects",
         3,
         1,
         true,
         reportOf("0000", 24),
         {},
         {kUSBInsertNotification, HadUSBInfoNotification},
         false,
         0},
        // Chip plan 4: "0c00" is gone (no BLE scan), anything else is present.
        {"plan4 gone", 4, 1, true, reportOf("0c00", 21), {}, {kUSBRemoveNotification}, false, 0},
        {"plan4 gone, already down", 4, 1, false, reportOf("0c00", 21), {}, {}, false, 0},
        {"plan4 any report is present",
         4,
         1,
         false,
         reportOf("0c1081", 21),
         {"info"},
         {kUSBInsertNotification},
         true,
         0},
        {"plan4 DPI written", 4, 1, true, reportOf("0c1022", 21), {"info"}, {}, true, 0},
        {"plan4 serial written", 4, 1, true, reportOf("0c1030", 21), {"sn"}, {}, true, 0},
        {"plan4 key on 3151/12AB drops byte 1",
         4,
         1,
         true,
         reportOf("0c771133", 21),
         {"receive"},
         {},
         true,
         0,
         {},
         false,
         {0x3151, 0x12AB}},
        // Chip plan 6: nothing is acknowledged except for product "113"; any
        // command but 0x00 and 0x69 is a sign of life.
        {"plan6 unknown command brings the link up",
         6,
         1,
         false,
         reportOf("0c4d04300000", 21),
         {"info"},
         {kUSBInsertNotification},
         true,
         0},
        {"plan6 product 113 acknowledged", 6, 1, true, reportOf("0c4d04300000", 21), {"receive"}, {}, true, 0, "113"},
        {"plan6 product 113, link down not acknowledged",
         6,
         1,
         true,
         reportOf("0c4d04000000", 21),
         {},
         {kUSBRemoveNotification},
         false,
         0,
         "113"},
        {"plan6 product 113, status not acknowledged",
         6,
         1,
         true,
         reportOf("0c4d04690000", 21),
         {},
         {HadElectricInfoNotification, QXDeviceStateNotifications::kUpdateLightingEffectsNotification},
         true,
         0,
         "113"},
        {"plan6 gone", 6, 1, true, reportOf("0c4d04000000", 21), {}, {kUSBRemoveNotification}, false, 0},
        {"plan6 gone while streaming is ignored", 6, 1, true, reportOf("0c4d04000000", 21), {}, {}, true, 0, {}, true},
        {"plan6 status gone",
         6,
         1,
         true,
         reportOf("0c4d04690100", 21),
         {},
         {kUSBRemoveNotification, HadElectricInfoNotification,
          QXDeviceStateNotifications::kUpdateLightingEffectsNotification},
         false,
         0},
        {"plan6 pop-up answered", 6, 1, true, reportOf("0c4d04700000", 21), {"popUpOff"}, {}, true, 0},
        {"plan6 set acknowledged re-queries", 6, 1, true, reportOf("0c4d046d0000", 21), {"info"}, {}, true, 0},
        {"plan6 0x80 of a time frame is only a sign of life",
         6,
         1,
         false,
         reportOf("1c4d04800100", 21),
         {"info"},
         {kUSBInsertNotification},
         true,
         0},
        // Chip plan 7: only the information, pop-up and status commands
        // change the connection state; commands above 0xC3 are ignored.
        {"plan7 gone", 7, 1, true, reportOf("a6034d000000", 21), {}, {kUSBRemoveNotification}, false, 0},
        {"plan7 gone while streaming is ignored", 7, 1, true, reportOf("a6034d000000", 21), {}, {}, true, 0, {}, true},
        {"plan7 pop-up brings the link up",
         7,
         1,
         false,
         reportOf("a6034d700000", 21),
         {"popUpOff", "info"},
         {kUSBInsertNotification},
         true,
         0},
        {"plan7 key code does not bring the link up", 7, 1, false, reportOf("a6034d340000", 21), {}, {}, false, 0},
        {"plan7 command above 0xC3 ignored", 7, 1, false, reportOf("a6034dc40000", 21), {}, {}, false, 0},
        {"plan7 set acknowledged re-queries", 7, 1, true, reportOf("a6034d6a0000", 21), {"info"}, {}, true, 0},
        // Plans without a dialect read nothing.
        {"plan1 ignored", 1, 1, false, reportOf("0d5a4d690000", 64), {}, {}, false, 0},
        {"plan0 ignored", 0, 1, false, reportOf("0c4d04300000", 21), {}, {}, false, 0},
    };
    // A reference to the static list is returned; it lives until the program ends.
    return cases;
}

TEST(InboundDispatch, FramesByChipPlan)
{
    // Each row gets a fresh rig, so no connection state or pending timer carries over between
    // rows.
    for (const FrameCase &c : frameCases()) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(c.plan, c.kind, c.connectedBefore);
        rig.ids = c.ids;
        // Only rows that give a product code set it; "113" changes how plan 6 acknowledges.
        if (!c.productCode.isEmpty())
            rig.info->setProductCode(c.productCode);
        // Streaming decides whether plan 6 and plan 7 gone reports are acted on.
        rig.commands->setIsStartVoice(c.streaming);
        rig.feedBytes(c.report);
        // 600 ms covers the 500 ms wait before a delayed information query.
        rig.scheduler.advance(600);
        EXPECT_EQ(rig.takeSent(), c.sent);
        EXPECT_EQ(rig.takePosted(), c.posted);
        EXPECT_EQ(rig.info->mouseIsConnect(), c.connectedAfter);
        EXPECT_EQ(rig.completions.size(), c.completions);
    }
}

// Command 0x30 on plan 6 brings the link up. It also turns key-setting support on, cancels the BLE
// search once and restarts the poll timer, without any scan.
TEST(InboundDispatch, LinkUpCancelsBleAndRestartsThePoll)
{
    InboundRig rig;
    rig.setDevice(6, 1, false);
    rig.info->setIsSupportKeySetting(false);
    rig.feed("0c4d04300000");
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_TRUE(rig.info->isSupportKeySetting());
    EXPECT_EQ(rig.ble.cancels, 1);
    EXPECT_TRUE(rig.commands->isTimerRunning());
    EXPECT_EQ(rig.ble.scans, 0);
}

// The plan 2 status with byte 4 = 01 starts one BLE scan. The plan 4 "0c00" frame disconnects with
// none.
TEST(InboundDispatch, LinkDownStartsTheBleScanExceptOnChipPlan4)
{
    InboundRig plan2;
    plan2.setDevice(2);
    plan2.feed("0d5a4d690100");
    EXPECT_EQ(plan2.ble.scans, 1);

    InboundRig plan4;
    plan4.setDevice(4);
    plan4.feed("0c00000000");
    EXPECT_FALSE(plan4.info->mouseIsConnect());
    EXPECT_EQ(plan4.ble.scans, 0);
}

// Signs of life at 0 and 200 ms post the insertion once. The information query goes out 500 ms
// after the last, at 700: nothing at 699, then one "info", then nothing for the next second.
TEST(InboundDispatch, ABurstOfSignsOfLifeAsksForTheInformationOnceAfterTheLast)
{
    InboundRig rig;
    rig.setDevice(6, 1, false);
    rig.feed("0c4d04300000");
    rig.scheduler.advance(200);
    rig.feed("0c4d04310000");
    EXPECT_EQ(rig.countPosted(kUSBInsertNotification), 1);
    rig.scheduler.advance(499);
    EXPECT_EQ(rig.takeSent(), QStringList{});
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.takeSent(), QStringList{"info"});
    rig.scheduler.advance(1000);
    EXPECT_EQ(rig.takeSent(), QStringList{});
}

// Plan 2 kind 4 status "0d5243" with byte 3 = 01 is present. The address is taken only from a
// report longer than 10 bytes. The 10-byte one keeps "before", and the 11-byte one yields
// "0xaabbccddeeff".
TEST(InboundDispatch, ReceiverStatusTakesTheAddressOnlyFromALongEnoughReport)
{
    InboundRig shortReport;
    shortReport.setDevice(2, 4, false);
    shortReport.info->mouseInfoItem().setMacAddress("before");
    shortReport.feed("0d524301aabbccddeeff");
    EXPECT_TRUE(shortReport.info->mouseIsConnect());
    EXPECT_EQ(shortReport.info->mouseInfoItem().macAddress(), "before");
    EXPECT_FALSE(shortReport.commands->isTimerRunning());

    InboundRig longReport;
    longReport.setDevice(2, 4, false);
    longReport.feed("0d524301aabbccddeeff11");
    EXPECT_EQ(longReport.info->mouseInfoItem().macAddress(), "0xaabbccddeeff");

    InboundRig gone;
    gone.setDevice(2, 4, true);
    gone.feed("0d524300");
    // A receiver going away starts the poll timer and one BLE scan.
    EXPECT_TRUE(gone.commands->isTimerRunning());
    EXPECT_EQ(gone.ble.scans, 1);
}

// The completion gets byte 3 as the command and byte 4 as a signed status, so fe gives -2. Plan 6
// frames give none.
TEST(InboundDispatch, CompletionGetsCommandAndSignedStatusOfChipPlan2FramesOnly)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.feed("0d5a4d5afe00");
    rig.feed("0d5a4d000000");
    ASSERT_EQ(rig.completions.size(), 2);
    EXPECT_EQ(rig.completions[0], qMakePair(qint64(0x5A), qint64(-2)));
    EXPECT_EQ(rig.completions[1], qMakePair(qint64(0x00), qint64(0)));

    InboundRig plan6;
    plan6.setDevice(6);
    plan6.feed("0c4d04620000");
    EXPECT_TRUE(plan6.completions.isEmpty());
}

// The five frames yield four replies, each tagged device, receiver or remote. "0d5a4d71" goes to
// the device handler, "0dabc1" goes to the receiver handler, and "0d81abc064" and "0d81abc2" go to
// the remote. The start answer with 0x65 at byte 4 is not passed on.
TEST(InboundDispatch, FirmwareAnswersGoToTheFirmwareHandler)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.feed("0d5a4d710000");
    rig.feed("0dabc1050000");
    rig.feed("0d81abc064000100");
    rig.feed("0d81abc0650001"); // another start answer is not the remote's
    rig.feed("0d81abc2000037");
    EXPECT_EQ(rig.firmware.replies, QStringList({"device:71:0", "receiver:0dabc1050000", "remote:0d81abc064000100",
                                                 "remote:0d81abc2000037"}));
}

// Every prefix the dispatcher recognises, cut off right after itself.
struct PrefixCase {
    qint64 plan;
    quint64 kind;
    const char *prefix;
};

// Each known prefix is fed alone, with streaming off and on, and 5 s of virtual time is run.
// Nothing may change: no frames, notifications, connection, completions, voice or firmware calls,
// chunks, chip data or logs. A handler reading past a cut report would show up here.
TEST(InboundDispatch, EveryPrefixCutOffRightAfterItselfIsIgnored)
{
    const QList<PrefixCase> cases = {
        {2, 1, "0d5a4d"},
        {2, 1, "0d6a4d"},
        {2, 1, "4d"},
        {0, 5, "4d"},
        {0, 5, "4d04"},
        {2, 1, "0d5a3f02"},
        {2, 1, "0dabc0"},
        {2, 1, "0dabc1"},
        {2, 1, "0dabc2"},
        {2, 1, "0d5243"},
        {2, 1, "0d81abc06400"},
        {2, 1, "0d81abc1"},
        {2, 1, "0d81abc2"},
        {4, 1, "0c1131"},
        {4, 1, "0c1132"},
        {4, 1, "0c1133"},
        {4, 1, "0c1135"},
        {4, 1, "0c1137"},
        {4, 1, "0c1138"},
        {4, 1, "0c1140"},
        {4, 1, "0c1141"},
        {4, 1, "0c102f"},
        {4, 1, "0c1038"},
        {4, 1, "0c102e"},
        {4, 1, "0c1022"},
        {4, 1, "0c1026"},
        {4, 1, "0c1027"},
        {4, 1, "0c1030"},
        {4, 1, "0c1081"},
        {4, 1, "1b"},
        {4, 1, "0c00"},
        {6, 1, "0c4d"},
        {6, 1, "1c4d"},
        {6, 1, "1b"},
        {6, 1, "0c4e"},
        {6, 1, "0c4e01"},
        {6, 1, "0c4e02"},
        {6, 1, "0c4e03"},
        {6, 1, "0c4e04"},
        {6, 1, "0c4e05"},
        {6, 1, "0c4d0461"},
        {6, 1, "0c4d0469"},
        {7, 1, "a6"},
        {7, 1, "a5"},
        {7, 1, "a6034d61"},
        {7, 1, "a6034d69"},
        {3, 1, "0001020304050607085209"},
    };
    for (bool streaming : {false, true}) {
        for (const PrefixCase &c : cases) {
            SCOPED_TRACE(QStringLiteral("plan %1 kind %2 %3 streaming %4")
                             .arg(c.plan)
                             .arg(c.kind)
                             .arg(c.prefix)
                             .arg(streaming)
                             .toStdString());
            InboundRig rig;
            rig.setDevice(c.plan, c.kind, false);
            rig.commands->setIsStartVoice(streaming);
            // The voice session is marked started and the auth data preset, so a handler touching
            // either would be caught.
            rig.voice.started = true;
            rig.info->IFlytekChip_AuthData() = "kept";
            rig.feed(c.prefix);
            rig.scheduler.advance(5000);
            EXPECT_EQ(rig.takeSent(), QStringList{});
            EXPECT_EQ(rig.takePosted(), QStringList{});
            EXPECT_FALSE(rig.info->mouseIsConnect());
            EXPECT_TRUE(rig.completions.isEmpty());
            EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
            EXPECT_TRUE(rig.firmware.replies.isEmpty());
            EXPECT_TRUE(rig.chunks.isEmpty());
            EXPECT_TRUE(rig.voice.hadStartSets.isEmpty());
            EXPECT_EQ(rig.info->IFlytekChip_AuthData(), "kept");
            EXPECT_TRUE(rig.info->IFlytekChip_FirmwareVersion().isEmpty());
            EXPECT_TRUE(rig.logs.isEmpty());
        }
    }
}

// After the "0c4e" prefix come a field number, a length and the payload. The length is cut to the
// bytes actually present: 0xff with only 0102 left yields "0102". Field 03 is read as text
// ("41424344" gives "ABCD") and then sends "chipAuth". Field 09 is unknown and sends nothing.
TEST(InboundDispatch, VoiceChipInformationIsReadWithTheLengthCutToTheReport)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.feed("0c4e0103a1b2c3ff");
    EXPECT_EQ(rig.info->IFlytekChip_FirmwareVersion(), "a1b2c3");
    rig.feed("0c4e02ff0102"); // claims 255 bytes, holds 2
    EXPECT_EQ(rig.info->IFlytekChip_ID(), "0102");
    rig.feed("0c4e0304414243440000");
    EXPECT_EQ(rig.info->IFlytekChip_DeviceID(), "ABCD");
    EXPECT_EQ(rig.takeSent(), QStringList{"chipAuth"});
    rig.feed("0c4e0900"); // unknown field
    EXPECT_EQ(rig.takeSent(), QStringList{});
}

// Field 04 starts a new collection and replaces the old data. Field 05 appends and is the last
// fragment, which queues one token request.
TEST(InboundDispatch, AuthorisationFragmentsAreCollectedAndTheTokenRequestedOnTheLast)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.info->IFlytekChip_AuthData() = "old";
    rig.feed("0c4e04034b4c4d");
    EXPECT_EQ(rig.info->IFlytekChip_AuthData(), "KLM");
    EXPECT_TRUE(rig.chipToken.pending.isEmpty());
    rig.feed("0c4e05024e4f");
    EXPECT_EQ(rig.info->IFlytekChip_AuthDataStr(), "KLMNO");
    ASSERT_EQ(rig.chipToken.pending.size(), 1);
    EXPECT_TRUE(rig.aiWindow.calls.isEmpty());
    // Answering the queued request with false opens the AI window's views.
    rig.chipToken.pending.takeFirst()(false);
    EXPECT_EQ(rig.aiWindow.calls, QStringList{"initSubViews"});

    // A last fragment without a first one appends to what is left.
    rig.feed("0c4e050150");
    EXPECT_EQ(rig.info->IFlytekChip_AuthDataStr(), "KLMNOP");
}

// Forty 255-byte last fragments arrive. requests is overwritten each pass, so after the loop it
// holds the total queued requests. Fewer than 40 shows that some fragments queued no request.
TEST(InboundDispatch, AuthorisationDataDoesNotGrowWithoutBound)
{
    InboundRig rig;
    rig.setDevice(6);
    const QByteArray fragment = QByteArray::fromHex("0c4e05ff") + QByteArray(255, 'x');
    int requests = 0;
    for (int i = 0; i < 40; ++i) {
        rig.feedBytes(fragment);
        // The collected data never exceeds kMaxAuthDataBytes after any fragment.
        EXPECT_LE(rig.info->IFlytekChip_AuthData().size(), QXInboundReportDispatcher::kMaxAuthDataBytes);
        requests = int(rig.chipToken.pending.size());
    }
    // Fragments are taken until the bound, then the collection is dropped and
    // begins again.
    EXPECT_LT(requests, 40);
    EXPECT_GT(requests, 0);
}

// The answer callback is kept past the dispatcher's destruction and must then do nothing.
TEST(InboundDispatch, ChipTokenAnswerAfterTheDispatcherIsGoneDoesNothing)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.feed("0c4e050141");
    ASSERT_EQ(rig.chipToken.pending.size(), 1);
    auto late = rig.chipToken.pending.takeFirst();
    rig.dispatcher.reset();
    late(true);
    EXPECT_TRUE(rig.aiWindow.calls.isEmpty());
}

// The "0c4e" voice chip frames are ignored on plan 7.
TEST(InboundDispatch, VoiceChipInformationIsReadOnChipPlan6Only)
{
    InboundRig rig;
    rig.setDevice(7);
    rig.feed("0c4e0103a1b2c3");
    EXPECT_TRUE(rig.info->IFlytekChip_FirmwareVersion().isEmpty());
}

struct TimeCase {
    const char *name;
    const char *report;
    bool keyboard;
    bool connected;
    QStringList sent;
};

// Command 0x84 with byte 4 = 1 from a connected keyboard is answered with "time". A keyboard not
// yet connected takes it as a sign of life and sends "info". A non-keyboard, byte 4 = 0 or command
// 0x80 sends nothing. None of the cases touches the AI window or translation.
TEST(InboundDispatch, TheKeyboardsRequestForTheTimeIsAnswered)
{
    const QList<TimeCase> cases = {
        {"keyboard, connected", "1c4d04840100", true, true, {"time"}},
        {"not a keyboard", "1c4d04840100", false, true, {}},
        {"keyboard, not connected", "1c4d04840100", true, false, {"info"}},
        {"byte 4 not 1", "1c4d04840000", true, true, {}},
        {"command 0x80", "1c4d04800100", true, true, {}},
    };
    for (const TimeCase &c : cases) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(6, 1, c.connected);
        rig.info->setIsKeyboard(c.keyboard);
        rig.feed(c.report);
        rig.scheduler.advance(600);
        EXPECT_EQ(rig.takeSent(), c.sent);
        EXPECT_TRUE(rig.aiWindow.calls.isEmpty());
        EXPECT_EQ(rig.translate.snips, 0);
    }
}

// With the neighbours cleared, plan 2 commands 0x33 and 0x9b reach no voice session or tips but
// are still acknowledged, one "receive" each.
TEST(InboundDispatch, NeighboursSetToNullGoBackToQuietStandIns)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.dispatcher->setVoiceSession(nullptr);
    rig.dispatcher->setLaserPenService(nullptr);
    rig.dispatcher->setTipService(nullptr);
    rig.feed("0d5a4d330000");
    rig.feed("0d5a4d9b0000");
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    EXPECT_TRUE(rig.tips.tips.isEmpty());
    EXPECT_EQ(rig.takeSent(), QStringList({"receive", "receive"}));
}

} // namespace
