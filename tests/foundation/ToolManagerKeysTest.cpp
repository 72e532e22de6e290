/*
 * Checks how QXToolManager turns stored shortcuts and Command chords into posted key events, how
 * it pastes through the clipboard, and how it opens web addresses and stored file locations. The
 * ToolManagerKeys fixture installs fake keyboard and pasteboard services for each test and removes
 * them afterwards, so every expectation reads what those fakes recorded. Parameterized tables feed
 * handleShortcut and PostKeyboardEvent one row at a time. ToolManagerOpening installs a fake
 * workspace instead, so opened URLs are collected rather than launched.
 */
#include "common/RowName.h"
#include "common/TestFolders.h"
#include "foundation/QXToolManager.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Key = FakeKeyboardEvents::Key;

// Shared by the shortcut, chord and paste tests; each test gets fresh fakes, so posted keys and
// pasteboard calls start empty.
struct ToolManagerKeys : ::testing::Test {
    TestFolders folders;
    FakeKeyboardEvents keyboard;
    FakePasteboard pasteboard;

    void SetUp() override
    {
        Service<KeyboardEvents>::install(&keyboard);
        Service<Pasteboard>::install(&pasteboard);
    }
    void TearDown() override
    {
        // Uninstalled here because the fakes are members destroyed right after TearDown, and no
        // later test may reach them through the service.
        Service<KeyboardEvents>::install(nullptr);
        Service<Pasteboard>::install(nullptr);
    }
    // Reads the log file for the tool manager's current date; a missing or unreadable file yields
    // an empty string, so a contains() check simply fails.
    QString todaysLog()
    {
        QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// One table row: the stored shortcut JSON and the single key expected to be posted, or nullopt
// when nothing may be posted.
struct ShortcutCase {
    const char *json;
    std::optional<Key> posted;
};

struct ToolManagerShortcuts : ToolManagerKeys, ::testing::WithParamInterface<ShortcutCase> {};

} // namespace

// The whole posted list is compared, so an extra or stray key fails the row as surely as a wrong
// one.
TEST_P(ToolManagerShortcuts, StoredShortcutIsReplayedAsRecorded)
{
    QXToolManager::sharedInstance().handleShortcut(QString::fromUtf8(GetParam().json));
    if (GetParam().posted)
        EXPECT_EQ(keyboard.posted, (QList<Key>{*GetParam().posted}));
    else
        EXPECT_TRUE(keyboard.posted.isEmpty());
}

// Flags add up per symbol: ⇧ alone gives 0x20000 and ⌘ alone 0x100000, so ⇧⌃⌥⌘ gives 0x20000 +
// 0xC0000 + 0x100000 = 0x1E0000. Key code 65545 is 0x10009, whose low 16 bits give key 9, and its
// modifierFlags member of 1048576 is ignored in favour of the string. Each row is named from its
// index and its JSON input.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolManagerShortcuts,
    ::testing::Values(
        // Key 0 with ⌃ and ⌥: Control and Option.
        ShortcutCase{R"({"keyCode":0,"modifierFlagsString":"⌃⌥"})", Key{0, 0xC0000}},
        ShortcutCase{R"({"keyCode":9,"modifierFlagsString":"⇧⌃⌥⌘"})", Key{9, 0x1E0000}},
        // ⌘ stays Command (the Super key), as recorded.
        ShortcutCase{R"({"keyCode":1,"modifierFlagsString":"⌘"})", Key{1, 0x100000}},
        // Other members and other characters add nothing; the key code keeps its low 16 bits.
        ShortcutCase{R"({"keyCode":65545,"modifierFlagsString":"x⇧","modifierFlags":1048576})", Key{9, 0x20000}},
        ShortcutCase{R"({"keyCode":36})", Key{36, 0}},
        // Not a shortcut: nothing at all is posted (never key 0, the A key).
        ShortcutCase{"not json", std::nullopt}, ShortcutCase{"", std::nullopt},
        ShortcutCase{R"({"keyCode":9,)", std::nullopt}, ShortcutCase{"[9]", std::nullopt},
        ShortcutCase{R"({"modifierFlagsString":"⌘"})", std::nullopt}, ShortcutCase{R"({"keyCode":"9"})", std::nullopt}),
    [](const auto &row) { return rowName(row.index, row.param.json); });

// A malformed shortcut posts nothing, and its raw text must appear in today's log; on failure the
// whole log is printed.
TEST_F(ToolManagerKeys, BrokenShortcutIsLogged)
{
    QXToolManager::sharedInstance().handleShortcut(QStringLiteral("{broken"));
    EXPECT_TRUE(keyboard.posted.isEmpty());
    EXPECT_TRUE(todaysLog().contains(QStringLiteral("{broken"))) << todaysLog().toStdString();
}

namespace {

// One chord row: the key and flags given to PostKeyboardEvent, the focused window's class names,
// and the key expected out, if any.
struct ChordCase {
    quint16 keyCode;
    quint64 flags;
    QStringList windowClass;
    std::optional<Key> posted;
};

struct ToolManagerChords : ToolManagerKeys, ::testing::WithParamInterface<ChordCase> {};

// Two-name window classes reused across rows and tests; the first is a terminal the tool manager
// must recognise, the second an ordinary editor.
const QStringList kTerminal{"gnome-terminal-server", "Gnome-terminal-server"};
const QStringList kEditor{"gedit", "Gedit"};

} // namespace

// The call passes key-down true; the fake's windowClass decides whether a chord is rewritten for a
// terminal.
TEST_P(ToolManagerChords, CopyPasteAndSelectAllUseControlAndShiftInTerminals)
{
    keyboard.windowClass = GetParam().windowClass;
    PostKeyboardEvent(GetParam().keyCode, true, GetParam().flags);
    if (GetParam().posted)
        EXPECT_EQ(keyboard.posted, (QList<Key>{*GetParam().posted}));
    else
        EXPECT_TRUE(keyboard.posted.isEmpty());
}

// Command+C and Command+V become Control (0x40000) in an editor and Control+Shift (0x40000 +
// 0x20000 = 0x60000) in each listed terminal, while Command+A stays plain Control even in a
// terminal. With Option added, Command+V is left as recorded: 0x100000 + 0x80000 = 0x180000. An
// empty window class is accepted and, with no modifier, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolManagerChords,
    ::testing::Values(ChordCase{QXKeyCodeV, QXEventFlagCommand, kEditor, Key{9, 0x40000}},
                      ChordCase{QXKeyCodeC, QXEventFlagCommand, kEditor, Key{8, 0x40000}},
                      ChordCase{QXKeyCodeV, QXEventFlagCommand, kTerminal, Key{9, 0x60000}},
                      ChordCase{QXKeyCodeC, QXEventFlagCommand, {"XTerm", "xterm"}, Key{8, 0x60000}},
                      ChordCase{QXKeyCodeC, QXEventFlagCommand, {"konsole", "Konsole"}, Key{8, 0x60000}},
                      ChordCase{QXKeyCodeA, QXEventFlagCommand, kEditor, Key{0, 0x40000}},
                      ChordCase{QXKeyCodeA, QXEventFlagCommand, kTerminal, Key{0, 0x40000}},
                      // Other Command chords keep Command (the Super key).
                      ChordCase{QXKeyCodeTab, QXEventFlagCommand, kTerminal, Key{48, 0x100000}},
                      ChordCase{QXKeyCodeLeftArrow, QXEventFlagCommand, kEditor, Key{123, 0x100000}},
                      ChordCase{QXKeyCodeV, QXEventFlagCommand | QXEventFlagOption, kTerminal, Key{9, 0x180000}},
                      ChordCase{QXKeyCodeB, QXEventFlagControl, kTerminal, Key{11, 0x40000}},
                      // The non-coalesced bit alone means no modifier.
                      ChordCase{QXKeyCodeDelete, QXEventFlagNonCoalesced, kEditor, Key{51, 0}},
                      ChordCase{QXKeyCodeKeypadEnter, QXEventFlagNonCoalesced, {}, Key{76, 0}}),
    [](const auto &row) { return rowName(row.index, QStringLiteral("keyCode %1").arg(row.param.keyCode)); });

// Only key-down events are translated; a lone key-up of Command+V posts nothing.
TEST_F(ToolManagerKeys, KeyUpAlonePostsNothing)
{
    PostKeyboardEvent(QXKeyCodeV, false, QXEventFlagCommand);
    EXPECT_TRUE(keyboard.posted.isEmpty());
}

// The old clipboard is cleared before the new text is set, then exactly one key 9 with 0x40000 is
// posted; non-ASCII text must reach the pasteboard unchanged.
TEST_F(ToolManagerKeys, CopyAndPasteWritesTheClipboardThenPastesOnce)
{
    pasteboard.text = QStringLiteral("old");
    QXToolManager::sharedInstance().copyAndPaste(QStringLiteral("识别结果"));
    EXPECT_EQ(pasteboard.calls, (QStringList{"clear", "set 识别结果"}));
    EXPECT_EQ(pasteboard.text, QStringLiteral("识别结果"));
    EXPECT_EQ(keyboard.posted, (QList<Key>{Key{9, 0x40000}}));
}

// Same flow with a terminal focused, so the paste key carries Control and Shift, 0x60000.
TEST_F(ToolManagerKeys, CopyAndPasteIntoATerminalUsesControlShiftV)
{
    keyboard.windowClass = kTerminal;
    QXToolManager::sharedInstance().copyAndPaste(QStringLiteral("ls"));
    EXPECT_EQ(keyboard.posted, (QList<Key>{Key{9, 0x60000}}));
}

// When the pasteboard refuses the write no paste key is posted, so the old clipboard contents are
// never pasted.
TEST_F(ToolManagerKeys, RefusedClipboardWritePostsNoKey)
{
    pasteboard.refuseWrites = true;
    QXToolManager::sharedInstance().copyAndPaste(QStringLiteral("x"));
    EXPECT_TRUE(keyboard.posted.isEmpty());
}

// A failing fake post must leave a log line naming PostKeyboardEvent.
TEST_F(ToolManagerKeys, FailedPostIsLogged)
{
    keyboard.failing = true;
    PostKeyboardEvent(QXKeyCodeC, true, QXEventFlagCommand);
    EXPECT_TRUE(todaysLog().contains(QStringLiteral("PostKeyboardEvent"))) << todaysLog().toStdString();
}

namespace {

// Only a fake workspace is installed here; it records each URL it is asked to open.
struct ToolManagerOpening : ::testing::Test {
    TestFolders folders;
    FakeWorkspace workspace;
    void SetUp() override { Service<Workspace>::install(&workspace); }
    void TearDown() override { Service<Workspace>::install(nullptr); }
};

} // namespace

TEST_F(ToolManagerOpening, BrowserOpensOnlyWebAddresses)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"https://example.invalid/a?b=c", "https://example.invalid/a?b=c"},
        {"  http://example.invalid  ", "http://example.invalid"},
        {"www.example.invalid/path", "https://www.example.invalid/path"},
        {"", ""},
        {"   ", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"ftp://example.invalid", ""},
    };
    for (const auto &[text, opened] : cases) {
        // Cleared for each row so the check sees only that row's opened URL.
        workspace.opened.clear();
        const bool ok = QXToolManager::sharedInstance().openBrowserWithCmdString(text);
        EXPECT_EQ(ok, !opened.isEmpty()) << text.toStdString();
        if (opened.isEmpty())
            EXPECT_TRUE(workspace.opened.isEmpty()) << text.toStdString();
        else
            EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl(opened)}) << text.toStdString();
    }
}

// openFileWithPath looks its argument up as a key in user defaults and opens the stored location
// as a local file URL; the file name has a space and non-ASCII characters to exercise path
// handling.
TEST_F(ToolManagerOpening, StoredLocationIsOpenedWhenItStillExists)
{
    const QString file = folders.root() + QStringLiteral("/文档 1.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QXToolManager &tools = QXToolManager::sharedInstance();

    // The lookup key here is the path itself.
    folders.defaults().setValue(file, file.toUtf8()); // stored as bytes
    EXPECT_TRUE(tools.openFileWithPath(file));
    // A second stored form: a file URL string for the folder, which opens as that folder.
    folders.defaults().setValue(QStringLiteral("k"), QUrl::fromLocalFile(folders.root()).toString());
    EXPECT_TRUE(tools.openFileWithPath(QStringLiteral("k")));
    EXPECT_EQ(workspace.opened, (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(folders.root())}));

    workspace.opened.clear();
    // An unknown key and a stored path whose file no longer exists both return false and open
    // nothing.
    EXPECT_FALSE(tools.openFileWithPath(QStringLiteral("never stored")));
    folders.defaults().setValue(QStringLiteral("gone"), folders.root() + QStringLiteral("/gone.txt"));
    EXPECT_FALSE(tools.openFileWithPath(QStringLiteral("gone")));
    EXPECT_TRUE(workspace.opened.isEmpty());
}
