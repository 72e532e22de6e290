// Firmware image files and the frames that carry them to each target.
#include "device/QXFirmwareFrames.h"
#include "device/QXFirmwareImage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Layout = QXFirmwareImage::Layout;
using Target = QXFirmwareFrames::Target;

// The byte header is exactly these 12 bytes, so a file one byte shorter holds no image.
const QByteArray kHeader = "HDR:01234567"; // 12 bytes

struct ParseCase {
    const char *name;
    Layout layout;
    QByteArray file;
    QByteArray bytes; // hex of the image bytes; empty: no image
    // The sum of the parsed values taken before they are cut to a byte, as the wide-value case
    // shows.
    quint64 checksum;
};

class FirmwareParseTest : public ::testing::TestWithParam<ParseCase> {};

// An empty expected hex means parse must refuse the file; otherwise bytes, count and checksum are
// all checked, the count being half the hex length.
TEST_P(FirmwareParseTest, ReadsOneValuePerLine)
{
    const ParseCase c = GetParam();
    const std::optional<QXFirmwareImage> image = QXFirmwareImage::parse(c.file, c.layout);
    if (c.bytes.isEmpty()) {
        EXPECT_FALSE(image.has_value());
        return;
    }
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->bytes().toHex(), c.bytes);
    EXPECT_EQ(image->count(), c.bytes.size() / 2);
    EXPECT_EQ(image->checksum(), c.checksum);
}

// Worked checksums: 0x01 + 0x02 + 0xff = 0x102; 0x0a + 0x0b = 0x15; 0x1f + 0x20 + 0 = 0x3f, a bare
// 0x line reading as 0; 0x1ff + 0x10000 = 0x101ff while the bytes keep only ff and 00. The
// overlong number saturates to the 64-bit maximum, so adding 1 wraps the checksum to 0. The
// receiver layout skips three non-empty header lines, and 5 + 6 = 11.
INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareParseTest,
    ::testing::Values(
        ParseCase{"crlf", Layout::ByteHeader, kHeader + "01\r\n02\r\nff\r\n", "0102ff", 0x102},
        ParseCase{"empty lines anywhere", Layout::ByteHeader, kHeader + "\r\n01\r\n\r\n\r\n02", "0102", 3},
        ParseCase{"bare line feeds", Layout::ByteHeader, kHeader + "0a\n0b\n", "0a0b", 0x15},
        ParseCase{"blanks and 0x", Layout::ByteHeader, kHeader + "  0x1F\r\n\t0X20\r\n0x\r\n", "1f2000", 0x3F},
        ParseCase{"digits up to the first other character", Layout::ByteHeader, kHeader + "12zz\r\nzz\r\n-5\r\n",
                  "120000", 0x12},
        ParseCase{"wide values keep their low byte", Layout::ByteHeader, kHeader + "1ff\r\n10000\r\n", "ff00",
                  0x101FF},
        ParseCase{"an overlong number saturates", Layout::ByteHeader, kHeader + "fffffffffffffffffff\r\n1\r\n", "ff01",
                  0},
        ParseCase{"receiver: three header lines after empty ones", Layout::LineHeader,
                  "\r\nH1\r\nH2\r\n\r\nH3\r\n05\r\n06\r\n", "0506", 11},
        ParseCase{"shorter than its header", Layout::ByteHeader, "HDR:0123456", "", 0},
        ParseCase{"only a header", Layout::ByteHeader, kHeader, "", 0},
        ParseCase{"a header and empty lines", Layout::ByteHeader, kHeader + "\r\n\r\n", "", 0},
        ParseCase{"receiver: only header lines", Layout::LineHeader, "a\r\nb\r\nc\r\n\r\n", "", 0}),
    [](const auto &info) {
        // Test parameter names may hold only letters, digits and underscores, so every other
        // character becomes an underscore.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

// The values 1 to 0x3a make 58 values: with 57 per packet they need two packets, the second
// holding only the last value, 0x3a. A start at or past the end, or a negative start, yields
// nothing.
TEST(FirmwareImageTest, PacketsCutTheValuesInOrder)
{
    QByteArray file = kHeader;
    for (int i = 1; i <= 58; ++i)
        file += QByteArray::number(i, 16) + "\r\n";
    const auto image = QXFirmwareImage::parse(file, Layout::ByteHeader);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->packetCount(57), 2);
    EXPECT_EQ(image->packetCount(58), 1);
    EXPECT_EQ(image->packetCount(128), 1);
    EXPECT_EQ(image->values(0, 57).size(), 57);
    EXPECT_EQ(image->values(57, 57).toHex(), "3a");
    EXPECT_TRUE(image->values(58, 57).isEmpty());
    EXPECT_TRUE(image->values(-1, 57).isEmpty());
}

TEST(FirmwareImageTest, AMissingFileIsNoImage)
{
    // A path that cannot be read and an empty path both give no image rather than an empty one.
    EXPECT_FALSE(QXFirmwareImage::load(QStringLiteral("/nonexistent/firmware.hex"), Layout::ByteHeader).has_value());
    EXPECT_FALSE(QXFirmwareImage::load(QString(), Layout::LineHeader).has_value());
}

struct FrameCase {
    const char *name;
    // The frame built when the suite is instantiated; hex is the text it must equal.
    QByteArray built;
    const char *hex;
};

class FirmwareFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FirmwareFrameTest, HasItsBytes)
{
    EXPECT_EQ(GetParam().built.toHex(), QByteArray(GetParam().hex));
}

// Two payload bytes, so each packet case shows where the payload lands after the header fields.
const QByteArray kTwo = QByteArray::fromHex("0102");

// Numeric fields appear least significant byte first: in remote_end 0x0a0b0c is written 0c0b0a and
// 0x010203 is written 030201, and in receiver_end 0x1234 is 3412 and 100 is 640000. The receiver's
// cancel is present but empty, so dereferencing its optional is valid here.
INSTANTIATE_TEST_SUITE_P(
    Frames, FirmwareFrameTest,
    ::testing::Values(
        FrameCase{"usb_start", QXFirmwareFrames::start(Target::UsbDevice), "0da64d04704c"},
        FrameCase{"usb_packet", QXFirmwareFrames::packet(Target::UsbDevice, 0x102, kTwo), "0da64d077102010102"},
        FrameCase{"usb_end", QXFirmwareFrames::end(Target::UsbDevice, 9, 58, 0x12345), "0da64d0c723a0000004523010" "04c"},
        FrameCase{"usb_cancel", *QXFirmwareFrames::cancel(Target::UsbDevice), "0da64d04744c"},
        FrameCase{"remote_start", QXFirmwareFrames::start(Target::RemoteControl), "0d80bac0"},
        FrameCase{"remote_packet", QXFirmwareFrames::packet(Target::RemoteControl, 2, kTwo), "0d80bac1020002000102"},
        FrameCase{"remote_end", QXFirmwareFrames::end(Target::RemoteControl, 5, 0x010203, 0x0a0b0c),
                  "0d80bac205000c0b0a030201"},
        FrameCase{"receiver_start", QXFirmwareFrames::start(Target::Receiver), "0dbac0"},
        FrameCase{"receiver_packet", QXFirmwareFrames::packet(Target::Receiver, 1, kTwo), "0dbac10100020001" "02"},
        FrameCase{"receiver_end", QXFirmwareFrames::end(Target::Receiver, 3, 100, 0x1234), "0dbac20300341200640000"},
        FrameCase{"receiver_cancel_is_an_empty_report", *QXFirmwareFrames::cancel(Target::Receiver), ""},
        FrameCase{"ble_start", QXFirmwareFrames::start(Target::BleDevice), "4d04704c"},
        FrameCase{"ble_packet", QXFirmwareFrames::packet(Target::BleDevice, 1, kTwo), "4d077101000102"},
        FrameCase{"ble_end", QXFirmwareFrames::end(Target::BleDevice, 0, 128, 7), "4d0c7280000000070000004c"},
        FrameCase{"ble_cancel", *QXFirmwareFrames::cancel(Target::BleDevice), "4d04744c"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FirmwareFramesTest, PacketsFillAReportAndCarryNoMoreThanTheirShare)
{
    // 300 bytes is more than any report holds, so each packet shows its cap: 64 bytes for the
    // three HID targets and 133 for BLE, whose second byte carries that length.
    const QByteArray many(300, '\x07');
    EXPECT_EQ(QXFirmwareFrames::packet(Target::UsbDevice, 0, many).size(), 64);
    EXPECT_EQ(QXFirmwareFrames::packet(Target::Receiver, 1, many).size(), 64);
    EXPECT_EQ(QXFirmwareFrames::packet(Target::RemoteControl, 0, many).size(), 64);
    const QByteArray ble = QXFirmwareFrames::packet(Target::BleDevice, 0, many);
    EXPECT_EQ(ble.size(), 133);
    EXPECT_EQ(quint8(ble.at(1)), 133);
    // The remote control alone among these targets has no cancel frame.
    EXPECT_FALSE(QXFirmwareFrames::cancel(Target::RemoteControl).has_value());
}

} // namespace
