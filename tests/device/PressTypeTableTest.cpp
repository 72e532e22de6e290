// The press-type table and the key events of every chip plan: which report
// yields which press type, the keyboard receivers' own voice toggles, the AI,
// screenshot and pointer keys, the mode tips, and the chip-plan-3 pause.
#include "InboundTestRig.h"

#include "device/QXAIWindowSwitch.h"
#include "device/QXPressType.h"

#include <gtest/gtest.h>

namespace {

using QXPressType::KeyPress;

// Press types come in blocks of four per key: 51..54 is key 3, 55..58 key 4, and so on up to
// 67..70 for key 7. Then 176..179 is key 8, 180..183 key 9, 184..187 key 10 and 224..227 key 11.
// The rows check the first and last type of each block, e.g. 51 gives {1, 3} and 54 gives {4, 3}.
// They also check the values just outside the blocks (50, 71, 175, 188, 223, 228), which give
// nullopt. So do 0 and the voice type 33.
TEST(PressType, AssignablePressTypesTakenApart)
{
    // An empty expected value means the press type cannot be assigned to a key.
    struct Row {
        qint64 pressType;
        std::optional<KeyPress> expected;
    };
    const QList<Row> rows = {
        {51, KeyPress{1, 3}},  {54, KeyPress{4, 3}},   {55, KeyPress{1, 4}},   {62, KeyPress{4, 5}},
        {63, KeyPress{1, 6}},  {70, KeyPress{4, 7}},   {176, KeyPress{1, 8}},  {179, KeyPress{4, 8}},
        {180, KeyPress{1, 9}}, {187, KeyPress{4, 10}}, {224, KeyPress{1, 11}}, {227, KeyPress{4, 11}},
        {0, std::nullopt},     {33, std::nullopt},     {50, std::nullopt},     {71, std::nullopt},
        {175, std::nullopt},   {188, std::nullopt},    {223, std::nullopt},    {228, std::nullopt},
    };
    for (const Row &r : rows) {
        // Failures are labelled with the press type of the failing row.
        SCOPED_TRACE(r.pressType);
        EXPECT_EQ(QXPressType::assignableKey(r.pressType), r.expected);
    }
}

// Each row pairs four device codes with four consecutive press types starting at its second value.
// For example, 0x40 is index 1 of the first row, so it gives 51 + 1 = 52. Both directions of the
// table are checked, so the mapping must stay one to one.
TEST(PressType, DeviceKeyCodesAndTheirPressTypes)
{
    // key: single, double, long-press start, long-press end
    const QList<std::pair<std::array<quint8, 4>, qint64>> keys = {
        {{0x33, 0x40, 0x37, 0x38}, 51}, {{0x35, 0x41, 0x31, 0x32}, 55}, {{0x42, 0x43, 0x44, 0x45}, 59},
        {{0x46, 0x47, 0x48, 0x49}, 63}, {{0x50, 0x51, 0x52, 0x53}, 67},
    };
    for (const auto &[codes, first] : keys) {
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(QXPressType::pressTypeForKeyCode(codes[size_t(kind)]), first + kind);
            EXPECT_EQ(QXPressType::keyCodeForPressType(first + kind), codes[size_t(kind)]);
        }
    }
    // These codes are not in this table, which covers only the five keys listed above. 0xB0 gives
    // None here even though report handling maps it to 51 or 176 on some plans below.
    for (quint8 unlisted : {0x30, 0x34, 0x36, 0x39, 0x3F, 0x4A, 0x4F, 0x54, 0xB0})
        EXPECT_EQ(QXPressType::pressTypeForKeyCode(unlisted), QXPressType::None) << int(unlisted);
    // 71 is one past the last block (67..70), so it has no device code.
    EXPECT_EQ(QXPressType::keyCodeForPressType(71), std::nullopt);
}

// 33, 35 and 37 are the voice downs and each up is the next number. An up has no up of its own, so
// upFor(34) gives None.
TEST(PressType, VoiceDownAndUp)
{
    EXPECT_EQ(QXPressType::upFor(33), 34);
    EXPECT_EQ(QXPressType::upFor(35), 36);
    EXPECT_EQ(QXPressType::upFor(37), 38);
    EXPECT_EQ(QXPressType::upFor(34), QXPressType::None);
    EXPECT_TRUE(QXPressType::isVoiceUp(36));
    EXPECT_FALSE(QXPressType::isVoiceUp(35));
    EXPECT_TRUE(QXPressType::isVoiceDown(37));
    EXPECT_FALSE(QXPressType::isVoiceDown(50));
}

// Modes 1, 2 and 3 are the only pointer voice modes. Mode 1 uses the 33/34 pair, while modes 2 and
// 3 both use 37/38. The second argument picks the up of the pair.
TEST(PressType, PointerVoiceKeyFollowsTheVoiceMode)
{
    EXPECT_EQ(QXPressType::pointerVoicePressType(1, false), 33);
    EXPECT_EQ(QXPressType::pointerVoicePressType(1, true), 34);
    EXPECT_EQ(QXPressType::pointerVoicePressType(2, false), 37);
    EXPECT_EQ(QXPressType::pointerVoicePressType(2, true), 38);
    EXPECT_EQ(QXPressType::pointerVoicePressType(3, false), 37);
    EXPECT_EQ(QXPressType::pointerVoicePressType(3, true), 38);
    for (qint64 other : {-1, 0, 4})
        EXPECT_EQ(QXPressType::pointerVoicePressType(other, false), QXPressType::None) << other;
}

// A key report of the chip plan carrying the code.
QByteArray keyReport(qint64 plan, quint8 code)
{
    // Each plan has its own header, report length and key-code byte. Plan 4 carries the code at
    // byte 2 with no trailing marker, and every other plan, plan 7 included, takes the default
    // layout.
    switch (plan) {
    case 2:
        return reportOf("0d5a4d", 64, {{3, code}, {63, 0x4C}});
    case 4:
        return reportOf("0c11", 21, {{2, code}});
    case 6:
        return reportOf("0c4d04", 21, {{3, code}, {5, 0x4C}});
    default:
        return reportOf("a6034d", 21, {{3, code}, {5, 0x4C}});
    }
}

// pressTypes is what the voice consumer should receive; empty means the report is ignored.
struct KeyCase {
    qint64 plan;
    bool keyboard;
    quint8 code;
    QList<qint64> pressTypes;
};

// Each case gets a fresh rig, so no press or held state leaks between rows.
TEST(KeyEvents, PressTypesOfEveryChipPlan)
{
    // Plan 7 maps the plain codes the same way for every receiver, but keyboards also take the B
    // codes, mapping 0xB0 to 51 like 0x33. Plan 6 maps 0xB0 to 176 (key 8) on other receivers and
    // to 51 on keyboards, and keyboards drop most plain codes. Plan 2 ends at key 6, so 0x49 gives
    // 66 and 0x50 nothing. Plan 4 ends at key 4, so 0x32 gives 58 and 0x42 nothing.
    const QList<KeyCase> cases = {
        // Chip plan 7: the twenty codes for every receiver, the B codes on keyboards only.
        {7, false, 0x33, {51}},
        {7, false, 0x40, {52}},
        {7, false, 0x37, {53}},
        {7, false, 0x38, {54}},
        {7, false, 0x35, {55}},
        {7, false, 0x41, {56}},
        {7, false, 0x31, {57}},
        {7, false, 0x32, {58}},
        {7, false, 0x42, {59}},
        {7, false, 0x45, {62}},
        {7, false, 0x46, {63}},
        {7, false, 0x49, {66}},
        {7, false, 0x50, {67}},
        {7, false, 0x53, {70}},
        {7, false, 0x34, {}},
        {7, false, 0x3C, {}},
        {7, false, 0x4D, {}},
        {7, false, 0xB0, {}},
        {7, false, 0xBB, {}},
        {7, true, 0x33, {51}},
        {7, true, 0xB0, {51}},
        {7, true, 0xB2, {53}},
        {7, true, 0xB3, {54}},
        {7, true, 0xB4, {59}},
        {7, true, 0xB6, {61}},
        {7, true, 0xB7, {62}},
        {7, true, 0xB8, {55}},
        {7, true, 0xBA, {57}},
        {7, true, 0xBB, {58}},
        {7, true, 0xB1, {}},
        {7, true, 0xF0, {}},
        // Chip plan 6, not a keyboard: the twenty codes and keys 8 to 10.
        {6, false, 0x33, {51}},
        {6, false, 0x38, {54}},
        {6, false, 0x31, {57}},
        {6, false, 0x53, {70}},
        {6, false, 0x36, {}},
        {6, false, 0xB0, {176}},
        {6, false, 0xB2, {178}},
        {6, false, 0xB3, {179}},
        {6, false, 0xB4, {180}},
        {6, false, 0xB6, {182}},
        {6, false, 0xB7, {183}},
        {6, false, 0xB1, {}},
        {6, false, 0xB8, {}},
        {6, false, 0xBB, {}},
        {6, false, 0xF0, {}},
        {6, false, 0xF3, {}},
        // Chip plan 6 keyboards.
        {6, true, 0xB0, {51}},
        {6, true, 0xB2, {53}},
        {6, true, 0xB3, {54}},
        {6, true, 0xB4, {59}},
        {6, true, 0xB6, {61}},
        {6, true, 0xB7, {62}},
        {6, true, 0xB8, {55}},
        {6, true, 0xBA, {57}},
        {6, true, 0xBB, {58}},
        {6, true, 0xF0, {63}},
        {6, true, 0xF2, {65}},
        {6, true, 0xF3, {66}},
        {6, true, 0xF1, {}},
        {6, true, 0x40, {}},
        {6, true, 0x41, {}},
        {6, true, 0x43, {}},
        {6, true, 0x46, {}},
        {6, true, 0x49, {}},
        {6, true, 0x51, {}},
        {6, true, 0x35, {}},
        // Chip plan 2: keys 3 to 6 only.
        {2, false, 0x33, {51}},
        {2, false, 0x40, {52}},
        {2, false, 0x37, {53}},
        {2, false, 0x38, {54}},
        {2, false, 0x35, {55}},
        {2, false, 0x32, {58}},
        {2, false, 0x42, {59}},
        {2, false, 0x49, {66}},
        {2, false, 0x50, {}},
        {2, false, 0x53, {}},
        {2, false, 0x34, {}},
        // Chip plan 4: keys 3 and 4, 0.1 s after the acknowledgement.
        {4, false, 0x33, {51}},
        {4, false, 0x40, {52}},
        {4, false, 0x37, {53}},
        {4, false, 0x38, {54}},
        {4, false, 0x35, {55}},
        {4, false, 0x41, {56}},
        {4, false, 0x31, {57}},
        {4, false, 0x32, {58}},
        {4, false, 0x42, {}},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("plan %1 keyboard %2 code %3").arg(c.plan).arg(c.keyboard).arg(c.code, 0, 16).toStdString());
        InboundRig rig;
        rig.setDevice(c.plan);
        rig.info->setIsKeyboard(c.keyboard);
        rig.feedBytes(keyReport(c.plan, c.code));
        // 200 ms is more than plan 4's 0.1 s delay, so its delayed press type has arrived by the
        // check.
        rig.scheduler.advance(200);
        EXPECT_EQ(rig.voice.pressTypes, c.pressTypes);
        // None of these codes reaches the AI window, whatever the plan or receiver.
        EXPECT_TRUE(rig.aiWindow.calls.isEmpty());
    }
}

// On plan 2 the key-3 press type is also written to the command link. The following key-4 press
// leaves the stored 51 untouched.
TEST(KeyEvents, Plan2VoiceKeyAlsoStoresItsPressTypeOnTheLink)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.feedBytes(keyReport(2, 0x33));
    EXPECT_EQ(rig.commands->pressType(), 51);
    rig.feedBytes(keyReport(2, 0x35));
    EXPECT_EQ(rig.commands->pressType(), 51);
}

// The report header 0c11 is followed by code 0x37, which becomes 53. The "receive" acknowledgement
// goes out at once, but the press type arrives exactly 100 ms later: nothing at 99 ms, 53 at 100
// ms.
TEST(KeyEvents, Plan4KeyIsAcknowledgedAtOnceAndHandedOnLater)
{
    InboundRig rig;
    rig.setDevice(4);
    rig.feed("0c11370000");
    EXPECT_EQ(rig.takeSent(), QStringList{"receive"});
    rig.scheduler.advance(99);
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{53});
}

// Resetting the dispatcher before the 100 ms delay ends must cancel the pending delivery.
TEST(KeyEvents, Plan4KeyPendingWhenTheDispatcherGoesIsDropped)
{
    InboundRig rig;
    rig.setDevice(4);
    rig.feed("0c11330000");
    rig.dispatcher.reset();
    rig.scheduler.advance(200);
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
}

// On a plan-6 keyboard, 0x33 toggles a voice session instead of giving 51. The first press opens
// the mic with 33, records 33 as held and clears key action 18 to 0. The second press closes it
// with 34 and clears the held value.
TEST(KeyEvents, KeyboardVoiceKeyStartsThenEndsTheSession)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.info->setIsKeyboard(true);
    rig.info->setKeyAction(18);
    rig.feedBytes(keyReport(6, 0x33));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
    EXPECT_EQ(rig.keyPress.last, 33);
    EXPECT_EQ(rig.takeSent(), QStringList{"micOpen"});
    EXPECT_EQ(rig.info->keyAction(), 0u);

    // Marks the session as running, so the same code now closes it.
    rig.voice.started = true;
    rig.feedBytes(keyReport(6, 0x33));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>({33, 34}));
    EXPECT_EQ(rig.keyPress.last, 0);
    EXPECT_EQ(rig.takeSent(), QStringList{"micClose"});
}

// held and heldAfter are the key runner's last press type before and after the report. keyAction
// and ai are the expected key action and AI window calls afterwards.
struct ToggleCase {
    quint8 code;
    qint64 held;  // lastPressType before
    bool running; // a session runs
    QList<qint64> pressTypes;
    QStringList sent;
    qint64 heldAfter;
    quint64 keyAction;
    QStringList ai;
};

// Each code opens or closes the session of one voice family, e.g. 0x31 opens with 35 or closes
// with 36 when 35 is held. A close follows the held value, not the running flag: 0x45 with 37 held
// closes even though no session runs. Codes 0x50, 0x52 and 0x53 also show the AI window and set
// key action 18. In every other row the key action drops from 7 to 0, even when another family
// holds the key and nothing else happens.
TEST(KeyEvents, KeyboardVoiceKeysOfChipPlan6)
{
    const QList<ToggleCase> cases = {
        {0x37, 0, false, {33}, {"micOpen"}, 33, 0, {}},
        {0x33, 33, true, {34}, {"micClose"}, 0, 0, {}},
        {0x31, 0, false, {35}, {"micOpen"}, 35, 0, {}},
        {0x31, 35, true, {36}, {"micClose"}, 0, 0, {}},
        {0x42, 0, false, {37}, {"micOpen"}, 37, 0, {}},
        {0x44, 37, true, {38}, {"micClose"}, 0, 0, {}},
        {0x32, 35, true, {36}, {"micClose"}, 0, 0, {}},
        {0x38, 33, true, {34}, {"micClose"}, 0, 0, {}},
        {0x45, 37, false, {38}, {"micClose"}, 0, 0, {}},
        {0x50, 0, false, {}, {}, 0, 18, {"show"}},
        {0x52, 0, false, {33}, {"micOpen"}, 33, 18, {"show"}},
        {0x53, 33, true, {34}, {"micClose"}, 0, 18, {"show"}},
        // Another voice action holds the key: nothing at all.
        {0x33, 35, false, {}, {}, 35, 0, {}},
        {0x42, 33, true, {}, {}, 33, 0, {}},
    };
    for (const ToggleCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 held %2").arg(c.code, 0, 16).arg(c.held).toStdString());
        InboundRig rig;
        rig.setDevice(6);
        rig.info->setIsKeyboard(true);
        // 7 is a marker start value, so each row shows whether the report cleared it to 0 or set
        // 18.
        rig.info->setKeyAction(7);
        rig.keyPress.last = c.held;
        rig.voice.started = c.running;
        rig.feedBytes(keyReport(6, c.code));
        EXPECT_EQ(rig.voice.pressTypes, c.pressTypes);
        EXPECT_EQ(rig.takeSent(), c.sent);
        EXPECT_EQ(rig.keyPress.last, c.heldAfter);
        EXPECT_EQ(rig.info->keyAction(), c.keyAction);
        EXPECT_EQ(rig.aiWindow.calls, c.ai);
    }
}

// The third setDevice argument leaves the mouse not connected. A toggle refused because another
// family holds 35 must not mark the mouse connected or post anything, even after a second. An
// accepted toggle does.
TEST(KeyEvents, RefusedKeyboardToggleIsNoSignOfLife)
{
    InboundRig rig;
    rig.setDevice(6, 1, false);
    rig.info->setIsKeyboard(true);
    rig.keyPress.last = 35;
    rig.feedBytes(keyReport(6, 0x33));
    rig.scheduler.advance(1000);
    EXPECT_FALSE(rig.info->mouseIsConnect());
    EXPECT_EQ(rig.takePosted(), QStringList{});

    rig.keyPress.last = 0;
    rig.feedBytes(keyReport(6, 0x33));
    EXPECT_TRUE(rig.info->mouseIsConnect());
}

// snips counts screenshot requests, and tips lists the mode tips shown.
struct CommonCase {
    quint8 code;
    bool keyboard;
    bool connected;
    QStringList ai;
    int snips;
    QStringList tips;
};

// Both plans must give the same results for every row. The screenshot key 0x80 needs a connected
// mouse, 0x83 needs a keyboard, and the AI-image key 0x84 needs both. 0x85, 0x95 and 0xBD do
// nothing. Some helpers add YES or NO on their later codes (0x86, 0x87), while others ask plainly
// on both (0x88 and 0x8B). 0xBC shows one mode tip, and 0xBE shows another on a keyboard.
TEST(KeyEvents, AIScreenshotAndTipKeysOfChipPlans6And7)
{
    const QList<CommonCase> cases = {
        {0x80, false, true, {}, 1, {}},
        {0x80, false, false, {}, 0, {}},
        {0x83, true, true, {}, 1, {}},
        {0x83, false, true, {}, 0, {}},
        {0x84, true, true, {"ask:aiImg:"}, 0, {}},
        {0x84, false, true, {}, 0, {}},
        {0x84, true, false, {}, 0, {}},
        {0x85, true, true, {}, 0, {}},
        {0x86, false, true, {"ask:aiImg::YES"}, 0, {}},
        {0x87, false, true, {"ask:aiImg::NO"}, 0, {}},
        {0x88, false, true, {"ask:fileChange:"}, 0, {}},
        {0x8B, false, true, {"ask:fileChange:"}, 0, {}},
        {0x8C, false, true, {"ask:xml:"}, 0, {}},
        {0x8E, false, true, {"ask:xml::YES"}, 0, {}},
        {0x8F, false, true, {"ask:xml::NO"}, 0, {}},
        {0x90, false, true, {"ask:og8n92sxc6jd_v1:"}, 0, {}},
        {0x93, false, true, {"ask:og8n92sxc6jd_v1::NO"}, 0, {}},
        {0x94, false, true, {"ask:template:"}, 0, {}},
        {0x97, false, true, {"ask:template:"}, 0, {}},
        {0x95, false, true, {}, 0, {}},
        {0x98, false, true, {"ask:aiReading:"}, 0, {}},
        {0x9A, false, true, {"ask:aiReading::YES"}, 0, {}},
        {0x9F, false, true, {"ask:table::NO"}, 0, {}},
        {0xA0, false, true, {"ask:g5wrtd2jx1s1_v1:"}, 0, {}},
        {0xA6, false, true, {"ask:1ajruc2aglo3_v1::YES"}, 0, {}},
        {0xAB, false, true, {"ask:writingAssistant::NO"}, 0, {}},
        {0xAC, false, true, {"ask:ppt:"}, 0, {}},
        {0xC0, false, true, {"ask:lohuy8eicunq_v1:"}, 0, {}},
        {0xC2, false, true, {"ask:lohuy8eicunq_v1::YES"}, 0, {}},
        {0xC3, true, true, {"ask:lohuy8eicunq_v1::NO"}, 0, {}},
        {0xBC, false, true, {}, 0, {"AI模式|aimode"}},
        {0xBE, true, true, {}, 0, {"普通键盘模式|kbmode"}},
        {0xBD, true, true, {}, 0, {}},
    };
    for (qint64 plan : {6, 7}) {
        for (const CommonCase &c : cases) {
            SCOPED_TRACE(QStringLiteral("plan %1 code %2 keyboard %3")
                             .arg(plan)
                             .arg(c.code, 0, 16)
                             .arg(c.keyboard)
                             .toStdString());
            InboundRig rig;
            rig.setDevice(plan, 1, c.connected);
            rig.info->setIsKeyboard(c.keyboard);
            rig.feedBytes(keyReport(plan, c.code));
            EXPECT_EQ(rig.aiWindow.calls, c.ai);
            EXPECT_EQ(rig.translate.snips, c.snips);
            EXPECT_EQ(rig.tips.tips, c.tips);
            // None of these keys reaches the voice consumer.
            EXPECT_TRUE(rig.voice.pressTypes.isEmpty());
        }
    }
}

// Frames starting with 1c4d04 are not read as key reports, even when the following byte is a
// screenshot or AI code.
TEST(KeyEvents, TimeFramesAreNotKeys)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.info->setIsKeyboard(true);
    rig.feed("1c4d04800100");
    rig.feed("1c4d04840000");
    EXPECT_EQ(rig.translate.snips, 0);
    EXPECT_TRUE(rig.aiWindow.calls.isEmpty());
}

// mode and effect are the laser pen's state before the report. storedPressType is what the command
// link holds afterwards.
struct PointerCase {
    quint8 code;
    qint64 mode;
    bool running;
    bool effect;
    QList<qint64> pressTypes;
    QStringList sent; // after the acknowledgement
    QStringList pen;
    qint64 storedPressType;
};

// Every plan-2 pointer report is acknowledged with "receive" first. 0x92 shows the pen effect or,
// if one is showing, dismisses it, while 0x93 only dismisses. 0x9A picks its press type by pen
// mode as pointerVoicePressType does. Mode 0 has none, so 0 is handed on and stored while the mic
// still opens. 0x9C hands 53 to the consumer but stores 35.
TEST(KeyEvents, PointerKeysOfChipPlan2)
{
    const QList<PointerCase> cases = {
        {0x90, 1, false, false, {}, {}, {"changeLaserPenStatus:NO"}, 0},
        {0x92, 1, false, false, {}, {}, {"showLaserPenEffect"}, 0},
        {0x92, 1, false, true, {}, {}, {"dismissEffect"}, 0},
        {0x93, 1, false, false, {}, {}, {}, 0},
        {0x93, 1, false, true, {}, {}, {"dismissEffect"}, 0},
        {0x9A, 1, false, false, {33}, {"micOpen"}, {}, 33},
        {0x9A, 1, true, false, {34}, {"micClose"}, {}, 34},
        {0x9A, 2, false, false, {37}, {"micOpen"}, {}, 37},
        {0x9A, 3, true, false, {38}, {"micClose"}, {}, 38},
        {0x9A, 0, false, false, {0}, {"micOpen"}, {}, 0},
        // The link holds 35 while the consumer gets 53.
        {0x9C, 1, false, false, {53}, {"micOpen"}, {}, 35},
        {0x9D, 1, true, false, {36}, {"micClose"}, {}, 36},
    };
    for (const PointerCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 mode %2").arg(c.code, 0, 16).arg(c.mode).toStdString());
        InboundRig rig;
        rig.setDevice(2, 2);
        rig.laserPen.mode = c.mode;
        rig.laserPen.effect = c.effect;
        rig.voice.started = c.running;
        rig.feedBytes(keyReport(2, c.code));
        QStringList sent = rig.takeSent();
        // The assertion stops the row before takeFirst could run on an empty list.
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.takeFirst(), "receive");
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(rig.voice.pressTypes, c.pressTypes);
        EXPECT_EQ(rig.laserPen.calls, c.pen);
        EXPECT_EQ(rig.commands->pressType(), c.storedPressType);
    }
}

// Each 0x9B press cancels the voice session, moves to the next mode and shows that mode's tip.
// Three presses from mode 1 come back to 1. An out-of-range mode such as -4 goes back to 1.
TEST(KeyEvents, PointerVoiceModeKeyCyclesTheModeWithItsTip)
{
    InboundRig rig;
    rig.setDevice(2, 2);
    rig.laserPen.mode = 1;
    for (int i = 0; i < 3; ++i)
        rig.feedBytes(keyReport(2, 0x9B));
    EXPECT_EQ(rig.laserPen.mode, 1);
    EXPECT_EQ(rig.voice.cancels, 3);
    EXPECT_EQ(rig.tips.tips, QStringList({"切换到翻译模式|laserPen_icon-7", "切换到投屏模式|laserPen_icon-2",
                                          "切换到打字模式|laserPen_icon-6"}));
    rig.laserPen.mode = -4;
    rig.feedBytes(keyReport(2, 0x9B));
    EXPECT_EQ(rig.laserPen.mode, 1);
}

// On this microphone receiver, each of the two stream markers hands on the press type stored on
// the link (35). Neither starts voice or yields an audio chunk.
TEST(KeyEvents, StreamMarkersOfAMicrophoneReceiverHandTheStoredPressTypeOn)
{
    InboundRig rig;
    rig.setDevice(2, 5);
    rig.facade->setIsFromMicData(true);
    rig.commands->setPressType(35);
    rig.feed("4d045a00");
    rig.feed("4d040000");
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>({35, 35}));
    EXPECT_FALSE(rig.commands->isStartVoice());
    EXPECT_TRUE(rig.chunks.isEmpty());
}

// A chip-plan-3 report carrying the key code in byte 8 (connected, so the
// connection byte changes nothing).
QByteArray plan3Report(quint8 code, quint8 model = 0)
{
    // The code goes at byte 8 and the model at byte 20 of a 24-byte report.
    return reportOf("0001", 24, {{8, code}, {20, model}});
}

// model is set both as the stored mouse type and in the report. translate and running are the
// voice consumer's state before the report.
struct Plan3Case {
    quint8 code;
    bool translate;
    bool running;
    quint64 model;
    QList<qint64> pressTypes;
    QStringList sent;
    qint64 stored;
};

// 0x50 toggles between 33/34, or 37/38 in translate mode, but model 55 keeps 33/34 even when
// translating. 0x52 only opens and 0x53 only closes. 0x58 hands 50 without opening the mic for
// model 0 and is ignored for model 55. 0x57 is ignored. The stored press type follows the handed
// one except for 0x58, which leaves 0.
TEST(KeyEvents, KeyCodesOfChipPlan3)
{
    const QList<Plan3Case> cases = {
        {0x50, false, false, 0, {33}, {"micOpen"}, 33},
        {0x50, false, true, 0, {34}, {"micClose"}, 34},
        {0x50, true, false, 0, {37}, {"micOpen"}, 37},
        {0x50, true, true, 0, {38}, {"micClose"}, 38},
        {0x50, true, false, 55, {33}, {"micOpen"}, 33},
        {0x52, false, false, 0, {33}, {"micOpen"}, 33},
        {0x52, true, false, 0, {37}, {"micOpen"}, 37},
        {0x53, false, true, 0, {34}, {"micClose"}, 34},
        {0x53, true, true, 0, {38}, {"micClose"}, 38},
        {0x53, true, true, 55, {34}, {"micClose"}, 34},
        {0x58, false, false, 0, {50}, {}, 0},
        {0x58, false, false, 55, {}, {}, 0},
        {0x5A, false, false, 0, {35}, {"micOpen"}, 35},
        {0x5B, false, true, 0, {36}, {"micClose"}, 36},
        {0x57, false, false, 0, {}, {}, 0},
    };
    for (const Plan3Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 translate %2 model %3")
                         .arg(c.code, 0, 16)
                         .arg(c.translate)
                         .arg(c.model)
                         .toStdString());
        InboundRig rig;
        rig.setDevice(3);
        rig.info->mouseInfoItem().setMouseType(c.model);
        rig.voice.translate = c.translate;
        rig.voice.started = c.running;
        rig.feedBytes(plan3Report(quint8(c.code), quint8(c.model)));
        EXPECT_EQ(rig.voice.pressTypes, c.pressTypes);
        EXPECT_EQ(rig.takeSent(), c.sent);
        EXPECT_EQ(rig.commands->pressType(), c.stored);
    }
}

// Outside a session, 0x51 flips translate mode, shows the matching tip and reads the mouse type
// (9) from the report. The one-second advance puts the second press past the plan-3 pause.
TEST(KeyEvents, Plan3ModeKeyTogglesTranslationOutsideASession)
{
    InboundRig rig;
    rig.setDevice(3);
    rig.feedBytes(plan3Report(0x51, 9));
    EXPECT_TRUE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips, QStringList{"切换到翻译模式|laserPen_icon-7"});
    EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), 9u);
    rig.scheduler.advance(1000);
    rig.feedBytes(plan3Report(0x51, 9));
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_EQ(rig.tips.tips.last(), "切换到打字模式|laserPen_icon-6");
}

// Voice holds 37, so 0x51 changes nothing. The mouse type stays 4 because handling stops at the
// key code.
TEST(KeyEvents, Plan3ModeKeyDuringASessionStopsTheReport)
{
    InboundRig rig;
    rig.setDevice(3);
    rig.info->mouseInfoItem().setMouseType(4);
    rig.voice.held = 37;
    rig.feedBytes(plan3Report(0x51, 9));
    EXPECT_FALSE(rig.voice.translate);
    EXPECT_TRUE(rig.tips.tips.isEmpty());
    EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), 4u); // bytes after the key code not read
}

// An accepted key starts a one-second pause. 0x5B at 500 ms is dropped, the pause ends at 1000 ms,
// and 0x5B at 1200 ms gives 36.
TEST(KeyEvents, Plan3KeyCodesWithinASecondOfAnAcceptedOneAreIgnored)
{
    InboundRig rig;
    rig.setDevice(3);
    rig.feedBytes(plan3Report(0x5A));
    EXPECT_TRUE(rig.dispatcher->keyEvents().isPauseHandle());
    rig.scheduler.advance(500);
    rig.feedBytes(plan3Report(0x5B));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{35});
    rig.scheduler.advance(500);
    EXPECT_FALSE(rig.dispatcher->keyEvents().isPauseHandle());
    rig.scheduler.advance(200);
    rig.feedBytes(plan3Report(0x5B));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>({35, 36}));
}

// Code 0 is not an accepted key, so a following 0x52 is handled at once.
TEST(KeyEvents, Plan3ZeroKeyCodeStartsNoPause)
{
    InboundRig rig;
    rig.setDevice(3);
    rig.feedBytes(plan3Report(0x00));
    EXPECT_FALSE(rig.dispatcher->keyEvents().isPauseHandle());
    rig.feedBytes(plan3Report(0x52));
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
}

// Every request records the helper ID. The first marks the AI chat key action and shows the
// window. With true the voice session opens (33, held 33, micOpen), and with false it closes (34,
// held cleared, micClose). While the key runner holds 35, voice is left alone but the helper ID
// still changes. initSubViews hides the window again.
TEST(AIWindowSwitch, HelperRequestsMarkTheAIChatAndToggleTheVoiceSession)
{
    InboundRig rig;
    rig.setDevice(6);
    QXAIWindowSwitch window(rig.dispatcher->context());

    window.requestChatGPTWithHelperID("xml", "");
    EXPECT_EQ(window.helperID(), "xml");
    EXPECT_EQ(rig.info->keyAction(), QXAIWindowSwitch::kKeyActionAIChat);
    EXPECT_TRUE(window.isShowAIWindow());
    EXPECT_TRUE(rig.voice.pressTypes.isEmpty());

    window.requestChatGPTWithHelperID("aiImg", "", true);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
    EXPECT_EQ(rig.keyPress.last, 33);
    EXPECT_EQ(rig.takeSent(), QStringList{"micOpen"});

    rig.voice.started = true;
    window.requestChatGPTWithHelperID("aiImg", "", false);
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>({33, 34}));
    EXPECT_EQ(rig.keyPress.last, 0);
    EXPECT_EQ(rig.takeSent(), QStringList{"micClose"});

    // A search the key runner holds is left alone.
    rig.keyPress.last = 35;
    window.requestChatGPTWithHelperID("ppt", "", true);
    EXPECT_EQ(rig.voice.pressTypes.size(), 2);
    EXPECT_EQ(window.helperID(), "ppt");

    window.initSubViews();
    EXPECT_FALSE(window.isShowAIWindow());
}

// With the real switch installed as the AI window service, a plan-7 AI key both sets the helper
// and opens a voice session with 33.
TEST(AIWindowSwitch, DeviceAIKeysReachTheSwitch)
{
    InboundRig rig;
    rig.setDevice(7);
    QXAIWindowSwitch window(rig.dispatcher->context());
    rig.dispatcher->setAIWindowService(&window);
    rig.feedBytes(keyReport(7, 0xAA));
    EXPECT_EQ(window.helperID(), "writingAssistant");
    EXPECT_EQ(rig.voice.pressTypes, QList<qint64>{33});
}

} // namespace
