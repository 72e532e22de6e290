/*
 * Checks how QXMouseInfoItem fields are read from and written to UserDefaults, with TestFolders
 * supplying the defaults store for each test. Getters fall back to a stored value or a fixed
 * default when a field is unset, zero or not positive, and setters persist some fields under keys.
 * Rebuilding the defaults with restartDefaults shows which fields survive a restart, which live in
 * memory only, and which are cleared whenever a record is made.
 */
#include "common/TestFolders.h"
#include "foundation/QXMouseInfoItem.h"
#include "mmkit/UserDefaults.h"

#include <gtest/gtest.h>

TEST(QXMouseInfoItem, FreshInstallationReadsTheFallbacks)
{
    TestFolders folders;
    QXMouseInfoItem item;
    EXPECT_EQ(item.vid(), 0);
    EXPECT_EQ(item.pid(), 0);
    EXPECT_EQ(item.sn(), QString(""));
    EXPECT_FALSE(item.sn().isNull());
    EXPECT_EQ(item.dpi(), 0);
    EXPECT_EQ(item.powerPercent(), 0.0);
    // On a fresh install icType and deviceType read 1, not 0.
    EXPECT_EQ(item.icType(), 1u);
    EXPECT_EQ(item.mouseType(), 0u);
    EXPECT_EQ(item.deviceType(), 1u);
    EXPECT_EQ(item.dongleVersion(), QString(""));
    EXPECT_EQ(item.firmwareVersion(), QString(""));
}

TEST(QXMouseInfoItem, FieldFallbacks)
{
    TestFolders folders;
    QXMouseInfoItem item;

    // Zero is not accepted as a device type and reads back as 1.
    item.setDeviceType(0);
    EXPECT_EQ(item.deviceType(), 1u);
    item.setDeviceType(3);
    EXPECT_EQ(item.deviceType(), 3u);

    // A record whose own step is not positive reads the stored one: the last
    // device's step until the new device reports.
    UserDefaults::standard().setValue("QX_Quellix_Dpi_Key", qint64(3));
    QXMouseInfoItem other;
    EXPECT_EQ(other.dpi(), 3);
    // Setting the step also writes the stored key, so the next record starts from 2.
    other.setDpi(2);
    EXPECT_EQ(other.dpi(), 2);
    EXPECT_EQ(UserDefaults::standard().integerForKey("QX_Quellix_Dpi_Key"), 2);

    // A null firmware version is stored and read back as an empty string, not a null one.
    item.setFirmwareVersion(QString());
    EXPECT_EQ(item.firmwareVersion(), QString(""));
    EXPECT_EQ(UserDefaults::standard().stringForKey("QXFirmwareVersionKey"), QString(""));
}

TEST(QXMouseInfoItem, IcTypeWritesOnlyOnChangeAndZeroReadsTheStoredValue)
{
    TestFolders folders;
    QXMouseInfoItem item;
    item.setIcType(5);
    // Counting writes around a second setIcType(5) shows that an unchanged value causes no write.
    const int writes = folders.defaults().writeCount();
    item.setIcType(5);
    EXPECT_EQ(folders.defaults().writeCount(), writes);
    item.setIcType(0);
    EXPECT_EQ(item.icType(), 1u); // zero was stored too, so the default answers
    QXMouseInfoItem fresh;
    // The key is stored after the record was built, yet the getter sees it, because a zero field
    // reads the stored value each time.
    UserDefaults::standard().setValue("QX_Quellix_IcType_Key", qint64(7));
    EXPECT_EQ(fresh.icType(), 7u);
}

TEST(QXMouseInfoItem, PersistedFieldsSurviveARestartExceptTheReceiverVersion)
{
    TestFolders folders;
    {
        QXMouseInfoItem item;
        item.setSn("SN-1");
        item.setVid(0x248A);
        item.setPid(0x5B2F);
        item.setPowerPercent(80);
        item.setFirmwareVersion("1.2.3");
        item.setDongleVersion("3.00");
        item.setMouseType(56);
        item.setMic(1);
        item.setMouseSource(2);
    }
    // Reloads the defaults as a new launch would, so only values written to storage come back.
    folders.restartDefaults();
    QXMouseInfoItem item;
    EXPECT_EQ(item.sn(), QString("SN-1"));
    EXPECT_EQ(item.vid(), 0x248A);
    EXPECT_EQ(item.pid(), 0x5B2F);
    EXPECT_EQ(item.powerPercent(), 80.0);
    EXPECT_EQ(item.firmwareVersion(), QString("1.2.3"));
    EXPECT_EQ(item.mouseType(), 56u);
    EXPECT_EQ(item.dongleVersion(), QString("")); // cleared when the record is made
    // mic is not persisted and reads 0 after the restart.
    EXPECT_EQ(item.mic(), 0);
    EXPECT_EQ(item.mouseSource(), 0u); // kept in memory only for reading
}

TEST(QXMouseInfoItem, NullSerialRemovesTheKey)
{
    TestFolders folders;
    QXMouseInfoItem item;
    item.setSn("A");
    // A null serial removes the key instead of storing an empty one; the getter then gives empty
    // text.
    item.setSn(QString());
    EXPECT_FALSE(UserDefaults::standard().contains("QX_Quellix_Sn_Key"));
    EXPECT_EQ(item.sn(), QString(""));
}
