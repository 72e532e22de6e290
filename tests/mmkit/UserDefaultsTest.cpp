#include "mmkit/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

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

namespace {

QStringList g_warnings;

void catchWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

// Opens a store over a path that exists but cannot be read and sets a key.
// Empty when the store kept the key in memory, said the file is not current
// and warned; else what went wrong.
QString keepsChangesInMemory(const QString &path)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
    QString wrong;
    {
        UserDefaults d(path);
        d.setValue("new", 7);
        if (d.integerForKey("new") != 7)
            wrong += "the new value is lost; ";
        if (d.synchronize())
            wrong += "the file is reported current; ";
        if (d.writeCount() != 0)
            wrong += "the file was written; ";
    }
    qInstallMessageHandler(previous);
    if (g_warnings.filter(path).isEmpty())
        wrong += "no warning names the file; ";
    return wrong;
}

// Settings the store may write but not read: root reads every file, so a
// root test run hands the store to the unprivileged user "nobody" in a child.
[[noreturn]] void keepsChangesInMemoryAsNobody(const QString &path)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
        std::fprintf(stderr, "cannot become nobody\n");
        std::_Exit(2);
    }
    const QString wrong = keepsChangesInMemory(path);
    std::fprintf(stderr, "%s\n", qPrintable(wrong));
    std::_Exit(wrong.isEmpty() ? 0 : 1);
}

bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

} // namespace

TEST(UserDefaults, AFileThatCannotBeReadIsNeverOverwritten)
{
    const QByteArray kept = "{\"bootUpSwitchKey\": true, \"accountKey\": \"li\"}";
    enum Kind { Folder, Socket, Private };
    const char *const names[] = {"a folder", "a socket", "a write-only file"};
    for (const Kind kind : {Folder, Socket, Private}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        switch (kind) {
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Socket:
            ASSERT_TRUE(makeSocket(path));
            break;
        case Private: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kept);
            f.close();
            // Writable but not readable, as after a mistaken chmod: a save
            // would replace it.
            ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
            }
            break;
        }
        }
        if (kind == Private && ::geteuid() == 0) {
            GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this folder
            EXPECT_EXIT(keepsChangesInMemoryAsNobody(path), ::testing::ExitedWithCode(0), "");
            GTEST_FLAG_SET(death_test_style, "threadsafe");
        } else {
            EXPECT_EQ(keepsChangesInMemory(path), QString()) << names[kind];
        }
        // Nothing replaced the path and nothing was left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"defaults.json"})
            << names[kind];
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        const unsigned type = info.st_mode & S_IFMT;
        EXPECT_EQ(type, kind == Folder   ? unsigned(S_IFDIR)
                        : kind == Socket ? unsigned(S_IFSOCK)
                                         : unsigned(S_IFREG))
            << names[kind];
        if (kind == Private) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), kept);
        }
    }
}

TEST(UserDefaults, OnceTheFileCanBeReadAgainAReloadWritesThrough)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    ASSERT_TRUE(QDir().mkdir(path));
    UserDefaults d(path);
    d.setValue("lost", 1);
    EXPECT_FALSE(d.synchronize());

    ASSERT_TRUE(QDir().rmdir(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"accountKey\": \"li\"}");
    }
    d.reload();
    EXPECT_EQ(d.stringForKey("accountKey"), QString("li"));
    d.setValue("after", 2);
    EXPECT_EQ(d.writeCount(), 1);
    UserDefaults again(path);
    EXPECT_EQ(again.stringForKey("accountKey"), QString("li"));
    EXPECT_EQ(again.integerForKey("after"), 2);
}
