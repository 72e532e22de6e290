/*
 * Receiver classification is checked by replaying interface descriptions through a DeviceRig,
 * starting the monitor and running due timers. The checks then read the chosen control interface,
 * the ids, chip plan, device kind, edition, key-setting support, report length, connection state
 * and status poll. One case per entry of QXReceiverTable must exist in the same order, and each is
 * checked with a decoy vendor interface before and after the real one. Other tests cover how
 * vendor pages, firmware version and product name pick the interface, and the dongle version text.
 * The rest cover the announcements and query timing of an open, and ignoring arrivals while a
 * device is connected.
 */
#include "DeviceTestRig.h"

#include "device/QXReceiverTable.h"

#include <gtest/gtest.h>

namespace {

// page and usage describe the interface that must become the control path. kind is compared to the
// device type, and edition to the mouse source.
struct ClassificationCase {
    quint16 vid;
    quint16 pid;
    quint16 page; // the control interface
    quint16 usage;
    qint64 chipPlan;
    quint64 kind;
    quint64 edition;
    bool keySettings;
    int reportLength;
    qint64 pollMs; // 0: no status poll
    bool connected;
};

// A vendor page no receiver uses: never the control interface, except where
// every interface is accepted, and even there not in place of the right one.
constexpr quint16 kDecoyPage = 0xFF00;

// Rows must stay in QXReceiverTable order, with one per receiver, because the tests below compare
// counts and ids index by index.
const ClassificationCase kCases[] = {
    {0x25BA, 0x24AB, 0xFF05, 0, 1, 1, 0, false, 16, 0, false},
    {0x25AA, 0x24BB, 0xFF05, 0, 1, 1, 1, false, 16, 0, false},
    {0xAC21, 0xAC22, 0xFF05, 0, 1, 1, 2, false, 16, 0, false},
    {0x27BA, 0x26AB, 0xFF05, 0, 1, 2, 0, false, 16, 0, false},
    {0x13BA, 0x12AB, 0xFF05, 0, 1, 3, 0, false, 16, 0, true},
    {0x25CA, 0x24AC, 0xFF05, 0, 1, 1, 0, false, 16, 0, false},
    {0x13CA, 0x12AC, 0xFF05, 0, 1, 3, 0, false, 16, 0, true},
    // The pointer behind 3151/23AB never reports its presence (its reports
    // carry key codes only, and nothing polls it): open counts as connected.
    {0x3151, 0x23AB, 0xFF05, 0, 2, 2, 0, false, 64, 0, true},
    {0x3151, 0x22AB, 0xFF05, 0, 2, 1, 0, true, 64, 3000, false},
    {0x3151, 0x50AB, 0xFF05, 0, 2, 1, 0, true, 64, 3000, false},
    {0x25A7, 0x1043, 0xFF05, 0, 1, 1, 0, false, 16, 0, false},
    {0x3151, 0x20AB, 0xFF05, 0, 2, 3, 0, true, 64, 0, true},
    {0x4A4A, 0x5453, 0xFF05, 0, 2, 4, 0, true, 64, 3000, false},
    {0x10D6, 0xB010, 0xFF05, 0, 1, 1, 0, false, 16, 0, false},
    {0x248A, 0x8373, 0xFF05, 0, 0, 5, 0, true, 8, 0, false},
    {0x3151, 0x3030, 0xFF05, 0, 1, 1, 0, false, 16, 0, false},
    {0x3151, 0x10AB, 0xFF91, 0, 4, 1, 0, true, 21, 5000, false},
    {0x3151, 0x11AB, 0x000C, 1, 4, 1, 0, true, 21, 5000, true},
    {0x3151, 0x12AB, 0xFF91, 0, 4, 1, 0, true, 21, 5000, false},
    {0x3151, 0x13AB, 0x000C, 1, 4, 1, 0, true, 21, 5000, true},
    {0x248A, 0x60AB, 0xFFEF, 7, 6, 1, 0, true, 21, 3000, false},
    {0x248A, 0x80AB, 0xFFEF, 3, 6, 1, 0, true, 21, 3000, false},
    {0x248A, 0x61AB, 0x0001, 6, 6, 1, 0, true, 21, 3000, true},
    {0x248A, 0x62AB, 0xFFEF, 9, 6, 2, 0, true, 33, 3000, false},
    {0x248A, 0x63AB, 0x0001, 6, 6, 2, 0, true, 33, 3000, true},
    {0x248A, 0x64AB, 0xFFEF, 1, 6, 3, 0, true, 21, 0, true},
    {0x248A, 0x65AB, 0xFFEF, 0, 6, 1, 0, true, 21, 3000, false},
    {0x248A, 0x67AC, 0xFFBB, 0, 7, 1, 0, true, 21, 0, false},
    {0x248A, 0x68AC, 0x0001, 2, 7, 1, 0, true, 21, 0, false},
    {0x248A, 0x69AC, 0xFFBB, 0, 7, 1, 0, true, 21, 0, false},
    {0x4C4A, 0x5055, 0x02FF, 2, 1, 1, 0, false, 16, 0, false},
};

// Builds the label, e.g. 0x25BA and 0x24AB give "25BA/24AB".
QString idText(const ClassificationCase &c)
{
    return QStringLiteral("%1/%2").arg(c.vid, 4, 16, QLatin1Char('0')).arg(c.pid, 4, 16, QLatin1Char('0')).toUpper();
}

// Both interfaces share the receiver's ids, and the decoy sits on kDecoyPage. decoyFirst only
// changes their order, and the control interface must be chosen either way.
void checkCase(const ClassificationCase &c, bool decoyFirst)
{
    SCOPED_TRACE(idText(c).toStdString() + (decoyFirst ? " decoy first" : " control first"));
    const QByteArray control = interfaceLine("ctl", c.vid, c.pid, c.page, c.usage);
    const QByteArray decoy = interfaceLine("decoy", c.vid, c.pid, kDecoyPage, 1);
    DeviceRig rig(decoyFirst ? decoy + control : control + decoy);
    ASSERT_TRUE(rig.parseError.isEmpty()) << rig.parseError.toStdString();
    rig.hid->startMonitor();
    rig.scheduler.runDue();

    EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("ctl"));
    EXPECT_EQ(rig.hid->currentVid(), c.vid);
    EXPECT_EQ(rig.hid->currentPid(), c.pid);
    EXPECT_EQ(rig.info->chipPlan(), c.chipPlan);
    EXPECT_EQ(rig.info->mouseInfoItem().deviceType(), c.kind);
    EXPECT_EQ(rig.info->mouseInfoItem().mouseSource(), c.edition);
    EXPECT_EQ(rig.info->isSupportKeySetting(), c.keySettings);
    EXPECT_EQ(rig.hid->reportLength(), c.reportLength);
    EXPECT_EQ(rig.info->mouseIsConnect(), c.connected);
    // USB connection is reported for every receiver once opened.
    EXPECT_TRUE(rig.info->usbConnect());
    EXPECT_EQ(rig.commands->isTimerRunning(), c.pollMs != 0);

    // The poll's own interval, seen in the queries it sends (chip plans
    // without a status query send nothing).
    if (c.pollMs != 0 && (c.chipPlan == 2 || c.chipPlan == 4 || c.chipPlan == 6)) {
        rig.scheduler.advance(1500); // the first queries after the open go out
        const qsizetype before = rig.replay->writes().size();
        rig.scheduler.advance(c.pollMs - 1 - 1500);
        EXPECT_EQ(rig.replay->writes().size(), before);
        rig.scheduler.advance(1);
        EXPECT_EQ(rig.replay->writes().size(), before + 1);
    }
}

TEST(ReceiverClassification, EveryReceiverInEitherInterfaceOrder)
{
    // The table and kCases must have the same length before any case is trusted.
    ASSERT_EQ(std::size(kCases), QXReceiverTable::receivers().size());
    for (const ClassificationCase &c : kCases) {
        checkCase(c, true);
        checkCase(c, false);
    }
}

// Only plan-1 receivers are checked, starting from a stored YES.
TEST(ReceiverClassification, OlderReceiversOpenWithoutKeySettingsWhateverTheStoreHeld)
{
    // The key-press manager writes YES when it is made at start-up, before any
    // receiver is open; an older receiver must still reach its own decoder.
    for (const ClassificationCase &c : kCases) {
        if (c.chipPlan != 1)
            continue;
        SCOPED_TRACE(idText(c).toStdString());
        DeviceRig rig(interfaceLine("ctl", c.vid, c.pid, c.page, c.usage));
        rig.info->setIsSupportKeySetting(true);
        rig.hid->startMonitor();
        rig.scheduler.runDue();
        EXPECT_EQ(rig.hid->currentPid(), c.pid);
        EXPECT_FALSE(rig.info->isSupportKeySetting());
    }
}

// The first entry's vendor and the last entry's product are also checked directly, so a shifted
// table fails even if kCases moved with it.
TEST(ReceiverClassification, MatchingTableHoldsThe31ReceiversInOrder)
{
    const auto receivers = QXReceiverTable::receivers();
    ASSERT_EQ(receivers.size(), 31u);
    EXPECT_EQ(receivers.front().vendorId, 0x25BA);
    EXPECT_EQ(receivers.back().productId, 0x5055);
    for (size_t i = 0; i < receivers.size(); ++i) {
        EXPECT_EQ(receivers[i].vendorId, kCases[i].vid);
        EXPECT_EQ(receivers[i].productId, kCases[i].pid);
    }
}

// Only vendor 0x3151 products have an edition (0, 1 or 2). Unlisted products and other vendors
// give -1, even with a matching product id (0x248A/0x32AB).
TEST(ReceiverClassification, DeviceEditionsByTheMouseOwnIds)
{
    const QList<std::tuple<quint16, quint16, int>> rows = {
        {0x3151, 0x31AB, 0},  {0x3151, 0x33AB, 0},  {0x3151, 0x34AB, 0},  {0x3151, 0x36AB, 0},  {0x3151, 0x37AB, 0},
        {0x3151, 0x39AB, 0},  {0x3151, 0x32AB, 1},  {0x3151, 0x35AB, 1},  {0x3151, 0x38AB, 1},  {0x3151, 0x3AAB, 2},
        {0x3151, 0x3BAB, 2},  {0x3151, 0x3CAB, 2},  {0x3151, 0x30AB, -1}, {0x3151, 0x3DAB, -1}, {0x3151, 0x22AB, -1},
        {0x248A, 0x32AB, -1}, {0x25BA, 0x24AB, -1},
    };
    for (const auto &[vid, pid, edition] : rows)
        EXPECT_EQ(QXReceiverTable::deviceEdition(vid, pid), edition) << std::hex << vid << " " << pid;
}

// The second receiver opens with the same serial text but records none.
TEST(ReceiverClassification, RecordedReceiversWriteIdsAndSerial)
{
    DeviceRig rig(interfaceLine("ctl", 0x25AA, 0x24BB, 0xFF05, 0, 0x0300, "Receiver", "ABC123"));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_EQ(rig.info->mouseInfoItem().vid(), 0x25AA);
    EXPECT_EQ(rig.info->mouseInfoItem().pid(), 0x24BB);
    EXPECT_EQ(rig.info->mouseInfoItem().sn(), "ABC123");
    EXPECT_EQ(rig.info->mouseInfoItem().dongleVersion(), "3.00");

    DeviceRig unrecorded(interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0, 0x0300, "Receiver", "XYZ"));
    unrecorded.hid->startMonitor();
    unrecorded.scheduler.runDue();
    EXPECT_EQ(unrecorded.info->mouseInfoItem().sn(), "");
}

// These cases show the version's hex digits, padded to at least three, printed as the first digit,
// a point, then the rest: 0x5 gives "005" and so "0.05", and 0x1234 gives "1.234".
TEST(ReceiverClassification, VersionText)
{
    EXPECT_EQ(HIDDevice::dongleVersionText(0x0300), "3.00");
    EXPECT_EQ(HIDDevice::dongleVersionText(0x0110), "1.10");
    EXPECT_EQ(HIDDevice::dongleVersionText(0x5), "0.05");
    EXPECT_EQ(HIDDevice::dongleVersionText(0x2A), "0.2A");
    EXPECT_EQ(HIDDevice::dongleVersionText(0x1234), "1.234");
}

// A vendor page beside the expected FF05 is never chosen, in either order. Alone, FF81, FF91 and
// FFEF are each taken. A plain mouse interface is never taken and leaves chip plan 0.
TEST(ReceiverClassification, VendorPagesAreAcceptedButNeverDisplaceTheExpectedInterface)
{
    for (bool expectedFirst : {true, false}) {
        SCOPED_TRACE(expectedFirst);
        const QByteArray expected = interfaceLine("ff05", 0x3151, 0x22AB, 0xFF05, 0);
        const QByteArray vendor = interfaceLine("ff81", 0x3151, 0x22AB, 0xFF81, 0x55);
        DeviceRig rig(expectedFirst ? expected + vendor : vendor + expected);
        rig.hid->startMonitor();
        rig.scheduler.runDue();
        EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("ff05"));
    }
    // Alone, a vendor page is taken.
    for (quint16 page : {0xFF81, 0xFF91, 0xFFEF}) {
        DeviceRig rig(interfaceLine("v", 0x25BA, 0x24AB, page, 3));
        rig.hid->startMonitor();
        rig.scheduler.runDue();
        EXPECT_TRUE(rig.hid->hasControlInterface()) << page;
    }
    DeviceRig rig(interfaceLine("mouse", 0x3151, 0x22AB, 0x0001, 0x0002));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_FALSE(rig.hid->hasControlInterface());
    EXPECT_EQ(rig.info->chipPlan(), 0);
}

// acceptedPage says which of the two offered pages must become the control path.
struct VersionCase {
    quint16 pid;
    quint16 version;
    const char *product;
    quint16 acceptedPage; // the one page taken of 0xFF91 and 0xFFEF
    int reportLength;
};

// Both pages are offered in both orders, and the product id, firmware version and product name
// decide which one is taken and the report length. For example, 60AB at 0x0300 takes FF91 with 33
// bytes for one product name and FFEF with 21 for the others. At 0x0400 it takes FFEF with 33, and
// at 0x0250 FFEF with 21.
TEST(ReceiverClassification, FirmwareVersionPicksThePageAndLengthOfTheNewerReceivers)
{
    const VersionCase cases[] = {
        {0x60AB, 0x0300, "Cloud Quellix", 0xFFEF, 21},
        {0x60AB, 0x0300, "RB DARavaz", 0xFFEF, 21},
        {0x60AB, 0x0300, "Quellix Receiver", 0xFF91, 33},
        {0x80AB, 0x0300, "Cloud DaRavaz", 0xFFEF, 21},
        {0x60AB, 0x0400, "Quellix Receiver", 0xFFEF, 33},
        {0x60AB, 0x0250, "Quellix Receiver", 0xFFEF, 21},
        {0x65AB, 0x0300, "Cloud Quellix", 0xFF91, 33},
        {0x65AB, 0x0410, "Cloud Quellix", 0xFFEF, 33},
    };
    for (const VersionCase &c : cases) {
        for (bool ff91First : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.pid, 0, 16).arg(c.version, 0, 16).arg(c.product).arg(ff91First).toStdString());
            const QByteArray a = interfaceLine("ff91", 0x248A, c.pid, 0xFF91, 0, c.version, c.product);
            const QByteArray b = interfaceLine("ffef", 0x248A, c.pid, 0xFFEF, 4, c.version, c.product);
            DeviceRig rig(ff91First ? a + b : b + a);
            rig.hid->startMonitor();
            rig.scheduler.runDue();
            EXPECT_EQ(rig.hid->controlPath(),
                      ReplayHidBackend::pathForInterface(c.acceptedPage == 0xFF91 ? "ff91" : "ffef"));
            EXPECT_EQ(rig.hid->reportLength(), c.reportLength);
        }
    }
}

// For both microphone-style product names, the keyboard interface wins over FF05. Only the first
// name makes the facade report mic data once key settings and plan 3 are set.
TEST(ReceiverClassification, MicrophoneProductNamesUseTheKeyboardInterface)
{
    DeviceRig rig(interfaceLine("vendor", 0x25BA, 0x24AB, 0xFF05, 0, 0x100, "Quellix MIC") +
                  interfaceLine("kbd", 0x25BA, 0x24AB, 0x0001, 0x0006, 0x100, "Quellix MIC"));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("kbd"));
    rig.info->setIsSupportKeySetting(true);
    rig.info->setChipPlan(3); // so the facade reports the stored flag
    EXPECT_TRUE(rig.facade->isFromMicData());

    DeviceRig audio(interfaceLine("kbd", 0x25BA, 0x24AB, 0x0001, 0x0006, 0x100, "Quellix Audio"));
    audio.hid->startMonitor();
    audio.scheduler.runDue();
    EXPECT_EQ(audio.hid->controlPath(), ReplayHidBackend::pathForInterface("kbd"));
    audio.info->setIsSupportKeySetting(true);
    audio.info->setChipPlan(3);
    EXPECT_FALSE(audio.facade->isFromMicData());
}

// Both interfaces are found, the control path is the 02FF one and the chip plan ends at 1.
TEST(ReceiverClassification, VoiceInterfaceOfTheEveryInterfaceReceiverSetsChipPlan3ThenTheOpenSetsPlan1)
{
    DeviceRig rig(interfaceLine("voice", 0x4C4A, 0x5055, 0xFF0C, 1) + interfaceLine("ctl", 0x4C4A, 0x5055, 0x02FF, 2));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.hid->hasVoiceInterface());
    EXPECT_EQ(rig.hid->controlPath(), ReplayHidBackend::pathForInterface("ctl"));
    EXPECT_EQ(rig.info->chipPlan(), 1);
}

// Each of the two opened interfaces posts an insert notification, cancels BLE once and hands press
// type 0 to voice. Nothing is written for 999 ms. The first query goes out at 1000 ms, the second
// 50 ms later, and then no more.
TEST(ReceiverClassification, OpenAnnouncesAndAsksForInformationOnceASecondLater)
{
    DeviceRig rig(interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0) + interfaceLine("b", 0x3151, 0x22AB, 0xFF91, 0));
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_EQ(rig.countPosted(QXDeviceNotifications::kUSBInsertNotification), 2); // one per open
    EXPECT_EQ(rig.ble.cancels, 2);
    EXPECT_EQ(rig.voice.pressTypes, (QList<qint64>{0, 0}));
    rig.scheduler.advance(999);
    EXPECT_TRUE(rig.replay->writes().empty());
    rig.scheduler.advance(1);
    // Not connected yet: the info query becomes the status query; then the
    // pop-up website is switched off (device kind 1).
    EXPECT_EQ(rig.sentHex().value(0).left(12), "0da54d04694c");
    rig.scheduler.advance(50);
    EXPECT_EQ(rig.sentHex().value(1).left(12), "0da54d04674c");
    EXPECT_EQ(rig.replay->writes().size(), 2u);
}

// While BLE is connected the arrival is not opened at all: no control interface, chip plan 0 and
// no dongle version.
TEST(ReceiverClassification, ArrivalsAreIgnoredWhileADeviceIsConnected)
{
    DeviceRig rig(interfaceLine("ctl", 0x3151, 0x22AB, 0xFF05, 0));
    rig.info->setBleConnect(true);
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    EXPECT_FALSE(rig.hid->hasControlInterface());
    EXPECT_EQ(rig.info->chipPlan(), 0);
    EXPECT_EQ(rig.info->mouseInfoItem().dongleVersion(), "");
}

} // namespace
