// A firmware transfer to the BLE mouse: a scripted peripheral that answers
// on its firmware characteristic as the mouse does.
#include "BleTestRig.h"
#include "common/RowName.h"

#include <QFile>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

class OtaBleTransferTest : public ::testing::Test {
protected:
    // The mouse acknowledges each firmware frame: start (0x70), packet
    // (0x71) and end (0x72) with the status the test chooses.
    void answerFirmwareFrames()
    {
        // Writes to other characteristics, and writes shorter than 3 bytes, get no reply. The
        // reply is 4d, the command byte from index 2, a status, then 4c. The start frame and any
        // other command always get status 0.
        rig.radio.onWrite = [this](const FakeBleRadio::Write &w) {
            if (w.characteristic.uuid != QXBLEManager::kOTAWrite || w.data.size() < 3)
                return;
            const quint8 command = quint8(w.data.at(2));
            QByteArray reply = QByteArray::fromHex("4d");
            reply += char(command);
            if (command == 0x71) {
                reply += char(packetStatus);
            } else if (command == 0x72) {
                reply += char(endStatus);
            } else {
                reply += char(0);
            }
            reply += char(0x4c);
            rig.radio.notify(BleRig::kMouseId, QXBLEManager::kOTANotify, reply);
        };
    }

    void connectWithMtu(std::optional<int> mtu)
    {
        // A nullopt MTU leaves the link's MTU untold. Writes and posts from connecting are cleared
        // so that they do not count in the checks.
        FakeBlePeripheral p = BleRig::profileA();
        p.mtu = mtu;
        rig.connect(p);
        rig.clearWrites();
        rig.posted.clear();
    }

    QByteArray writeImage(int count)
    {
        QByteArray file = "HEADER:12345";
        QByteArray expected;
        for (int i = 0; i < count; ++i) {
            file += QByteArray::number(i % 200 + 1, 16) + "\r\n";
            expected += char(i % 200 + 1);
        }
        rig.firmwarePath = rig.folders.root() + "/mouse.hex";
        QFile out(rig.firmwarePath);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        return expected;
    }

    QStringList firmwareFrames() const
    {
        QStringList out;
        for (const FakeBleRadio::Write &w : rig.radio.writes)
            if (w.characteristic.uuid == QXBLEManager::kOTAWrite)
                out << QStringLiteral("%1 %2").arg(quint8(w.data.at(2)), 2, 16, QLatin1Char('0')).arg(w.data.size());
        return out;
    }

    QStringList progressAndOutcome() const
    {
        QStringList out;
        for (const QString &p : rig.posted)
            if (p.startsWith("kUpdateOTA"))
                out << p.mid(7).remove("Notification");
        return out;
    }

    BleRig rig;
    // These are the statuses the fake mouse replies with to packets and to the end frame. 0
    // accepts and 1 refuses.
    int packetStatus = 0;
    int endStatus = 0;
};

TEST_F(OtaBleTransferTest, PacketsOf128ValuesThenTheEndWithProgressReaching100First)
{
    connectWithMtu(185);
    const QByteArray image = writeImage(300);
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();

    // 300 values at 128 per packet are sent as 128, 128 and 44. Each packet frame is its values
    // plus 5 bytes: 133, 133 and 49.
    EXPECT_EQ(firmwareFrames(), (QStringList{"70 4", "71 133", "71 133", "71 49", "72 12"}));
    QByteArray sent;
    for (const FakeBleRadio::Write &w : rig.radio.writes)
        if (w.characteristic.uuid == QXBLEManager::kOTAWrite && quint8(w.data.at(2)) == 0x71)
            sent += w.data.mid(5);
    EXPECT_EQ(sent, image);
    const auto end = std::find_if(rig.radio.writes.crbegin(), rig.radio.writes.crend(), [](const auto &w) {
        return w.characteristic.uuid == QXBLEManager::kOTAWrite;
    });
    ASSERT_NE(end, rig.radio.writes.crend());
    // The end frame carries the value count from index 3 as four little-endian bytes: 300 is
    // 0x012C.
    EXPECT_EQ(end->data.mid(3, 4).toHex(), "2c010000"); // N = 300
    EXPECT_EQ(end->type, BleCentral::WriteType::WithoutResponse);
    // Progress is reported after each packet, as 1/3 → 33, 2/3 → 66 and 3/3 → 100, all before the
    // success.
    EXPECT_EQ(progressAndOutcome(),
              (QStringList{"OTAProgress 0", "OTAProgress 33", "OTAProgress 66", "OTAProgress 100", "OTASuccess"}));
}

TEST_F(OtaBleTransferTest, SuccessDropsTheLinkAndLooksForTheRestartedMouse)
{
    connectWithMtu(185);
    writeImage(10);
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();
    EXPECT_TRUE(rig.posted.contains("kUpdateOTASuccessNotification"));
    EXPECT_TRUE(rig.posted.contains(QXBLEManager::kBleDisConnectNotification));
    EXPECT_FALSE(rig.posted.contains("kUpdateOTAFailNotification")); // the drop is no failure
    // A second central is made, which is how the restarted mouse is found and connected again.
    EXPECT_EQ(rig.radio.centralsMade(), 2);
    EXPECT_TRUE(rig.info->bleConnect()); // found again
}

TEST_F(OtaBleTransferTest, ARefusedPacketEndsTheTransferAndAFailedEndIsReported)
{
    connectWithMtu(185);
    writeImage(300);
    packetStatus = 1;
    endStatus = 1;
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();
    // The refused first packet stops any more packets. The end frame is still sent and then
    // reported as failed.
    EXPECT_EQ(firmwareFrames(), (QStringList{"70 4", "71 133", "72 12"}));
    EXPECT_EQ(progressAndOutcome(), (QStringList{"OTAProgress 0", "OTAFail"}));
    EXPECT_TRUE(rig.info->bleConnect());
}

TEST_F(OtaBleTransferTest, ALinkTooNarrowForAPacketRefusesItReportsFailureAndReleasesTheMouse)
{
    connectWithMtu(23);
    writeImage(300);
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();
    // The mouse accepted the start; the cancel frame takes it out of its
    // update mode, and its confirmation adds nothing to the failure.
    EXPECT_EQ(firmwareFrames(), (QStringList{"70 4", "74 4"}));
    EXPECT_EQ(rig.written(QXBLEManager::kOTAWrite).last(), "4d04744c");
    EXPECT_EQ(progressAndOutcome(), QStringList{"OTAFail"});
    EXPECT_FALSE(rig.commands->otaTransfer().isActive());
    EXPECT_TRUE(rig.info->bleConnect());
}

// Packets of 128 values are 133-byte writes: an MTU of 136 carries them
// exactly, one less carries none.
struct BoundaryCase {
    int mtu;
    int values;
    QStringList frames;
    QStringList outcome;
};

class OtaBleBoundaryTest : public OtaBleTransferTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(OtaBleBoundaryTest, ThePacketOf128ValuesAtTheEdgeOfTheLink)
{
    connectWithMtu(GetParam().mtu);
    const QByteArray image = writeImage(GetParam().values);
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();
    EXPECT_EQ(firmwareFrames(), GetParam().frames);
    EXPECT_EQ(progressAndOutcome(), GetParam().outcome);
    if (progressAndOutcome().endsWith("OTASuccess")) {
        QByteArray sent;
        for (const FakeBleRadio::Write &w : rig.radio.writes)
            if (w.characteristic.uuid == QXBLEManager::kOTAWrite && quint8(w.data.at(2)) == 0x71)
                sent += w.data.mid(5);
        EXPECT_EQ(sent, image);
    }
}

// With 129 values the packets are 128 values and 1 value, which are frames of 133 and 6 bytes, and
// progress passes 50. At MTU 135 a 128-value packet is refused, but 127 values still fit in one
// 132-byte frame.
INSTANTIATE_TEST_SUITE_P(
    Mtu, OtaBleBoundaryTest,
    ::testing::Values(
        BoundaryCase{136, 128, {"70 4", "71 133", "72 12"}, {"OTAProgress 0", "OTAProgress 100", "OTASuccess"}},
        BoundaryCase{136,
                     129,
                     {"70 4", "71 133", "71 6", "72 12"},
                     {"OTAProgress 0", "OTAProgress 50", "OTAProgress 100", "OTASuccess"}},
        BoundaryCase{136, 127, {"70 4", "71 132", "72 12"}, {"OTAProgress 0", "OTAProgress 100", "OTASuccess"}},
        BoundaryCase{135, 128, {"70 4", "74 4"}, {"OTAFail"}},
        BoundaryCase{135, 127, {"70 4", "71 132", "72 12"}, {"OTAProgress 0", "OTAProgress 100", "OTASuccess"}}),
    [](const auto &row) { return rowName(row.index, QStringLiteral("mtu %1").arg(row.param.mtu)); });

TEST_F(OtaBleTransferTest, ALinkThatDoesNotTellItsMtuCarriesTheWholeTransfer)
{
    // As Qt's BlueZ D-Bus central, before BlueZ has told the link's MTU.
    connectWithMtu(std::nullopt);
    writeImage(300);
    answerFirmwareFrames();
    rig.commands->sendStartOTAData();
    rig.scheduler.runDue();
    EXPECT_EQ(firmwareFrames(), (QStringList{"70 4", "71 133", "71 133", "71 49", "72 12"}));
    EXPECT_EQ(progressAndOutcome(),
              (QStringList{"OTAProgress 0", "OTAProgress 33", "OTAProgress 66", "OTAProgress 100", "OTASuccess"}));
}

TEST_F(OtaBleTransferTest, ALostLinkEndsTheTransferAsFailed)
{
    connectWithMtu(185);
    writeImage(300);
    rig.commands->sendStartOTAData();
    // No scripted answers are installed here, so the start is acknowledged by hand to get the
    // transfer running before the link drops.
    rig.deviceSends(QByteArray::fromHex("4d70004c"), QXBLEManager::kOTANotify);
    ASSERT_TRUE(rig.commands->otaTransfer().isActive());
    rig.radio.dropLink(BleRig::kMouseId);
    rig.scheduler.runDue();
    EXPECT_EQ(progressAndOutcome(), (QStringList{"OTAProgress 0", "OTAFail"}));
    EXPECT_FALSE(rig.commands->otaTransfer().isActive());
}

TEST_F(OtaBleTransferTest, CancellingIsConfirmedByTheMouse)
{
    connectWithMtu(185);
    // The cancel frame is written at once, and the outcome is posted only when the mouse confirms
    // it.
    rig.commands->sendCancelOTAData();
    EXPECT_EQ(firmwareFrames(), QStringList{"74 4"});
    rig.deviceSends(QByteArray::fromHex("4d74004c"), QXBLEManager::kOTANotify);
    EXPECT_EQ(progressAndOutcome(), QStringList{"OTACancel"});
}

TEST_F(OtaBleTransferTest, ARefusedStartSendsNothingMore)
{
    connectWithMtu(185);
    writeImage(10);
    rig.commands->sendStartOTAData();
    // The mouse answers the start with status 1, so no packet follows and nothing is posted.
    rig.deviceSends(QByteArray::fromHex("4d70014c"), QXBLEManager::kOTANotify);
    EXPECT_EQ(firmwareFrames(), QStringList{"70 4"});
    EXPECT_TRUE(progressAndOutcome().isEmpty());
}

} // namespace
