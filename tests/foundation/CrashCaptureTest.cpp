/*
 * Checks the two crash paths of QXUncaughtExceptionHandler. A segmentation-fault handler writes
 * the stack into the day's log and exits with status 1; a terminate handler writes a separate
 * crash report under data/Crash. Each crash runs in a gtest death-test child, and the parent then
 * reads the files the child left behind. The report layout is also checked directly through
 * writeCrashReport, without crashing.
 */
#include "common/TestFolders.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUncaughtExceptionHandler.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CrashCaptureTest : ::testing::Test {
    // The child must share this test's folders, so it is forked, not re-run.
    CrashCaptureTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
    // The destructor puts back the threadsafe style, so other suites keep their usual death-test
    // behaviour.
    ~CrashCaptureTest() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    TestFolders folders;
    FakeSystemInfo system;
    void SetUp() override { Service<SystemInfo>::install(&system); }
    void TearDown() override { Service<SystemInfo>::install(nullptr); }
    // Uses the real current date, because this fixture installs no test clock.
    QString todaysLog() const { return QXToolManager::logFilePathForDate(QDate::currentDate()); }
};

[[noreturn]] void segfault()
{
    QXUncaughtExceptionHandler::installSegmentationHandler();
    // Raising SIGSEGV once the handler is installed reaches it without any real memory fault.
    std::raise(SIGSEGV);
    std::abort(); // not reached: the handler exits
}

template <typename E> [[noreturn]] void throwFrom(E e) noexcept(false)
{
    throw e;
}

// The exception leaves a noexcept frame, so nothing on the way (the test
// framework included) can catch it: it reaches the terminate handler.
template <typename E> void throwUncaught(E e) noexcept
{
    // The handler is installed inside the death-test child just before the throw, so the parent
    // test process keeps its own terminate handler.
    QXUncaughtExceptionHandler::setDefaultHandler();
    throwFrom(std::move(e));
}

// An exception of the standard family whose what() says nothing.
struct Reasonless : std::exception {
    const char *what() const noexcept override { return ""; }
};

} // namespace

TEST_F(CrashCaptureTest, SegmentationFaultLogsTheStackAndExitsWithStatusOne)
{
    EXPECT_EXIT(segfault(), ::testing::ExitedWithCode(1), "");
    const QByteArray log = readAll(todaysLog());
    const int at = log.indexOf("奔溃了------\n");
    ASSERT_GE(at, 0) << log.constData();
    // The entry is stamped like every other one, and followed by the stack.
    const QByteArray stamp = QDate::currentDate().toString("yyyy-MM-dd").toUtf8();
    // The timestamp takes 19 characters (10 for the date, 1 space, 8 for the time) and sits right
    // before the message, so the date starts 19 bytes before the marker.
    EXPECT_EQ(log.mid(at - 19, 10), stamp);
    // The log must run well past the marker's own bytes, which shows that something was written
    // after it.
    EXPECT_GT(log.size(), at + 40);
}

TEST_F(CrashCaptureTest, UncaughtExceptionWritesACrashReport)
{
    EXPECT_DEATH(throwUncaught(std::runtime_error("disk on fire")), "");
    QDir crashDir(folders.root() + "/data/Crash");
    // Each test gets fresh folders, so exactly one report file is expected, and its name is a
    // digit-and-dash stamp.
    const QStringList files = crashDir.entryList({"*_crash.txt"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d_\\d\\d_crash\\.txt$").match(files[0]).hasMatch());
    const QString text = QString::fromUtf8(readAll(crashDir.filePath(files[0])));
    EXPECT_TRUE(text.startsWith("crash报告\nname:std::runtime_error\nreason:\ndisk on fire\ncallStackSymbols:\n"))
        << text;
    EXPECT_GT(text.count('\n'), 5); // the stack follows
}

TEST_F(CrashCaptureTest, AnExceptionWithoutAReasonIsReportedAsNull)
{
    // The cases share one folder, so each report is removed after it is checked; otherwise the
    // next case would find two files.
    const struct {
        const char *what;
        void (*crash)();
        const char *name;
    } cases[] = {
        {"not a std::exception", [] { throwUncaught(42); }, "int"},
        {"an empty what()", [] { throwUncaught(Reasonless()); }, "(anonymous namespace)::Reasonless"},
    };
    QDir crashDir(folders.root() + "/data/Crash");
    for (const auto &c : cases) {
        EXPECT_DEATH(c.crash(), "") << c.what;
        const QStringList files = crashDir.entryList({"*_crash.txt"}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << c.what;
        const QString text = QString::fromUtf8(readAll(crashDir.filePath(files[0])));
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("crash报告\nname:%1\nreason:\n(null)\ncallStackSymbols:\n").arg(c.name)))
            << c.what << ": " << text;
        ASSERT_TRUE(crashDir.remove(files[0]));
    }
}

TEST_F(CrashCaptureTest, ReportJoinsTheStackOneSymbolALine)
{
    // Called in-process, it returns the path it wrote. The symbols are joined with newlines, and
    // no newline follows the last one.
    const QString path = QXUncaughtExceptionHandler::writeCrashReport("Foo", "bar", {"a", "b"});
    EXPECT_EQ(readAll(path), QByteArray("crash报告\nname:Foo\nreason:\nbar\ncallStackSymbols:\na\nb"));
}
