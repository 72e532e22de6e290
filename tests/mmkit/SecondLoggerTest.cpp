/*
 * These tests exercise the MMManagerForLog logging stack: where log folders sit under the cache
 * folder, how named and shared logs are made, the start message, the file and console line
 * formats, the compiled-in and dynamic levels, and the file manager's and writer's limits. The
 * fixture resets the shared log and routes console output into a list before each test, then
 * undoes both afterwards, so tests do not see each other's lines. File contents are read back only
 * after flushLog, since writing to files is not synchronous; a failed assertion reaches the
 * console at once. The last two tests use MMLogFileManager and MMFileLogWriter directly in a
 * temporary folder.
 */
#include "mmkit/MMLogFormatters.h"
#include "mmkit/MMLogWriters.h"
#include "mmkit/MMManagerForLog.h"

#include "common/RowName.h"
#include "common/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Temporary cache folder, console lines caught, a fresh shared log.
class SecondLogger : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The application runs the class load at start; so does every test here.
        MMManagerForLog::load();
        // Reset follows load so each test starts with a fresh shared log.
        MMManagerForLog::resetForTesting();
        // The sink appends under the mutex, and consoleLines copies under the same lock, so a read
        // never overlaps an append.
        MMConsoleLogWriter::setSinkForTesting([this](const QString &line) {
            std::lock_guard<std::mutex> lock(mutex);
            console.append(line);
        });
    }
    void TearDown() override
    {
        MMManagerForLog::resetForTesting();
        // An empty function takes the sink out again.
        MMConsoleLogWriter::setSinkForTesting({});
    }

    QStringList consoleLines()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return console;
    }

    // Joins every .log file in the folder, in name order; a file that fails to open adds nothing.
    static QString contentsOf(const QString &folder)
    {
        QString all;
        for (const QString &name : QDir(folder).entryList({"*.log"}, QDir::Files, QDir::Name)) {
            QFile file(QDir(folder).filePath(name));
            file.open(QIODevice::ReadOnly);
            all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

    TestFolders folders;
    std::mutex mutex;
    QStringList console;
};

} // namespace

TEST_F(SecondLogger, FoldersAreBelowTheCacheFolder)
{
    const QString root = folders.root() + "/cache/MMLogs";
    EXPECT_EQ(MMManagerForLog::rootLogDirectory(), root);
    EXPECT_EQ(MMManagerForLog::defaultLogDirectory(), root + "/Default");
    EXPECT_EQ(MMManagerForLog::logDirectoryWithName("Pen"), root + "/Pen");
    // An empty name gives a null string, not the root folder.
    EXPECT_TRUE(MMManagerForLog::logDirectoryWithName("").isNull());
}

TEST_F(SecondLogger, NamedLogs)
{
    // An empty name gives no log, and "Default" gives the shared log itself.
    EXPECT_EQ(MMManagerForLog::createADDLogWithName(""), nullptr);
    EXPECT_EQ(MMManagerForLog::createADDLogWithName("Default"), MMManagerForLog::sharedDDLog());
    EXPECT_EQ(MMManagerForLog::sharedDDLog(), MMManagerForLog::sharedDDLog());
    const auto pen1 = MMManagerForLog::createADDLogWithName("Pen");
    const auto pen2 = MMManagerForLog::createADDLogWithName("Pen");
    ASSERT_NE(pen1, nullptr);
    // Each named call makes a new instance, though both write into the Pen folder.
    EXPECT_NE(pen1, pen2) << "a new instance on each call";
    // Arguments are the message block, source file, function, line, an empty argument and the log
    // to write to.
    mmLogInfo([] { return QStringLiteral("from one"); }, __FILE__, "test", 1, {}, pen1);
    mmLogInfo([] { return QStringLiteral("from two"); }, __FILE__, "test", 2, {}, pen2);
    pen1->flushLog();
    pen2->flushLog();
    const QString folder = MMManagerForLog::logDirectoryWithName("Pen");
    const QString text = contentsOf(folder);
    EXPECT_TRUE(text.contains("from one"));
    EXPECT_TRUE(text.contains("from two")) << "both write to the same folder";
    // A named log begins with a start message that names it and its folder.
    EXPECT_TRUE(text.contains(QStringLiteral("启动 MMLog(Pen)...\n\n日志文件夹:\n") + folder + "\n<========="));
    const QStringList files = QDir(folder).entryList({"*.log"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // Log file names begin with the bundle identifier and a space.
    EXPECT_TRUE(files.first().startsWith(MMManagerForLog::bundleIdentifier() + " "));
}

TEST_F(SecondLogger, TheSharedLogStartsWithItsStartMessage)
{
    const auto log = MMManagerForLog::sharedDDLog();
    log->flushLog();
    const QString text = contentsOf(MMManagerForLog::defaultLogDirectory());
    EXPECT_TRUE(text.contains(QStringLiteral("] createADDLogWithName ● \n=========>\n🚀 ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 启动 MMLog(Defalut)...\n\n日志文件夹:\n") +
                              MMManagerForLog::defaultLogDirectory() + "\n<=========\n"));
    // startMessage is built from the bundle identifier, short version and build version around the
    // folder passed in.
    EXPECT_EQ(MMManagerForLog::startMessage("Default", "/f"),
              QStringLiteral("\n=========>\n🚀 %1(%2)[%3] 启动 MMLog(Defalut)...\n\n日志文件夹:\n/f\n<=========")
                  .arg(MMManagerForLog::bundleIdentifier(), MMManagerForLog::shortVersion(),
                       MMManagerForLog::buildVersion()));
}

TEST_F(SecondLogger, FileAndConsoleLineFormats)
{
    const auto log = MMManagerForLog::sharedDDLog();
    // The expected line number is that of the logging call on the next line.
    const int line = __LINE__ + 1;
    // Only the base name PenPage is kept from this path.
    mmLogInfo([] { return QStringLiteral("打开了窗口"); }, "/src/pages/PenPage.cpp", "showPage", line);
    log->flushLog();
    const QString text = contentsOf(MMManagerForLog::defaultLogDirectory());
    // A file line is [timestamp ● file ● line ● level letter] function ● message; the console line
    // below is the same without the timestamp.
    const QRegularExpression fileLine(
        QStringLiteral(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} ● PenPage ● %1 ● I\] showPage ● 打开了窗口\n)")
            .arg(line));
    EXPECT_TRUE(fileLine.match(text).hasMatch()) << qPrintable(text);
    EXPECT_TRUE(consoleLines().contains(QStringLiteral("[PenPage ● %1 ● I] showPage ● 打开了窗口").arg(line)))
        << qPrintable(consoleLines().join('\n'));
}

TEST_F(SecondLogger, VerboseIsNotWrittenAtTheCompiledInLevelAndItsMessageIsNotEvenMade)
{
    const auto log = MMManagerForLog::sharedDDLog();
    bool evaluated = false;
    // The message block is never run for a level that is not written.
    mmLogVerbose(
        [&] {
            evaluated = true;
            return QStringLiteral("verbose text");
        },
        __FILE__, __func__, __LINE__);
    log->flushLog();
    EXPECT_FALSE(evaluated);
    EXPECT_FALSE(contentsOf(MMManagerForLog::defaultLogDirectory()).contains("verbose text"));
}

TEST_F(SecondLogger, AFailedAssertionIsWrittenAtOnceWithTheErrorLetter)
{
    const auto log = MMManagerForLog::sharedDDLog();
    mmLogAssert(
        true, [] { return QStringLiteral("never"); }, __FILE__, __func__, __LINE__);
    mmLogAssert(
        false, [] { return QStringLiteral("设备未连接"); }, "/x/Device.mm", "check", 9);
    // Synchronous: the console line is there before any flush.
    EXPECT_TRUE(consoleLines().contains(QStringLiteral("[Device ● 9 ● ❌] check ● 设备未连接")));
    log->flushLog();
    EXPECT_FALSE(contentsOf(MMManagerForLog::defaultLogDirectory()).contains("never"));
}

TEST_F(SecondLogger, TheDynamicLevelGatesInfo)
{
    const auto log = MMManagerForLog::sharedDDLog();
    // With the dynamic level at Error, an info message is dropped; MMLogLevelAll lets the next one
    // through.
    MMLog::setDynamicLevel(MMLogFlagError);
    mmLogInfo([] { return QStringLiteral("gated"); }, __FILE__, __func__, __LINE__);
    MMLog::setDynamicLevel(MMLogLevelAll);
    mmLogInfo([] { return QStringLiteral("passed"); }, __FILE__, __func__, __LINE__);
    log->flushLog();
    const QString text = contentsOf(MMManagerForLog::defaultLogDirectory());
    EXPECT_FALSE(text.contains("gated"));
    EXPECT_TRUE(text.contains("passed"));
}

struct LetterCase {
    int flag;
    const char *letter;
};

class LevelLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LevelLetters, ByFlag)
{
    EXPECT_EQ(mmLogLevelLetter(GetParam().flag), QString::fromUtf8(GetParam().letter));
}

INSTANTIATE_TEST_SUITE_P(Table, LevelLetters,
                         ::testing::Values(LetterCase{1, "❌"}, LetterCase{2, "W"}, LetterCase{4, "I"},
                                           LetterCase{8, "D"}, LetterCase{16, "V"}, LetterCase{3, "V"},
                                           LetterCase{0, "V"}),
                         [](const auto &row) {
                             // Names each row from its index and flag.
                             return rowName(row.index, QStringLiteral("flag %1").arg(row.param.flag));
                         });

TEST(SecondLoggerFiles, TheFileManagerKeepsItsLimits)
{
    QTemporaryDir dir;
    MMLogFileManager manager(dir.filePath("Logs"), "app");
    // Five files with a limit of three: the two oldest are deleted.
    manager.maximumNumberOfLogFiles = 3;
    QStringList created;
    for (int i = 0; i < 5; ++i)
        created.append(manager.createNewLogFile());
    const QStringList left = manager.sortedLogFilePaths();
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left.first(), created.last()) << "newest first, the oldest deleted";
    EXPECT_FALSE(QFile::exists(created.first()));

    manager.maximumNumberOfLogFiles = 200;
    // The quota is 100 bytes in total, with the count limit raised so only size decides.
    manager.logFilesDiskQuota = 100;
    for (const QString &path : left) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(60, 'x'));
    }
    const QString fresh = manager.createNewLogFile();
    // fresh (0 bytes) + newest old file (60) fit in 100; the other two go.
    EXPECT_EQ(manager.sortedLogFilePaths(), (QStringList{fresh, left.first()}));
}

TEST(SecondLoggerFiles, TheFileWriterRollsAtItsSizeLimit)
{
    QTemporaryDir dir;
    auto manager = std::make_shared<MMLogFileManager>(dir.filePath("Logs"), "app");
    MMFileLogWriter writer(manager);
    // Six 40-character messages against a 100-byte limit must roll into at least three files.
    writer.maximumFileSize = 100;
    writer.setLogFormatter(std::make_shared<MMFileLogFormatter>());
    for (int i = 0; i < 6; ++i)
        writer.logMessage(MMLogMessage::make(QString(40, QLatin1Char('a' + i)), 7, MMLogFlagInfo, "/a/b.cpp", "f", i,
                                             {}, 3, QDateTime::currentDateTime()));
    writer.flush();
    EXPECT_GE(manager->sortedLogFilePaths().size(), 3);
    // Only the folders and the last extension are dropped: "Name.test.cpp" gives "Name.test".
    EXPECT_EQ(MMLogMessage::make("m", 7, 4, "/a/b/Name.test.cpp", "f", 1, {}, 3, {}).fileName, "Name.test");
}
