#include "mmkit/UserDefaults.h"

#include <QDateTime>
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
#include <limits>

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

// Numbers typed into the file by hand read as whole numbers held to the
// integer range, whatever their size.
TEST(UserDefaults, NumbersBeyondTheIntegerRangeReadClamped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"huge":1e30,"tiny":-1e300,"edge":9223372036854775808,"fraction":12.75,"whole":7.0})");
    file.close();
    UserDefaults d(path);
    EXPECT_EQ(d.integerForKey("huge"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(d.integerForKey("tiny"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(d.integerForKey("edge"), std::numeric_limits<qint64>::max());
    EXPECT_DOUBLE_EQ(d.doubleForKey("huge"), 1e30) << "kept as written";
    EXPECT_EQ(d.integerForKey("fraction"), 12);
    EXPECT_EQ(d.value("whole").typeId(), QMetaType::LongLong);
    EXPECT_EQ(d.integerForKey("whole"), 7);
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

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(UserDefaults, EveryUnreadableFileIsKeptUnderANameOfItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    // Three typos in a row, within the same second: none may take the place
    // of an earlier copy, which may be the only one holding the settings.
    // The third finds a name taken that no load of ours made.
    const QByteArray typos[] = {"{ \"accountKey\": \"li\",, }", "[1, 2]", "{ \"x\": tru }"};
    QStringList copies;
    QStringList others;
    for (const QByteArray &typo : typos) {
        writeBytes(path, typo);
        if (copies.size() == 2) {
            // Whatever second this load falls in, its first free names are taken.
            const QDateTime now = QDateTime::currentDateTime();
            for (const QDateTime &t : {now, now.addSecs(1)}) {
                const QString base = path + ".unreadable-" + t.toString("yyyyMMdd-HHmmss");
                for (const QString &name : {base, base + "-2", base + "-3"}) {
                    if (!QFileInfo::exists(name)) {
                        writeBytes(name, "someone else's");
                        others << name;
                    }
                }
            }
        }
        UserDefaults d(path);
        EXPECT_FALSE(d.contains("accountKey"));
        EXPECT_TRUE(d.changesAreKept());
        const QString copy = d.setAsideCopy();
        ASSERT_FALSE(copy.isEmpty()) << typo.constData();
        EXPECT_TRUE(QFileInfo(copy).fileName().startsWith("defaults.json.unreadable-")) << copy.toStdString();
        EXPECT_FALSE(copies.contains(copy));
        copies << copy;
        d.setValue("x", 1);
        EXPECT_EQ(UserDefaults(path).integerForKey("x"), 1);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readBytes(copies[i]), typos[i]) << copies[i].toStdString();
    for (const QString &other : others) {
        EXPECT_EQ(readBytes(other), "someone else's") << other.toStdString();
        EXPECT_FALSE(copies.contains(other));
    }

    // A file that reads well sets nothing aside.
    UserDefaults good(path);
    EXPECT_EQ(good.setAsideCopy(), QString());
}

TEST(UserDefaults, AFolderThatCannotBeWrittenIsToldOnceAndChangesStayInMemory)
{
    QTemporaryDir dir;
    // The configuration folder's place is taken by a file: no user, root
    // included, can make the folder or write below it.
    writeBytes(dir.filePath("config"), "not a folder");
    const QString path = dir.filePath("config/quellix/defaults.json");
    UserDefaults d(path);
    int told = 0;
    d.setWriteFailureHandler([&told] { ++told; });
    EXPECT_TRUE(d.changesAreKept()) << "nothing tried yet";
    EXPECT_FALSE(d.probeWrite());
    EXPECT_FALSE(d.changesAreKept());
    EXPECT_EQ(told, 1);
    d.setValue("a", 1);
    d.setValue("b", 2);
    EXPECT_EQ(told, 1) << "told once, not at every change";
    EXPECT_EQ(d.integerForKey("b"), 2);
    EXPECT_EQ(d.writeCount(), 0);

    // The folder comes back: the next change is written, and a later failure
    // is news again.
    ASSERT_TRUE(QFile::remove(dir.filePath("config")));
    d.setValue("c", 3);
    EXPECT_TRUE(d.changesAreKept());
    EXPECT_EQ(UserDefaults(path).integerForKey("a"), 1);
    ASSERT_TRUE(QDir(dir.filePath("config")).removeRecursively());
    writeBytes(dir.filePath("config"), "not a folder");
    d.setValue("d", 4);
    EXPECT_EQ(told, 2);

    UserDefaults inMemory;
    EXPECT_TRUE(inMemory.probeWrite());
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
        if (d.changesAreKept())
            wrong += "changes are reported kept; ";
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
    enum Kind { Folder, Socket, Private, LockedTypo };
    const char *const names[] = {"a folder", "a socket", "a write-only file",
                                 "not JSON, in a folder where it cannot be set aside"};
    for (const Kind kind : {Folder, Socket, Private, LockedTypo}) {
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
        case LockedTypo: {
            // The user's own file, with a typo, in a folder they may not
            // change: it cannot be moved aside, so a write would destroy it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kept + ",");
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
            break;
        }
        }
        if ((kind == Private || kind == LockedTypo) && ::geteuid() == 0) {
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
        if (kind == Private || kind == LockedTypo) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), kind == Private ? kept : kept + ",");
        }
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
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
