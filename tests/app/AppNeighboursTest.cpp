/*
 * Runs the start-up table creation twice: once with the default neighbours and once with
 * QXVoiceNeighbours installed. In both cases, inserting into a command table fails until
 * createSQLTable has made the table, then succeeds and reads back.
 */
#include "app/QXAppNeighbours.h"
#include "app/QXVoiceNeighbours.h"

#include "common/TestFolders.h"
#include "foundation/VEZSqliteOperation.h"
#include "voice/QXVoiceCommandItem.h"

#include <gtest/gtest.h>

namespace {

// Start-up gets its voice-command tables in the application's database
// whichever neighbours are installed: the quiet stand-in, or the ones the
// application installs with the voice features.
class AppNeighbours : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override
    {
        // A true parameter installs the voice neighbours. A false one leaves the default that
        // current() returns.
        if (GetParam())
            QXAppNeighbours::install(&voice);
    }
    // Uninstalled so later tests do not reach a member of a destroyed fixture.
    void TearDown() override { QXAppNeighbours::install(nullptr); }
    QXVoiceNeighbours voice;
};

TEST_P(AppNeighbours, StartUpCreatesTheCommandTables)
{
    TestFolders folders;
    VEZSqliteOperation database(VEZSqliteOperation::defaultDatabasePath());
    // TestFolders must redirect the default database path under its private root.
    ASSERT_TRUE(database.databasePath().startsWith(folders.root()));
    QXVoiceCommandItem item;
    item.setCmdType(QStringLiteral("phrase"));
    item.setCustomCmd(QStringLiteral("张三"));
    for (const char *table : {"DBCommonCmdList", "DBCustomizeCmdList"}) {
        SCOPED_TRACE(table);
        bool stored = true;
        database.insertDataBaseWithtableName(QLatin1String(table), item, [&](bool ok, const QString &) { stored = ok; });
        // The callback reports the insert's result, and before creation it must fail.
        EXPECT_FALSE(stored) << "no table before start-up asks for it";

        QXAppNeighbours::current().createSQLTable(QLatin1String(table));
        database.insertDataBaseWithtableName(QLatin1String(table), item, [&](bool ok, const QString &) { stored = ok; });
        EXPECT_TRUE(stored);
        const QList<QVariantMap> rows = database.selectAllDataBaseWithtableName(QLatin1String(table));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value("customCmd"), "张三");
        // Each column comes back as text, so typeIndex is the string "5" for this phrase item.
        EXPECT_EQ(rows.first().value("typeIndex"), "5");
    }
}

// Names the two instances "voice" and "quiet".
INSTANTIATE_TEST_SUITE_P(Installed, AppNeighbours, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("voice") : std::string("quiet");
                         });

} // namespace
