/*
 * Exercises VEZSqliteOperation, a store that maps QObject records onto SQLite tables through their
 * Q_PROPERTY declarations, and VEZSqliteTool, which derives column names and text values from
 * those properties. The records are plain QObject subclasses whose own properties become the
 * columns. The SqliteStore fixture opens a database file in a fresh temporary folder and adds
 * raw(), which reads stored types straight from the file through the SQLite C API, and words(),
 * which lists cmdWord in row order. The tests show completion callbacks running before the call
 * returns, and batch calls completing once with the records that failed; they also cover nested
 * completions, bound values, condition queries and reopening the file.
 */
#include "foundation/VEZSqliteOperation.h"
#include "foundation/VEZSqliteTool.h"

#include "common/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

// A voice-command record: the columns of DBCommonCmdList and DBCustomizeCmdList.
class TestCommandItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString cmdType MEMBER cmdType)
    Q_PROPERTY(QString customCmd MEMBER customCmd)
    Q_PROPERTY(QString customName MEMBER customName)
    Q_PROPERTY(QString cmdWord MEMBER cmdWord)
    Q_PROPERTY(QString cmdExecute MEMBER cmdExecute)
    Q_PROPERTY(int typeIndex MEMBER typeIndex)
  public:
    // Column names come from these property names through the MEMBER bindings, so renaming a field
    // renames its column.
    QString cmdType, customCmd, customName, cmdWord, cmdExecute;
    int typeIndex = 0;

    // Records are parented to the caller's object and freed with it; fields not set here stay null
    // strings, which the store writes as NULL.
    static TestCommandItem *make(QObject *parent, const QString &word, int index)
    {
        auto *item = new TestCommandItem;
        item->setParent(parent);
        item->cmdType = QStringLiteral("1");
        item->cmdWord = word;
        item->typeIndex = index;
        return item;
    }
};

// A transcription record (DBTransferAudioList).
class TestTransferAudioModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString idStr MEMBER idStr)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString updateTime MEMBER updateTime)
    Q_PROPERTY(QString result MEMBER result)
    Q_PROPERTY(qint64 status MEMBER status)
  public:
    // idStr is the key column in the update test.
    QString idStr, path, updateTime, result;
    qint64 status = 0;
};

// A subclass: only its own property is a column.
class TestDerivedItem : public TestCommandItem {
    Q_OBJECT
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(double score MEMBER score)
  public:
    // These two are the only columns for this class; the inherited properties are left out.
    bool pinned = false;
    double score = 0.0;
};

// A record with one property more than a table made from TestCommandItem has.
class TestWiderItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString cmdWord MEMBER cmdWord)
    Q_PROPERTY(QString extra MEMBER extra)
  public:
    // A table made from TestCommandItem has no extra column, so writing this record fails.
    QString cmdWord, extra;
};

namespace {

class SqliteStore : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so the temporary folder exists before path is formed
    // inside it and before the store opens that file.
    QString path = dir.filePath(QStringLiteral("QXSqliteDataBase.sqlite"));
    VEZSqliteOperation store{path};
    // Parent of the records made with TestCommandItem::make, so they are deleted with the fixture.
    QObject owner;

    // Reads one value straight from the file with its SQLite type.
    QPair<QString, QString> raw(const QString &sql)
    {
        sqlite3 *db = nullptr;
        // A separate read-only connection, so the result reflects what the store has written to
        // the file.
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        QPair<QString, QString> out;
        // Only the first row and its first two columns are read; a failed prepare or an empty
        // result leaves both strings null.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            out.first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            out.second = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        }
        // sqlite3_finalize accepts a null statement, so this cleanup runs on every path.
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        return out;
    }

    QStringList words(const QString &table)
    {
        QStringList list;
        // cmdWord of each stored record, in the order the store returns the rows.
        for (const auto &item : store.selectAllDataBaseWithtableName<TestCommandItem>(table))
            list.append(item->cmdWord);
        return list;
    }
};

} // namespace

TEST(SqliteTool, ColumnsAreTheClassesOwnPropertiesInDeclarationOrder)
{
    TestCommandItem item;
    // Order follows the Q_PROPERTY declarations, and a subclass lists only its own properties.
    EXPECT_EQ(VEZSqliteTool::allPropertyNamesFieldNameModel(item),
              (QStringList{"cmdType", "customCmd", "customName", "cmdWord", "cmdExecute", "typeIndex"}));
    TestDerivedItem derived;
    EXPECT_EQ(VEZSqliteTool::allPropertyNamesFieldNameModel(derived), (QStringList{"pinned", "score"}));
}

TEST(SqliteTool, ValuesLeaveOutNilAndWriteNumbersAsText)
{
    TestCommandItem item;
    item.cmdWord = QStringLiteral("打开");
    item.customName = QStringLiteral(""); // empty is not nil
    item.typeIndex = 3;
    const QVariantMap values = VEZSqliteTool::propertiesApsFieldNameModel(item);
    // Null strings are left out of the map, empty strings are kept, and the int 3 becomes the text
    // 3.
    EXPECT_EQ(values, (QVariantMap{{"cmdWord", "打开"}, {"customName", ""}, {"typeIndex", "3"}}));
    TestDerivedItem derived;
    derived.pinned = true;
    derived.score = 0.1;
    // A bool becomes 1 and a double becomes its short text, 0.1.
    EXPECT_EQ(VEZSqliteTool::propertiesApsFieldNameModel(derived), (QVariantMap{{"pinned", "1"}, {"score", "0.1"}}));
}

TEST(SqliteTool, RandomNumberStaysInItsRange)
{
    for (int i = 0; i < 200; ++i) {
        // Both bounds are inclusive, and equal bounds return that single value.
        const qint64 n = VEZSqliteTool::getRandomNumber(5, 9);
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 9);
    }
    EXPECT_EQ(VEZSqliteTool::getRandomNumber(4, 4), 4);
}

TEST(SqliteStorePath, IsInTheApplicationsDataFolder)
{
    TestFolders folders;
    // The path lies in the data folder under the TestFolders root.
    EXPECT_EQ(VEZSqliteOperation::defaultDatabasePath(),
              folders.root() + QStringLiteral("/data/QXSqliteDataBase.sqlite"));
}

TEST_F(SqliteStore, CreatingATableTwiceIsANoOpTheSecondTime)
{
    TestCommandItem model;
    EXPECT_TRUE(store.createTableWithtableName("DBCommonCmdList", model));
    bool ok = false;
    store.insertDataBaseWithtableName("DBCommonCmdList", *TestCommandItem::make(&owner, "a", 1),
                                      [&](bool success, const QString &) { ok = success; });
    ASSERT_TRUE(ok);
    // The second create returns true and leaves the existing row in place, because the table
    // already exists.
    EXPECT_TRUE(store.createTableWithtableName("DBCommonCmdList", model));
    EXPECT_EQ(words("DBCommonCmdList"), QStringList{"a"});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(SqliteStore, ANilStringIsStoredAsNullAndRestoredAsNil)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCustomizeCmdList", model);
    auto *item = TestCommandItem::make(&owner, "微信", 3);
    store.insertDataBaseWithtableName("DBCustomizeCmdList", *item, {});
    // customName was never set, so it went in as SQL NULL, while cmdWord went in as text.
    EXPECT_EQ(raw("select typeof(customName), typeof(cmdWord) from \"DBCustomizeCmdList\""),
              qMakePair(QStringLiteral("null"), QStringLiteral("text")));
    // typeIndex is stored as text, not as an integer.
    EXPECT_EQ(raw("select typeof(typeIndex), typeIndex from \"DBCustomizeCmdList\""),
              qMakePair(QStringLiteral("text"), QStringLiteral("3")));
    const auto rows = store.selectAllDataBaseWithtableName<TestCommandItem>("DBCustomizeCmdList");
    ASSERT_EQ(rows.size(), 1u);
    // Reading back turns NULL into a null QString, and the property's type turns the text 3 into
    // the int 3.
    EXPECT_TRUE(rows[0]->customName.isNull());
    EXPECT_EQ(rows[0]->cmdWord, "微信");
    EXPECT_EQ(rows[0]->typeIndex, 3);
}

TEST_F(SqliteStore, SelectingAnEmptyTableGivesNoRecords)
{
    TestTransferAudioModel model;
    store.createTableWithtableName("DBTransferAudioList", model);
    EXPECT_TRUE(store.selectAllDataBaseWithtableName<TestTransferAudioModel>("DBTransferAudioList").empty());
    // A missing table gives an empty result rather than an error.
    EXPECT_TRUE(store.selectAllDataBaseWithtableName<TestTransferAudioModel>("NoSuchTable").empty());
}

TEST_F(SqliteStore, DeletingByAValueThatMatchesNoRowSucceeds)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    store.insertDataBaseWithtableName("DBCommonCmdList", *TestCommandItem::make(&owner, "a", 1), {});
    bool called = false, ok = false;
    // Starts non-null, so a null error after the call proves the callback reset it.
    QString error = "unset";
    store.delectDataBaseWithtableName("DBCommonCmdList", "cmdWord", "nothing", [&](bool success, const QString &e) {
        called = true;
        ok = success;
        error = e;
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(error.isNull());
    // The int 1 matches the stored text 1, which removes the only row.
    store.delectDataBaseWithtableName("DBCommonCmdList", "typeIndex", 1, {});
    EXPECT_TRUE(words("DBCommonCmdList").isEmpty()) << "a number compares with its stored text";
}

TEST_F(SqliteStore, ValuesAreBoundSoQuotesAndSqlInValuesAreStoredAsText)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCustomizeCmdList", model);
    // The value holds quotes, a statement terminator and a comment marker; because values are
    // bound as parameters, it lands in cmdWord as plain text.
    const QString hostile = QStringLiteral("x'); drop table \"DBCustomizeCmdList\"; --");
    store.insertDataBaseWithtableName("DBCustomizeCmdList", *TestCommandItem::make(&owner, "it's", 1), {});
    store.insertDataBaseWithtableName("DBCustomizeCmdList", *TestCommandItem::make(&owner, hostile, 2), {});
    EXPECT_EQ(words("DBCustomizeCmdList"), (QStringList{"it's", hostile}));
    bool ok = false;
    store.delectDataBaseWithtableName("DBCustomizeCmdList", "cmdWord", "it's",
                                      [&](bool s, const QString &) { ok = s; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(words("DBCustomizeCmdList"), QStringList{hostile});
    // The map form binds its values too, so this quoted text matches no row and nothing is
    // deleted.
    store.delectDataBaseWithtableName("DBCustomizeCmdList", QVariantMap{{"cmdWord", "a' or '1'='1"}}, 0, {});
    EXPECT_EQ(words("DBCustomizeCmdList"), QStringList{hostile});
}

TEST_F(SqliteStore, UpdateMatchesTheKeyColumnWithTheRecordsOwnValue)
{
    TestTransferAudioModel model;
    store.createTableWithtableName("DBTransferAudioList", model);
    TestTransferAudioModel job;
    job.idStr = "1700000000";
    // A path with non-ASCII text and an apostrophe, to check that unchanged fields survive the
    // update.
    job.path = QStringLiteral("/home/用户/录音/会议's.wav");
    job.status = 0;
    store.insertDataBaseWithtableName("DBTransferAudioList", job, {});
    TestTransferAudioModel other;
    other.idStr = "1700000001";
    other.status = 0;
    store.insertDataBaseWithtableName("DBTransferAudioList", other, {});

    job.status = 2;
    job.result = QStringLiteral("转写完成");
    bool ok = false;
    // Only the row whose idStr equals job.idStr changes; the other row keeps status 0 and a null
    // result.
    store.updataTableWithtableName("DBTransferAudioList", "idStr", job, [&](bool s, const QString &) { ok = s; });
    EXPECT_TRUE(ok);
    const auto rows = store.selectAllDataBaseWithtableName<TestTransferAudioModel>("DBTransferAudioList");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->status, 2);
    EXPECT_EQ(rows[0]->result, "转写完成");
    EXPECT_EQ(rows[0]->path, job.path);
    EXPECT_EQ(rows[1]->status, 0);
    EXPECT_TRUE(rows[1]->result.isNull());
}

TEST_F(SqliteStore, AFailedStatementReportsTheDatabasesMessage)
{
    bool ok = true;
    QString error;
    // No table named Missing exists, so the callback gets false and SQLite's own error message.
    store.insertDataBaseWithtableName("Missing", *TestCommandItem::make(&owner, "a", 1), [&](bool s, const QString &e) {
        ok = s;
        error = e;
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains("no such table")) << qPrintable(error);
}

TEST(SqliteStoreOpen, AFileThatCannotBeOpenedFailsEveryStatement)
{
    QTemporaryDir dir;
    // Opening a folder as a database fails, and every later statement reports failure with a
    // non-empty message.
    VEZSqliteOperation store(dir.path()); // a folder, not a file
    TestCommandItem model;
    EXPECT_FALSE(store.createTableWithtableName("T", model));
    bool ok = true;
    QString error;
    store.delectAllDataBaseWithtableName("T", [&](bool s, const QString &e) {
        ok = s;
        error = e;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
}

// SQLite's in-memory (":memory:") and private temporary ("") databases have no
// file: opening one works and makes no folder in the working directory.
TEST(SqliteStoreOpen, AnInMemoryDatabaseMakesNoFolder)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The working folder is switched to the empty temporary one, so any stray file would appear in
    // the final listing.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString &name : {QStringLiteral(":memory:"), QString()}) {
        VEZSqliteOperation store(name);
        TestCommandItem model;
        EXPECT_TRUE(store.createTableWithtableName("T", model)) << qPrintable(name);
        bool inserted = false;
        // The record is parented to model, which lives only for this iteration.
        store.insertDataBaseWithtableName("T", *TestCommandItem::make(&model, "word", 1),
                                          [&](bool ok, const QString &) { inserted = ok; });
        EXPECT_TRUE(inserted) << qPrintable(name);
        // The untyped select returns one QVariantMap per row.
        EXPECT_EQ(store.selectAllDataBaseWithtableName("T").size(), 1) << qPrintable(name);
    }
    // Switched back after each store has been destroyed at the end of its iteration.
    QDir::setCurrent(before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

TEST_F(SqliteStore, BatchInsertTriesEveryRecordAndReportsTheFailuresOnce)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCustomizeCmdList", model); // no column "extra"
    QList<QObject *> batch;
    for (int i = 0; i < 5; ++i) {
        auto *item = new TestWiderItem;
        item->setParent(&owner);
        item->cmdWord = QStringLiteral("w%1").arg(i);
        if (i == 1 || i == 3)
            item->extra = QStringLiteral("no such column"); // this insert fails
        batch.append(item);
    }
    int calls = 0;
    QList<QObject *> failed;
    // Records 1 and 3 fail on the missing column but the loop carries on; the callback runs once,
    // with exactly those two in batch order.
    store.insertsDataBaseWithtableName("DBCustomizeCmdList", batch, [&](const QList<QObject *> &f) {
        ++calls;
        failed = f;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failed, (QList<QObject *>{batch[1], batch[3]}));
    EXPECT_EQ(words("DBCustomizeCmdList"), (QStringList{"w0", "w2", "w4"})) << "the records after a failure are stored";
}

TEST_F(SqliteStore, BatchInsertOfNothingStillCompletesOnce)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCustomizeCmdList", model);
    int calls = 0;
    // Even an empty batch calls its completion once with an empty failure list, so a chain built
    // on it still continues.
    store.insertsDataBaseWithtableName("DBCustomizeCmdList", {}, [&](const QList<QObject *> &failed) {
        ++calls;
        EXPECT_TRUE(failed.isEmpty());
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(SqliteStore, ACompletionMayStartAnotherBatch)
{
    // Replacing the custom-command list: delete all, then in that
    // completion insert the new list, whose completion runs the caller's
    // callback - which here starts a further batch, as a chained save would.
    TestCommandItem model;
    store.createTableWithtableName("DBCustomizeCmdList", model);
    store.insertsDataBaseWithtableName("DBCustomizeCmdList", {TestCommandItem::make(&owner, "old", 0)}, {});
    QList<QObject *> first{TestCommandItem::make(&owner, "a", 1), TestCommandItem::make(&owner, "b", 2)};
    QList<QObject *> second{TestCommandItem::make(&owner, "c", 3)};
    int firstCalls = 0, secondCalls = 0, thirdCalls = 0;
    // The delete's completion starts a batch insert from inside the store's callback, whose
    // completion nests another batch, and so on; the counts below show that each completion ran
    // once before the outer call returned.
    store.delectAllDataBaseWithtableName("DBCustomizeCmdList", [&](bool, const QString &) {
        store.insertsDataBaseWithtableName("DBCustomizeCmdList", first, [&](const QList<QObject *> &failed) {
            ++firstCalls;
            EXPECT_TRUE(failed.isEmpty());
            store.insertsDataBaseWithtableName("DBCustomizeCmdList", second, [&](const QList<QObject *> &f) {
                ++secondCalls;
                EXPECT_TRUE(f.isEmpty());
                // A batch update keyed on cmdWord; its completion receives the failure list.
                store.updataTableWithtableName("DBCustomizeCmdList", "cmdWord", second,
                                               [&](const QList<QObject *> &) { ++thirdCalls; });
            });
        });
    });
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(thirdCalls, 1);
    // The old row is gone, and the three new rows appear in insertion order.
    EXPECT_EQ(words("DBCustomizeCmdList"), (QStringList{"a", "b", "c"}));
}

TEST_F(SqliteStore, BatchUpdateReportsTheRecordsThatFailed)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    auto *a = TestCommandItem::make(&owner, "a", 1);
    auto *b = TestCommandItem::make(&owner, "b", 2);
    store.insertsDataBaseWithtableName("DBCommonCmdList", {a, b}, {});
    a->cmdExecute = "open";
    b->cmdExecute = "close";
    auto *wide = new TestWiderItem;
    wide->setParent(&owner);
    wide->cmdWord = "a";
    wide->extra = "x";
    int calls = 0;
    QList<QObject *> failed;
    // wide shares the cmdWord a with record a but carries a property with no column, so only its
    // update fails; b, which comes after it, is still updated.
    store.updataTableWithtableName("DBCommonCmdList", "cmdWord", {a, wide, b}, [&](const QList<QObject *> &f) {
        ++calls;
        failed = f;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failed, QList<QObject *>{wide});
    const auto rows = store.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->cmdExecute, "open");
    EXPECT_EQ(rows[1]->cmdExecute, "close");
}

TEST_F(SqliteStore, ReplacingATableIsAllOrNothing)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    store.insertsDataBaseWithtableName("DBCommonCmdList", {TestCommandItem::make(&owner, "old", 1)}, {});
    auto *wide = new TestWiderItem; // names a column the table lacks
    wide->setParent(&owner);
    wide->cmdWord = "x";
    wide->extra = "x";
    // Shadows the fixture's words() for this test's table.
    const auto words = [&] {
        QStringList out;
        for (const auto &row : store.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList"))
            out << row->cmdWord;
        return out;
    };

    QList<bool> results;
    // The second record fails on its extra column, so the whole replacement is undone: one false
    // result, and the old row is kept.
    store.replaceAllDataBaseWithtableName("DBCommonCmdList", {TestCommandItem::make(&owner, "new", 2), wide},
                                          [&](bool ok, const QString &) { results << ok; });
    EXPECT_EQ(results, QList<bool>{false});
    EXPECT_EQ(words(), QStringList{"old"}) << "a failed replacement keeps the old rows";

    store.replaceAllDataBaseWithtableName(
        "DBCommonCmdList", {TestCommandItem::make(&owner, "a", 2), TestCommandItem::make(&owner, "b", 3)},
        [&](bool ok, const QString &) { results << ok; });
    // A replacement where every record fits swaps in the new rows and reports true once.
    EXPECT_EQ(results, (QList<bool>{false, true}));
    EXPECT_EQ(words(), (QStringList{"a", "b"}));
}

TEST_F(SqliteStore, ParameterAndConditionQueries)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    store.insertsDataBaseWithtableName("DBCommonCmdList",
                                       {TestCommandItem::make(&owner, "a", 1), TestCommandItem::make(&owner, "b", 2),
                                        TestCommandItem::make(&owner, "c", 3)},
                                       {});
    // Mode 0 needs every pair to match, so cmdWord a with typeIndex 2 finds nothing; mode 1
    // accepts any pair and finds rows a and b.
    const QVariantMap both{{"cmdWord", "a"}, {"typeIndex", 2}};
    EXPECT_TRUE(store.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList", both, 0).empty());
    EXPECT_EQ(store.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList", both, 1).size(), 2u);
    // A raw condition with ? placeholders and bound values; an empty condition selects every row.
    const auto some = store.selectAllDataBaseWithtableName<TestCommandItem>(
        "DBCommonCmdList", VEZSqliteOperation::SqlCondition{"cmdWord <> ?", {"b"}});
    EXPECT_EQ(some.size(), 2u);
    EXPECT_EQ(
        store.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList", VEZSqliteOperation::SqlCondition{})
            .size(),
        3u);
    bool ok = false;
    store.delectDataBaseWithtableName("DBCommonCmdList", VEZSqliteOperation::SqlCondition{"typeIndex = ?", {3}},
                                      [&](bool s, const QString &) { ok = s; });
    EXPECT_TRUE(ok);
    const QList<QVariantMap> rows = store.selectAllDataBaseWithtableName("DBCommonCmdList");
    ASSERT_EQ(rows.size(), 2);
    // An untyped row holds only its non-null columns, all as text: typeIndex reads back as the
    // string 1.
    EXPECT_EQ(rows[0], (QVariantMap{{"cmdType", "1"}, {"cmdWord", "a"}, {"typeIndex", "1"}}));
    // With mode 1 the two rows that are left, a and b, each match one condition, so the table ends
    // empty.
    store.delectDataBaseWithtableName("DBCommonCmdList", both, 1, {});
    EXPECT_TRUE(store.selectAllDataBaseWithtableName("DBCommonCmdList").isEmpty());
}

TEST_F(SqliteStore, AddColumnCleanAndDropTable)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    bool ok = false;
    // Adds a column named pinned to the existing table.
    store.addNewPropertyWithtableName("DBCommonCmdList", "pinned", [&](bool s, const QString &) { ok = s; });
    EXPECT_TRUE(ok);
    TestDerivedItem derived;
    derived.cmdWord = "ignored: not an own property";
    derived.pinned = true;
    // Only TestDerivedItem's own properties are written, and score has no column, so the insert
    // fails.
    store.insertDataBaseWithtableName("DBCommonCmdList", derived, [&](bool s, const QString &) { ok = s; });
    EXPECT_FALSE(ok) << "score has no column";
    // Cleaning keeps the table; dropping it succeeds once and then fails because the table no
    // longer exists.
    EXPECT_TRUE(store.cleanTableWithtableName("DBCommonCmdList"));
    EXPECT_TRUE(store.delectTableWithtableName("DBCommonCmdList"));
    EXPECT_FALSE(store.delectTableWithtableName("DBCommonCmdList"));
}

TEST_F(SqliteStore, RecordsSurviveReopeningTheFile)
{
    TestCommandItem model;
    store.createTableWithtableName("DBCommonCmdList", model);
    store.insertDataBaseWithtableName("DBCommonCmdList", *TestCommandItem::make(&owner, "持久", 7), {});
    // A second store on the same file reads the row the first wrote, while the first is still
    // open.
    VEZSqliteOperation reopened(path);
    const auto rows = reopened.selectAllDataBaseWithtableName<TestCommandItem>("DBCommonCmdList");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->cmdWord, "持久");
    EXPECT_EQ(rows[0]->typeIndex, 7);
}

#include "SqliteOperationTest.moc"
