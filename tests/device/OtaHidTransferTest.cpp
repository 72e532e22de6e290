// Firmware transfers over the USB receiver against a scripted receiver that
// reads each frame and answers as the device, the remote control or the
// receiver itself would.
#include "common/TestFolders.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXOTAHidTransfer.h"
#include "device/QXOTAUpdateManager.h"
#include "device/QXTipService.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "common/RowName.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives QXOTAHidTransfer through whole USB firmware transfers against ScriptedReceiver. The
// receiver stands in for the HID sink: it tells each frame apart by its leading bytes, logs it as
// a named line, collects the packet data, and answers through the transfer's reply methods after
// latencyMs on the virtual scheduler. The fixture writes a hex image and stores its path under the
// product's settings key. It also turns the four progress and outcome notifications into strings
// in posted. Each test starts a transfer, runs the scheduler, then compares the log, the collected
// bytes, the notifications, the poll timer and the connect flag; le and le16 read and write the
// little-endian fields.
quint32 le(const QByteArray &b, int at, int bytes)
{
    quint32 v = 0;
    // Walks from the highest byte down, so the byte at `at` ends up least significant: bytes 2C 01
    // with bytes = 2 give 0x012C = 300. The caller keeps at + bytes within the frame.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

QByteArray le16(qint64 v)
{
    // Low byte first, then the next; bits above 16 are dropped, so 300 becomes 2C 01 and 65536
    // becomes 00 00.
    QByteArray out;
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
    return out;
}

// Reads the frames a transfer sends and answers them. Its log names each
// frame: "start", "packet <index> <values>", "end <index> <count> <sum>",
// "cancel", "zero" (an all-zero report).
class ScriptedReceiver : public QXHidCommandSink {
public:
    // Keeps a reference to the scheduler, so the scheduler must outlive the receiver; the fixture
    // declares it first.
    ScriptedReceiver(VirtualScheduler &scheduler) : m_scheduler(scheduler) {}

    // Set by the fixture once the transfer exists; answers look it up only when they fire, so
    // clearing it drops any that are still queued.
    QXFirmwareReplyHandler *handler = nullptr;
    QStringList log;
    QByteArray values; // the values of every packet, in order
    int startStatus = 0;
    int endStatus = 0;
    // Virtual milliseconds before each answer runs; 10 lets
    // ARemovalInTheMiddleEndsTheTransferAsFailed stop after the start and two packets by advancing
    // 20.
    qint64 latencyMs = 0;
    // The status (device) or acknowledged index (remote) of each packet.
    std::function<int(qint64 index)> packetStatus = [](qint64) { return 0; };
    std::function<qint64(qint64 index)> acknowledgedIndex = [](qint64 index) { return index; };
    // The remote control's answer to the end frame; empty: byte 6 is 0x55
    // (success) when endStatus is 0, else 0x01.
    QByteArray remoteEndAnswer;

    void hidRequestSendCommand(const QByteArray &frame, Completion) override
    {
        const QByteArray hex = frame.toHex();
        // Frames are told apart by their leading bytes; anything else is logged as unexpected, so
        // a test comparing the whole log catches it.
        if (hex.startsWith("0da64d04704c")) {
            note("start");
            answerDevice(0x70, startStatus);
        } else if (hex.startsWith("0da64d") && quint8(frame.at(4)) == 0x71) {
            // Device packet: the index is in bytes 5–6, and byte 3 holds the data length plus 5,
            // so a 57-value packet carries 62 there; the data starts at byte 7.
            const qint64 k = le(frame, 5, 2);
            const int n = quint8(frame.at(3)) - 5;
            packet(k, frame.mid(7, n));
            answerDevice(0x71, packetStatus(k));
        } else if (hex.startsWith("0da64d0c72")) {
            // Device end frame: two 4-byte fields from bytes 5 and 9, logged as the value count
            // and then the sum, e.g. end 57 SUM for 57 values.
            note(QStringLiteral("end %1 %2").arg(le(frame, 5, 4)).arg(le(frame, 9, 4)));
            answerDevice(0x72, endStatus);
        } else if (hex.startsWith("0da64d04744c")) {
            note("cancel");
            answerDevice(0x74, 0);
        } else if (hex.startsWith("0d80bac0")) {
            note("start");
            answer([this] { handler->remoteFirmwareReply(QByteArray::fromHex("0d81abc06400")); });
        } else if (hex.startsWith("0d80bac1")) {
            // Remote packet: the index is in bytes 4–5, the data length in bytes 6–7, and the data
            // starts at byte 8; the acknowledgement carries acknowledgedIndex(k) as two
            // little-endian bytes.
            const qint64 k = le(frame, 4, 2);
            packet(k, frame.mid(8, le(frame, 6, 2)));
            const QByteArray ack = QByteArray::fromHex("0d81abc1") + le16(acknowledgedIndex(k));
            answer([this, ack] { handler->remoteFirmwareReply(ack); });
        } else if (hex.startsWith("0d80bac2")) {
            // Remote end frame: logs bytes 4–5, then 9–11, then 6–8, so the line reads as in end 2
            // 57 SUM for 57 values sent in two packets.
            note(QStringLiteral("end %1 %2 %3").arg(le(frame, 4, 2)).arg(le(frame, 9, 3)).arg(le(frame, 6, 3)));
            const QByteArray ack = !remoteEndAnswer.isEmpty()
                                       ? remoteEndAnswer
                                       : QByteArray::fromHex("0d81abc20000") + char(endStatus == 0 ? 0x55 : 0x01);
            answer([this, ack] { handler->remoteFirmwareReply(ack); });
        } else if (hex.startsWith("0dbac0")) {
            note("start");
            answer([this] { handler->receiverFirmwareReply(QByteArray::fromHex("0dabc0")); });
        } else if (hex.startsWith("0dbac1")) {
            // Receiver packet: the index is in bytes 3–4, the data length in byte 5, and the data
            // starts at byte 7; the acknowledgement repeats the index.
            const qint64 k = le(frame, 3, 2);
            packet(k, frame.mid(7, quint8(frame.at(5))));
            const QByteArray ack = QByteArray::fromHex("0dabc1") + le16(k);
            answer([this, ack] { handler->receiverFirmwareReply(ack); });
        } else if (hex.startsWith("0dbac2")) {
            // Receiver end frame: logs bytes 3–4, 8–10, then 5–7, as in end 3 100 SUM for 100
            // values sent as packets 1 and 2.
            note(QStringLiteral("end %1 %2 %3").arg(le(frame, 3, 2)).arg(le(frame, 8, 3)).arg(le(frame, 5, 3)));
            answer([this] { handler->receiverFirmwareReply(QByteArray::fromHex("0dabc2")); });
        } else if (frame.count('\0') == frame.size()) {
            note("zero");
        } else {
            note("unexpected " + QString::fromLatin1(hex.left(16)));
        }
        // Every frame of every kind must be a full 256-byte report.
        EXPECT_EQ(frame.size(), 256);
    }

private:
    void note(const QString &entry) { log << entry; }
    // Logs the index and the data size, and appends the data so a test can compare every received
    // byte with what writeImage returned.
    void packet(qint64 k, const QByteArray &data)
    {
        note(QStringLiteral("packet %1 %2").arg(k).arg(data.size()));
        values += data;
    }
    // Replies always run later on the scheduler, never inside the send; checking the handler lets
    // the fixture drop answers still queued at teardown.
    void answer(std::function<void()> reply)
    {
        m_scheduler.after(latencyMs, [this, reply] {
            if (handler)
                reply();
        });
    }
    // Device frames are answered by command byte and status rather than by a raw report.
    void answerDevice(qint64 command, int status)
    {
        answer([this, command, status] { handler->deviceFirmwareReply(command, status); });
    }

    VirtualScheduler &m_scheduler;
};

// Stands in for the command manager's own sink and keeps the first eight bytes of each frame; a
// test counts these frames to see when the manager asks the device.
struct PollSink : QXHidCommandSink {
    QStringList frames;
    void hidRequestSendCommand(const QByteArray &frame, Completion) override
    {
        frames << QString::fromLatin1(frame.left(8).toHex());
    }
};

// Records each tip as text|image so that a test can compare both at once.
struct OtaTips : QXTipService {
    QStringList tips;
    void showTipMessage(const QString &text, const QString &image) override { tips << text + "|" + image; }
};

class OtaHidTransferTest : public ::testing::Test {
protected:
    OtaHidTransferTest()
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        // Plan 2 accepts firmware steps, while OnlyReceiversOfTheFirstDialectTakeFirmware shows
        // plan 6 sends nothing; product code 56 selects the settings keys that writeImage fills.
        info->setChipPlan(2);
        info->setMouseIsConnect(true);
        info->setProductCode("56");
        commands = std::make_unique<QXHidCommandManager>(*info, poll, scheduler);
        QXOTAHidTransfer::Collaborators c;
        c.info = info.get();
        c.notifications = &center;
        c.scheduler = &scheduler;
        c.sink = &receiver;
        c.commands = commands.get();
        c.tips = &tips;
        transfer = std::make_unique<QXOTAHidTransfer>(c);
        // Wired here because the receiver is a member built before the transfer.
        receiver.handler = transfer.get();
        for (const char *name : {"kUpdateOTAProgressNotification", "kUpdateOTASuccessNotification",
                                 "kUpdateOTAFailNotification", "kUpdateOTACancelNotification"})
            center.addObserver(this, name, [this](const Notification &n) {
                // Progress carries its percentage as the object. The others map by name:
                // kUpdateOTASuccessNotification loses its first 7 and last 12 characters and
                // becomes OTASuccess.
                posted << (n.object.isValid() ? QStringLiteral("progress %1").arg(n.object.toInt())
                                              : n.name.mid(7).chopped(12)); // "OTASuccess", ...
            });
    }
    ~OtaHidTransferTest() override
    {
        // Stops callbacks into posted and drops answers still queued on the scheduler before the
        // members are destroyed.
        center.removeObserver(this);
        receiver.handler = nullptr;
    }

    // An image of `count` value lines 1, 2, 3, ... (never 0), as the device
    // or the receiver takes it; its path is stored for the product.
    QByteArray writeImage(int count, bool receiverImage)
    {
        // A receiver image begins with three lines that are skipped, as
        // TheReceiverImageChosenInTheSettingsWins shows. A device image begins with the header
        // text, with no line end before the first value.
        QByteArray file = receiverImage ? QByteArray("version\r\nboard\r\ndate\r\n") : QByteArray("HEADER:12345");
        QByteArray expected;
        for (int i = 0; i < count; ++i) {
            // Values cycle through 1..255, so index 254 gives 255 and index 255 starts again at 1.
            // Each is written as unpadded lowercase hex (255 as ff), and expected holds the same
            // bytes.
            const int value = i % 255 + 1;
            file += QByteArray::number(value, 16) + "\r\n";
            expected += char(value);
        }
        const QString path = folders.root() + (receiverImage ? "/receiver.hex" : "/device.hex");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Stores the path under the device or receiver key for product 56, which is where the
        // transfer looks for its image.
        UserDefaults::standard().setValue(
            (receiverImage ? QXOTAUpdateManager::kOTAFilePathDongleKeyFormat : QXOTAUpdateManager::kOTAFilePathKeyFormat)
                .arg("56"),
            path);
        return expected;
    }

    static qint64 sumOf(int count)
    {
        qint64 sum = 0;
        // Same sequence as writeImage: for 300 values, 1..255 sums to 32640 and the next 45 values
        // (1..45) add 1035, giving 33675.
        for (int i = 0; i < count; ++i)
            sum += i % 255 + 1;
        return sum;
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    NotificationCenter center;
    std::unique_ptr<QXUserInfoData> info;
    PollSink poll;
    ScriptedReceiver receiver{scheduler};
    OtaTips tips;
    std::unique_ptr<QXHidCommandManager> commands;
    std::unique_ptr<QXOTAHidTransfer> transfer;
    QStringList posted;
};

struct SizeCase {
    const char *target; // "device", "remote", "receiver"
    // Number of value lines in the image.
    int values;
    // Expected receiver log, where SUM stands for sumOf(values).
    QStringList log;
    QStringList posted;
};

class OtaHidSizeTest : public OtaHidTransferTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OtaHidSizeTest, SendsEveryPacketThenTheEndFrame)
{
    const SizeCase c = GetParam();
    const QString target = QString::fromLatin1(c.target);
    const bool toReceiver = target == "receiver";
    // Device type 4 makes the transfer use the remote-control frames.
    if (target == "remote")
        info->mouseInfoItem().setDeviceType(4);
    const QByteArray image = writeImage(c.values, toReceiver);
    // Started so the test can see a successful transfer stop the poll.
    commands->startTimer();

    if (toReceiver)
        transfer->sendStartOTADongleData();
    else
        transfer->sendStartOTAData();
    // With no latency, this one call carries the transfer to its end, as the expectations below
    // require.
    scheduler.runDue();

    QStringList log = c.log;
    log.replaceInStrings("SUM", QString::number(sumOf(c.values)));
    EXPECT_EQ(receiver.log, log);
    EXPECT_EQ(receiver.values, image);
    EXPECT_EQ(posted, c.posted);
    // After success the connect flag is off and the poll is stopped, the reverse of a failure.
    EXPECT_FALSE(info->mouseIsConnect());
    EXPECT_FALSE(commands->isTimerRunning());
}

// Device packets hold up to 57 values and are numbered from 0; remote packets hold 56; receiver
// packets hold 57 and are numbered from 1. Progress follows index * 100 / packets in integer
// steps: 300 device values make 6 packets, so packet 1 posts 16, and 100 receiver values make 2
// packets, posting 50 and then 100.
INSTANTIATE_TEST_SUITE_P(
    Targets, OtaHidSizeTest,
    ::testing::Values(
        SizeCase{"device", 1, {"start", "packet 0 1", "end 1 SUM"}, {"progress 0", "OTASuccess"}},
        SizeCase{"device", 57, {"start", "packet 0 57", "end 57 SUM"}, {"progress 0", "OTASuccess"}},
        SizeCase{"device", 58, {"start", "packet 0 57", "packet 1 1", "end 58 SUM"},
                 {"progress 0", "progress 50", "OTASuccess"}},
        SizeCase{"device", 300, {"start", "packet 0 57", "packet 1 57", "packet 2 57", "packet 3 57", "packet 4 57",
                                 "packet 5 15", "end 300 SUM"},
                 {"progress 0", "progress 16", "progress 33", "progress 50", "progress 66", "progress 83",
                  "OTASuccess"}},
        SizeCase{"remote", 56, {"start", "packet 0 56", "end 1 56 SUM"}, {"progress 0", "OTASuccess"}},
        SizeCase{"remote", 57, {"start", "packet 0 56", "packet 1 1", "end 2 57 SUM"},
                 {"progress 0", "progress 50", "OTASuccess"}},
        SizeCase{"receiver", 57, {"start", "packet 1 57", "end 2 57 SUM"}, {"progress 100", "OTASuccess"}},
        SizeCase{"receiver", 100, {"start", "packet 1 57", "packet 2 43", "end 3 100 SUM"},
                 {"progress 50", "progress 100", "OTASuccess"}}),
    [](const auto &row) { return rowName(row.index, row.param.target); });

TEST_F(OtaHidTransferTest, TheDeviceIsAskedForItsInformationFiveSecondsAfterSuccess)
{
    writeImage(10, false);
    transfer->sendStartOTAData();
    scheduler.runDue();
    ASSERT_EQ(posted.last(), "OTASuccess");
    // One millisecond short of five seconds nothing has reached the poll sink; the next
    // millisecond brings the information request.
    scheduler.advance(4999);
    EXPECT_TRUE(poll.frames.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(poll.frames.size(), 1);
}

TEST_F(OtaHidTransferTest, ARefusedPacketEndsTheTransferAtOnce)
{
    writeImage(200, false);
    // Index 1 is refused, and endStatus 1 makes the end frame fail too.
    receiver.packetStatus = [](qint64 index) { return index == 1 ? 1 : 0; };
    receiver.endStatus = 1;
    transfer->sendStartOTAData();
    scheduler.runDue();
    // The end frame goes out with the totals as they stood: none yet.
    EXPECT_EQ(receiver.log, (QStringList{"start", "packet 0 57", "packet 1 57", "end 0 0"}));
    // 200 values make 4 packets, so packet 1 posts 1 * 100 / 4 = 25 before the failure.
    EXPECT_EQ(posted, (QStringList{"progress 0", "progress 25", "OTAFail"}));
    EXPECT_TRUE(commands->isTimerRunning()); // the status poll is back
    EXPECT_TRUE(info->mouseIsConnect());
}

TEST_F(OtaHidTransferTest, ARefusedStartRestartsThePollAndSendsNothingMore)
{
    writeImage(10, false);
    // Status 2 refuses the start: no packet follows, nothing is posted, and the poll starts
    // although this test never started it.
    receiver.startStatus = 2;
    transfer->sendStartOTAData();
    scheduler.runDue();
    EXPECT_EQ(receiver.log, QStringList{"start"});
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(commands->isTimerRunning());
}

TEST_F(OtaHidTransferTest, ARemoteControlAcknowledgingAnotherIndexEndsTheTransfer)
{
    info->mouseInfoItem().setDeviceType(4);
    writeImage(150, false);
    // Index 1 is acknowledged as 7. 150 values would need 3 packets of 56, but only two go out
    // before the end frame.
    receiver.acknowledgedIndex = [](qint64 index) { return index == 1 ? 7 : index; };
    receiver.endStatus = 1;
    transfer->sendStartOTAData();
    scheduler.runDue();
    EXPECT_EQ(receiver.log, (QStringList{"start", "packet 0 56", "packet 1 56", "end 1 0 0"}));
    EXPECT_EQ(posted.last(), "OTAFail");
}

// The remote control's end answer carries its outcome in byte 6. The
// firmware frames write every byte in hexadecimal, the acknowledgement
// prefixes included, so the success value 55 is 0x55, not decimal 55 (0x37).
struct RemoteEndCase {
    const char *name;
    const char *answer;
    bool success;
};

class OtaRemoteEndTest : public OtaHidTransferTest, public ::testing::WithParamInterface<RemoteEndCase> {};

TEST_P(OtaRemoteEndTest, OnlyByteSixOf0x55IsSuccess)
{
    info->mouseInfoItem().setDeviceType(4);
    writeImage(10, false);
    // Replaces the default end answer that is built from endStatus.
    receiver.remoteEndAnswer = QByteArray::fromHex(GetParam().answer);
    commands->startTimer();
    transfer->sendStartOTAData();
    scheduler.runDue();
    // Ten values fit one packet, so the end frame reads 1, 10 and their sum, 55.
    ASSERT_EQ(receiver.log, (QStringList{"start", "packet 0 10", QStringLiteral("end 1 10 %1").arg(sumOf(10))}));
    EXPECT_EQ(posted.last(), GetParam().success ? "OTASuccess" : "OTAFail");
    EXPECT_EQ(info->mouseIsConnect(), !GetParam().success);
    // A failure gives the connection poll back; success leaves the restart to the device.
    EXPECT_EQ(commands->isTimerRunning(), !GetParam().success);
}

// A byte after the 0x55 does not matter, while an answer that stops before byte 6 fails.
INSTANTIATE_TEST_SUITE_P(Answers, OtaRemoteEndTest,
                         ::testing::Values(RemoteEndCase{"hex_55", "0d81abc2000055", true},
                                           RemoteEndCase{"hex_55_then_more", "0d81abc200005500", true},
                                           RemoteEndCase{"decimal_55", "0d81abc2000037", false},
                                           RemoteEndCase{"zero", "0d81abc2000000", false},
                                           RemoteEndCase{"aa", "0d81abc20000aa", false},
                                           RemoteEndCase{"no_byte_6", "0d81abc20000", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OtaHidTransferTest, ARemovalInTheMiddleEndsTheTransferAsFailed)
{
    writeImage(200, false);
    receiver.latencyMs = 10;
    transfer->sendStartOTAData();
    scheduler.advance(20); // started, two packets out
    ASSERT_EQ(receiver.log, (QStringList{"start", "packet 0 57", "packet 1 57"}));
    // The removal ends the transfer at once: no frame follows, however many late answers arrive.
    center.post(QXDeviceNotifications::kUSBRemoveNotification);
    const QStringList sent = receiver.log;
    scheduler.advance(1000); // late answers of the gone receiver
    EXPECT_EQ(receiver.log, sent);
    EXPECT_EQ(posted.last(), "OTAFail");
    EXPECT_EQ(posted.count("OTAFail"), 1);
    // Even a successful end answer arriving afterwards posts no success.
    transfer->deviceFirmwareReply(0x72, 0);
    EXPECT_FALSE(posted.contains("OTASuccess"));
}

TEST_F(OtaHidTransferTest, AMissingImageStopsWithATip)
{
    // The key points at a file that was never written.
    UserDefaults::standard().setValue(QXOTAUpdateManager::kOTAFilePathKeyFormat.arg("56"),
                                      folders.root() + "/gone.hex");
    transfer->sendStartOTAData();
    scheduler.runDue();
    // Only the start frame goes out; the missing image shows a tip and posts nothing.
    EXPECT_EQ(receiver.log, QStringList{"start"});
    EXPECT_EQ(tips.tips, QStringList{"没有找到OTA文件|error_icon"});
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(OtaHidTransferTest, AHeaderOnlyImageIsNoImage)
{
    QFile out(folders.root() + "/empty.hex");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A header line only, with no values, is treated like a missing image.
    out.write("HEADER:12345\r\n");
    out.close();
    UserDefaults::standard().setValue(QXOTAUpdateManager::kOTAFilePathKeyFormat.arg("56"), out.fileName());
    transfer->sendStartOTAData();
    scheduler.runDue();
    EXPECT_EQ(receiver.log, QStringList{"start"});
    EXPECT_EQ(tips.tips, QStringList{"没有找到OTA文件|error_icon"});
}

TEST_F(OtaHidTransferTest, TheReceiverImageChosenInTheSettingsWins)
{
    writeImage(5, true);
    QFile chosen(folders.root() + "/chosen.hex");
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    // The three leading lines are skipped even though a, b and c read as hex, so only 07 and 08
    // are sent. The path from writeImage, holding 01 to 05, is not used.
    chosen.write("a\r\nb\r\nc\r\n7\r\n8\r\n");
    chosen.close();
    info->setDongleOTAFilePath(chosen.fileName());
    transfer->sendStartOTADongleData();
    scheduler.runDue();
    EXPECT_EQ(receiver.values.toHex(), "0708");
}

TEST_F(OtaHidTransferTest, CancellingTheDeviceTransferIsConfirmed)
{
    writeImage(10, false);
    // Cancel needs no running transfer; its answer posts OTACancel.
    transfer->sendCancelOTAData();
    scheduler.runDue();
    EXPECT_EQ(receiver.log, QStringList{"cancel"});
    EXPECT_EQ(posted, QStringList{"OTACancel"});
    // The receiver and remote-control cancels send no frame.
    transfer->sendCancelOTADongleData();
    transfer->sendCancelOTARemoteControlData();
    EXPECT_EQ(receiver.log, QStringList{"cancel"}) << "the receiver's cancel has no frame: nothing is sent";
}

TEST_F(OtaHidTransferTest, OnlyReceiversOfTheFirstDialectTakeFirmware)
{
    writeImage(10, false);
    writeImage(10, true);
    // Under plan 6 none of the steps below sends a frame, even with both images in place.
    info->setChipPlan(6);
    transfer->sendStartOTAData();
    transfer->sendStartOTADongleData();
    transfer->sendOTAFileData();
    transfer->sendEndOTAData();
    transfer->sendCancelOTAData();
    transfer->sendCancelOTADongleData();
    scheduler.runDue();
    EXPECT_EQ(receiver.log, QStringList()) << "receivers without the frames are sent nothing";
}

TEST_F(OtaHidTransferTest, AnswersWithoutATransferAreIgnored)
{
    writeImage(10, false);
    // No transfer is running, so none of these replies may lead to a frame or a notification.
    transfer->deviceFirmwareReply(0x70, 0);
    transfer->deviceFirmwareReply(0x71, 0);
    transfer->deviceFirmwareReply(0x72, 0);
    transfer->receiverFirmwareReply(QByteArray::fromHex("0dabc1"));
    transfer->remoteFirmwareReply(QByteArray::fromHex("0d81abc1"));
    EXPECT_TRUE(receiver.log.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
}

} // namespace
