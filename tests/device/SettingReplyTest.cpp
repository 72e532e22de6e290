// Setting replies: what each reply stores in the device record and the
// settings store, which queries follow a reply or an acknowledgement, and the
// notifications that announce the change.
#include "InboundTestRig.h"

#include <gtest/gtest.h>

namespace {

using namespace QXDeviceNotifications;
using namespace QXDeviceStateNotifications;

// Stands for the fields of a chip-plan-6 or chip-plan-7 information reply that follow its four
// head bytes. The defaults form a complete reply, so each test sets only the bytes it checks. The
// two serial fields must keep their full lengths (2 and 8), or every later byte moves to a new
// position.
struct Info67 {
    QByteArray serialText = "QX";                                     // bytes 4 and 5
    QByteArray serialBytes = QByteArray::fromHex("0123456789abcdef"); // bytes 6 to 13
    quint8 flags = 0;                                                 // byte 14
    quint8 sensor = 3;                                                // byte 15
    quint8 dpi = 3;                                                   // byte 16
    // These fill bytes 17 to 21. Their meaning depends on the plan and the frame length. In the
    // plan-7 test, b18 is the battery and b19 the firmware, and b20 = 1 adds 256 to the model in
    // b17. In the plan-6 short frame, b17 and b18 form the model instead.
    quint8 b17 = 7, b18 = 80, b19 = 0x21, b20 = 0, b21 = 0;
};

// A device-information reply of chip plan 6 or 7 (command 0x61).
QByteArray infoReply(const char *head, const Info67 &i, int length = 25)
{
    // The reply is the head, at most two serial-text bytes, at most eight serial bytes and eight
    // single bytes. With a four-byte head that comes to 4 + 2 + 8 + 8 = 22 bytes.
    QByteArray r = QByteArray::fromHex(head);
    r += i.serialText.left(2);
    r += i.serialBytes.left(8);
    for (quint8 b : {i.flags, i.sensor, i.dpi, i.b17, i.b18, i.b19, i.b20, i.b21})
        r.append(char(b));
    // Zeros pad the reply up to length, and left() trims it when length is shorter. The default 25
    // adds three zeros to the 22 bytes, while a length of 21 drops b21.
    if (r.size() < length)
        r.append(QByteArray(length - r.size(), '\0'));
    return r.left(length);
}

// Chip plan 7 uses its own head bytes and the 25-byte default length.
QByteArray plan7Info(const Info67 &i)
{
    return infoReply("a6154d61", i);
}
// Chip plan 6 uses different head bytes and a default length of 33. The model-code tests pass 21
// or 22 to reach the shorter layouts.
QByteArray plan6Info(const Info67 &i, int length = 33)
{
    return infoReply("0c4d1661", i, length);
}

TEST(SettingReplies, Plan7InformationIsStoredAndAnnounced)
{
    InboundRig rig;
    rig.setDevice(7);
    Info67 i;
    // Bit 0 is the microphone, which stays clear here, so mic() is 0 and no micClose is sent. Bits
    // 1 and 2 turn on led() and samplingRate().
    i.flags = 0b110; // led, 16 kHz
    i.b17 = 0x12;
    i.b20 = 0x01;
    rig.feedBytes(plan7Info(i));

    QXMouseInfoItem &item = rig.info->mouseInfoItem();
    // The serial is the two text bytes followed by the eight binary bytes as upper-case hex: 2 +
    // 16 = 18 characters.
    EXPECT_EQ(item.sn(), "QX0123456789ABCDEF");
    EXPECT_EQ(item.sn().size(), 18);
    EXPECT_EQ(item.mic(), 0);
    EXPECT_EQ(item.led(), 1);
    EXPECT_EQ(rig.info->samplingRate(), 1);
    EXPECT_EQ(item.icType(), 3u);
    // The reply counts DPI steps from one, so the 3 in byte 16 is stored as step 2.
    EXPECT_EQ(item.dpi(), 2);
    // Because b20 is 1, the model is 0x12 + 256 = 274, and the product code is that number in
    // decimal.
    EXPECT_EQ(item.mouseType(), 0x12u + 256u);
    EXPECT_EQ(item.powerPercent(), 80);
    // The firmware string is the hex digits of b19, so 0x21 becomes "21".
    EXPECT_EQ(item.firmwareVersion(), "21");
    EXPECT_EQ(rig.info->productCode(), "274");
    EXPECT_EQ(rig.info->productType(), 0);
    // The first reply from this device posts the new-device notification before the DPI and
    // firmware updates, in this order.
    EXPECT_EQ(rig.takePosted(),
              QStringList({HadUSBInfoNotification, kUpdateDPIItemNotification, kUpdateFirmwareVersionNotification}));
    // Each information reply writes exactly one log line.
    ASSERT_EQ(rig.logs.size(), 1);
    EXPECT_EQ(rig.logs[0],
              "鼠标信息：sn=QX0123456789ABCDEF，光电类型=3，mouseType=274，firmwareVersion=21，productCode=274");

    // The same device again: no new-device notification, the rest again.
    rig.feedBytes(plan7Info(i));
    // When the serial is already known, only the DPI and firmware notifications are posted again,
    // and one more log line is added.
    EXPECT_EQ(rig.takePosted(), QStringList({kUpdateDPIItemNotification, kUpdateFirmwareVersionNotification}));
    EXPECT_EQ(rig.logs.size(), 2);
}

// A step byte of 0 must clamp to 0 rather than become -1. Presetting 3 also proves that the old
// value is overwritten, not kept.
TEST(SettingReplies, DpiStepReadFromOneNeverGoesBelowZero)
{
    for (qint64 plan : {6, 7}) {
        InboundRig rig;
        rig.setDevice(plan);
        rig.info->mouseInfoItem().setDpi(3);
        Info67 i;
        i.dpi = 0;
        rig.feedBytes(plan == 6 ? plan6Info(i) : plan7Info(i));
        EXPECT_EQ(rig.info->mouseInfoItem().dpi(), 0) << plan;
    }
}

// Bit 0 of the flags byte means the microphone is open. With no voice session running, the reply
// must be followed by micClose; while a session runs, nothing is written.
TEST(SettingReplies, AMicrophoneLeftOpenIsClosedUnlessASessionRuns)
{
    InboundRig idle;
    idle.setDevice(7);
    Info67 i;
    i.flags = 1;
    idle.feedBytes(plan7Info(i));
    EXPECT_EQ(idle.takeSent(), QStringList{"micClose"});

    InboundRig busy;
    busy.setDevice(7);
    busy.voice.started = true;
    busy.feedBytes(plan7Info(i));
    EXPECT_EQ(busy.takeSent(), QStringList{});
}

// setDevice gets false as its third argument here. The information reply alone must turn
// mouseIsConnect on and post the USB-insert notification exactly once.
TEST(SettingReplies, InformationBringsTheLinkUp)
{
    InboundRig rig;
    rig.setDevice(7, 1, false);
    rig.feedBytes(plan7Info(Info67{}));
    EXPECT_TRUE(rig.info->mouseIsConnect());
    EXPECT_EQ(rig.countPosted(kUSBInsertNotification), 1);
}

// With b20 = 1, whether 256 is added depends on the firmware byte and the frame length. Firmware
// 0x26 and 0x2a keep the plain 0x10, while 0x27 and a 21-byte report with 0x30 add 256. The
// 22-byte row with flags bit 3 set reads b17 and b18 as the model 0x0102, b19 as the power and b20
// as the firmware, and gives product type 1.
TEST(SettingReplies, Plan6ModelCodeByLayoutAndFirmware)
{
    struct Row {
        const char *name;
        quint8 b17, b18, b19, b20, b21;
        int length;
        quint64 model;
        QString firmware;
        double power;
        qint64 productType;
        quint8 flags;
    };
    const QList<Row> rows = {
        {"long frame, firmware 26", 0x10, 50, 0x26, 1, 0, 33, 0x10, "26", 50, 0, 0},
        {"long frame, firmware 27", 0x10, 50, 0x27, 1, 0, 33, 0x10 + 256, "27", 50, 0, 0},
        {"long frame, firmware 2a", 0x10, 50, 0x2a, 1, 0, 33, 0x10, "2a", 50, 0, 0},
        {"21-byte report", 0x10, 50, 0x30, 1, 0, 21, 0x10 + 256, "30", 50, 0, 0},
        {"short frame", 0x01, 0x02, 70, 0x31, 0x4C, 22, 0x0102, "31", 70, 1, 0b1000},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        InboundRig rig;
        rig.setDevice(6);
        Info67 i;
        i.b17 = r.b17;
        i.b18 = r.b18;
        i.b19 = r.b19;
        i.b20 = r.b20;
        i.b21 = r.b21;
        i.flags = r.flags;
        // The row's length decides whether infoReply pads the frame or cuts it short.
        rig.feedBytes(plan6Info(i, r.length));
        EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), r.model);
        EXPECT_EQ(rig.info->mouseInfoItem().firmwareVersion(), r.firmware);
        EXPECT_EQ(rig.info->mouseInfoItem().powerPercent(), r.power);
        EXPECT_EQ(rig.info->productType(), r.productType);
        // In every layout the product code is the stored model in decimal.
        EXPECT_EQ(rig.info->productCode(), QString::number(r.model));
    }
}

// The test pins one case: this exact serial with model byte 193 and firmware 0x20 is stored as
// model 14, and the product code follows the stored model rather than the raw byte.
TEST(SettingReplies, Plan6OneBatchOfModel193IsModel14)
{
    InboundRig rig;
    rig.setDevice(6);
    Info67 i;
    i.serialText = "QX";
    i.serialBytes = QByteArray::fromHex("2023120600000001");
    i.b17 = 193;
    i.b19 = 0x20;
    rig.feedBytes(plan6Info(i));
    EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), 14u);
    EXPECT_EQ(rig.info->productCode(), "14");
}

// firmware goes into b19, and flags bit 2 marks 16 kHz. ids are the receiver's vendor and product,
// session says whether a voice session runs, and sent lists the writes expected after one reply.
struct RateCase {
    const char *name;
    quint8 firmware;
    quint8 flags;
    HidDeviceIds ids;
    bool session;
    QStringList sent;
};

// Firmware 0x15 and 0x12 at 8 kHz are asked for rate 1 whatever the ids, and 0x22 is never
// corrected. A running session suppresses every correction. Firmware 0x11 depends on the product:
// 61AB at 16 kHz is sent audioRate0, 60AB and 80AB at 8 kHz are sent audioRate1, and another
// vendor is left alone.
TEST(SettingReplies, Plan6SamplingRateCorrection)
{
    const QList<RateCase> cases = {
        {"firmware 15 at 8 kHz", 0x15, 0, {0x248A, 0x61AB}, false, {"audioRate1"}},
        {"firmware 15 at 16 kHz", 0x15, 0b100, {0x248A, 0x61AB}, false, {}},
        {"firmware 12 at 8 kHz", 0x12, 0, {0x1111, 0x2222}, false, {"audioRate1"}},
        {"firmware 22 at 8 kHz", 0x22, 0, {0x248A, 0x61AB}, false, {}},
        {"firmware 15 during a session", 0x15, 0, {0x248A, 0x61AB}, true, {}},
        {"firmware 11, 61AB at 16 kHz", 0x11, 0b100, {0x248A, 0x61AB}, false, {"audioRate0"}},
        {"firmware 11, 60AB at 8 kHz", 0x11, 0, {0x248A, 0x60AB}, false, {"audioRate1"}},
        {"firmware 11, 80AB at 8 kHz", 0x11, 0, {0x248A, 0x80AB}, false, {"audioRate1"}},
        {"firmware 11, 60AB at 16 kHz", 0x11, 0b100, {0x248A, 0x60AB}, false, {}},
        {"firmware 11, 61AB at 8 kHz", 0x11, 0, {0x248A, 0x61AB}, false, {}},
        {"firmware 11, other vendor", 0x11, 0b100, {0x3151, 0x61AB}, false, {}},
    };
    for (const RateCase &c : cases) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(6);
        // The ids are set before the reply is fed, because the firmware-0x11 rule reads them while
        // the reply is handled.
        rig.ids = c.ids;
        rig.voice.started = c.session;
        Info67 i;
        i.b19 = c.firmware;
        i.flags = c.flags;
        // Every row keeps b17 at its default, so the pointer or keyboard time answer is the same
        // for all rows and takeSent shows only the rate correction.
        rig.feedBytes(plan6Info(i));
        EXPECT_EQ(rig.takeSent(), c.sent);
        // Sent again after every reply until the device reports the right rate.
        rig.feedBytes(plan6Info(i));
        // Nothing remembers an earlier correction, so each identical reply produces the same
        // writes again.
        EXPECT_EQ(rig.takeSent(), c.sent);
    }
}

// Firmware 0x22 is chosen because it triggers no rate correction, so the sent list holds only the
// time answer.
TEST(SettingReplies, Plan6InformationAnswersWithTheTime)
{
    InboundRig pointer;
    pointer.setDevice(6);
    Info67 i;
    i.b17 = 18;
    i.b19 = 0x22; // no sampling-rate correction
    pointer.feedBytes(plan6Info(i));
    // With model byte 18 under this head, the reply is answered with penTime.
    EXPECT_EQ(pointer.takeSent(), QStringList{"penTime"});

    InboundRig keyboard;
    keyboard.setDevice(6);
    i.b17 = 5;
    // A head that differs only in its first byte, with model byte 5, is answered with time
    // instead, and the model is stored unchanged as 5.
    keyboard.feedBytes(infoReply("1c4d1661", i, 33));
    EXPECT_EQ(keyboard.takeSent(), QStringList{"time"});
    EXPECT_EQ(keyboard.info->mouseInfoItem().mouseType(), 5u);
}

// A chip-plan-2 information reply: head, command 0x61, status, the payload,
// the frame end.
QByteArray plan2Info(const QByteArray &payload)
{
    // No length field is written, so the payload size alone sets the report size, and the payload
    // always starts at byte 5.
    return QByteArray::fromHex("0d5a4d6100") + payload + QByteArray::fromHex("4c");
}

// The payload is laid out as follows: a 30-byte space-padded serial; pid and vid, each low byte
// first, at bytes 30 to 33; led, mic, sensor, DPI step, model and battery at bytes 34 to 39; then
// six bytes of firmware text. The result is zero-padded or cut to size.
QByteArray mousePayload(quint8 model, quint16 pid = 0x33AB, quint16 vid = 0x3151, quint8 mic = 0,
                        const QByteArray &serial = "SN 0042 ABC", int size = 52)
{
    QByteArray p = serial.leftJustified(30, ' ');
    p.append(char(pid & 0xFF));
    p.append(char(pid >> 8));
    p.append(char(vid & 0xFF));
    p.append(char(vid >> 8));
    p.append(char(1));   // led
    p.append(char(mic)); // mic
    p.append(char(4));   // sensor
    p.append(char(2));   // dpi step
    p.append(char(model));
    p.append(char(64)); // battery
    p += "1.2.3 ";
    // qMax keeps the padding from going negative when size is under 46. With size 45 nothing is
    // added, and left() drops the last firmware character.
    p.append(QByteArray(qMax(0, size - int(p.size())), '\0'));
    return p.left(size);
}

TEST(SettingReplies, Plan2InformationOfAMouse)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.feedBytes(plan2Info(mousePayload(9)));
    QXMouseInfoItem &item = rig.info->mouseInfoItem();
    // The spaces inside the serial are removed: "SN 0042 ABC" becomes "SN0042ABC".
    EXPECT_EQ(item.sn(), "SN0042ABC");
    EXPECT_EQ(item.pid(), 0x33AB);
    EXPECT_EQ(item.vid(), 0x3151);
    EXPECT_EQ(item.led(), 1);
    EXPECT_EQ(item.mic(), 0);
    EXPECT_EQ(item.icType(), 4u);
    EXPECT_EQ(item.dpi(), 2);
    EXPECT_EQ(item.mouseType(), 9u);
    EXPECT_EQ(item.powerPercent(), 64);
    // The firmware text is stored as it is, trailing space included.
    EXPECT_EQ(item.firmwareVersion(), "1.2.3 ");
    // Vendor 0x3151 with product 0x33AB gives edition 0.
    EXPECT_EQ(item.mouseSource(), 0u);
    EXPECT_EQ(rig.info->productCode(), "9");
    // The acknowledgement comes first and popUpOff last; the dongle query sits between them.
    EXPECT_EQ(rig.takeSent(), QStringList({"receive", "dongle", "popUpOff"}));
    EXPECT_EQ(rig.takePosted(), QStringList({HadUSBInfoNotification, HadElectricInfoNotification}));
    // Each reply yields exactly one completion.
    EXPECT_EQ(rig.completions.size(), 1);
}

TEST(SettingReplies, Plan2InformationFollowUps)
{
    struct Row {
        const char *name;
        quint8 model;
        quint8 mic;
        bool session;
        QStringList sent;
        quint64 kind;
    };
    // Models 56 and 72 insert the five lighting and hand queries between the acknowledgement and
    // the dongle query. Model 202 is stored as device kind 2. An open microphone adds micClose
    // before popUpOff, unless a session runs.
    const QList<Row> rows = {
        {"lighting model 56",
         56,
         0,
         false,
         {"receive", "lightMode", "brightness", "speed", "colour", "hand", "dongle", "popUpOff"},
         1},
        {"lighting model 72",
         72,
         0,
         false,
         {"receive", "lightMode", "brightness", "speed", "colour", "hand", "dongle", "popUpOff"},
         1},
        {"pointer model 202", 202, 0, false, {"receive", "dongle", "popUpOff"}, 2},
        {"microphone left open", 9, 1, false, {"receive", "dongle", "micClose", "popUpOff"}, 1},
        {"microphone open during a session", 9, 1, true, {"receive", "dongle", "popUpOff"}, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        InboundRig rig;
        rig.setDevice(2);
        rig.voice.started = r.session;
        rig.feedBytes(plan2Info(mousePayload(r.model, 0x33AB, 0x3151, r.mic)));
        EXPECT_EQ(rig.takeSent(), r.sent);
        EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), r.kind);
    }
}

TEST(SettingReplies, Plan2ReceiverEditionByProductId)
{
    // Product IDs 31AB and 39AB map to edition 0, 32AB and 38AB to 1, and 3AAB and 3CAB to 2.
    // Product 40AB and any other vendor leave the edition untouched, which is why it is preset to
    // 7.
    const QList<std::tuple<quint16, quint16, quint64>> rows = {
        {0x3151, 0x31AB, 0}, {0x3151, 0x39AB, 0}, {0x3151, 0x32AB, 1}, {0x3151, 0x38AB, 1},
        {0x3151, 0x3AAB, 2}, {0x3151, 0x3CAB, 2}, {0x3151, 0x40AB, 7}, {0x1234, 0x32AB, 7},
    };
    for (const auto &[vid, pid, edition] : rows) {
        InboundRig rig;
        rig.setDevice(2);
        rig.info->mouseInfoItem().setMouseSource(7);
        rig.feedBytes(plan2Info(mousePayload(9, pid, vid)));
        EXPECT_EQ(rig.info->mouseInfoItem().mouseSource(), edition) << vid << " " << pid;
    }
}

TEST(SettingReplies, Plan2SerialOfOnlyZerosAndSpacesIsEmpty)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.info->mouseInfoItem().setSn("old");
    // A serial made only of zeros and spaces clears the stored serial instead of keeping "old".
    rig.feedBytes(plan2Info(mousePayload(9, 0x33AB, 0x3151, 0, "0 0 00 000 0000 0 0 0 00  0 00")));
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "");
}

TEST(SettingReplies, Plan2FirmwareOnlyFromALongEnoughPayload)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.info->mouseInfoItem().setFirmwareVersion("keep");
    // At 45 bytes the firmware text is incomplete, so the old firmware stays while the model is
    // still read.
    rig.feedBytes(plan2Info(mousePayload(9, 0x33AB, 0x3151, 0, "S", 45)));
    EXPECT_EQ(rig.info->mouseInfoItem().firmwareVersion(), "keep");
    EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), 9u);
}

TEST(SettingReplies, Plan2ShortInformationIsIgnoredButAcknowledged)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.info->mouseInfoItem().setSn("old");
    // Cut to 39 bytes, the payload lacks the battery at byte 39. Nothing is stored or posted, but
    // the reply is still acknowledged and completed.
    rig.feedBytes(plan2Info(mousePayload(9).left(39)));
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "old");
    EXPECT_EQ(rig.takeSent(), QStringList{"receive"});
    EXPECT_EQ(rig.takePosted(), QStringList{});
    EXPECT_EQ(rig.completions.size(), 1);
}

// A keyboard receiver's payload is the 30-byte serial, a model byte at 30 and then the firmware
// text. It gets no dongle query and posts no battery notification.
TEST(SettingReplies, Plan2InformationOfAKeyboardReceiver)
{
    InboundRig rig;
    rig.setDevice(2, 3);
    QByteArray p = QByteArray("KB 77").leftJustified(30, ' ');
    p.append(char(42));
    p += "v2.01a";
    rig.feedBytes(plan2Info(p));
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "KB77");
    EXPECT_EQ(rig.info->mouseInfoItem().mouseType(), 42u);
    EXPECT_EQ(rig.info->productCode(), "42");
    EXPECT_EQ(rig.info->mouseInfoItem().firmwareVersion(), "v2.01a");
    EXPECT_EQ(rig.takePosted(), QStringList{HadUSBInfoNotification});
    EXPECT_EQ(rig.takeSent(), QStringList({"receive", "popUpOff"}));
}

// The lights byte sets led from bit 1 and mic from bit 0, so 3, 2 and 1 give (1,1), (1,0) and
// (0,1). A value of 4 leaves both at their preset 9.
TEST(SettingReplies, Plan2InformationOfAMicrophoneReceiver)
{
    struct Row {
        quint8 lights;
        qint64 led, mic;
    };
    for (const Row &r : {Row{3, 1, 1}, Row{2, 1, 0}, Row{1, 0, 1}, Row{4, 9, 9}}) {
        InboundRig rig;
        rig.setDevice(0, 5);
        rig.info->mouseInfoItem().setLed(9);
        rig.info->mouseInfoItem().setMic(9);
        // 4D LEN 61 then the payload from byte 3.
        QByteArray report = QByteArray::fromHex("4d1261"
                                                "000000000001"
                                                "ab33"
                                                "5131");
        // The payload is six serial bytes shown as hex, pid and vid low byte first, the lights
        // byte, then sensor 5, DPI 1, model 0x0b = 11, battery 0x5a = 90 and firmware 0x17 shown
        // as "17".
        report.append(char(r.lights));
        report += QByteArray::fromHex("05"
                                      "01"
                                      "0b"
                                      "5a"
                                      "17");
        rig.feedBytes(report);
        QXMouseInfoItem &item = rig.info->mouseInfoItem();
        EXPECT_EQ(item.led(), r.led);
        EXPECT_EQ(item.mic(), r.mic);
        EXPECT_EQ(item.sn(), "000000000001");
        EXPECT_EQ(item.pid(), 0x33AB);
        EXPECT_EQ(item.vid(), 0x3151);
        EXPECT_EQ(item.icType(), 5u);
        EXPECT_EQ(item.dpi(), 1);
        EXPECT_EQ(item.mouseType(), 11u);
        EXPECT_EQ(item.powerPercent(), 90);
        EXPECT_EQ(item.firmwareVersion(), "17");
        EXPECT_EQ(rig.takePosted(), QStringList({HadUSBInfoNotification, HadElectricInfoNotification}));
    }
}

// command is byte 3 of the eight-byte reply. sent lists the queries that follow the "receive"
// acknowledgement.
struct LightingCase {
    quint8 command;
    QStringList sent; // after the acknowledgement
    QStringList posted;
};

// Commands 0x83, 0x85, 0x87, 0x89 and 0x8B carry a value and post a notification. 0x84, 0x86,
// 0x88, 0x8A and 0x8C re-query the setting they concern, and 0x83 also asks for the colour.
TEST(SettingReplies, Plan2LightingAndHandRepliesAndAcknowledgements)
{
    const QList<LightingCase> cases = {
        {0x83, {"colour"}, {kUpdateLightingEffectsNotification}},
        {0x84, {"lightMode", "colour"}, {}},
        {0x85, {}, {kUpdateLightingEffectsNotification}},
        {0x86, {"brightness"}, {}},
        {0x87, {}, {kUpdateLightingEffectsNotification}},
        {0x88, {"speed"}, {}},
        {0x89, {}, {kUpdateLightingEffectsNotification}},
        {0x8A, {"colour"}, {}},
        {0x8B, {}, {kUpdateMouseLeftOrRightHandBehaviorNotification}},
        {0x8C, {"hand"}, {}},
    };
    for (const LightingCase &c : cases) {
        SCOPED_TRACE(c.command);
        InboundRig rig;
        rig.setDevice(2);
        // The pairs place the command at byte 3, a value at byte 5 and the frame end 0x4C at byte
        // 7.
        rig.feedBytes(reportOf("0d5a4d", 8, {{3, c.command}, {5, 6}, {7, 0x4C}}));
        QStringList sent = rig.takeSent();
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.takeFirst(), "receive");
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(rig.takePosted(), c.posted);
    }
    InboundRig rig;
    rig.setDevice(2);
    QXMouseInfoItem &item = rig.info->mouseInfoItem();
    for (quint8 command : {0x83, 0x85, 0x87, 0x89, 0x8B})
        rig.feedBytes(reportOf("0d5a4d", 8, {{3, command}, {5, command - 0x80}, {7, 0x4C}}));
    EXPECT_EQ(item.lightingEffectsMode(), 3);
    EXPECT_EQ(item.lightingEffectsBrightness(), 5);
    EXPECT_EQ(item.lightingEffectsSpeed(), 7);
    EXPECT_EQ(item.lightingEffectsColor(), 9);
    EXPECT_EQ(item.mouseLeftOrRightHandBehavior(), 11);
    // A reply without a value byte stores nothing.
    rig.feedBytes(reportOf("0d5a4d8500", 6, {{5, 0x4C}}));
    EXPECT_EQ(item.lightingEffectsBrightness(), 5);
}

// rateBefore and funcBefore preset the store, and the After fields and posted give the expected
// outcome of a single status reply.
struct StatusCase {
    const char *name;
    qint64 plan;
    quint8 interval, rgb, function;
    qint64 rateBefore;
    bool funcBefore;
    qint64 rateAfter;
    bool rgbAfter;
    bool funcAfter;
    QStringList posted;
};

// The report rate is 1000 divided by the interval, rounded down: 8 ms gives 125 and 3 ms gives
// 333. Interval 0 keeps the old rate, and an unchanged rate is not announced. A function byte of 1
// turns the switch off and 0 turns it on; only a change is announced, and plan 7 ignores that
// byte.
TEST(SettingReplies, StatusReplies)
{
    const QList<StatusCase> cases = {
        {"8 ms",
         6,
         8,
         1,
         0,
         0,
         true,
         125,
         true,
         true,
         {HadElectricInfoNotification, kUpdateReportRateItemNotification, kUpdateLightingEffectsNotification}},
        {"3 ms",
         7,
         3,
         0,
         0,
         0,
         true,
         333,
         false,
         true,
         {HadElectricInfoNotification, kUpdateReportRateItemNotification, kUpdateLightingEffectsNotification}},
        {"same rate",
         6,
         1,
         1,
         0,
         1000,
         true,
         1000,
         true,
         true,
         {HadElectricInfoNotification, kUpdateLightingEffectsNotification}},
        {"interval 0 keeps the rate",
         6,
         0,
         1,
         0,
         500,
         true,
         500,
         true,
         true,
         {HadElectricInfoNotification, kUpdateLightingEffectsNotification}},
        {"function off",
         6,
         0,
         0,
         1,
         0,
         true,
         0,
         false,
         false,
         {HadElectricInfoNotification, kUpdateLightingEffectsNotification, kUpdateFunctionNotification}},
        {"function on",
         6,
         0,
         0,
         0,
         0,
         false,
         0,
         false,
         true,
         {HadElectricInfoNotification, kUpdateLightingEffectsNotification, kUpdateFunctionNotification}},
        {"plan 7 has no function switch",
         7,
         0,
         0,
         1,
         0,
         true,
         0,
         false,
         true,
         {HadElectricInfoNotification, kUpdateLightingEffectsNotification}},
    };
    for (const StatusCase &c : cases) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(c.plan);
        rig.info->setReportRate(c.rateBefore);
        rig.info->setFuncSwitch(c.funcBefore);
        // Each plan has its own head, but both read the interval, RGB and function values from
        // bytes 6, 7 and 8 of a 21-byte report.
        const char *head = c.plan == 6 ? "0c4d0469" : "a6034d69";
        rig.feedBytes(reportOf(head, 21, {{6, c.interval}, {7, c.rgb}, {8, c.function}}));
        EXPECT_EQ(rig.info->reportRate(), c.rateAfter);
        EXPECT_EQ(rig.info->rgbSwitch(), c.rgbAfter);
        EXPECT_EQ(rig.info->funcSwitch(), c.funcAfter);
        EXPECT_EQ(rig.takePosted(), c.posted);
    }
}

TEST(SettingReplies, Plan4InformationAsksForSerialThenFirmware)
{
    InboundRig rig;
    rig.setDevice(4);
    // After the three head bytes come battery 0x5a = 90, model 0x0b = 11, a zero byte, sensor type
    // 2 and DPI step 3. Unlike plans 6 and 7, this plan stores the step as given.
    rig.feed("0c102f"
             "5a"
             "0b"
             "00"
             "02"
             "03"
             "000000000000000000000000");
    QXMouseInfoItem &item = rig.info->mouseInfoItem();
    EXPECT_EQ(item.powerPercent(), 90);
    EXPECT_EQ(item.mouseType(), 11u);
    EXPECT_EQ(rig.info->productCode(), "11");
    EXPECT_EQ(item.icType(), 2u);
    EXPECT_EQ(item.dpi(), 3);
    EXPECT_EQ(rig.takePosted(), QStringList({HadUSBInfoNotification, HadElectricInfoNotification}));
    EXPECT_EQ(rig.takeSent(), QStringList{"sn"});
    // The serial query goes out at once and the firmware query exactly 200 ms later: nothing at
    // 199 ms, then firmware at 200 ms.
    rig.scheduler.advance(199);
    EXPECT_EQ(rig.takeSent(), QStringList{});
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.takeSent(), QStringList{"firmware"});
}

TEST(SettingReplies, Plan4SerialAndFirmwareAnnouncedOnlyWhenTheyChange)
{
    InboundRig rig;
    rig.setDevice(4);
    rig.feed("0c1038"
             "a1b2c3d4e5f6"
             "000000000000");
    // Six serial bytes after the head are stored as upper-case hex.
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "A1B2C3D4E5F6");
    EXPECT_EQ(rig.takePosted(), QStringList{HadUSBInfoNotification});
    rig.feed("0c1038"
             "a1b2c3d4e5f6"
             "000000000000");
    // An identical serial posts nothing.
    EXPECT_EQ(rig.takePosted(), QStringList{});

    const QByteArray version = QByteArray("V1.0.7-build-0001X");
    rig.feedBytes(QByteArray::fromHex("0c102e") + version);
    // The firmware reply is the text after the head, read as Latin-1, and it is likewise announced
    // only when it changes.
    EXPECT_EQ(rig.info->mouseInfoItem().firmwareVersion(), QString::fromLatin1(version));
    EXPECT_EQ(rig.takePosted(), QStringList{HadUSBInfoNotification});
    rig.feedBytes(QByteArray::fromHex("0c102e") + version);
    EXPECT_EQ(rig.takePosted(), QStringList{});
}

// icBefore presets the type so the unknown-sensor row can show that it is kept; dpi is the
// expected stored step.
struct Plan3Case {
    const char *name;
    quint8 sensor;
    quint8 dpiCode;
    quint64 icBefore;
    quint64 icAfter;
    qint64 dpi;
};

// Sensors 2, 1, 3, 4 and 5 map to types 1, 2, 4, 5 and 6. For sensor 2, codes 48, 50 and 63 become
// steps 2, 0 and 4. Sensor 3 subtracts one but stops at 0, and sensors 1, 4 and 5 keep the code.
// An unknown sensor keeps type 1 and yields step 1.
TEST(SettingReplies, Plan3SensorAndDpiCodes)
{
    const QList<Plan3Case> cases = {
        {"sensor 2, code 48", 2, 48, 0, 1, 2},
        {"sensor 2, code 50", 2, 50, 0, 1, 0},
        {"sensor 2, code 63", 2, 63, 0, 1, 4},
        {"sensor 1, code 48", 1, 48, 0, 2, 48},
        {"sensor 3, code 3", 3, 3, 0, 4, 2},
        {"sensor 3, code 0 stays at 0", 3, 0, 0, 4, 0},
        {"sensor 4", 4, 7, 0, 5, 7},
        {"sensor 5", 5, 7, 0, 6, 7},
        {"unknown sensor keeps the type", 9, 42, 1, 1, 1},
    };
    for (const Plan3Case &c : cases) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(3);
        rig.info->mouseInfoItem().setIcType(c.icBefore);
        rig.info->mouseInfoItem().setDpi(99);
        // Byte 2 is the battery, byte 4 the DPI code, byte 5 the sensor and byte 7 the firmware,
        // shown as "7". The 99 preset proves that each row's DPI really is written.
        rig.feedBytes(reportOf("0001", 24, {{2, 77}, {4, c.dpiCode}, {5, c.sensor}, {7, 7}}));
        QXMouseInfoItem &item = rig.info->mouseInfoItem();
        EXPECT_EQ(item.icType(), c.icAfter);
        EXPECT_EQ(item.dpi(), c.dpi);
        EXPECT_EQ(item.powerPercent(), 77);
        EXPECT_EQ(item.firmwareVersion(), "7");
        EXPECT_EQ(rig.takePosted(), QStringList{HadUSBInfoNotification});
    }
}

TEST(SettingReplies, Plan3IdentityFields)
{
    InboundRig rig;
    rig.setDevice(3);
    // Bytes 10 to 15 form the serial, written last byte first. Byte 9 is the mic, bytes 18 and 19
    // single-byte vid and pid, and byte 20 the model.
    rig.feedBytes(reportOf(
        "0001", 24, {{9, 1}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {18, 0x25}, {19, 0x26}, {20, 55}}));
    QXMouseInfoItem &item = rig.info->mouseInfoItem();
    EXPECT_EQ(item.sn(), "060504030201");
    EXPECT_EQ(item.mic(), 1);
    EXPECT_EQ(item.vid(), 0x25);
    EXPECT_EQ(item.pid(), 0x26);
    EXPECT_EQ(item.mouseType(), 55u);
    EXPECT_EQ(rig.info->productCode(), "55");
    // The same DPI step again is not announced.
    rig.takePosted();
    // The second report repeats model 55 with every other byte zero, and nothing at all is posted.
    rig.feedBytes(reportOf("0001", 24, {{20, 55}}));
    EXPECT_EQ(rig.takePosted(), QStringList{});
}

} // namespace
