// The recorder command set: its frames, and how values from the device are
// split into frames and mapped to events.
#include "device/QXBLECommandManager.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// One event as the callback reports it: its code, its text and its number.
struct Event {
    qint64 code;
    QString text;
    qint64 number;
    friend bool operator==(const Event &, const Event &) = default;
};

// Lets gtest print an Event when an EXPECT_EQ on events fails.
void PrintTo(const Event &e, std::ostream *os)
{
    *os << "{" << e.code << ", \"" << e.text.toStdString() << "\", " << e.number << "}";
}

class BleRecorderTest : public ::testing::Test {
protected:
    // Frames sent by the manager are recorded as hex in sent. manager is declared last, so
    // scheduler and sent exist before it is built and are destroyed after it.
    BleRecorderTest()
        : manager(QXBLECommandManager::Collaborators{[this](const QByteArray &f) { sent << QString::fromLatin1(f.toHex()); },
                                                     &scheduler})
    {
    }

    void receive(const char *hex)
    {
        // Events are appended in the order the callback reports them.
        manager.eventTypeConvertDataToHexStr(QByteArray::fromHex(hex), [this](qint64 code, const QString &text, qint64 n) {
            events.append({code, text, n});
        });
    }

    VirtualScheduler scheduler;
    QStringList sent;
    QList<Event> events;
    QXBLECommandManager manager;
};

TEST_F(BleRecorderTest, FixedFramesCarryTheirPrefixCheckAndSuffix)
{
    // Each fixed frame is compared whole, check byte and suffix included.
    EXPECT_EQ(QXBLECommandManager::sendHandshakeProtocolData().toHex(), "05120202000421");
    EXPECT_EQ(QXBLECommandManager::sendGetElectricInfoData().toHex(), "05120902000f21");
    EXPECT_EQ(QXBLECommandManager::sendEndRecordData().toHex(), "05123502004321");
    EXPECT_EQ(QXBLECommandManager::sendCancelSynchronousDeviceFileData().toHex(), "13124202004428");
    EXPECT_EQ(QXBLECommandManager::sendSetCountryInfoData(3).toHex(), "05120b0203" "1421");
    EXPECT_EQ(QXBLECommandManager::sendSetChannelInfoData(0xF0).toHex(), "05120f02f0" "0621");
    EXPECT_EQ(QXBLECommandManager::sendSetCurrentModeData(2).toHex(), "13121a0202" "1e28");
    EXPECT_EQ(QXBLECommandManager::sendSetHiddenRecordData(true).toHex(), "13121c02001e28");
    EXPECT_EQ(QXBLECommandManager::sendSetHiddenRecordData(false).toHex(), "13121c02011f28");
}

TEST_F(BleRecorderTest, TextFramesCountAndCheckTheirBytes)
{
    // "AB": length 3, check 0x07 + 3 + 0x41 + 0x42.
    EXPECT_EQ(QXBLECommandManager::sendSetBluetoothNameData("AB").toHex(), "05120703" "4142" "8d21");
    EXPECT_EQ(QXBLECommandManager::sendDeleteDeviceFileData("a").toHex(), "1312360261" "9928");
    EXPECT_EQ(manager.sendSynchronousDeviceFileData("x").toHex(), "1312380278" "b228");
    const QByteArray clock = QXBLECommandManager::sendSetCurrentTimeData();
    // The length byte 0x14 is 20: the 19 characters of "yyyy-MM-dd-HH-mm-ss" plus one. Only the
    // format is checked, since the value is the current time.
    EXPECT_EQ(clock.left(4).toHex(), "13122514");
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(clock.mid(4, 19)), "yyyy-MM-dd-HH-mm-ss").isValid());
    EXPECT_EQ(QXBLECommandManager::sendTransferOTAData(QByteArray::fromHex("0102"), "1A2B").toHex(), "0512292b" "0102" "5721");
}

TEST_F(BleRecorderTest, ShortValuesAreIgnored)
{
    // Three bytes are too short for a frame and produce no event.
    receive("051201");
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BleRecorderTest, EventsMapToTheirCodesWithTextAndNumber)
{
    receive("0512040341422a21"); // device information: data "AB"
    // Command 0x99 is expected to give code 0, a one-character NUL text and number 0.
    receive("0512990200" "0021");
    receive("05120a03" "0102" "0021"); // battery 0x0102
    receive("0512" "06" "00"); // a MAC reply too short for data: "" and -1
    // Numbers read the data bytes big-endian: 41 42 gives 0x4142 and 01 02 gives 0x0102.
    EXPECT_EQ(events, (QList<Event>{{2, "AB", 0x4142}, {0, QString(QChar(0)), 0}, {5, "\x01\x02", 0x0102}, {3, "", -1}}));
}

TEST_F(BleRecorderTest, TheMacAddressComesAsHexGroups)
{
    receive("0512060600aabbcc1122330021");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].code, 3);
    // Each data byte becomes two upper-case hex digits, joined by colons.
    EXPECT_EQ(events[0].text, "00:AA:BB:CC:11:22:33");
}

TEST_F(BleRecorderTest, AConnectionIsAnsweredWithHandshakesThenQueries)
{
    // A connection frame must set isConnect and be answered at once by two handshakes. One more
    // frame is due at 40 ms and another 100 ms later, and nothing else follows.
    receive("05120102" "00" "0321");
    EXPECT_TRUE(manager.isConnect());
    EXPECT_EQ(sent, (QStringList{"05120202000421", "05120202000421"}));
    scheduler.advance(39);
    EXPECT_EQ(sent.size(), 2);
    scheduler.advance(1);
    EXPECT_EQ(sent.last(), "05120302000521");
    scheduler.advance(100);
    EXPECT_EQ(sent.last(), "05120502000721");
    EXPECT_EQ(sent.size(), 4);
}

TEST_F(BleRecorderTest, TranslationKeysAreConfirmedAndRemembered)
{
    // Each key frame is acknowledged with its own reply; the release also sends the same bytes
    // sendEndRecordData returns.
    receive("05121702" "00" "1921");
    EXPECT_TRUE(manager.isLeftVoice());
    receive("05121302" "00" "1521");
    EXPECT_FALSE(manager.isLeftVoice());
    receive("05121502" "00" "1721"); // release: recording ends
    EXPECT_EQ(sent, (QStringList{"05121802001a21", "05121402001621", "05123502004321"}));
    EXPECT_EQ(events.last().code, 31);
}

TEST_F(BleRecorderTest, TheRecordingFileTransferPrefixIsItsOwnEvent)
{
    // A value starting with these four bytes is reported as code 16, although it lacks the usual
    // frame prefix.
    receive("108100a0" "01020304");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].code, 16);
}

TEST_F(BleRecorderTest, SeveralFramesInOneValueAreHandledInTurn)
{
    // Two complete frames in one value must give two events, in order.
    receive("05120402000621" "05120a02000c21");
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].code, 2);
    EXPECT_EQ(events[1].code, 5);
}

TEST_F(BleRecorderTest, FramesAreSplitOnBytesNotOnHexDigits)
{
    // The digits "0512" appear across the bytes 10 51 20: one frame only.
    receive("05120402" "1051" "2021");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].code, 2);
    // 0x1051 shows that the bytes 10 51 stayed data of the single frame.
    EXPECT_EQ(events[0].number, 0x1051);
}

} // namespace
