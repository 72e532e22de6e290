#include "app/QXAppNeighbours.h"

#include "common/TestFolders.h"
#include "foundation/VEZSqliteOperation.h"
#include "voice/QXVoiceCommandItem.h"

#include <gtest/gtest.h>

namespace {

// Until the other neighbours register, start-up still gets its voice-command
// tables: the quiet stand-in creates them in the application's database.
TEST(AppNeighbours, TheQuietStandInCreatesTheCommandTables)
{
    TestFolders folders;
    VEZSqliteOperation database(VEZSqliteOperation::defaultDatabasePath());
    ASSERT_TRUE(database.databasePath().startsWith(folders.root()));
    QXVoiceCommandItem item;
    item.setCmdType(QStringLiteral("phrase"));
    item.setCustomCmd(QStringLiteral("张三"));
    for (const char *table : {"DBCommonCmdList", "DBCustomizeCmdList"}) {
        SCOPED_TRACE(table);
        bool stored = true;
        database.insertDataBaseWithtableName(QLatin1String(table), item, [&](bool ok, const QString &) { stored = ok; });
        EXPECT_FALSE(stored) << "no table before start-up asks for it";

        QXAppNeighbours::current().createSQLTable(QLatin1String(table));
        database.insertDataBaseWithtableName(QLatin1String(table), item, [&](bool ok, const QString &) { stored = ok; });
        EXPECT_TRUE(stored);
        const QList<QVariantMap> rows = database.selectAllDataBaseWithtableName(QLatin1String(table));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value("customCmd"), "张三");
        EXPECT_EQ(rows.first().value("typeIndex"), "5");
    }
}

} // namespace
