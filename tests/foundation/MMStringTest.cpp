/*
 * Pins the MMString helpers to fixed expected values. MD5 and AES-128-ECB output is compared with
 * published or openssl-computed results; the other groups cover base64 and JSON conversion,
 * hexadecimal parsing and printing, time stamps and date patterns, localised durations,
 * punctuation trimming, MAC text read through the installed SystemInfo service, and URL encoding.
 * Most groups are table-driven TestWithParam suites, whose rows rowName turns into readable test
 * names. Some tests change process-wide state: the clock override, the shared language manager's
 * index and the SystemInfo service. Each of them resets that state or sets it at its own start,
 * because later tests read it.
 */
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"

#include "common/RowName.h"
#include "common/TestFolders.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace MMString;

namespace {

// Input and expected output as UTF-8 literals; the MD5 and trimming tables both use it.
struct Pair {
    const char *in;
    const char *out;
};

} // namespace

// --- MD5 -------------------------------------------------------------------

class Md5 : public ::testing::TestWithParam<Pair> {};

TEST_P(Md5, MatchesThePublishedValuesInLowerCase)
{
    // The comparison is exact, so the digest must be 32 lower-case hex digits; upper case would
    // fail.
    EXPECT_EQ(qx_md5(QString::fromUtf8(GetParam().in)), QString::fromLatin1(GetParam().out));
}

// RFC 1321 appendix A.5, plus a Chinese text (its UTF-8 bytes).
INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5,
    ::testing::Values(Pair{"", "d41d8cd98f00b204e9800998ecf8427e"}, Pair{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Pair{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Pair{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Pair{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Pair{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                           "d174ab98d277d9f5a5611c2c9f419d9f"},
                      Pair{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                           "57edf4a22be3c955ac49da2e2107b67a"},
                      Pair{"你好", "7eca689f0d3389d9dea66ae112e5cfd7"}),
    [](const auto &row) { return rowName(row.index, row.param.in); });

TEST(MMString, Md5StopsAtTheFirstZeroByte)
{
    // Passing the length 7 keeps the zero and the text after it in the QString; without it the
    // input would already end at the zero and the test would prove nothing.
    EXPECT_EQ(qx_md5(QString::fromLatin1("abc\0def", 7)), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

// --- AES body ----------------------------------------------------------------

struct AesCase {
    // plain is the UTF-8 text to encrypt, key is at most 16 bytes, and base64 is the expected
    // cipher text.
    const char *plain;
    const char *key;
    const char *base64;
};

// The cipher length follows the block padding: the 5 bytes of hello pad to 16, which is 24 base64
// characters, while 16 bytes of plain text pad to 32, which is 44.
class AesBody : public ::testing::TestWithParam<AesCase> {};

TEST_P(AesBody, MatchesOpenSsl)
{
    EXPECT_EQ(AES128ECBEncryptWithKey(QString::fromUtf8(GetParam().plain), QString::fromUtf8(GetParam().key)),
              QString::fromLatin1(GetParam().base64));
}

// Each expected value was computed once with the openssl command, e.g.
//   printf '%s' '<plain>' | openssl enc -aes-128-ecb -nosalt \
//       -K $(printf '%s' '1234567890abcdef' | xxd -p) | base64 -w0
// (a key shorter than 16 bytes is padded with zero bytes: -K 6b6579000...).
INSTANTIATE_TEST_SUITE_P(
    OpenSslValues, AesBody,
    ::testing::Values(
        AesCase{"{\"question\":\"你好，世界\",\"clientId\":\"clientId1700000000\"}", "1234567890abcdef",
                "3HskBhr592zKc5PAcab9aGTiYxcTuT2WTlNBCWNRBHFKOba3gK+qw+x1Rb87lH1LF8kiRoDUQ5YpGrnq5aljaQ=="},
        AesCase{"hello", "key", "XicFC1nIif7p+VMTclm/aw=="},
        AesCase{"", "1234567890abcdef", "At7FZSwCFfk69p8Anw9tWA=="},
        // A full block of plain text gains a whole block of padding.
        AesCase{"0123456789abcdef", "1234567890abcdef", "aQVDx9KX3a1Lf3xsdTOPdALexWUsAhX5OvafAJ8PbVg="}),
    [](const auto &row) { return rowName(row.index, row.param.plain); });

TEST(MMString, AesRefusesAKeyLongerThan16Bytes)
{
    // Seventeen bytes is one past the limit; the result is a null string, not an empty one.
    EXPECT_TRUE(AES128ECBEncryptWithKey(QStringLiteral("hello"), QStringLiteral("1234567890abcdefX")).isNull());
    // A null key is not refused; only a key longer than 16 bytes is.
    EXPECT_FALSE(AES128ECBEncryptWithKey(QStringLiteral("hello"), QString()).isNull());
}

// --- base64, JSON ------------------------------------------------------------

TEST(MMString, Base64RoundTripAndFailures)
{
    // 你好 is six UTF-8 bytes, which base64 writes as eight characters with no padding.
    EXPECT_EQ(qx_base64EncodeString(QStringLiteral("你好")), QStringLiteral("5L2g5aW9"));
    EXPECT_EQ(qx_base64DecodeString(QStringLiteral("5L2g5aW9")), QStringLiteral("你好"));
    EXPECT_TRUE(qx_base64DecodeString(QStringLiteral("!!!")).isNull()) << "not base64";
    EXPECT_TRUE(qx_base64DecodeString(QStringLiteral("/w==")).isNull()) << "0xFF is not UTF-8";
    // A null input gives a null result, but an empty input gives an empty, non-null result, so
    // isNull tells the two apart.
    EXPECT_TRUE(qx_base64DecodeString(QString()).isNull());
    EXPECT_EQ(qx_base64DecodeString(QStringLiteral("")), QStringLiteral(""));
    EXPECT_FALSE(qx_base64DecodeString(QStringLiteral("")).isNull());
}

TEST(MMString, DictionaryWithJsonString)
{
    // Nested objects and arrays become QVariantMap and QVariantList at every level, which is what
    // lets the chain of toMap and toList reach the inner boolean.
    const QVariant object = dictionaryWithJsonString(QStringLiteral(R"({"a":1,"b":["x",{"c":true}]})"));
    ASSERT_EQ(object.typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(object.toMap().value("a").toInt(), 1);
    EXPECT_EQ(object.toMap().value("b").toList().at(1).toMap().value("c").toBool(), true);
    // A top-level array is accepted too and comes back as a list.
    const QVariant array = dictionaryWithJsonString(QStringLiteral("[1,2]"));
    EXPECT_EQ(array.typeId(), QMetaType::QVariantList);
    // Malformed, null and empty texts all give an invalid QVariant rather than an empty map.
    EXPECT_FALSE(dictionaryWithJsonString(QStringLiteral("{oops")).isValid());
    EXPECT_FALSE(dictionaryWithJsonString(QString()).isValid());
    EXPECT_FALSE(dictionaryWithJsonString(QStringLiteral("")).isValid());
}

TEST(MMString, ConvertToJsonDataRemovesEverySpaceAndLineBreak)
{
    // Spaces inside string values are removed as well, not only those between tokens; keys come
    // out in alphabetical order because Qt's map and JSON object keep them sorted.
    const QVariantMap object{{"a", "a b"}, {"n", 3}, {"list", QVariantList{"x y", 1}}};
    EXPECT_EQ(convertToJsonData(object), QStringLiteral(R"({"a":"ab","list":["xy",1],"n":3})"));
}

// --- hexadecimal -------------------------------------------------------------

TEST(MMString, HexTextOfBytes)
{
    // Each byte prints as two lower-case digits, leading zero kept: 0x0a prints as 0a.
    EXPECT_EQ(convertDataToHexStr(QByteArray::fromHex("0aff")), QStringLiteral("0aff"));
    EXPECT_EQ(convertDataToHexStr(QByteArray()), QStringLiteral(""));
    // Empty input gives an empty, non-null string, unlike the null array that convertHexStrToData
    // returns for empty text.
    EXPECT_FALSE(convertDataToHexStr(QByteArray()).isNull());
    EXPECT_EQ(convertDataToHexStr(QByteArray::fromHex("000102a5")), QStringLiteral("000102a5"));
}

struct HexCase {
    const char *text;
    const char *bytesHex;
};

class HexToData : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexToData, ChunksOfTwoWithAnOddFirstChunk)
{
    // The bytes are compared as hex text through toHex, so each expected value is written in
    // lower-case hex.
    EXPECT_EQ(convertHexStrToData(QString::fromLatin1(GetParam().text)).toHex(), QByteArray(GetParam().bytesHex));
}

// abc has odd length, so the first chunk is the single digit a, giving 0a and then bc; a chunk
// with no leading hex digit reads as zero (zz gives 00), and the chunk 1z reads only its leading
// 1.
INSTANTIATE_TEST_SUITE_P(Table, HexToData,
                         ::testing::Values(HexCase{"abc", "0abc"}, HexCase{"0aff", "0aff"}, HexCase{"A", "0a"},
                                           HexCase{"0DA5", "0da5"}, HexCase{"fF00", "ff00"}, HexCase{"zz12", "0012"},
                                           HexCase{"1z", "01"}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

// Both null and empty text give a null byte array, not an empty one.
TEST(MMString, HexToDataOfEmptyTextIsNull)
{
    EXPECT_TRUE(convertHexStrToData(QString()).isNull());
    EXPECT_TRUE(convertHexStrToData(QStringLiteral("")).isNull());
}

struct ToHexCase {
    quint64 value;
    const char *text;
};

class ToHexTable : public ::testing::TestWithParam<ToHexCase> {};

TEST_P(ToHexTable, UpperCaseWithoutLeadingZeros)
{
    // The digits are upper case with no leading zeros, and zero still prints as a single 0.
    EXPECT_EQ(ToHex(GetParam().value), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, ToHexTable,
                         ::testing::Values(ToHexCase{0, "0"}, ToHexCase{10, "A"}, ToHexCase{15, "F"},
                                           ToHexCase{16, "10"}, ToHexCase{255, "FF"}, ToHexCase{4096, "1000"},
                                           ToHexCase{0x248A, "248A"}, ToHexCase{0xFFFFFFFFu, "FFFFFFFF"}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

struct NumberCase {
    const char *text;
    qint32 value;
};

class NumberWithHex : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberWithHex, ReadsLikeScanfHex)
{
    EXPECT_EQ(numberWithHexString(QString::fromLatin1(GetParam().text)), GetParam().value);
}

// Reading stops at the first non-hex character and the value wraps into qint32, so FFFFFFFF gives
// -1 and 80000000 gives INT32_MIN; a 0x prefix is accepted, and text with no leading hex digit
// gives 0.
INSTANTIATE_TEST_SUITE_P(Table, NumberWithHex,
                         ::testing::Values(NumberCase{"0a", 10}, NumberCase{"FF", 255}, NumberCase{"7f", 127},
                                           NumberCase{"FFFFFFFF", -1}, NumberCase{"80000000", INT32_MIN},
                                           NumberCase{"0x1A", 26}, NumberCase{"1g", 1}, NumberCase{"zz", 0},
                                           NumberCase{"", 0}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

// --- time --------------------------------------------------------------------

TEST(MMString, TimeStampCutsTheFraction)
{
    // The fraction .9 is cut off, not rounded.
    EXPECT_EQ(timeStrFromSeconds(1700000000.9), QStringLiteral("1700000000"));
    // The override replaces the clock for both getTimeStr and qx_getCurrentTimeStamp until it is
    // reset.
    MMString::setClockForTesting([] { return 1700000000.9; });
    EXPECT_EQ(getTimeStr(), QStringLiteral("1700000000"));
    EXPECT_EQ(qx_getCurrentTimeStamp(), QStringLiteral("1700000000"));
    // An empty function brings back the real clock; without it, later tests would see a frozen
    // time.
    MMString::setClockForTesting({});
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The two-second tolerance covers a second boundary passing between the two reads.
    EXPECT_NEAR(getTimeStr().toLongLong(), now, 2);
}

TEST(MMString, ConvertStrToTimeFormatsInLocalTime)
{
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // The expected text is built in the same local zone, so the test holds in any time zone.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime);
    EXPECT_EQ(ConvertStrToTime(QStringLiteral("1700000000"), pattern),
              local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Only the leading integer is used: a trailing fraction and letters are ignored, and text with
    // no number reads as 0.
    EXPECT_EQ(ConvertStrToTime(QStringLiteral("1700000000.75abc"), pattern), ConvertStrToTime("1700000000", pattern));
    EXPECT_EQ(ConvertStrToTime(QStringLiteral("abc"), pattern), ConvertStrToTime("0", pattern));
    // Quoted text in the pattern is copied literally, so '_log' appends _log after the date.
    EXPECT_EQ(ConvertStrToTime(QStringLiteral("1700000000"), QStringLiteral("yyyyMMdd'_log'")),
              local.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_log"));
}

TEST(MMString, FormatDateUnderstandsTheUnicodePatternLetters)
{
    // Milliseconds are set to 987 so that the SSS pattern can be checked.
    const QDateTime d(QDate(2023, 11, 14), QTime(22, 13, 20, 987), QTimeZone::utc());
    const QLocale en(QStringLiteral("en_US"));
    EXPECT_EQ(formatDate(d, QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS"), en), QStringLiteral("2023-11-14 22:13:20.987"));
    // h is the 12-hour hour and a the AM/PM marker, so 22 becomes 10 PM; single letters print
    // without zero padding.
    EXPECT_EQ(formatDate(d, QStringLiteral("yy/M/d h:m a"), en), QStringLiteral("23/11/14 10:13 PM"));
    EXPECT_EQ(formatDate(d, QStringLiteral("EEE, dd MMM yyyy"), en), QStringLiteral("Tue, 14 Nov 2023"));
    // 'o''clock' is a quoted literal with an escaped quote inside, and a lone '' prints a single
    // quote.
    EXPECT_EQ(formatDate(d, QStringLiteral("EEEE MMMM 'o''clock' ''"), en),
              QStringLiteral("Tuesday November o'clock '"));
    // The week-based year: Sunday 31 December 2023 starts the week holding 1 January 2024.
    const QDateTime lastDay(QDate(2023, 12, 31), QTime(12, 0), QTimeZone::utc());
    EXPECT_EQ(formatDate(lastDay, QStringLiteral("YYYY yyyy"), en), QStringLiteral("2024 2023"));
    // In mid-November the week-based year equals the calendar year.
    EXPECT_EQ(formatDate(d, QStringLiteral("YYYY"), en), QStringLiteral("2023"));
}

TEST(MMString, Rfc1123StringUsesEnglishNamesAndAppendsGmt)
{
    const QDateTime d(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::LocalTime);
    // The date is built in local time yet printed unchanged with GMT appended, in English day and
    // month names, so the test holds in any zone.
    EXPECT_EQ(rfc1123StringForDate(d), QStringLiteral("Tue, 14 Nov 2023 22:13:20 GMT"));
}

// --- duration ----------------------------------------------------------------

struct DurationCase {
    // A duration in whole seconds and its expected text.
    qint64 seconds;
    const char *text;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, InSimplifiedChinese)
{
    TestFolders folders;
    // Index 0 is the Simplified Chinese table, so the units are 小时, 分 and 秒.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    EXPECT_EQ(secondToStr(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

// Minutes are kept at zero after hours (3600 gives 1小时0分), but zero seconds are dropped unless the
// whole duration is zero: 7201 gives 2小时0分1秒 and 0 gives 0秒.
INSTANTIATE_TEST_SUITE_P(Table, Duration,
                         ::testing::Values(DurationCase{3600, "1小时0分"}, DurationCase{59, "59秒"},
                                           DurationCase{0, "0秒"}, DurationCase{3661, "1小时1分1秒"},
                                           DurationCase{60, "1分"}, DurationCase{61, "1分1秒"},
                                           DurationCase{7201, "2小时0分1秒"}, DurationCase{86399, "23小时59分59秒"}),
                         [](const auto &row) { return rowName(row.index, row.param.text); });

TEST(MMString, DurationUnitsFollowTheUiLanguage)
{
    TestFolders folders;
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    // English units are h, min and s, with no spaces: 3661 is one of each.
    EXPECT_EQ(secondToStr(3661), QStringLiteral("1h1min1s"));
    QXLanguageManager::sharedInstance().setUiLanguageIndex(3);
    EXPECT_EQ(secondToStr(3600), QStringLiteral("1時間0分"));
    // Put back to index 0 for the tests that follow.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

// --- trimming ----------------------------------------------------------------

class Trim : public ::testing::TestWithParam<Pair> {};

TEST_P(Trim, DeleteCharacters)
{
    EXPECT_EQ(deleteCharacters(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}

// Only symbols at either end are removed: the leading （ goes while the trailing ）。 stays, a
// trailing ， stays, and the inner dot of 中.文 survives.
INSTANTIATE_TEST_SUITE_P(Table, Trim,
                         ::testing::Values(Pair{"（你好）。", "你好）。"}, Pair{"  hello world. ", "hello world"},
                                           Pair{"「打开微信」", "打开微信"},
                                           Pair{"$¥€•^&()\"'你好*+=_\\|~＜＞", "你好"}, Pair{"[a-b]", "a-b"},
                                           Pair{"#@%", ""}, Pair{"你好，", "你好，"}, Pair{"、／：；＂你", "你"},
                                           Pair{"{x}", "x"}, Pair{"中.文", "中.文"}),
                         [](const auto &row) { return rowName(row.index, row.param.in); });

TEST(MMString, DeleteCharactersOfNothingIsNull)
{
    // Null and empty inputs both give null, but text trimmed down to nothing gives an empty,
    // non-null string.
    EXPECT_TRUE(deleteCharacters(QString()).isNull());
    EXPECT_TRUE(deleteCharacters(QStringLiteral("")).isNull());
    EXPECT_FALSE(deleteCharacters(QStringLiteral("..")).isNull()) << "trimmed to empty is an empty text";
}

// --- MAC ---------------------------------------------------------------------

TEST(MMString, MacAddressTextFromThePrimaryCard)
{
    // A default fake reports a card whose address prints as upper-case hex pairs joined by colons.
    FakeSystemInfo fake;
    SystemInfo *previous = Service<SystemInfo>::isInstalled() ? &Service<SystemInfo>::get() : nullptr;
    Service<SystemInfo>::install(&fake);
    EXPECT_EQ(qx_getMacAddress(), QStringLiteral("A1:B2:C3:D4:E5:F6"));
    // With no hardware hex the result is null.
    fake.hardwareHex.clear();
    EXPECT_TRUE(qx_getMacAddress().isNull());
    // With no service installed at all, the result is also null.
    Service<SystemInfo>::install(nullptr);
    EXPECT_TRUE(qx_getMacAddress().isNull());
    // Reinstalls whatever service was there before, or none.
    Service<SystemInfo>::install(previous);
}

// --- the operations nothing calls ---------------------------------------------

TEST(MMString, HmacSha256MatchesOpenSsl)
{
    // printf '%s' content | openssl dgst -sha256 -hmac secret -binary | base64
    EXPECT_EQ(hmacSHA256WithSecret(QStringLiteral("secret"), QStringLiteral("content")),
              QStringLiteral("Iw2CJfqNfELA0WNW/xdaZgwRlg/ANWFgI7jSKo828Do="));
}

TEST(MMString, UrlEncodeStrEscapesExactlyThe29Characters)
{
    const QString special = QStringLiteral("?!@#$^&%*+,:;='\"`<>()[]{}/\\| ");
    ASSERT_EQ(special.size(), 29);
    const QString encoded = urlEncodeStr(special);
    // Each of the 29 characters becomes a three-character %XX escape, which gives 87 characters.
    EXPECT_EQ(encoded.size(), 29 * 3);
    EXPECT_EQ(encoded.left(9), QStringLiteral("%3F%21%40"));
    // Unreserved ASCII and non-ASCII text such as 中 pass through unchanged.
    EXPECT_EQ(urlEncodeStr(QStringLiteral("a-b.c_d~e中")), QStringLiteral("a-b.c_d~e中"));
    EXPECT_EQ(URLDecodedStringWithEncodedStr(encoded), special);
    // Decoding turns escapes into UTF-8 text but leaves + as a plus, not a space.
    EXPECT_EQ(URLDecodedStringWithEncodedStr(QStringLiteral("%E4%BD%A0+x")), QStringLiteral("你+x"));
}

TEST(MMString, MmUrlencode)
{
    // Unlike urlEncodeStr, this writes a space as +, escapes / and percent-encodes non-ASCII text
    // as its UTF-8 bytes.
    EXPECT_EQ(mm_urlencode(QStringLiteral("a b-._~Z9/你")), QStringLiteral("a+b-._~Z9%2F%E4%BD%A0"));
}

TEST(MMString, CombineComponents)
{
    EXPECT_EQ(mm_stringByCombineComponents({"a", "b", "c"}, ","), QStringLiteral("a,b,c"));
    EXPECT_EQ(mm_stringByCombineComponents({"a", "b"}, ""), QStringLiteral("ab"));
    EXPECT_EQ(mm_stringByCombineComponents({"a"}, "-"), QStringLiteral("a"));
    // An empty list gives a null string, while a single element comes back with no separator.
    EXPECT_TRUE(mm_stringByCombineComponents({}, ",").isNull());
}
