#include "mmkit/UserDefaults.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UserDefaults, ValuesKeepTheirTypesAcrossARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg/defaults.json");
    {
        UserDefaults d(path);
        d.setValue("b", true);
        d.setValue("i", qint64(42));
        d.setValue("f", 2.5);
        d.setValue("s", QString("文本"));
        d.setValue("data", QByteArray("\x00\x01\xff", 3));
        d.setValue("list", QVariantList{1, "x"});
        d.setValue("map", QVariantMap{{"k", 1}});
    }
    UserDefaults d(path);
    EXPECT_TRUE(d.boolForKey("b"));
    EXPECT_EQ(d.integerForKey("i"), 42);
    EXPECT_DOUBLE_EQ(d.doubleForKey("f"), 2.5);
    EXPECT_EQ(d.stringForKey("s"), QString("文本"));
    EXPECT_EQ(d.dataForKey("data"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(d.arrayForKey("list").size(), 2);
    EXPECT_EQ(d.dictionaryForKey("map").value("k").toInt(), 1);
    EXPECT_EQ(d.stringForKey("absent"), QString());
    EXPECT_TRUE(d.stringForKey("absent").isNull());
}

TEST(UserDefaults, FileIsPrivateToTheUser)
{
    QTemporaryDir dir;
    UserDefaults d(dir.filePath("defaults.json"));
    d.setValue("k", 1);
    EXPECT_EQ(QFile::permissions(dir.filePath("defaults.json")) & 0x0077 /* group and other */,
              QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(dir.filePath("defaults.json")) & QFileDevice::WriteOwner);
}

TEST(UserDefaults, RegisteredDefaultsAnswerButAreNeverWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    {
        UserDefaults d(path);
        d.registerDefaults({{"SnipShortcutKey", QByteArray("opt-s")}});
        EXPECT_EQ(d.dataForKey("SnipShortcutKey"), QByteArray("opt-s"));
        d.setValue("SnipShortcutKey", QByteArray("ctrl-x"));
        EXPECT_EQ(d.dataForKey("SnipShortcutKey"), QByteArray("ctrl-x"));
        d.remove("SnipShortcutKey");
        EXPECT_EQ(d.dataForKey("SnipShortcutKey"), QByteArray("opt-s"));
    }
    UserDefaults again(path);
    EXPECT_FALSE(again.contains("SnipShortcutKey"));
}

TEST(UserDefaults, AnUnreadableFileIsSetAsideNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ not json");
    }
    UserDefaults d(path);
    EXPECT_FALSE(d.contains("x"));
    d.setValue("x", 1);
    QFile aside(path + ".unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{ not json"));
}

TEST(UserDefaults, InMemoryStoreWritesNoFile)
{
    UserDefaults d;
    d.setValue("k", "v");
    EXPECT_EQ(d.stringForKey("k"), QString("v"));
    EXPECT_TRUE(d.filePath().isEmpty());
}
