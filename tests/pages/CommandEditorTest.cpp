// The command editor sheet: a key function's target edited over the device
// page (and saved by the key row), and the user's voice commands created and
// edited through the voice command store against the loopback cloud.

#include "PagesTestRig.h"
#include "common/RepliesHandled.h"

#include "common/LayoutFit.h"
#include "common/RowName.h"
#include "foundation/VEZSqliteOperation.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/AddCommandView.h"
#include "pages/keys/KeySettingSubView.h"
#include "pages/keys/KeySettingView.h"
#include "pages/shortcut/MASShortcutView.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakeFolderChooser.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include <iostream>

namespace {

// Builds one child option of a key kind with fixed fields, then lets each entry of extra replace
// or add a field through insert. For example, option("快捷键", "Action_SK") gets cmdId "c-Action_SK"
// and id "id-Action_SK", and attr0 "old"; the id is what the shortcut recorder is expected to use
// as its defaults key.
QVariantMap option(const char *name, const char *cmd, QVariantMap extra = {})
{
    QVariantMap map{{"name", name}, {"cmd", cmd},    {"first", "0"},      {"cmdId", QString("c-") + cmd},
                    {"keyId", "k-1"}, {"opId", "o-1"}, {"attr0", "old"}, {"id", QString("id-") + cmd}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariantMap configuration()
{
    // A single kind with three options, so the options sit at indexes 0, 1 and 2 of the voice
    // key's first row; only index 0 is overridden to first="1".
    const QVariantList kinds{QVariantMap{
        {"name", "单击"},
        {"operation", "sk"},
        {"childs", QVariantList{option("语音输入", "Action_VI", {{"first", "1"}}), option("快捷键", "Action_SK"),
                                option("打开文件", "Action_OF")}}}};
    // The cached model info the page reads: an empty functions list and one key, "Action_Voice",
    // whose first row is the kind above.
    return {{"id", "model-9"},
            {"functions", QVariantList{}},
            {"keyInfos", QVariantList{QVariantMap{{"key", "Action_Voice"}, {"name", "语音键"}, {"childs", kinds}}}}};
}

// The query of a save request, wherever the client put it.
QUrlQuery saveQuery(const HttpPeerRequest &request)
{
    // Copied out of the request so both the lookup and the slice work on the same bytes.
    const QByteArray target = request.target;
    const int mark = target.indexOf('?');
    // The target's query is used only when the body is empty and the target has a '?'; otherwise
    // the body is parsed, so an empty body with no '?' gives an empty query.
    return QUrlQuery(QString::fromUtf8(request.body.isEmpty() && mark >= 0 ? target.mid(mark + 1) : request.body));
}

QString decoded(const QUrlQuery &query, const char *name)
{
    // Fully decoded so tests compare against plain text rather than percent escapes.
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

struct CommandEditorTest : PagesTest {
    FakeAlerts alerts;
    FakeFolderChooser chooser;
    FakeGlobalHotKeys hotKeys;
    // The binder writes recorded shortcuts into the standard defaults and registers them with the
    // fake hot keys, so no real global shortcut is taken.
    ShortcutBinder binder{&UserDefaults::standard(), &hotKeys};
    QXHttpRequestManager requests;
    // Parent for sheets opened on their own; it is sized like the device page so both kinds of
    // test lay out the same card.
    QWidget host;

    CommandEditorTest()
    {
        // Installed as services so the code under test reports alerts and folder panels to the
        // fakes instead of showing them.
        Service<Alerts>::install(&alerts);
        Service<FolderChooser>::install(&chooser);
        host.resize(700, 620);
    }
    ~CommandEditorTest() override
    {
        // Uninstalled in reverse order before the fakes are destroyed, so later code cannot reach
        // a dead fake through the service.
        Service<FolderChooser>::install(nullptr);
        Service<Alerts>::install(nullptr);
    }

    // Returns the first AddCommandView among the widget's descendants, or nullptr when none is
    // open.
    static AddCommandView *openSheet(QWidget *over) { return over->findChild<AddCommandView *>(); }
    static void record(MASShortcutView *recorder, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The click comes first so the recorder is in recording mode when the key press arrives.
        QTest::mouseClick(recorder, Qt::LeftButton);
        QTest::keyClick(recorder, key, modifiers);
    }
    QStringList alertTitles() const
    {
        QStringList titles;
        // Only the message of each alert is kept; tests that need the informative text read
        // alerts.shown directly.
        for (const FakeAlerts::Alert &a : alerts.shown)
            titles << a.message;
        return titles;
    }
    QList<HttpPeerRequest> requestsTo(const char *path, int expected)
    {
        // The count is of all requests the peer saw, not only those to path, so a caller's size
        // check on the result also catches a request to the wrong endpoint.
        EXPECT_TRUE(peer.waitForRequests(expected));
        EXPECT_TRUE(waitUntilRepliesHandled(requests)); // and nothing else was sent meanwhile
        QList<HttpPeerRequest> out;
        // Filtered by a substring of the target, so any query string after the path does not
        // matter.
        for (const HttpPeerRequest &r : peer.requests())
            if (r.target.contains(path))
                out << r;
        return out;
    }
};

// The device page with no editor handed in: a target function opens the real
// sheet over the page.
struct KeyTargetEditorTest : CommandEditorTest {
    std::unique_ptr<MouseSettingViewController> page;

    KeyTargetEditorTest()
    {
        // The cache key combines the user's product code with the serial "SN-01"; seeding it lets
        // the page build its key rows from configuration() without fetching.
        defaults().setValue(MouseSettingViewController::modelInfoCacheKey(user().productCode(), "SN-01"),
                            QString::fromUtf8(json(configuration())));
        MouseSettingViewController::Collaborators c;
        c.requests = &requests;
        // Chip info, firmware, lighting and the row setters are stubbed as no-ops, so the only
        // traffic the peer sees comes through requests.
        c.requestChipInfo = [] {};
        c.checkFirmware = [] {};
        c.setLighting = [](bool) {};
        c.receiverIds = [] { return std::pair<qint64, qint64>{0x248A, 0x60AB}; };
        c.rows.requests = &requests;
        c.rows.setDpi = [](qint64) {};
        c.rows.setReportRate = [](qint64) {};
        c.rows.canSetReportRate = [] { return true; };
        // The page is resized before view() builds its widgets, so the sheet later covers a 700 by
        // 620 page.
        page = std::make_unique<MouseSettingViewController>(c);
        page->resize(700, 620);
        page->view();
    }
    KeySettingSubView *voiceRow() const
    {
        // Finds the key view for "Action_Voice" and returns its first row, or nullptr when the key
        // or its rows are missing.
        for (KeySettingView *view : page->keyViews())
            if (view->model()->key() == "Action_Voice")
                return view->rows().value(0);
        return nullptr;
    }
    // Picks the option as the user would; the page's own sheet opens.
    AddCommandView *pickTarget(int index)
    {
        KeySettingSubView *row = voiceRow();
        EXPECT_NE(row, nullptr);
        // Index 1 is the shortcut option and index 2 the open-file option, in the order
        // configuration() lists them.
        row->popUpBtn()->showSelectIndex(index, true);
        return openSheet(page->view());
    }
};

} // namespace

TEST_F(KeyTargetEditorTest, ARecordedShortcutIsSavedAgainAsShortcutJsonAndEmptiesTheLocalCopy)
{
    // Picking the shortcut option both sends its own save and opens the sheet locked to type 3,
    // with the word field hidden.
    AddCommandView *sheet = pickTarget(1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isFromMouseSetting());
    EXPECT_EQ(sheet->geometry(), page->view()->rect()) << "the dimming covers the whole page";
    EXPECT_EQ(sheet->typeBtn()->selectIndex(), 3);
    EXPECT_FALSE(sheet->typeBtn()->isEnabled());
    EXPECT_FALSE(sheet->wordView()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->contentView()->height(), 330);
    EXPECT_EQ(sheet->createBtn()->title(), "保存");
    EXPECT_EQ(sheet->shortcutsView()->associatedUserDefaultsKey(), "id-Action_SK");
    // The pick alone has already sent exactly one save, before anything is recorded.
    ASSERT_EQ(requestsTo("/addCustomerKey", 1).size(), 1);

    record(sheet->shortcutsView(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    // Seeded just before the click so the test can see that a successful save clears this entry.
    defaults().setValue("56_SN-01", "cached");
    // QPointer turns null when the sheet deletes itself, so its removal can be checked without
    // touching a dangling pointer.
    QPointer<AddCommandView> watched(sheet);
    sheet->createBtn()->click();

    const QList<HttpPeerRequest> sent = requestsTo("/addCustomerKey", 2);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(decoded(saveQuery(sent.at(0)), "attr0"), "old") << "the pick itself carries the old target";
    const QJsonObject attr0 = QJsonDocument::fromJson(decoded(saveQuery(sent.at(1)), "attr0").toUtf8()).object();
    // Compared as JSON objects, so the order of keys in the sent string does not matter.
    EXPECT_EQ(attr0, (QJsonObject{{"keyCode", 40}, {"modifierFlags", 786432}, {"modifierFlagsString", "⌃⌥"}}));
    // Polled for up to five seconds because the entry is only emptied after the reply is handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults().stringForKey("56_SN-01").isEmpty(); }, 5000));
    EXPECT_TRUE(watched.isNull()) << "the sheet removes itself";
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(KeyTargetEditorTest, CancelLeavesThePicksOwnSaveAsTheOnlyOne)
{
    AddCommandView *sheet = pickTarget(1);
    ASSERT_NE(sheet, nullptr);
    QPointer<AddCommandView> watched(sheet);
    // Cancelling sends nothing more; the only save is the one the pick made.
    sheet->cancelBtn()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 5000)) << "the sheet removes itself";
    const QList<HttpPeerRequest> sent = requestsTo("/addCustomerKey", 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(decoded(saveQuery(sent.first()), "attr0"), "old");
    // Cancel does not undo the pick: option 1 keeps first "1".
    EXPECT_EQ(voiceRow()->keyModel()->childs().at(1)->first(), "1") << "the pick stays marked";
}

TEST_F(KeyTargetEditorTest, ABrowsedFileIsStoredAsItsDecodedUrlWithItsPathUnderThatText)
{
    // A space and non-ASCII letters in the name check that the stored URL text is not
    // percent-encoded.
    const QString file = folders.root() + QStringLiteral("/报告 final.txt");
    // Creates an empty file so the chosen path exists when the bookmark is made.
    QFile(file).open(QIODevice::WriteOnly);
    chooser.openAnswer = file;
    AddCommandView *sheet = pickTarget(2);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->pathTextField()->text(), "old") << "the option's target is shown";
    ASSERT_TRUE(sheet->moreBtn()->isVisibleTo(sheet));

    sheet->moreBtn()->click();
    ASSERT_EQ(chooser.openPanels.size(), 1);
    // Exactly one open panel is asked for, with the title "打开" and the flag true.
    EXPECT_EQ(chooser.openPanels.first(), std::make_pair(QStringLiteral("打开"), true));
    const QString text = QStringLiteral("file://") + file;
    EXPECT_EQ(sheet->pathTextField()->text(), text) << "plain spaces and letters, no escapes";

    sheet->createBtn()->click();
    const KeySettingSubModelPtr chosen = voiceRow()->keyModel()->childs().at(2);
    EXPECT_EQ(chosen->attr0(), text);
    // The defaults entry under the URL text holds the plain file path.
    EXPECT_EQ(defaults().value(text).toString(), file) << "the opener finds the file by the target's text";
    const QList<HttpPeerRequest> sent = requestsTo("/addCustomerKey", 2);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(decoded(saveQuery(sent.at(1)), "attr0"), text);
}

// The sheet on its own, in key-target mode.
struct KeyTargetCase {
    // Also used to name the test row.
    const char *name;
    // Passed to openKeyTarget as the target's type; bookmarks are checked only for types 0 and 1.
    qint64 type;
    // Becomes the recorder's defaults key; an empty one with nothing recorded leaves a shortcut
    // target incomplete.
    QString idStr;
    QString typed;
    // Whether the click should complete the sheet or be refused with the "信息不能为空" alert.
    bool saved;
    QString bookmarkValue; // what the entry under the typed text holds
};

class KeyTargetSheet : public CommandEditorTest, public ::testing::WithParamInterface<KeyTargetCase> {};

TEST_P(KeyTargetSheet, SavesOnlyACompleteTargetAndRemembersOnlyExistingItems)
{
    const KeyTargetCase &c = GetParam();
    auto option = std::make_shared<KeySettingSubModel>();
    option->setIdStr(c.idStr);
    // Seeds "stale" under the typed text, or under "-" when the text is empty so no entry is made
    // under an empty key; a save may then replace or empty it. For example, FolderThatExists must
    // end with "/tmp", while the missing folder and the plain path must end empty.
    defaults().setValue(c.typed.isEmpty() ? QStringLiteral("-") : c.typed, "stale");
    QList<bool> finished;
    // The first collaborator is null because key-target mode needs no command model; the callback
    // only records each result.
    AddCommandView *sheet = AddCommandView::openKeyTarget(&host, option, c.type, [&](bool ok) { finished << ok; },
                                                          {nullptr, &binder});
    EXPECT_EQ(sheet->shortcutsView()->associatedUserDefaultsKey(), c.idStr);
    sheet->pathTextField()->setText(c.typed);
    sheet->createBtn()->click();
    // A refused save shows one alert, never calls back and keeps the sheet open.
    if (!c.saved) {
        EXPECT_EQ(alertTitles(), QStringList{"信息不能为空"});
        EXPECT_TRUE(finished.isEmpty());
        EXPECT_TRUE(sheet->isVisibleTo(&host)) << "the sheet stays open";
        return;
    }
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(option->attr0(), c.typed);
    // Only folder and path types (0 and 1) write a bookmark, so only they are checked.
    if (c.type <= 1)
        EXPECT_EQ(defaults().value(c.typed).toString(), c.bookmarkValue);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, KeyTargetSheet,
    ::testing::Values(KeyTargetCase{"EmptyText", 4, "id-1", "", false, {}},
                      KeyTargetCase{"ShortcutNotRecordedWithoutIdStr", 3, "", "", false, {}},
                      KeyTargetCase{"FixedText", 4, "id-1", "此致 敬礼", true, "stale"},
                      KeyTargetCase{"FolderUrlOfAMissingFolder", 1, "id-1", "file:///nowhere/at all", true, {}},
                      KeyTargetCase{"PlainPathWithoutScheme", 0, "id-1", "/etc/hostname", true, {}},
                      KeyTargetCase{"FolderThatExists", 1, "id-1", "file:///tmp", true, "/tmp"}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_F(CommandEditorTest, WithoutAnIdStrARecordedShortcutIsStoredNowhereButSaved)
{
    auto option = std::make_shared<KeySettingSubModel>();
    QList<bool> finished;
    AddCommandView *sheet = AddCommandView::openKeyTarget(&host, option, 3, [&](bool ok) { finished << ok; },
                                                          {nullptr, &binder});
    // Recording a shortcut with no idStr must not write an entry under the empty key.
    record(sheet->shortcutsView(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(defaults().contains(QString())) << "no entry under an empty key";
    // The save still succeeds and puts the recorded shortcut's JSON into attr0.
    sheet->createBtn()->click();
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(QJsonDocument::fromJson(option->attr0().toUtf8()).object().value("keyCode").toInt(), 40);
}

// Voice commands against the loopback cloud, with the real store and tables.
struct VoiceCommandEditorTest : CommandEditorTest {
    // Declared before the models that take it, so it is built first and, as members are destroyed
    // in reverse order, destroyed last.
    std::unique_ptr<VEZSqliteOperation> database;
    std::unique_ptr<QXHotWordViewModel> hotWords;
    std::unique_ptr<QXCommandViewModel> commands;
    QList<bool> finished;

    VoiceCommandEditorTest()
    {
        // A file in the test's own folder, so each test starts with fresh tables.
        database = std::make_unique<VEZSqliteOperation>(folders.root() + QStringLiteral("/commands.sqlite"));
        hotWords = std::make_unique<QXHotWordViewModel>(*database);
        commands = std::make_unique<QXCommandViewModel>(
            QXCommandViewModel::Collaborators{database.get(), &requests, hotWords.get()});
        // Both tables are created before any command is stored or looked up.
        for (const char *table : {QXCommandViewModel::kCommonTable, QXCommandViewModel::kCustomizeTable})
            EXPECT_TRUE(commands->createSQLTableWithtableName(QLatin1String(table), QXVoiceCommandItem()));
        // Two existing commands: "签名" with a fixed text target, which later tests edit and use as
        // the duplicate word, and "打开报告" with a file URL.
        commands->setCustomizeCmdListArray({command("签名", 4, "此致"), command("打开报告", 0, "file:///tmp/a")});
    }
    static QXVoiceCommandItemPtr command(const QString &word, qint64 type, const QString &target)
    {
        auto item = std::make_shared<QXVoiceCommandItem>();
        // The spoken word is stored through setCustomCmd and the target through setCustomName,
        // which is why saves are read back under customCmd and customName.
        item->setCustomCmd(word);
        item->setTypeIndex(type);
        item->setCustomName(target);
        return item;
    }
    AddCommandView *open(const QXVoiceCommandItemPtr &item)
    {
        // finished collects the result of every callback, so a test can check both that it ran
        // once and what it reported.
        return AddCommandView::openVoiceCommand(&host, item, [this](bool ok) { finished << ok; },
                                                {commands.get(), &binder});
    }
    static HttpPeerAnswer ok() { return HttpPeerAnswer::json(R"({"rc":0,"msg":"","data":[]})"); }
    static HttpPeerAnswer refused(const char *message)
    {
        // The message goes into the JSON unescaped, so it must not contain quotes or backslashes.
        return HttpPeerAnswer::json(QByteArray(R"({"rc":7,"msg":")") + message + R"("})");
    }
    QStringList sentCalls()
    {
        QStringList calls;
        for (const HttpPeerRequest &r : peer.requests()) {
            const QString target = QString::fromUtf8(r.target);
            // Drops the first path segment and the query; for example a target
            // "/p/saveDeviceCmd?x=1" with customCmd "签名" gives "saveDeviceCmd:签名".
            calls << target.section('/', 2).section('?', 0, 0) + ':' + decoded(saveQuery(r), "customCmd");
        }
        return calls;
    }
};

TEST_F(VoiceCommandEditorTest, ANewCommandIsCreatedAndItsFileBookmarkedAfterTheCloudAccepts)
{
    // A null item opens the sheet for a new command.
    AddCommandView *sheet = open(nullptr);
    EXPECT_EQ(sheet->createBtn()->title(), "创建");
    // The voice-command card is taller than the key-target card's 330 because it also shows the
    // word field.
    EXPECT_EQ(sheet->contentView()->height(), 410);
    sheet->wordTextField()->setText("打开 tmp");
    sheet->pathTextField()->setText("file:///tmp");
    QPointer<AddCommandView> watched(sheet);
    // One answer is queued for the single save.
    peer.enqueue(ok());
    sheet->createBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(sentCalls(), QStringList{"saveDeviceCmd:打开 tmp"});
    EXPECT_EQ(decoded(saveQuery(peer.requests().first()), "cmdType"), "file");
    // The bookmark is written only after the cloud accepted the save.
    EXPECT_EQ(defaults().value("file:///tmp").toString(), "/tmp");
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 5000)) << "the sheet removes itself";
}

TEST_F(VoiceCommandEditorTest, RefusedBeforeSendingAreADuplicateWordAndAMissingShortcut)
{
    AddCommandView *sheet = open(nullptr);
    // The word of an existing command gives the duplicate alert first.
    sheet->wordTextField()->setText("签名");
    sheet->pathTextField()->setText("此致");
    sheet->createBtn()->click();
    sheet->wordTextField()->setText("新的");
    // Type 3 with nothing recorded is incomplete.
    sheet->typeBtn()->showSelectIndex(3, true);
    sheet->createBtn()->click();
    sheet->wordTextField()->clear();
    // An empty word with a filled target is still incomplete.
    sheet->typeBtn()->showSelectIndex(2, true);
    sheet->pathTextField()->setText("a.example");
    sheet->createBtn()->click();

    EXPECT_EQ(alertTitles(), (QStringList{"指令词已存在", "信息不能为空", "信息不能为空"}));
    EXPECT_EQ(alerts.shown.first().informativeText, "请重新填写完整后再创建");
    watchThatNothingHappens();
    // All three refusals happen before any request is built.
    EXPECT_TRUE(peer.requests().isEmpty()) << "nothing is sent";
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(sheet->isVisibleTo(&host));
}

TEST_F(VoiceCommandEditorTest, AnEditIsADeleteThenACreateWithoutTheDuplicateCheck)
{
    const QXVoiceCommandItemPtr edited = commands->customizeCmdListArray().first();
    AddCommandView *sheet = open(edited);
    EXPECT_EQ(sheet->wordTextField()->text(), "签名");
    EXPECT_EQ(sheet->pathTextField()->text(), "此致");
    EXPECT_EQ(sheet->createBtn()->title(), "创建");
    sheet->wordTextField()->setText("打开报告"); // another command's word
    // One answer for the delete of the old command and one for the create of the new one.
    peer.enqueue(ok());
    peer.enqueue(ok());
    sheet->createBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<bool>{true});
    // The old word is deleted first, then the new word saved; the word already taken by another
    // command raises no alert.
    EXPECT_EQ(sentCalls(), (QStringList{"deleteDeviceCmd:签名", "saveDeviceCmd:打开报告"}));
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(VoiceCommandEditorTest, AFailedDeleteKeepsTheSheetAndAFailedCreateRestoresTheOldCommandOnce)
{
    const QXVoiceCommandItemPtr edited = commands->customizeCmdListArray().first();
    AddCommandView *sheet = open(edited);
    sheet->pathTextField()->setText("顺祝商祺");
    sheet->wordTextField()->setText("签名");
    // Only the delete is answered, and refused, so no create follows.
    peer.enqueue(refused("no such command"));
    sheet->createBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.shown.isEmpty(); }, 5000));
    // The failed delete shows its own title with the cloud's message and keeps the sheet for
    // another try.
    EXPECT_EQ(alerts.shown.first(), (FakeAlerts::Alert{"编辑失败", "no such command", "知道了"}));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(sheet->isVisibleTo(&host));

    // Answers in order: the delete succeeds, the create is refused, and a further save of the old
    // command succeeds.
    peer.enqueue(ok());
    peer.enqueue(refused("busy"));
    peer.enqueue(ok());
    sheet->createBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    // The callback can arrive before the restoring save, so the test waits for all four requests
    // and their replies before comparing them.
    ASSERT_TRUE(peer.waitForRequests(4));
    ASSERT_TRUE(waitUntilRepliesHandled(requests));
    EXPECT_EQ(finished, QList<bool>{false});
    EXPECT_EQ(alertTitles(), (QStringList{"编辑失败", "创建失败"}));
    EXPECT_EQ(alerts.shown.last().informativeText, "busy");
    EXPECT_EQ(sentCalls(),
              (QStringList{"deleteDeviceCmd:签名", "deleteDeviceCmd:签名", "saveDeviceCmd:签名", "saveDeviceCmd:签名"}));
    // The fourth request is the restore, carrying the old target rather than the typed one.
    EXPECT_EQ(decoded(saveQuery(peer.requests().at(3)), "customName"), "此致") << "the old target comes back";
}

TEST_F(VoiceCommandEditorTest, CancelDuringAnEditLetsItFinish)
{
    AddCommandView *sheet = open(commands->customizeCmdListArray().first());
    sheet->pathTextField()->setText("顺祝商祺");
    sheet->wordTextField()->setText("签名");
    peer.enqueue(ok());
    peer.enqueue(ok());
    QPointer<AddCommandView> watched(sheet);
    sheet->createBtn()->click();
    // Cancel comes right after the click, while both requests are still pending.
    sheet->cancelBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(finished, QList<bool>{true}) << "the host still learns that the list changed";
    // Both the delete and the save are still sent after the sheet is gone.
    EXPECT_EQ(sentCalls(), (QStringList{"deleteDeviceCmd:签名", "saveDeviceCmd:签名"}));
}

TEST_F(VoiceCommandEditorTest, ATargetThatIsNotAShortcutGivesAnEmptyRecorder)
{
    // The second command's target is a file URL, which does not load as a shortcut.
    AddCommandView *sheet = open(commands->customizeCmdListArray().at(1));
    sheet->typeBtn()->showSelectIndex(3, true);
    EXPECT_EQ(sheet->shortcutsView()->shortcutValue(), std::nullopt);
    sheet->createBtn()->click();
    EXPECT_EQ(alertTitles(), QStringList{"信息不能为空"});

    const QXVoiceCommandItemPtr shortcut =
        command("截图", 3, AddCommandView::shortcutJson(40, 786432, QStringLiteral("⌃⌥")));
    AddCommandView *second = open(shortcut);
    ASSERT_TRUE(second->shortcutsView()->shortcutValue().has_value());
    EXPECT_EQ(second->shortcutsView()->shortcutValue()->keyCode(), 40);
    second->typeBtn()->showSelectIndex(4, true);
    EXPECT_TRUE(second->pathTextField()->text().isEmpty()) << "a type change empties the target";
    // Switching back to type 3 loads the shortcut from the command again, although switching away
    // emptied the field.
    second->typeBtn()->showSelectIndex(3, true);
    EXPECT_EQ(second->shortcutsView()->shortcutValue()->modifierFlags(), 786432u) << "reloaded from the command";
}

TEST_F(VoiceCommandEditorTest, ANewLanguageKeepsWhatWasTyped)
{
    AddCommandView *sheet = open(nullptr);
    sheet->wordTextField()->setText("打开日历");
    sheet->typeBtn()->showSelectIndex(2, true);
    sheet->pathTextField()->setText("calendar.example");
    // Index 2 gives English titles once the title notification is posted.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(sheet->createBtn()->title(), "Create");
    EXPECT_EQ(sheet->wordTextField()->text(), "打开日历");
    EXPECT_EQ(sheet->pathTextField()->text(), "calendar.example");
    EXPECT_EQ(sheet->typeBtn()->selectIndex(), 2);
    // Index 0 is restored so later tests start from the same language.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(sheet->wordTextField()->text(), "打开日历");
}

// The sheet covers its host whatever size the host takes after it opened.
TEST_F(CommandEditorTest, BothModesFollowTheHostsSize)
{
    // Screenshots go under the build folder so each run leaves them for inspection.
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
    QDir().mkpath(dir);
    auto option = std::make_shared<KeySettingSubModel>();
    // Two languages times two modes give four screenshots.
    for (const int language : {0, 2}) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
        for (const bool keyTarget : {false, true}) {
            SCOPED_TRACE(keyTarget ? "key target" : "voice command");
            QWidget over;
            over.resize(700, 620);
            // The key target opens with type 2, and the voice command with a null item, which
            // means a new command.
            AddCommandView *sheet = keyTarget ? AddCommandView::openKeyTarget(&over, option, 2, {}, {nullptr, &binder})
                                              : AddCommandView::openVoiceCommand(&over, nullptr, {}, {nullptr, &binder});
            over.show();
            // Posted work runs after each show and resize so the sheet has followed the host
            // before geometry is read.
            ASSERT_TRUE(runPostedWork());
            for (const QSize size : {QSize(1100, 900), QSize(760, 640)}) {
                over.resize(size);
                ASSERT_TRUE(runPostedWork());
                EXPECT_EQ(sheet->geometry(), over.rect());
                // The dimming covers the host: a click anywhere lands on the sheet.
                for (const QPoint corner : {QPoint(size.width() - 2, size.height() - 2), QPoint(size.width() - 2, 2)})
                    EXPECT_TRUE(sheet->isAncestorOf(over.childAt(corner)) || over.childAt(corner) == sheet)
                        << corner.x() << "," << corner.y();
                // With a card 410 high in a 640 high host, y is 320 - 10 - 205 = 105; in a 900
                // high host it is 450 - 10 - 205 = 235.
                EXPECT_EQ(sheet->contentView()->y(), size.height() / 2 - 10 - sheet->contentView()->height() / 2)
                    << "the card stays centred";
            }
            // Screenshots are taken at the larger size.
            over.resize(1100, 900);
            ASSERT_TRUE(runPostedWork());
            const QString path = dir + QStringLiteral("/command-editor-enlarged-%1-%2.png")
                                           .arg(keyTarget ? "key" : "voice")
                                           .arg(language);
            ASSERT_TRUE(over.grab().toImage().save(path));
            std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
        }
    }
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

// Read from right to left the editor turns as one: each caption after its
// field, the card's buttons in the other order, the browse button at the
// field's left end.
TEST_F(CommandEditorTest, RightToLeftTheEditorTurnsAsOne)
{
    // Shown so the sheet gets real geometry before positions are read.
    host.show();
    AddCommandView *sheet = AddCommandView::openVoiceCommand(&host, nullptr, {}, {nullptr, &binder});
    const int createBefore = sheet->createBtn()->x();
    const int cancelBefore = sheet->cancelBtn()->x();
    // Left to right, create sits to the left of cancel.
    ASSERT_LT(createBefore, cancelBefore);
    host.setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(LayoutFit::settle(sheet));
    EXPECT_GT(sheet->createBtn()->x(), sheet->cancelBtn()->x());
    const QWidget *card = sheet->contentView();
    // The mirrored position is measured from the card's right edge; for example, a card 400 wide
    // with create at 40 and 80 wide puts create at 280.
    EXPECT_EQ(sheet->createBtn()->x(), card->width() - createBefore - sheet->createBtn()->width());
    EXPECT_GT(sheet->typeBtn()->titleLabel()->x(), sheet->typeBtn()->imageView()->x());
    // The browse button moves to x 0 within its parent.
    EXPECT_EQ(sheet->moreBtn()->x(), 0);
    EXPECT_EQ(LayoutFit::mirrorProblems(sheet), QStringList());
    // Back in left-to-right order, create returns to exactly its first position.
    host.setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(LayoutFit::settle(sheet));
    EXPECT_EQ(sheet->createBtn()->x(), createBefore);
}
