/*
 * Checks the loosely typed getters that read numbers, flags and text out of QVariantMap and
 * QJsonObject replies, then the property-list reader and writer, then the user-defaults wrapper.
 * The getter tests share one reply map that holds each kind of value under its own key.
 * Parameterised tables pin down the result for each key. The plist tests compare decoded maps with
 * an expected map, round-trip it through the binary and XML writers, and feed hand-built broken
 * binary files that must be refused. The defaults test runs inside TestFolders and checks what is
 * stored on disk and how often it is written.
 */
#include "mmkit/MMDictionary.h"
#include "mmkit/MMPropertyList.h"
#include "mmkit/MMUserDefaults.h"
#include "mmkit/UserDefaults.h"

#include "common/RowName.h"
#include "common/TestFolders.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPoint>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using namespace MMDictionary;

namespace {

// A QVariant that holds nullptr, which is not the same as an invalid QVariant; the getters treat
// both as "no value" and return the caller's default.
const QVariant kNull = QVariant::fromValue(nullptr);

// One reply-shaped dictionary holding every kind of value under its own key.
QVariantMap reply()
{
    // Text values, real numbers, null and invalid variants and containers sit side by side, so one
    // lookup per key shows how each input kind is converted; "big" is past the 32-bit range on
    // purpose.
    return {{"yes", "YES"},
            {"no", "no"},
            {"true", "true"},
            {"falseText", "False"},
            {"nullText", "null"},
            {"nilText", "nil"},
            {"decimal", "12.7"},
            {"negDecimal", "-3.9"},
            {"integer", "42"},
            {"abc", "abc"},
            {"lead", "  17px"},
            {"null", kNull},
            {"invalid", QVariant()},
            {"number", 5},
            {"double", 2.75},
            {"boolTrue", true},
            {"big", QVariant::fromValue<qint64>(5000000000LL)},
            {"array", QVariantList{1, 2}},
            {"dict", QVariantMap{{"a", 1}}},
            {"hex", "0x1F"},
            {"empty", ""},
            {"huge", "99999999999999999999"}};
}

} // namespace

// One row of the int table: the key to read and the result expected with a default of -99.
struct IntCase {
    const char *key;
    qint32 expected;
};

class IntValue : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntValue, ReadsLooselyTypedValues)
{
    // -99 is picked so that a row that falls back to the default can never be mistaken for a
    // converted 0.
    EXPECT_EQ(intValueForKey(reply(), QString::fromLatin1(GetParam().key), -99), GetParam().expected);
}

// Text is parsed from its leading digits: "12.7" truncates to 12, "  17px" skips spaces and stops
// at the letters to give 17, "0x1F" gives 0. Text with no number gives 0, not the default, while
// null, invalid, absent and container values give -99. "big" wraps: 5000000000 - 4294967296 =
// 705032704.
INSTANTIATE_TEST_SUITE_P(Table, IntValue,
                         ::testing::Values(IntCase{"decimal", 12}, IntCase{"negDecimal", -3}, IntCase{"integer", 42},
                                           IntCase{"abc", 0}, IntCase{"nullText", 0}, IntCase{"nilText", 0},
                                           IntCase{"yes", 1}, IntCase{"no", 0}, IntCase{"lead", 17}, IntCase{"hex", 0},
                                           IntCase{"empty", 0}, IntCase{"number", 5}, IntCase{"double", 2},
                                           IntCase{"boolTrue", 1}, IntCase{"null", -99}, IntCase{"invalid", -99},
                                           IntCase{"absent", -99}, IntCase{"array", -99}, IntCase{"dict", -99},
                                           IntCase{"big", qint32(5000000000LL)}),
                         [](const auto &row) { return rowName(row.index, row.param.key); });

// One row of the bool table: the key, the default passed in, and the expected flag.
struct BoolCase {
    const char *key;
    bool def;
    bool expected;
};

class BoolValue : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolValue, ReadsFlags)
{
    EXPECT_EQ(boolValueForKey(reply(), QString::fromLatin1(GetParam().key), GetParam().def), GetParam().expected);
}

// "null" appears twice so both defaults show through, while the text "null" gives false whatever
// the default. "YES" and "true" count as true, any nonzero number such as 42 or 12.7 is true, and
// "abc" is false.
INSTANTIATE_TEST_SUITE_P(Table, BoolValue,
                         ::testing::Values(BoolCase{"yes", false, true}, BoolCase{"no", true, false},
                                           BoolCase{"true", false, true}, BoolCase{"falseText", true, false},
                                           BoolCase{"null", true, true}, BoolCase{"null", false, false},
                                           BoolCase{"nullText", true, false}, BoolCase{"integer", false, true},
                                           BoolCase{"abc", true, false}, BoolCase{"decimal", false, true},
                                           BoolCase{"absent", true, true}, BoolCase{"array", true, true}),
                         [](const auto &row) { return rowName(row.index, row.param.key); });

// A null QString key never matches an entry, so each getter returns its default and
// containsObjectForKey reports false.
TEST(Dictionary, ANullKeyGivesTheDefault)
{
    EXPECT_EQ(intValueForKey(reply(), QString(), 7), 7);
    EXPECT_EQ(stringValueForKey(reply(), QString(), "d"), "d");
    EXPECT_FALSE(containsObjectForKey(reply(), QString()));
}

TEST(Dictionary, EveryWidthConvertsAsTheTypeDoes)
{
    const QVariantMap d = reply();
    // 5000000000 is 0x12A05F200, whose low byte is 0, so the signed char getter gives 0, just as a
    // plain cast would.
    EXPECT_EQ(charValueForKey(d, "big", 0), qint8(5000000000LL & 0xFF));
    EXPECT_EQ(unsignedCharValueForKey(d, "integer", 0), 42);
    EXPECT_EQ(shortValueForKey(d, "negDecimal", 0), -3);
    EXPECT_EQ(unsignedShortValueForKey(d, "number", 0), 5);
    // Truncated to 32 bits, 5000000000 gives 705032704.
    EXPECT_EQ(unsignedIntValueForKey(d, "big", 0), quint32(5000000000LL));
    EXPECT_EQ(longValueForKey(d, "big", 0), 5000000000LL);
    EXPECT_EQ(unsignedLongValueForKey(d, "integer", 0), 42u);
    // Twenty nines are past qint64, so the value clamps to the maximum instead of wrapping.
    EXPECT_EQ(longLongValueForKey(d, "huge", 0), std::numeric_limits<qint64>::max()) << "saturates like longLongValue";
    EXPECT_EQ(unsignedLongLongValueForKey(d, "number", 0), 5u);
    EXPECT_FLOAT_EQ(floatValueForKey(d, "decimal", 0), 12.7f);
    EXPECT_DOUBLE_EQ(doubleValueForKey(d, "double", 0), 2.75);
    EXPECT_DOUBLE_EQ(doubleValueForKey(d, "integer", 0), 42.0);
    // The text "null" converts to 0.0 rather than to the default, but a null variant keeps the
    // default 1.5.
    EXPECT_DOUBLE_EQ(doubleValueForKey(d, "nullText", 1.5), 0.0);
    EXPECT_DOUBLE_EQ(doubleValueForKey(d, "null", 1.5), 1.5);
    EXPECT_EQ(integerValueForKey(d, "negDecimal", 0), -3);
    EXPECT_EQ(unsignedIntegerValueForKey(d, "yes", 0), 1u);
}

TEST(Dictionary, GettersReadJsonObjectsToo)
{
    // JSON nulls, numbers and arrays take the same path as in the variant map.
    const QJsonObject object =
        QJsonDocument::fromJson(R"({"code":"200","ok":"YES","n":3,"nothing":null,"text":"x","list":[1]})").object();
    EXPECT_EQ(intValueForKey(object, "code", -1), 200);
    EXPECT_TRUE(boolValueForKey(object, "ok", false));
    EXPECT_EQ(intValueForKey(object, "n", -1), 3);
    EXPECT_EQ(intValueForKey(object, "nothing", -1), -1);
    EXPECT_EQ(stringValueForKey(object, "n", "d"), "3");
    // An array cannot become text, so the default comes back.
    EXPECT_EQ(stringValueForKey(object, "list", "d"), "d");
    EXPECT_EQ(numberValueForKey(object, "code", QVariant()).toLongLong(), 200);
}

TEST(Dictionary, NumberFromValue)
{
    // NumberFromValue returns an empty optional for invalid, null, the text "NULL" and containers.
    // Any other text gives a number, typed Bool for a yes word and Double for a decimal.
    EXPECT_FALSE(NumberFromValue(QVariant()).has_value());
    EXPECT_FALSE(NumberFromValue(kNull).has_value());
    EXPECT_FALSE(NumberFromValue(QVariant("NULL")).has_value());
    EXPECT_FALSE(NumberFromValue(QVariant(QVariantList{})).has_value());
    EXPECT_EQ(NumberFromValue(QVariant("Yes"))->typeId(), QMetaType::Bool);
    EXPECT_EQ(NumberFromValue(QVariant("1.5"))->typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(NumberFromValue(QVariant("1.5e2"))->toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(NumberFromValue(QVariant(".5"))->toDouble(), 0.5);
    // "a.b" has no digits but still yields a value, 0.0, not an empty optional.
    EXPECT_DOUBLE_EQ(NumberFromValue(QVariant("a.b"))->toDouble(), 0.0);
    // Trailing letters are dropped, as in the int table.
    EXPECT_EQ(NumberFromValue(QVariant("-17abc"))->toLongLong(), -17);
    EXPECT_EQ(NumberFromValue(QVariant(7))->toInt(), 7);
}

TEST(Dictionary, NumberAndStringObjectGetters)
{
    const QVariantMap d = reply();
    EXPECT_EQ(numberValueForKey(d, "number", 0).toInt(), 5);
    EXPECT_DOUBLE_EQ(numberValueForKey(d, "decimal", 0).toDouble(), 12.7);
    // Unlike null and containers, which give the default 9, the text "null" gives an invalid
    // variant.
    EXPECT_FALSE(numberValueForKey(d, "nullText", 9).isValid()) << "a text that is no number gives none";
    EXPECT_EQ(numberValueForKey(d, "null", 9).toInt(), 9);
    EXPECT_EQ(numberValueForKey(d, "array", 9).toInt(), 9);

    EXPECT_EQ(stringValueForKey(d, "number", "d"), "5");
    EXPECT_EQ(stringValueForKey(d, "double", "d"), "2.75");
    // A true bool becomes the text "1".
    EXPECT_EQ(stringValueForKey(d, "boolTrue", "d"), "1");
    EXPECT_EQ(stringValueForKey(d, "abc", "d"), "abc");
    EXPECT_EQ(stringValueForKey(d, "array", "d"), "d");
    EXPECT_EQ(stringValueForKey(d, "null", "d"), "d");
    EXPECT_EQ(stringValueForKey(d, "absent", "d"), "d");
}

TEST(Dictionary, JsonText)
{
    const QVariantMap d{{"a", 1}, {"b", QVariantList{"x", true, kNull}}, {"c", QVariantMap{{"d", 0.5}}}};
    // The compact form has no spaces, and a nested list keeps a null entry as JSON null.
    EXPECT_EQ(jsonStringEncoded(d), R"({"a":1,"b":["x",true,null],"c":{"d":0.5}})");
    // The pretty form indents each member by four spaces.
    EXPECT_TRUE(jsonPrettyStringEncoded(d).contains("\n    \"a\": 1"));
    // Values with no JSON form (bytes, NaN, a date) make the whole encoding a null QString, not a
    // partial text.
    EXPECT_TRUE(jsonStringEncoded({{"bytes", QByteArray("x")}}).isNull());
    EXPECT_TRUE(jsonStringEncoded({{"nan", std::nan("")}}).isNull());
    EXPECT_TRUE(jsonStringEncoded({{"date", QDateTime::currentDateTime()}}).isNull());
    EXPECT_EQ(jsonStringEncoded({}), "{}");
}

TEST(Dictionary, SortedKeysAndEntries)
{
    const QVariantMap d{{"b", 2}, {"A", 1}, {"c", 3}, {"a2", 4}};
    // The order is case sensitive, so uppercase "A" sorts before every lowercase key.
    EXPECT_EQ(allKeysSorted(d), (QStringList{"A", "a2", "b", "c"}));
    // Values come in the order of their sorted keys: A=1, a2=4, b=2, c=3.
    EXPECT_EQ(allValuesSortedByKeys(d), (QVariantList{1, 4, 2, 3}));
    EXPECT_TRUE(containsObjectForKey(d, "b"));
    EXPECT_FALSE(containsObjectForKey(d, "B"));
    // Keys that are absent, such as "zz", are left out rather than mapped to a null value.
    EXPECT_EQ(entriesForKeys(d, {"b", "zz", "c"}), (QVariantMap{{"b", 2}, {"c", 3}}));
}

TEST(Dictionary, PopObjectRemovesTheEntryAndASecondPopGivesNone)
{
    QVariantMap d{{"k", "v"}, {"other", 1}};
    // The popped value is returned and the entry is removed from the map passed by reference.
    EXPECT_EQ(popObjectForKey(d, "k"), QVariant("v"));
    EXPECT_FALSE(d.contains("k"));
    EXPECT_FALSE(popObjectForKey(d, "k").isValid());
    // A null key finds nothing and leaves the map unchanged, so one entry remains.
    EXPECT_FALSE(popObjectForKey(d, QString()).isValid());
    EXPECT_EQ(d.size(), 1);
}

TEST(Dictionary, PopEntriesTakesThoseThatExist)
{
    QVariantMap d{{"a", 1}, {"b", 2}, {"c", 3}};
    // Keys that exist are moved into the result; "x" is skipped and "b" stays behind.
    EXPECT_EQ(popEntriesForKeys(d, {"a", "x", "c"}), (QVariantMap{{"a", 1}, {"c", 3}}));
    EXPECT_EQ(d, (QVariantMap{{"b", 2}}));
}

// --- property lists --------------------------------------------------------

namespace {

// Written by Python's plistlib (FMT_BINARY) from
// {'name':'Quellix','count':3,'big':5000000000,'neg':-2,'ratio':0.5,'on':True,
//  'off':False,'list':['a','中文',1],'blob':b'\x00\x01\xff',
//  'when':datetime(2023,11,14,22,13,20),'nested':{'k':'v'}}
const char *kPythonBinaryPlist =
    "62706c6973743030db0102030405060708090a0b0c0d0e0f13141518191a1b5362696754626c6f6255636f756e74546c697374546e61"
    "6d65536e6567566e6573746564536f6666526f6e55726174696f547768656e13000000012a05f200430001ff1003a31011125161624e"
    "2d65871001575175656c6c697813fffffffffffffffed11617516b51760809233fe00000000000003341c5821440000000081f23282e"
    "33383c43474a50555e6264686a6f7179828587898a8b940000000000000101000000000000001c00000000000000000000000000000"
    "09d";

QVariantMap pythonDictionary()
{
    // Integers are qint64 and the date is UTC, so that equality with the decoded map holds type
    // for type.
    return {{"name", "Quellix"},
            {"count", QVariant::fromValue<qint64>(3)},
            {"big", QVariant::fromValue<qint64>(5000000000LL)},
            {"neg", QVariant::fromValue<qint64>(-2)},
            {"ratio", 0.5},
            {"on", true},
            {"off", false},
            {"list", QVariantList{"a", QStringLiteral("中文"), QVariant::fromValue<qint64>(1)}},
            {"blob", QByteArray("\x00\x01\xff", 3)},
            {"when", QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc())},
            {"nested", QVariantMap{{"k", "v"}}}};
}

} // namespace

TEST(PropertyList, ReadsABinaryListWrittenByAnotherImplementation)
{
    // The hex text is turned back into the bytes of a binary plist made by another writer.
    const auto d = dictionaryWithPlistData(QByteArray::fromHex(kPythonBinaryPlist));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, pythonDictionary());
}

TEST(PropertyList, BinaryAndXmlRoundTrip)
{
    const QVariantMap d = pythonDictionary();
    const QByteArray binary = plistData(d);
    // Binary output begins with the "bplist00" magic.
    ASSERT_TRUE(binary.startsWith("bplist00"));
    EXPECT_EQ(dictionaryWithPlistData(binary), d);
    const QByteArray xml = MMPropertyList::writeXml(d);
    ASSERT_TRUE(xml.contains("<plist version=\"1.0\">"));
    // The XML form is read back through the string entry point after UTF-8 decoding.
    EXPECT_EQ(dictionaryWithPlistString(QString::fromUtf8(xml)), d);
}

TEST(PropertyList, LargeContainersUseWideCountsAndReferences)
{
    QVariantMap d;
    QVariantList list;
    // 300 keys and strings up to 299 characters push counts and object references past a single
    // byte.
    for (int i = 0; i < 300; ++i) {
        d.insert(QStringLiteral("key%1").arg(i), QVariant::fromValue<qint64>(i * 1000));
        list.append(QString(i, QLatin1Char('x')));
    }
    d.insert("list", list);
    EXPECT_EQ(dictionaryWithPlistData(plistData(d)), d);
}

TEST(PropertyList, ReadsXmlWrittenByHand)
{
    const QString text = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>语音鼠标</string>
    <key>dpi</key><array><integer>800</integer><integer>1600</integer></array>
    <key>on</key><true/>
    <key>data</key><data>
        AAH/
    </data>
</dict>
</plist>)");
    const auto d = dictionaryWithPlistString(text);
    ASSERT_TRUE(d.has_value());
    // Multi-byte text in an XML string element survives decoding.
    EXPECT_EQ(d->value("name").toString(), "语音鼠标");
    EXPECT_EQ(d->value("dpi").toList().size(), 2);
    EXPECT_EQ(d->value("on"), QVariant(true));
    // Whitespace around the base64 text inside the data element is ignored when it is decoded.
    EXPECT_EQ(d->value("data").toByteArray(), QByteArray("\x00\x01\xff", 3));
}

// A named byte input that the reader must refuse; the name becomes the test name.
struct BadPlist {
    const char *name;
    QByteArray bytes;
};

class RejectedPlist : public ::testing::TestWithParam<BadPlist> {};

TEST_P(RejectedPlist, GivesNone)
{
    // Each input must give an empty optional rather than a dictionary or a crash.
    EXPECT_FALSE(dictionaryWithPlistData(GetParam().bytes).has_value());
}

namespace {

// A one-object binary list whose only object is the given bytes.
QByteArray binaryWith(const QByteArray &object, uchar count = 1, uchar top = 0)
{
    // After the 8-byte header the object starts at offset 8, which is why the offset table holds
    // the single entry 8.
    QByteArray out("bplist00");
    out += object;
    // The offset table starts right after the object; as it is stored in one byte, the file must
    // stay under 256 bytes.
    const char tableOffset = char(out.size());
    // Offset table: one entry, in one byte, pointing at the object.
    out += char(8);
    // The trailer begins with six unused zero bytes.
    out += QByteArray(6, '\0');
    out += char(1); // offset size
    out += char(1); // reference size
    // Object count, top object index and offset-table position are each 8-byte big-endian numbers,
    // given here in their last byte only.
    out += QByteArray(7, '\0') + char(count);
    out += QByteArray(7, '\0') + char(top);
    out += QByteArray(7, '\0') + tableOffset;
    return out;
}

} // namespace

// The cases cover empty and foreign bytes, truncation, a top-level array (only a dictionary is
// accepted), broken XML, and binary files whose references, top index or string length point
// outside the data.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectedPlist,
    ::testing::Values(BadPlist{"Empty", QByteArray()}, BadPlist{"NotAPlist", "hello"},
                      BadPlist{"TruncatedBinary", QByteArray::fromHex(kPythonBinaryPlist).left(100)},
                      BadPlist{"AnArrayNotADictionary", MMPropertyList::writeBinary(QVariantList{1, 2})},
                      BadPlist{"XmlArray", "<plist><array><string>a</string></array></plist>"},
                      BadPlist{"XmlDictKeyMissing", "<plist><dict><string>a</string></dict></plist>"},
                      BadPlist{"XmlUnclosed", "<plist><dict><key>a</key><string>b</string>"},
                      BadPlist{"XmlBadInteger", "<plist><dict><key>a</key><integer>x</integer></dict></plist>"},
                      BadPlist{"SelfReferencingDictionary", binaryWith(QByteArray::fromHex("d10000"))},
                      BadPlist{"ReferenceOutOfRange", binaryWith(QByteArray::fromHex("d1 05 06"))},
                      BadPlist{"TopOutOfRange", binaryWith(QByteArray::fromHex("d0"), 1, 4)},
                      BadPlist{"StringLongerThanTheFile", binaryWith(QByteArray::fromHex("5f13ffffffffffff"))},
                      BadPlist{"NullObject", binaryWith(QByteArray::fromHex("00"))}),
    [](const ::testing::TestParamInfo<BadPlist> &info) { return std::string(info.param.name); });

TEST(PropertyList, SharedContainersCannotMultiplyIntoAnExponentialValue)
{
    // Object i (i < 40) is an array holding object i + 1 twice; object 40 is
    // the integer 1. Decoded naively that is 2^40 values.
    QByteArray file("bplist00");
    // Offsets are single bytes; 40 arrays of 3 bytes after the 8-byte header end at 128, well
    // inside that range.
    QByteArray offsets;
    for (int i = 0; i < 40; ++i) {
        // The offset of object i is its position before its bytes are appended.
        offsets += char(file.size());
        file += char(0xA2);
        file += char(i + 1);
        file += char(i + 1);
    }
    offsets += char(file.size());
    file += QByteArray::fromHex("1001");
    const char tableOffset = char(file.size());
    file += offsets;
    file += QByteArray(6, '\0') + char(1) + char(1);
    // Trailer: count 41, top object 0, then the offset-table position.
    file += QByteArray(7, '\0') + char(41) + QByteArray(8, '\0') + QByteArray(7, '\0') + tableOffset;
    // The one-second bound shows that refusal happens without expanding the shared chain.
    QElapsedTimer timer;
    timer.start();
    // The doubling chain must be refused.
    EXPECT_FALSE(MMPropertyList::read(file).has_value());
    EXPECT_LT(timer.elapsed(), 1000);
    // The same chain with each array holding its successor once is fine.
    QByteArray single("bplist00");
    QByteArray singleOffsets;
    for (int i = 0; i < 40; ++i) {
        singleOffsets += char(single.size());
        single += char(0xA1);
        single += char(i + 1);
    }
    singleOffsets += char(single.size());
    single += QByteArray::fromHex("1001");
    const char singleTable = char(single.size());
    single += singleOffsets;
    single += QByteArray(6, '\0') + char(1) + char(1);
    single += QByteArray(7, '\0') + char(41) + QByteArray(8, '\0') + QByteArray(7, '\0') + singleTable;
    // With one reference per array the chain has only 41 values, and it is read.
    EXPECT_TRUE(MMPropertyList::read(single).has_value());
}

TEST(PropertyList, AnEmptyBinaryDictionaryIsRead)
{
    // A dictionary with no entries is valid and gives an empty map, not an empty optional.
    const auto d = dictionaryWithPlistData(binaryWith(QByteArray::fromHex("d0")));
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->isEmpty());
}

TEST(PropertyList, WritingANullOrAnUnknownTypeFails)
{
    // A null value or a type with no plist form (QPoint) makes the writer return a null
    // QByteArray.
    EXPECT_TRUE(plistData({{"null", kNull}}).isNull());
    EXPECT_TRUE(plistData({{"point", QPoint(1, 2)}}).isNull());
    // An empty map still produces data.
    EXPECT_FALSE(plistData({}).isNull());
}

// --- user defaults -----------------------------------------------------------

TEST(MMUserDefaultsTest, ReadWriteAndCheckClass)
{
    TestFolders folders;
    // A key never written reads back as an invalid variant.
    EXPECT_FALSE(MMUserDefaults::mm_read("k").isValid());
    MMUserDefaults::mm_write(5, "k");
    // restartDefaults reads the stored value back, so this checks that mm_write reached disk.
    EXPECT_EQ(folders.restartDefaults().integerForKey("k"), 5) << "written to disk at once";
    EXPECT_EQ(MMUserDefaults::mm_read("k").toInt(), 5);

    // A stored number checked against the text class: the default is written and returned.
    const QVariant value = MMUserDefaults::mm_read("k", "fallback", MMUserDefaults::ValueClass::String);
    EXPECT_EQ(value, QVariant("fallback"));
    EXPECT_EQ(UserDefaults::standard().stringForKey("k"), "fallback");
    // Of the class: returned as stored, nothing written.
    const int writes = UserDefaults::standard().writeCount();
    EXPECT_EQ(MMUserDefaults::mm_read("k", "other", MMUserDefaults::ValueClass::String), QVariant("fallback"));
    EXPECT_EQ(UserDefaults::standard().writeCount(), writes);
    // Absent: the default is written.
    EXPECT_EQ(MMUserDefaults::mm_read("list", QVariantList{1}, MMUserDefaults::ValueClass::Array).toList().size(), 1);
    EXPECT_TRUE(UserDefaults::standard().contains("list"));
    // Writing an invalid variant deletes the key.
    MMUserDefaults::mm_write(QVariant(), "list");
    EXPECT_FALSE(UserDefaults::standard().contains("list"));
}
