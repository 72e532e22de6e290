/*
 * Checks how spoken text is turned into an action. The matcher prefers a custom command over a
 * common one and runs the hit through the command service, which pastes text, posts key events or
 * opens files, folders and URLs through fake platform services. With no hit, or a folder with no
 * stored location, a web search opens instead. The fixture installs fakes for workspace, keyboard
 * and pasteboard, builds the models over a throwaway SQLite file, and counts calls to the
 * matcher's dismiss callback.
 */
#include "cloud/QXHttpRequestManager.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "voice/QXCmdService.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"
#include "voice/QXVoiceCommandMatcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrlQuery>

namespace {

// A command of the custom list (phrase and target in customCmd and
// customName) or of the common list (in cmdWord and cmdExecute).
QXVoiceCommandItemPtr command(bool isCustom, const char *type, const char *phrase, const char *target)
{
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setCmdType(QString::fromUtf8(type));
    (item.get()->*(isCustom ? &QXVoiceCommandItem::setCustomCmd : &QXVoiceCommandItem::setCmdWord))(
        QString::fromUtf8(phrase));
    (item.get()->*(isCustom ? &QXVoiceCommandItem::setCustomName : &QXVoiceCommandItem::setCmdExecute))(
        QString::fromUtf8(target));
    return item;
}

QXVoiceCommandItemPtr custom(const char *type, const char *phrase, const char *target)
{
    return command(true, type, phrase, target);
}

QXVoiceCommandItemPtr common(const char *type, const char *phrase, const char *target)
{
    return command(false, type, phrase, target);
}

// Prefix of the search URL for engine tag 0, to which the percent-encoded query is appended.
const QString kBaidu = QStringLiteral("https://www.baidu.com/s?ie=utf-8&wd=");

class VoiceCommandMatchingTest : public ::testing::Test {
  protected:
    // Tag 0 is set so searches use the kBaidu prefix. The matcher gets the fixture's model, the
    // shared command service and language manager, and a dismiss callback that only counts.
    VoiceCommandMatchingTest()
    {
        Service<Workspace>::install(&workspace);
        Service<KeyboardEvents>::install(&keyboard);
        Service<Pasteboard>::install(&pasteboard);
        QXLanguageManager::sharedInstance().setSearchEngineTag(0);
        matcher = std::make_unique<QXVoiceCommandMatcher>(QXVoiceCommandMatcher::Collaborators{
            &model, &QXCmdService::sharedInstance(), &QXLanguageManager::sharedInstance(), [this] { ++dismissed; }});
    }
    // The language manager and the Service registry are process-wide, so the tag and the fakes are
    // reset for the next test.
    ~VoiceCommandMatchingTest() override
    {
        QXLanguageManager::sharedInstance().setSearchEngineTag(0);
        Service<Workspace>::install(nullptr);
        Service<KeyboardEvents>::install(nullptr);
        Service<Pasteboard>::install(nullptr);
    }

    // Returns the encoded form of each opened URL, so expectations compare percent-encoded text.
    QStringList opened() const
    {
        QStringList out;
        for (const QUrl &url : workspace.opened)
            out << QString::fromLatin1(url.toEncoded());
        return out;
    }

    // Declared in construction order: store uses folders.root(), hotWords uses store, and model
    // takes the store, request manager and hot words.
    TestFolders folders;
    FakeWorkspace workspace;
    FakeKeyboardEvents keyboard;
    FakePasteboard pasteboard;
    VEZSqliteOperation store{folders.root() + QStringLiteral("/m.sqlite")};
    QXHttpRequestManager requests;
    QXHotWordViewModel hotWords{store};
    QXCommandViewModel model{{&store, &requests, &hotWords}};
    std::unique_ptr<QXVoiceCommandMatcher> matcher;
    int dismissed = 0;
};

// The custom text command wins: its target is pasted, no URL opens and the dismiss callback runs
// once.
TEST_F(VoiceCommandMatchingTest, CustomCommandWinsOverTheCommonOne)
{
    model.setCustomizeCmdListArray({custom("text", "打开邮件", "你好")});
    model.setCommonCmdListArray({common("website", "邮件", "mail.example")});
    matcher->requestMatchingCmd(QStringLiteral("打开邮件"));
    EXPECT_EQ(pasteboard.text, "你好");
    EXPECT_TRUE(workspace.opened.isEmpty());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(VoiceCommandMatchingTest, MatchingRules)
{
    // The empty-phrase command comes first, and no row may hit it. The rows expect a phrase inside
    // longer Chinese speech to hit. Latin speech should hit only when it equals the phrase,
    // ignoring case, surrounding spaces and a final period. Punctuation-only or empty speech
    // should hit nothing.
    const QXVoiceCommandList commands = {custom("text", "", "空"), custom("text", "打开邮件", "a"),
                                         custom("text", "open mail", "b")};
    struct Row {
        const char *spoken;
        const char *hit; // phrase of the hit, or "" for none
    };
    for (const Row &row : {Row{"请打开邮件吧", "打开邮件"}, Row{"OPEN MAIL", "open mail"},
                           Row{"  open mail. ", "open mail"}, Row{"please OPEN MAIL", ""},
                           Row{"Open mail now", ""}, Row{"...", ""}, Row{"", ""}}) {
        const QXVoiceCommandItemPtr hit =
            QXVoiceCommandMatcher::searchCmdFromCommandArr(commands, QString::fromUtf8(row.spoken));
        EXPECT_EQ(hit ? hit->customCmd() : QString(), QString::fromUtf8(row.hit)) << row.spoken;
    }
}

// The rows fit counting the characters of the first string found in the second, with repeats
// counted. Both a's of aab are in a, giving 2, while Mail and mail give only 3 because M and m
// differ.
TEST(VoiceCommandMatcher, SameCharactersAreCountedWithRepeats)
{
    struct Row {
        const char *a;
        const char *b;
        qsizetype count;
    };
    for (const Row &row : {Row{"打开邮件", "邮件", 2}, Row{"aab", "a", 2}, Row{"abc", "", 0}, Row{"", "abc", 0},
                           Row{"Mail", "mail", 3}}) {
        EXPECT_EQ(QXVoiceCommandMatcher::searchSameLengthFromStr(QString::fromUtf8(row.a), QString::fromUtf8(row.b)),
                  row.count)
            << row.a << " / " << row.b;
    }
}

// With no stored location for the folder target, nothing local opens. One search URL opens
// instead, and the dismiss callback is not called.
TEST_F(VoiceCommandMatchingTest, FolderWithoutStoredLocationSearchesThePhrase)
{
    model.setCustomizeCmdListArray({custom("folder", "打开文档", "/home/u/文档")});
    matcher->requestMatchingCmd(QStringLiteral("请打开文档吧"));
    EXPECT_EQ(opened(), (QStringList{kBaidu + "%E6%89%93%E5%BC%80%E6%96%87%E6%A1%A3"}));
    EXPECT_EQ(dismissed, 0);
}

// UserDefaults maps the command's target path, used as the key, to a real folder. That folder
// opens as a local file URL, and the dismissal is counted.
TEST_F(VoiceCommandMatchingTest, FolderWithStoredLocationOpensIt)
{
    const QString folder = folders.root() + QStringLiteral("/文档");
    ASSERT_TRUE(QDir().mkpath(folder));
    UserDefaults::standard().setValue(QStringLiteral("/home/u/文档"), folder);
    model.setCustomizeCmdListArray({custom("folder", "打开文档", "/home/u/文档")});
    matcher->requestMatchingCmd(QStringLiteral("打开文档"));
    ASSERT_EQ(workspace.opened.size(), 1);
    EXPECT_EQ(workspace.opened.first(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(dismissed, 1);
}

// Uses its own command service, whose tip callback records image and text, and a matcher built
// over it. A folder the desktop refuses and a file whose stored location doesn't exist both give
// the info tip. Language and openFails are restored afterwards because they outlive the test.
TEST_F(VoiceCommandMatchingTest, AFileOrFolderThatDoesNotOpenIsToldWithATip)
{
    QStringList tips;
    QXCmdService service([&](const QString &text, const QString &image) { tips << image + ' ' + text; });
    QXVoiceCommandMatcher own({&model, &service, &QXLanguageManager::sharedInstance(), [this] { ++dismissed; }});
    const QString folder = folders.root() + QStringLiteral("/报告");
    ASSERT_TRUE(QDir().mkpath(folder));
    UserDefaults::standard().setValue(QStringLiteral("/home/u/报告"), folder);
    UserDefaults::standard().setValue(QStringLiteral("/home/u/gone.txt"), folders.root() + QStringLiteral("/gone.txt"));
    struct Row {
        const char *name;
        const char *type;
        const char *target;
        bool desktopFails;
        bool tipped;
    };
    const Row rows[] = {
        {"opens", "folder", "/home/u/报告", false, false},
        {"desktopRefuses", "folder", "/home/u/报告", true, true},
        {"fileIsGone", "file", "/home/u/gone.txt", false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        tips.clear();
        workspace.opened.clear();
        workspace.openFails = row.desktopFails;
        model.setCustomizeCmdListArray({custom(row.type, "打开报告", row.target)});
        own.requestMatchingCmd(QStringLiteral("打开报告"));
        EXPECT_EQ(tips, row.tipped ? QStringList{"info_icon 无法打开文件或文件夹"} : QStringList{});
        // Either way the command ran: no web search follows.
        for (const QUrl &url : std::as_const(workspace.opened))
            EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    }
    // The last row's file command is still set, so this request again fails to open and tips, now
    // in the words of UI language 2.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    tips.clear();
    own.requestMatchingCmd(QStringLiteral("打开报告"));
    EXPECT_EQ(tips, QStringList{"info_icon Could not open the file or folder"});
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    workspace.openFails = false;
}

TEST_F(VoiceCommandMatchingTest, CommonCommandRunsItsTarget)
{
    // A shortcuts target is JSON naming a key code and a modifier string. It is posted as one key
    // with the modifier value the test lists.
    model.setCommonCmdListArray({common("shortcuts", "全选", R"({"keyCode":0,"modifierFlagsString":"⌘"})")});
    matcher->requestMatchingCmd(QStringLiteral("全选"));
    EXPECT_EQ(keyboard.posted, (QList<FakeKeyboardEvents::Key>{{0, 0x100000}}));
    EXPECT_TRUE(workspace.opened.isEmpty());
}

TEST_F(VoiceCommandMatchingTest, WebsiteTargets)
{
    struct Row {
        const char *target;
        const char *opened;
    };
    for (const Row &row : {Row{"mail.example/inbox", "http://mail.example/inbox"},
                           Row{"https://mail.example/a%20b?x=1&y=2", "https://mail.example/a%20b?x=1&y=2"},
                           Row{"http://mail.example/a b", "http://mail.example/a%20b"},
                           Row{"https://mail.example/邮件", "https://mail.example/%E9%82%AE%E4%BB%B6"}}) {
        workspace.opened.clear();
        EXPECT_TRUE(QXCmdService::sharedInstance().openFileWithCmdPath(QString::fromUtf8(row.target),
                                                                        QStringLiteral("website")));
        EXPECT_EQ(opened(), (QStringList{QString::fromUtf8(row.opened)})) << row.target;
    }
    EXPECT_FALSE(QXCmdService::sharedInstance().openFileWithCmdPath(QString(), QStringLiteral("website")));
}

// Tags 0, 1 and 2 choose different engines, and tag 5 falls back to the tag 0 prefix. Spoken text
// with no hit is appended percent-encoded.
TEST_F(VoiceCommandMatchingTest, SearchEngines)
{
    struct Row {
        quint64 tag;
        const char *prefix;
    };
    for (const Row &row : {Row{0, "https://www.baidu.com/s?ie=utf-8&wd="},
                           Row{1, "https://www.google.com/search?ei=x8XwWroFwtLzBbuOlbgH&q="},
                           Row{2, "https://search.yahoo.co.jp/search;_ylt=A7dPSJLuXPVazicAct6JBtF7?ei=UTF-8&p="},
                           Row{5, "https://www.baidu.com/s?ie=utf-8&wd="}}) {
        QXLanguageManager::sharedInstance().setSearchEngineTag(row.tag);
        workspace.opened.clear();
        matcher->requestMatchingCmd(QStringLiteral("天气"));
        EXPECT_EQ(opened(), (QStringList{QString::fromUtf8(row.prefix) + "%E5%A4%A9%E6%B0%94"})) << row.tag;
    }
}

// Spoken text full of query, fragment and shell characters must become exactly one wd value. The
// URL must have no fragment and only two query items, decoding must give back the text unchanged,
// and no key events or pasteboard writes may happen.
TEST_F(VoiceCommandMatchingTest, ShellAndQueryCharactersStayOneQueryValue)
{
    const QString spoken = QStringLiteral(R"(a&b=c#d+e%f%41 ; rm -rf ~ $(id) `x` 'q' "w" | <y> \z)");
    matcher->requestMatchingCmd(spoken);
    ASSERT_EQ(workspace.opened.size(), 1);
    const QUrl url = workspace.opened.first();
    EXPECT_EQ(url.host(), "www.baidu.com");
    EXPECT_TRUE(url.fragment().isNull());
    const QUrlQuery query(url);
    ASSERT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("wd"), QUrl::FullyDecoded), spoken);
    EXPECT_TRUE(keyboard.posted.isEmpty());
    EXPECT_TRUE(pasteboard.calls.isEmpty());
}

} // namespace
