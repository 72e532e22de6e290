/*
 * Tests QXToolManager's file helpers and small converters. These cover writing a WAV file from raw
 * PCM, picking the sample rate from the connected device's details in QXUserInfoData, opening
 * append or truncating handles, deleting files and building paths under the application folders.
 * They also cover encoding and decoding integers, key codes, text and MAC addresses. The
 * ToolManagerFiles fixture resets the shared QXUserInfoData before and after each test, so the
 * device settings one case writes never reach the next. Services such as SystemInfo and Alerts get
 * fakes for a single test and are uninstalled at its end.
 */
#include "common/RowName.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "platform/Service.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakeSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // Returns a marker instead of empty bytes when the file cannot be opened, so a missing file
    // never equals an expected empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed ASSERT here ends only this helper; the test carries on but is marked failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct ToolManagerFiles : ::testing::Test {
    TestFolders folders;
    void SetUp() override { QXUserInfoData::resetSharedInstanceForTesting(); }
    void TearDown() override { QXUserInfoData::resetSharedInstanceForTesting(); }
};

} // namespace

TEST_F(ToolManagerFiles, WavFileIsHeaderThenThePcmBytes)
{
    // A folder name in Chinese: the path is taken as it is.
    const QString folder = folders.root() + QStringLiteral("/录音 文件");
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray pcm(32000, '\0');
    // Byte i holds i*7 cut to a char, so the data is neither constant nor zero and any shift or
    // loss in copying shows up.
    for (int i = 0; i < pcm.size(); ++i)
        pcm[i] = char(i * 7);
    writeFile(folder + QStringLiteral("/测试.pcm"), pcm);
    // Chip plan 7 with sampling rate 1 gives 16000 Hz in the rate table below, hence 16000 Hz and
    // 32000 bytes per second in the header.
    QXUserInfoData::sharedInstance().setChipPlan(7);
    QXUserInfoData::sharedInstance().setSamplingRate(1);

    ASSERT_TRUE(QXToolManager::pcmConvertToWav(folder + QStringLiteral("/测试.pcm"), folder + QStringLiteral("/测试.wav")));

    const QByteArray wav = readFile(folder + QStringLiteral("/测试.wav"));
    // 44 header bytes plus 32000 PCM bytes; the RIFF size is 32000 + 36 = 32036, and the data size
    // is 32000.
    ASSERT_EQ(wav.size(), 32044);
    const unsigned char expected[44] = {
        'R', 'I', 'F', 'F', 0x24, 0x7D, 0x00, 0x00, // 32036
        'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        0x10, 0x00, 0x00, 0x00,                     // format chunk of 16 bytes
        0x01, 0x00, 0x01, 0x00,                     // PCM, mono
        0x80, 0x3E, 0x00, 0x00,                     // 16000 Hz
        0x00, 0x7D, 0x00, 0x00,                     // 32000 bytes per second
        0x02, 0x00, 0x10, 0x00,                     // 2-byte frames of 16 bits
        'd', 'a', 't', 'a', 0x00, 0x7D, 0x00, 0x00, // 32000 bytes of data
    };
    EXPECT_EQ(wav.left(44), QByteArray(reinterpret_cast<const char *>(expected), 44));
    EXPECT_EQ(wav.mid(44), pcm);
    // Masking with 0x0777 keeps the user, group and other bits of QFileDevice::Permissions; 0x0600
    // is ReadUser | WriteUser, so group and others get no access.
    EXPECT_EQ(QFile::permissions(folder + QStringLiteral("/测试.wav")) & 0x0777, QFileDevice::Permissions(0x0600));
}

TEST_F(ToolManagerFiles, WavOverBleIsEightKilohertz)
{
    QXUserInfoData::sharedInstance().setBleConnect(true);
    QXUserInfoData::sharedInstance().setChipPlan(2);
    writeFile(folders.root() + QStringLiteral("/a.pcm"), QByteArray(32000, '\x01'));
    ASSERT_TRUE(QXToolManager::pcmConvertToWav(folders.root() + QStringLiteral("/a.pcm"),
                                               folders.root() + QStringLiteral("/a.wav")));
    const QByteArray wav = readFile(folders.root() + QStringLiteral("/a.wav"));
    // Bytes 24 to 31 hold the sample rate and the byte rate: 0x1F40 = 8000 and 0x3E80 = 16000, at
    // two bytes per mono 16-bit frame.
    EXPECT_EQ(wav.mid(24, 8), QByteArray::fromHex("401f0000803e0000")); // 8000 Hz, 16000 bytes/s
}

TEST_F(ToolManagerFiles, MissingPcmGivesAHeaderOnlyFileThatReplacesAnOldOne)
{
    const QString wavPath = folders.root() + QStringLiteral("/out.wav");
    writeFile(wavPath, QByteArray(100000, 'x'));
    // 0x6644 adds group and other read to a larger old file, so the checks below show that the
    // output is truncated and its mode narrowed.
    ASSERT_TRUE(QFile::setPermissions(wavPath, QFileDevice::Permissions(0x6644)));
    // The rate is passed explicitly; a missing PCM file still counts as success and yields a
    // header with zero data bytes.
    ASSERT_TRUE(QXToolManager::pcmConvertToWav(folders.root() + QStringLiteral("/none.pcm"), wavPath, 16000));
    EXPECT_EQ(readFile(wavPath), QXToolManager::wavHeader(0, 16000));
    EXPECT_EQ(QFile::permissions(wavPath) & 0x0777, QFileDevice::Permissions(0x0600)) << "the owner's only";
    // With no data the RIFF size is 36 (0x24) and the data size is 0.
    EXPECT_EQ(QXToolManager::wavHeader(0, 16000).mid(4, 4), QByteArray::fromHex("24000000"));
    EXPECT_EQ(QXToolManager::wavHeader(0, 16000).mid(40, 4), QByteArray::fromHex("00000000"));
}

TEST_F(ToolManagerFiles, UnwritableWavPathPrintsTheErrorAndWritesNothing)
{
    writeFile(folders.root() + QStringLiteral("/a.pcm"), "abcd");
    const QString wavPath = folders.root() + QStringLiteral("/no such folder/a.wav");
    ::testing::internal::CaptureStdout();
    const bool ok = QXToolManager::pcmConvertToWav(folders.root() + QStringLiteral("/a.pcm"), wavPath, 8000);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // The message goes to stdout with a space before the newline, and no file is made in the
    // missing folder.
    EXPECT_EQ(out, "Error opening out file \n");
    EXPECT_FALSE(QFile::exists(wavPath));
}

namespace {

// One row of the sample-rate table; the fields go into QXUserInfoData and its mouse info item
// before wavSampleRate is read.
struct RateCase {
    bool ble;
    qint64 chipPlan;
    quint64 deviceType;
    const char *firmware;
    qint64 samplingRate;
    quint16 vid;
    quint16 pid;
    int rate;
};

struct ToolManagerRates : ToolManagerFiles, ::testing::WithParamInterface<RateCase> {};

} // namespace

TEST_P(ToolManagerRates, SampleRateFollowsTheConnectedDevice)
{
    const RateCase c = GetParam();
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    info.setBleConnect(c.ble);
    info.setChipPlan(c.chipPlan);
    info.setSamplingRate(c.samplingRate);
    QXMouseInfoItem &device = info.mouseInfoItem();
    device.setDeviceType(c.deviceType);
    device.setFirmwareVersion(QString::fromLatin1(c.firmware));
    device.setVid(c.vid);
    device.setPid(c.pid);
    EXPECT_EQ(QXToolManager::wavSampleRate(), c.rate);
}

// Rows read as ble, chip plan, device kind, firmware, sampling-rate flag, vid, pid and expected
// rate. Over USB, plans 0 and 2 give 16000 for kind 1, while plan 2 over BLE and plans 3, 4 and 6
// give 8000. For plan 6 kind 1, firmware "11" with flag 1 gives 16000, but flag 0 or firmware "10"
// gives 8000, and kind 2 with "11" and flag 0 also gives 8000. The vid/pid pair 0x248A/0x64AB
// gives 16000 even with flag 0 and over BLE on plan 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolManagerRates,
    ::testing::Values(RateCase{false, 0, 1, "", 0, 0, 0, 16000}, RateCase{false, 2, 1, "", 0, 0, 0, 16000},
                      RateCase{true, 2, 1, "", 0, 0, 0, 8000}, RateCase{false, 3, 1, "", 0, 0, 0, 8000},
                      RateCase{false, 4, 1, "", 0, 0, 0, 8000}, RateCase{false, 6, 1, "", 0, 0, 0, 8000},
                      // Laser pointers and microphone receivers record at 16 kHz...
                      RateCase{false, 4, 2, "", 0, 0, 0, 16000}, RateCase{true, 2, 5, "", 0, 0, 0, 16000},
                      // ...newer chip-plan-6 firmware says so itself...
                      RateCase{false, 6, 1, "11", 1, 0, 0, 16000}, RateCase{false, 6, 1, "12.3", 0, 0, 0, 8000},
                      RateCase{false, 6, 1, "10", 1, 0, 0, 8000}, RateCase{false, 6, 2, "11", 0, 0, 0, 8000},
                      // ...as does chip plan 7, except one receiver that is always 16 kHz.
                      RateCase{false, 7, 1, "", 1, 0, 0, 16000}, RateCase{false, 7, 1, "", 0, 0, 0, 8000},
                      RateCase{false, 7, 1, "", 0, 0x248A, 0x64AB, 16000},
                      RateCase{true, 3, 1, "", 0, 0x248A, 0x64AB, 16000}),
    [](const auto &row) {
        // Builds each row's text from its fields, the vid as four zero-padded lower-case hex
        // digits, e.g. "usb plan 7 kind 1 fw  vid 248a", and hands it to rowName with the row
        // index.
        return rowName(row.index, QStringLiteral("%1 plan %2 kind %3 fw %4 vid %5")
                                      .arg(row.param.ble ? "ble" : "usb")
                                      .arg(row.param.chipPlan)
                                      .arg(row.param.deviceType)
                                      .arg(QLatin1String(row.param.firmware))
                                      .arg(row.param.vid, 4, 16, QLatin1Char('0')));
    });

TEST_F(ToolManagerFiles, FileHandleAppendsOrStartsEmpty)
{
    const QString path = folders.root() + QStringLiteral("/日志/h.bin");
    ASSERT_TRUE(QDir().mkpath(folders.root() + QStringLiteral("/日志")));
    {
        // With append true the file is created if absent; the inner blocks end each handle's life
        // before the file is read back.
        auto h = QXToolManager::createFileHandleWithPath(path, true);
        ASSERT_NE(h, nullptr);
        h->write("ab");
    }
    EXPECT_EQ(QFile::permissions(path) & 0x0777, QFileDevice::Permissions(0x0600)) << "the owner's only";
    // A file an older version left readable to others is closed off too.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    {
        auto h = QXToolManager::createFileHandleWithPath(path, true);
        h->write("cd");
    }
    EXPECT_EQ(readFile(path), "abcd");
    EXPECT_EQ(QFile::permissions(path) & 0x0777, QFileDevice::Permissions(0x0600));
    {
        // With append false the file is already empty once the handle exists, before any write.
        auto h = QXToolManager::createFileHandleWithPath(path, false);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(readFile(path), "") << "starts empty";
        h->write("e");
    }
    EXPECT_EQ(readFile(path), "e");
    // An empty path and a path in a missing folder both give nullptr, and the folder is not
    // created.
    EXPECT_EQ(QXToolManager::createFileHandleWithPath(QString(), true), nullptr);
    EXPECT_EQ(QXToolManager::createFileHandleWithPath(folders.root() + QStringLiteral("/missing/x"), true), nullptr);
}

TEST_F(ToolManagerFiles, DeleteReportsWhetherAFileWasRemoved)
{
    const QString path = folders.root() + QStringLiteral("/d.txt");
    EXPECT_FALSE(QXToolManager::deleteFileWithPath(path));
    writeFile(path, "x");
    EXPECT_TRUE(QXToolManager::deleteFileWithPath(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ToolManagerFiles, FilePathsAreBelowTheApplicationsFolders)
{
    // The default directory is the data folder under folders.root(); a leading slash in the name
    // yields no double slash, and Caches selects the cache folder.
    EXPECT_EQ(QXToolManager::getFilePath(QStringLiteral("QXSqliteDataBase.sqlite")),
              folders.root() + QStringLiteral("/data/QXSqliteDataBase.sqlite"));
    EXPECT_EQ(QXToolManager::getFilePath(QStringLiteral("/Log/a.txt")), folders.root() + QStringLiteral("/data/Log/a.txt"));
    EXPECT_EQ(QXToolManager::getFilePath(QStringLiteral("x"), QXToolManager::Directory::Caches),
              folders.root() + QStringLiteral("/cache/x"));
}

TEST(ToolManager, IsHaveTextLooksForAnythingButSpaceAndLineBreaks)
{
    // U+3000, U+00A0 and U+2028 count as blank just like ASCII spaces and line breaks, while a
    // lone "。" between line breaks counts as text.
    const std::vector<std::pair<QString, bool>> cases{
        {"", false},         {" \t\n\r ", false}, {QStringLiteral("\u3000\u00a0\u2028"), false},
        {"  a  ", true},     {"\n。\n", true},    {QStringLiteral("中"), true},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(QXToolManager::isHaveText(text), expected) << text.toStdString();
}

TEST(ToolManager, NumIntWithDataIsLittleEndianSignExtendedFrom32Bits)
{
    // Bytes are read little-endian into 32 bits, then sign-extended: "ff" alone is 255 because bit
    // 31 is clear, "ffffffff" is -1 and "00000080" is INT32_MIN.
    const std::vector<std::pair<QByteArray, qint64>> cases{
        {QByteArray(), 0},
        {QByteArray::fromHex("01"), 1},
        {QByteArray::fromHex("ff"), 255},
        {QByteArray::fromHex("3412"), 0x1234},
        {QByteArray::fromHex("ffff"), 0xFFFF},
        {QByteArray::fromHex("ffffffff"), -1},
        {QByteArray::fromHex("00000080"), qint64(INT32_MIN)},
        {QByteArray::fromHex("7856341299"), 0x12345678}, // only four bytes count
    };
    for (const auto &[bytes, value] : cases)
        EXPECT_EQ(QXToolManager::sharedInstance().numIntWithData(bytes), value) << bytes.toHex().constData();
    // intToData writes the int's four little-endian bytes, so -2 becomes fe ff ff ff.
    EXPECT_EQ(QXToolManager::intToData(0x12345678), QByteArray::fromHex("78563412"));
    EXPECT_EQ(QXToolManager::intToData(-2), QByteArray::fromHex("feffffff"));
}

TEST(ToolManager, ConvertASCIIListsEachCodeUnit)
{
    // Lists each UTF-16 code unit in decimal, each followed by a space: 中 is 20013, and the emoji
    // outside the basic plane appears as its two surrogates.
    EXPECT_EQ(QXToolManager::convertASCII(QStringLiteral("A中1")), QStringLiteral("65 20013 49 "));
    EXPECT_EQ(QXToolManager::convertASCII(QStringLiteral("😀")), QStringLiteral("55357 56832 "));
    EXPECT_EQ(QXToolManager::convertASCII(QString()), QString());
}

TEST(ToolManager, KeyCodeForStringIsTheUsbKeyboardUsage)
{
    // Values follow the USB HID keyboard usage table. Letters of either case map from 4 for a to
    // 29 for z, digits 1 to 9 map to 30 to 38, 0 maps to 39, and ":" shares the semicolon key's
    // 51. Strings longer or shorter than one character, and characters with no entry, give 0.
    const std::vector<std::pair<QString, int>> cases{
        {"a", 4}, {"Z", 29}, {"1", 30}, {"9", 38}, {"0", 39}, {"-", 45}, {":", 51},
        {".", 55}, {"/", 56}, {"ab", 0}, {"", 0},  {"#", 0},  {"中", 0},
    };
    for (const auto &[text, usage] : cases)
        EXPECT_EQ(QXToolManager::keyCodeForString(text), usage) << text.toStdString();
    // A single character is upper-cased and its code returned; longer strings give 0.
    EXPECT_EQ(QXToolManager::upperCaseCharacterCode(QStringLiteral("a")), int('A'));
    EXPECT_EQ(QXToolManager::upperCaseCharacterCode(QStringLiteral("ab")), 0);
}

TEST(ToolManager, MacAddressTextIsUpperCaseColonPairs)
{
    FakeSystemInfo system;
    Service<SystemInfo>::install(&system);
    system.hardwareHex = QStringLiteral("a1b2c3d4e5f6");
    // The fake's hex is split into pairs, upper-cased and joined by colons, while macAdress puts
    // eth0_ before the raw lower-case hex; an empty hex gives an empty text.
    EXPECT_EQ(QXToolManager::macAddressText(), QStringLiteral("A1:B2:C3:D4:E5:F6"));
    EXPECT_EQ(QXToolManager::macAdress(), QStringLiteral("eth0_a1b2c3d4e5f6"));
    system.hardwareHex.clear();
    EXPECT_EQ(QXToolManager::macAddressText(), QString());
    Service<SystemInfo>::install(nullptr);
}

TEST(ToolManager, TextMeasuresAddTwoPoints)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Empty text still measures 2.0, the two points added to each measure; a width of 1 forces the
    // words to wrap, so the height exceeds one line's.
    EXPECT_DOUBLE_EQ(QXToolManager::textWidth(QString(), 20, font), 2.0);
    EXPECT_GT(QXToolManager::textWidth(QStringLiteral("WWWW"), 20, font),
              QXToolManager::textWidth(QStringLiteral("W"), 20, font));
    const qreal oneLine = QXToolManager::textHeight(QStringLiteral("W"), 1000, font);
    EXPECT_GT(QXToolManager::textHeight(QStringLiteral("WWW WWW WWW WWW"), 1, font), oneLine);
}

TEST(ToolManager, ErrorAlertCarriesTheLocalisedButton)
{
    TestFolders folders;
    FakeAlerts alerts;
    Service<Alerts>::install(&alerts);
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    // Saved so the shared language manager is restored for tests that run later.
    const quint64 before = languages.uiLanguageIndex();

    languages.setUiLanguageIndex(0); // simplified Chinese
    QXToolManager::sharedInstance().showErrorMsg(QStringLiteral("登录失败"), QStringLiteral("网络错误"));
    languages.setUiLanguageIndex(2); // English
    QXToolManager::sharedInstance().showErrorMsg(QStringLiteral("t"), QStringLiteral("d"));
    languages.setUiLanguageIndex(before);
    Service<Alerts>::install(nullptr);

    ASSERT_EQ(alerts.shown.size(), 2);
    // Both alerts are recorded in order, each with the button title of the language set when that
    // call was made.
    EXPECT_EQ(alerts.shown[0], (FakeAlerts::Alert{"登录失败", "网络错误", "知道了"}));
    EXPECT_EQ(alerts.shown[1].buttonTitle, QStringLiteral("Got it"));
}
