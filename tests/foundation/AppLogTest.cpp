/*
 * Checks the exact bytes that QXToolManager::writeLog puts in the day's log file. A fake
 * system-info service supplies the header fields and an injected clock supplies the timestamps;
 * the fixture installs both before each test and removes them afterwards. The first write of a day
 * creates the file with a header block. Each later write appends a newline, a timestamp and the
 * message.
 */
#include "common/TestFolders.h"
#include "foundation/QXToolManager.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct AppLogTest : ::testing::Test {
    TestFolders folders;
    FakeSystemInfo system;
    QDateTime clock = QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9));

    void SetUp() override
    {
        system.host = "studio";
        system.version = "Debian 12";
        system.interfaceName = "eth0";
        system.hardwareHex = "a1b2c3d4e5f6";
        Service<SystemInfo>::install(&system);
        // The lambda captures this and returns the member clock, so a test moves time just by
        // assigning to clock between writes.
        QXToolManager::setClockForTesting([this] { return clock; });
    }
    void TearDown() override
    {
        QXToolManager::setClockForTesting({});
        Service<SystemInfo>::install(nullptr);
    }
    // Reads the log file for the given day. An absent file gives "<missing>", so a byte comparison
    // fails with a visible value instead of matching an empty expectation.
    QByteArray logBytes(const QString &day = "2026-03-01")
    {
        QFile f(folders.root() + "/data/Log/" + day + "_log.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace

TEST_F(AppLogTest, FirstAndLaterEntriesHaveExactBytes)
{
    QXToolManager::writeLog("abc");
    EXPECT_EQ(logBytes(), QByteArray("hostName:studio\nmacAdress:eth0_a1b2c3d4e5f6\nsystemVersion:Debian 12\n\n"
                                     "\n2026-03-01 14:05:09abc"));
    // Adding 61 seconds turns 14:05:09 into 14:06:10, the stamp expected on the second entry.
    clock = clock.addSecs(61);
    QXToolManager::writeLog("启动完成------");
    EXPECT_EQ(logBytes(), QByteArray("hostName:studio\nmacAdress:eth0_a1b2c3d4e5f6\nsystemVersion:Debian 12\n\n"
                                     "\n2026-03-01 14:05:09abc"
                                     "\n2026-03-01 14:06:10启动完成------"));
}

TEST_F(AppLogTest, NewlineOnlyMessagesGoInWithoutATimeAndEmptyOnesAddNothing)
{
    QXToolManager::writeLog("x");
    const QByteArray before = logBytes();
    QXToolManager::writeLog("\n\n");
    EXPECT_EQ(logBytes(), before + "\n\n");
    QXToolManager::writeLog("");
    EXPECT_EQ(logBytes(), before + "\n\n");
}

TEST_F(AppLogTest, HeaderWithoutANetworkCardHasAnEmptyAddress)
{
    system.hardwareHex.clear();
    system.interfaceName.clear();
    QXToolManager::writeLog("m");
    EXPECT_TRUE(logBytes().startsWith("hostName:studio\nmacAdress:\nsystemVersion:Debian 12\n\n"));
}

TEST_F(AppLogTest, ANewDayStartsANewFileWithItsOwnHeader)
{
    QXToolManager::writeLog("late");
    clock = QDateTime(QDate(2026, 3, 2), QTime(0, 0, 1));
    QXToolManager::writeLog("early");
    EXPECT_TRUE(logBytes("2026-03-01").endsWith("\n2026-03-01 14:05:09late"));
    EXPECT_EQ(logBytes("2026-03-02"), QByteArray("hostName:studio\nmacAdress:eth0_a1b2c3d4e5f6\nsystemVersion:Debian 12\n\n"
                                                 "\n2026-03-02 00:00:01early"));
}
