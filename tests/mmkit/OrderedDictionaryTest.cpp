/*
 * These tests cover MMOrderedDictionary, which keeps keys in insertion order beside a key-to-value
 * lookup, plus the MMCollections helpers for lists and maps and the conversion of QObject records
 * to maps. setObject takes the value first and the key second. The dictionary tests check that
 * every mutation, by key or by index, keeps the order and the lookup in step, that out-of-range
 * indexes throw std::out_of_range, and that the factory functions return no value for bad input.
 * The collection tests show that the block helpers may leave an element out and may stop early
 * through their bool reference. The record tests read Qt properties into nested QVariantMaps.
 */
#include "mmkit/MMCollections.h"
#include "mmkit/MMOrderedDictionary.h"

#include <gtest/gtest.h>

using Ordered = MMOrderedDictionary<>;
using namespace MMCollections;

namespace {

// Builds the shared fixture: keys a, b, c in that order with values 1, 2, 3.
Ordered abc()
{
    Ordered d;
    d.setObject(1, "a");
    d.setObject(2, "b");
    d.setObject(3, "c");
    return d;
}

} // namespace

TEST(OrderedDictionary, UpdatingAValueKeepsTheKeyInPlaceUnlessAskedToMoveIt)
{
    Ordered d = abc();
    // Updating an existing key leaves it in place unless moveToLastWhenUpdateValue is set.
    d.setObject(10, "a");
    EXPECT_EQ(d.sortedKeys(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(d.objectForKey("a"), QVariant(10));
    d.moveToLastWhenUpdateValue = true;
    d.setObject(11, "a");
    EXPECT_EQ(d.sortedKeys(), (QStringList{"b", "c", "a"}));
    // Moving the key does not duplicate it, so the count stays 3.
    EXPECT_EQ(d.count(), 3);
}

TEST(OrderedDictionary, InitWithKeysAndObjects)
{
    // The flat list alternates key and value.
    const auto good = Ordered::initWithKeysAndObjects({"a", 1, "b", 2});
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->sortedKeys(), (QStringList{"a", "b"}));
    EXPECT_EQ(good->sortedValues(), (QVariantList{1, 2}));
    EXPECT_FALSE(Ordered::initWithKeysAndObjects({"a", 1, "a", 2}).has_value()) << "a key given twice";
    EXPECT_FALSE(Ordered::initWithKeysAndObjects({"a", 1, "b"}).has_value()) << "a key without a value";
    // A null QVariant ends the list, so a null first key leaves nothing to read.
    const auto empty = Ordered::initWithKeysAndObjects({QVariant(), "ignored", 1});
    ASSERT_TRUE(empty.has_value()) << "a first key of none gives an empty dictionary";
    EXPECT_EQ(empty->count(), 0);
    // The list stops at the null, so only the pair a, 1 is read and the dangling "b" is ignored.
    const auto cut = Ordered::initWithKeysAndObjects({"a", 1, QVariant(), "b"});
    ASSERT_TRUE(cut.has_value()) << "the list ends at its first none";
    EXPECT_EQ(cut->count(), 1);
}

TEST(OrderedDictionary, InitWithSortedKeys)
{
    const QHash<QString, QVariant> values{{"x", 1}, {"y", 2}};
    // Order comes from the key list and values from the hash.
    const auto d = Ordered::initWithSortedKeys({"y", "x"}, values);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->sortedKeys(), (QStringList{"y", "x"}));
    EXPECT_EQ(d->keysAndObjects(), values);
    // A key list that leaves out a key of the hash gives no dictionary.
    EXPECT_FALSE(Ordered::initWithSortedKeys({"y"}, values).has_value());
}

TEST(OrderedDictionary, InsertRemovesTheKeyBeforeInserting)
{
    Ordered d = abc();
    // "a" is removed first, leaving b, c, so index 2 is now the end: b, c, a.
    d.insertObject(9, "a", 2);
    EXPECT_EQ(d.sortedKeys(), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(d.objectAtIndex(2), QVariant(9));
    d.insertObject(0, "z", 0);
    EXPECT_EQ(d.sortedKeys(), (QStringList{"z", "b", "c", "a"}));
    // Index 9 is past the end of a four-key dictionary.
    EXPECT_THROW(d.insertObject(1, "q", 9), std::out_of_range);
}

TEST(OrderedDictionary, IndexOperationsKeepBothStoresInStep)
{
    Ordered d = abc();
    // With a qsizetype second argument the value replaces the one at index 1, which is key b.
    d.setObject(20, qsizetype(1));
    EXPECT_EQ(d.objectForKey("b"), QVariant(20));
    d.removeObjectAtIndex(0);
    EXPECT_EQ(d.sortedKeys(), (QStringList{"b", "c"}));
    EXPECT_FALSE(d.containsKey("a"));
    d.removeObjectForKey("c");
    // Removing a key that is not there is a no-op, not an error.
    d.removeObjectForKey("absent");
    EXPECT_EQ(d.keyAtIndex(0), "b");
    EXPECT_EQ(d.allKeys(), QStringList{"b"});
    // Only one key is left, so index 1 is past the end.
    EXPECT_THROW(d.keyAtIndex(1), std::out_of_range);
    EXPECT_THROW(d.removeObjectAtIndex(5), std::out_of_range);
    d.removeAllObjects();
    EXPECT_EQ(d.count(), 0);
    // An absent key answers with an invalid QVariant.
    EXPECT_FALSE(d.objectForKey("b").isValid());
}

TEST(OrderedDictionary, OrderedAndReversedViewsAndEnumeration)
{
    const Ordered d = abc();
    EXPECT_EQ(d.reverseSortedKeys(), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(d.reverseSortedValues(), (QVariantList{3, 2, 1}));
    EXPECT_EQ(d.keyEnumerator(), d.sortedKeys());
    EXPECT_EQ(d.reverseKeyEnumerator(), d.reverseSortedKeys());
    QStringList seen;
    // The block gets key, value, index and a stop flag; setting stop at b ends the walk after b's
    // own call, so c is never seen.
    d.enumerateKeysAndObjectsUsingBlock([&](const QString &k, const QVariant &v, qsizetype i, bool &stop) {
        seen << QStringLiteral("%1%2%3").arg(k).arg(v.toInt()).arg(i);
        stop = k == "b";
    });
    EXPECT_EQ(seen, (QStringList{"a10", "b21"}));
    seen.clear();
    d.reverseEnumerateKeysAndObjectsUsingBlock(
        [&](const QString &k, const QVariant &, qsizetype i, bool &) { seen << k + QString::number(i); });
    EXPECT_EQ(seen, (QStringList{"c2", "b1", "a0"}));
}

TEST(OrderedDictionary, MutableCopyIsIndependentAndCopyIsRefused)
{
    Ordered d = abc();
    d.moveToLastWhenUpdateValue = true;
    // mutableCopy carries moveToLastWhenUpdateValue over, and adding to the copy leaves the
    // original's count at 3.
    Ordered copy = d.mutableCopy();
    copy.setObject(4, "d");
    EXPECT_EQ(d.count(), 3);
    EXPECT_TRUE(copy.moveToLastWhenUpdateValue);
    try {
        (void)d.copy();
        FAIL() << "copy must throw";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "-[MMOrderedDictionary copy] not supported, please use mutableCopy!");
    }
}

TEST(OrderedDictionary, DescriptionNestsWithTabs)
{
    Ordered inner;
    inner.setObject("v", "k");
    Ordered d;
    d.setObject("text", "a");
    // A nested dictionary stored as a QVariant is written one tab deeper; the list in c is laid
    // out with four-space indents.
    d.setObject(QVariant::fromValue(inner), "b");
    d.setObject(QVariantList{1, "x"}, "c");
    EXPECT_EQ(d.description(), QStringLiteral("{\n"
                                              "\t[0] a = text;\n"
                                              "\t[1] b = \t{\n"
                                              "\t\t[0] k = v;\n"
                                              "\t};\n"
                                              "\t[2] c = (\n"
                                              "        1,\n"
                                              "        x\n"
                                              "    );\n"
                                              "}"));
    // An indent level of 2 puts two tabs before both braces of an empty dictionary.
    EXPECT_EQ(Ordered().descriptionWithLocale(QLocale::c(), 2), QStringLiteral("\t\t{\n\t\t}"));
}

TEST(OrderedDictionary, WorksWithOtherKeyAndValueTypes)
{
    // Keys of other types print through their own text form and keep insertion order: 1 before 0.
    MMOrderedDictionary<int, QString> d;
    d.setObject("one", 1);
    d.setObject("zero", 0);
    EXPECT_EQ(d.sortedKeys(), (QList<int>{1, 0}));
    EXPECT_EQ(d.description(), QStringLiteral("{\n\t[0] 1 = one;\n\t[1] 0 = zero;\n}"));
}

// --- array and dictionary extensions ---------------------------------------------

TEST(Collections, MapLeavesOutNoneAndHonoursStop)
{
    const QList<int> list{1, 2, 3, 4, 5};
    // Returning nullopt leaves the element out: 1, 3, 5 doubled give 2, 6, 10.
    const auto doubledOdd = mm_map(list, [](const int &v, qsizetype, bool &) -> std::optional<int> {
        return v % 2 ? std::optional<int>(v * 2) : std::nullopt;
    });
    EXPECT_EQ(doubledOdd, (QList<int>{2, 6, 10}));
    // Setting stop at index 1 still keeps that element's result, so two results come back.
    const auto firstTwo = mm_map(list, [](const int &v, qsizetype i, bool &stop) -> std::optional<QString> {
        stop = i == 1;
        return QString::number(v);
    });
    EXPECT_EQ(firstTwo, (QStringList{"1", "2"}));
}

TEST(Collections, WhereFindAndCombine)
{
    const QStringList words{"apple", "kiwi", "banana", "fig"};
    EXPECT_EQ(mm_where(words, [](const QString &w, qsizetype, bool &) { return w.size() > 3; }),
              (QStringList{"apple", "kiwi", "banana"}));
    int calls = 0;
    // mm_find returns the block's first non-empty result, not the element: banana at index 2 gives
    // 200.
    const auto found = mm_find(words, [&](const QString &w, qsizetype i, bool &) -> std::optional<qsizetype> {
        ++calls;
        return w.startsWith('b') ? std::optional<qsizetype>(i * 100) : std::nullopt;
    });
    EXPECT_EQ(found, std::optional<qsizetype>(200)) << "the block's result, not the element";
    // Three calls show the search stops at the first hit and fig is never visited.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(mm_find(words, [](const QString &, qsizetype, bool &) -> std::optional<int> {
                     return std::nullopt;
                 }).has_value());
    const auto letters = mm_combine(words, [](const QString &w, qsizetype, bool &) -> QStringList {
        // mm_combine joins the lists each block returns; fig gives an empty list and adds nothing.
        return w.size() == 3 ? QStringList{} : QStringList{w.left(1), w.right(1)};
    });
    EXPECT_EQ(letters, (QStringList{"a", "e", "k", "i", "b", "a"}));
}

TEST(Collections, ObjectToIndexKeepsTheLastIndex)
{
    // "a" appears at 0 and 2; the later index wins.
    const QHash<QString, quint64> index = mm_objectToIndexDictionary(QStringList{"a", "b", "a"});
    EXPECT_EQ(index.value("a"), 2u);
    EXPECT_EQ(index.value("b"), 1u);
}

TEST(Collections, ReverseKeysAndObjects)
{
    EXPECT_EQ(mm_reverseKeysAndObjectsDictionary(QHash<QString, int>{}), (QHash<int, QString>{}));
    EXPECT_EQ(mm_reverseKeysAndObjectsDictionary(QHash<QString, int>{{"a", 1}, {"b", 2}}),
              (QHash<int, QString>{{1, "a"}, {2, "b"}}));
    // Two keys sharing a value cannot be swapped, so there is no result.
    EXPECT_FALSE(mm_reverseKeysAndObjectsDictionary(QMap<QString, int>{{"a", 1}, {"b", 1}}).has_value());
    // For QVariantMap the swapped keys are strings, so the value 2 becomes the key "2".
    EXPECT_EQ(mm_reverseKeysAndObjectsDictionary(QVariantMap{{"a", "x"}, {"b", 2}}),
              (QVariantMap{{"x", "a"}, {"2", "b"}}));
    EXPECT_EQ(mm_reverseKeysAndObjectsDictionary(QVariantMap{}), QVariantMap{});
}

// --- record objects as maps ------------------------------------------------------

class ModelChild : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER label)
  public:
    QString label = QStringLiteral("child");
};

// ModelBase's property lets the test show that inherited properties are not read.
class ModelBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseOnly MEMBER baseOnly)
  public:
    QString baseOnly = QStringLiteral("not read");
};

class ModelRecord : public ModelBase {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString missing MEMBER missing)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(ModelChild *child MEMBER child)
    Q_PROPERTY(ModelChild *noChild MEMBER noChild)
  public:
    QString name = QStringLiteral("record");
    QString missing;
    int count = 3;
    bool enabled = true;
    QVariantList items;
    QVariantMap extra;
    // Both object properties start null; only child is set by the test, so noChild shows a null
    // object being left out.
    ModelChild *child = nullptr;
    ModelChild *noChild = nullptr;
};

TEST(Collections, DicFromObjectReadsTheOwnPropertiesRecursively)
{
    ModelChild child;
    ModelChild inList;
    inList.label = QStringLiteral("in list");
    ModelRecord record;
    record.child = &child;
    // A QObject pointer inside a list or map is itself turned into a map of its properties.
    record.items = {1, "two", QVariantList{3}, QVariant::fromValue(static_cast<QObject *>(&inList))};
    record.extra = {{"k", QVariant::fromValue(static_cast<QObject *>(&child))}, {"n", 5}};
    const QVariantMap d = dicFromObject(&record);
    EXPECT_FALSE(d.contains("baseOnly")) << "only the class's own properties";
    EXPECT_FALSE(d.contains("missing")) << "a nil text is left out";
    EXPECT_FALSE(d.contains("noChild")) << "a nil object is left out";
    EXPECT_EQ(d.value("name"), QVariant("record"));
    EXPECT_EQ(d.value("count"), QVariant(3));
    EXPECT_EQ(d.value("enabled"), QVariant(true));
    EXPECT_EQ(d.value("child").toMap(), (QVariantMap{{"label", "child"}}));
    EXPECT_EQ(d.value("items").toList(), (QVariantList{1, "two", QVariantList{3}, QVariantMap{{"label", "in list"}}}));
    EXPECT_EQ(d.value("extra").toMap(), (QVariantMap{{"k", QVariantMap{{"label", "child"}}}, {"n", 5}}));
}

TEST(Collections, ArrayOrDicGivesTheNullPlaceholderForOtherValues)
{
    // A value that is neither a list nor a map gives a QVariant of type Nullptr.
    EXPECT_EQ(arrayOrDicWithObject(QVariant("text")).typeId(), QMetaType::Nullptr);
    EXPECT_EQ(arrayOrDicWithObject(QVariantList{1, "a"}), QVariant(QVariantList{1, "a"}));
    // A null object gives an empty map.
    EXPECT_EQ(dicFromObject(nullptr), QVariantMap());
}

#include "OrderedDictionaryTest.moc"
