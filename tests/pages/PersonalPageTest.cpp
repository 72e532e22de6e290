// The personalization page over the real command store (an SQLite file) and
// the maker's API on a loopback peer: its start-up requests, the command
// list with its rows, delete sheet and editor hook, and the hot-word card
// and list.

#include "PagesTestRig.h"
#include "common/LayoutFit.h"
#include "common/PageShot.h"
#include "common/RepliesHandled.h"

#include "common/RowName.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/VEZSqliteOperation.h"
#include "pages/personal/AddHotWordView.h"
#include "pages/personal/CommandWordCellView.h"
#include "pages/personal/CommandWordRowView.h"
#include "pages/personal/CommandWordView.h"
#include "pages/personal/HotWordView.h"
#include "pages/personal/PersonalitySettingViewController.h"
#include "pages/shortcut/MASShortcutView.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/linux/LinuxAlerts.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <iostream>

namespace {

// Six entries of six types. The phrase entry has no customName and counts as a hot word, so the
// command list shows the other five and the hot-word list shows 张三. The shortcuts entry carries
// its chord as escaped JSON inside customName.
const QByteArray kMixed =
    R"([{"cmdType":"file","customCmd":"打开报告","customName":"/home/me/report.txt"},)"
    R"({"cmdType":"folder","customCmd":"下载","customName":"/home/me/Downloads"},)"
    R"({"cmdType":"website","customCmd":"邮件","customName":"https://mail.example"},)"
    R"({"cmdType":"shortcuts","customCmd":"截图","customName":"{\"keyCode\":1,\"modifierFlags\":524288}"},)"
    R"({"cmdType":"text","customCmd":"签名","customName":"此致敬礼"},)"
    R"({"cmdType":"phrase","customCmd":"张三"}])";

// Builds a JSON array of count text commands named 指令0, 指令1 and so on; count 2 gives two objects
// joined by one comma, since only items after the first get a leading comma, and count 0 gives [].
QByteArray commandsReply(int count)
{
    QByteArray list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + QByteArray(R"({"cmdType":"text","customCmd":"指令)") + QByteArray::number(i) +
                R"(","customName":"内容"})";
    return list + "]";
}

// A parameter of a request to the cloud (they travel in the query).
QString parameter(const HttpPeerRequest &request, const QString &name)
{
    // The target holds path and query, so it is parsed as a relative URL. FullyDecoded turns
    // percent escapes back into the Chinese or JSON text that was sent. A missing parameter also
    // yields an empty string.
    return QUrlQuery(QUrl(QString::fromUtf8(request.target)).query()).queryItemValue(name, QUrl::FullyDecoded);
}

// One call of the command editor opener: the widget it opens over, the command (null when adding)
// and the callback the editor answers with whether it saved.
struct EditorCall {
    QWidget *host = nullptr;
    QXVoiceCommandItemPtr command;
    std::function<void(bool)> finished;
};

class PersonalPageTest : public PagesTest {
  protected:
    // Members initialise in declaration order, so store exists before hotWords and commands are
    // built over it; this list follows that same order.
    PersonalPageTest()
        : store(folders.root() + QStringLiteral("/commands.sqlite")), hotWords(store),
          commands(QXCommandViewModel::Collaborators{&store, &requests, &hotWords})
    {
        Service<Alerts>::install(&alerts);
        // Both tables are created empty in the fresh SQLite file before any view model reads them.
        for (const char *table : {QXCommandViewModel::kCommonTable, QXCommandViewModel::kCustomizeTable})
            commands.createSQLTableWithtableName(QLatin1String(table), QXVoiceCommandItem());
        // A request with no enqueued answer gets an rc 500 envelope, so an unplanned fetch
        // receives a failure instead of data.
        peer.setDefaultAnswer(HttpPeerAnswer::json(R"({"rc":500,"msg":"unexpected"})"));
    }
    ~PersonalPageTest() override { Service<Alerts>::install(nullptr); }

    // Answers the next request, and waits until the reply was read.
    void answerNext(const HttpPeerAnswer &answer, const std::function<void()> &send)
    {
        // Counting first makes the wait exactly one more request, and enqueuing before send means
        // the answer is ready whenever the request arrives. ASSERT in a void helper only leaves
        // the helper, so the calling test carries on after a failure here.
        const int before = int(peer.requests().size());
        peer.enqueue(answer);
        send();
        ASSERT_TRUE(peer.waitForRequests(before + 1));
        ASSERT_TRUE(waitUntilRepliesHandled(requests));
    }
    static HttpPeerAnswer failure(const QByteArray &message)
    {
        // A nonzero rc with message as msg, which the failure tests expect shown verbatim; message
        // is spliced unescaped, so it must hold no quote.
        return HttpPeerAnswer::json(R"({"rc":7,"msg":")" + message + R"("})");
    }

    // A command list over the store, with its first fetch answered.
    std::unique_ptr<CommandWordView> listWith(const QByteArray &commandsJson)
    {
        std::unique_ptr<CommandWordView> list;
        // Constructing the view issues its first fetch, so construction is the send step; the
        // opener is installed after that reply, and it only records calls.
        answerNext(reply(commandsJson), [&] { list = std::make_unique<CommandWordView>(&commands); });
        list->resize(700, 600);
        list->setCommandEditorOpener(
            [this](QWidget *host, const QXVoiceCommandItemPtr &command, std::function<void(bool)> finished) {
                editorCalls.append({host, command, std::move(finished)});
            });
        return list;
    }
    QStringList shownWords(CommandWordView &list)
    {
        QStringList words;
        // Walks every row, filler rows included; those have no model and are skipped, so the
        // result is the commands alone in row order.
        for (qint64 row = 0; row < list.tableView()->numberOfRows(); ++row)
            if (QXVoiceCommandItemPtr item = list.cellAt(row)->model())
                words << item->customCmd();
        return words;
    }

    VEZSqliteOperation store;
    QXHotWordViewModel hotWords;
    QXCommandViewModel commands;
    // Installed in the constructor body once every member exists, and uninstalled in the
    // destructor before members are destroyed.
    FakeAlerts alerts;
    // One entry per opener call, in call order, keeping the finished callback so a test can report
    // a save or a cancel later.
    QList<EditorCall> editorCalls;
};

} // namespace

TEST_F(PersonalPageTest, StartUpWithNoDeviceFetchesTheCommonAndCustomListsOnceEach)
{
    // Clears the serial number the rig set; the page still issues both start-up fetches.
    user().mouseInfoItem().setSn(QString());
    PersonalitySettingViewController page({&commands, &hotWords, {}});
    page.resize(800, 600);
    page.view();
    ASSERT_TRUE(peer.waitForRequests(2));
    ASSERT_TRUE(waitUntilRepliesHandled(requests)); // and asked nothing more meanwhile
    QStringList targets;
    for (const HttpPeerRequest &request : peer.requests())
        targets << QString::fromUtf8(request.target.split('?').first());
    targets.sort();
    EXPECT_EQ(targets, (QStringList{"/api/commonCmd", "/api/deviceCmd"}));

    // The command tab is chosen, the hot-word tab button hidden, and the
    // accent line lies 6 below the chosen tab, exactly as wide.
    EXPECT_FALSE(page.commandWordView()->isHidden());
    EXPECT_TRUE(page.hotWordView()->isHidden());
    EXPECT_TRUE(page.hotWordBtn()->isHidden());
    EXPECT_EQ(page.commandWordBtn()->titleColor(), QColor(12, 165, 192));
    EXPECT_EQ(page.hotWordBtn()->titleColor(), QColor(38, 12, 12));
    const QRect tab = page.commandWordBtn()->geometry();
    // bottom() is inclusive, so bottom() + 1 is the first pixel below the tab; e.g. a tab at y 10
    // and 30 high has bottom 39, so the line starts at y 46 and is 2 high.
    EXPECT_EQ(page.lineImageView()->geometry(), QRect(tab.x(), tab.bottom() + 1 + 6, tab.width(), 2));

    // A new UI language re-titles both tabs and keeps the chosen one.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    // Changing the language index alone does not re-title; the titles change on this notification.
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(page.commandWordBtn()->title(), "Voice commands");
    EXPECT_EQ(page.hotWordBtn()->title(), "Hot words");
    EXPECT_FALSE(page.commandWordView()->isHidden());
    EXPECT_EQ(page.commandWordView()->addCommandBtn()->title(), "+Add command");
}

// At start the page is loaded but seldom shown: it fetches both lists and
// follows the device without any widget, and makes its tabs and lists when
// first shown; from then on the list view fetches for itself.
TEST_F(PersonalPageTest, UntilFirstShownThePageFetchesWithoutWidgets)
{
    user().mouseInfoItem().setSn(QStringLiteral("SN-01"));
    PersonalitySettingViewController page({&commands, &hotWords, {}});
    page.resize(800, 600);
    page.view();
    // Counts requests to one path whatever their query; the C string path is compared with the
    // QByteArray split result.
    const auto fetches = [this](const char *path) {
        int n = 0;
        for (const HttpPeerRequest &request : peer.requests())
            n += request.target.split('?').first() == path ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches("/api/deviceCmd") == 1 && fetches("/api/commonCmd") == 1; }, 5000));
    // No child widget exists yet: loading the page did not build its tabs or lists.
    EXPECT_TRUE(page.findChildren<QWidget *>().isEmpty());

    // A device arrival before the first show makes the page itself refetch the device list once.
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches("/api/deviceCmd") == 2; }, 5000));
    EXPECT_TRUE(page.findChildren<QWidget *>().isEmpty());

    page.show();
    EXPECT_TRUE(page.commandWordBtn()->isVisible());
    EXPECT_FALSE(page.hotWordBtn()->isVisible());
    EXPECT_TRUE(page.commandWordView()->isVisible());
    EXPECT_TRUE(page.commandWordView()->addCommandBtn()->isVisible());
    // Showing builds the list view, and its own load is the third device fetch.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches("/api/deviceCmd") == 3; }, 5000)) << "the list view's own load";

    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    // Waiting for at least four, then checking exactly four after replies are handled, catches a
    // second fetch for one arrival that comes late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches("/api/deviceCmd") >= 4; }, 5000));
    ASSERT_TRUE(waitUntilRepliesHandled(requests));
    EXPECT_EQ(fetches("/api/deviceCmd"), 4) << "one fetch per arrival once the list view exists";
    EXPECT_EQ(fetches("/api/commonCmd"), 1);
}

TEST_F(PersonalPageTest, RowsFollowTheListAndAlwaysNumberAtLeastTen)
{
    struct Row {
        const char *name;
        int commands;
        int rows;
    };
    // Zero and three commands are padded up to ten rows, while twelve exceed the minimum and get
    // exactly twelve.
    for (const Row &row : {Row{"empty", 0, 10}, Row{"three", 3, 10}, Row{"twelve", 12, 12}}) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CommandWordView> list = listWith(commandsReply(row.commands));
        ASSERT_EQ(list->tableView()->numberOfRows(), row.rows);
        EXPECT_EQ(list->tableView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (qint64 r = 0; r < row.rows; ++r) {
            CommandWordCellView *cell = list->cellAt(r);
            EXPECT_EQ(list->tableView()->rowView(r)->height(), 52);
            // Even rows take the (241, 244, 248) stripe and odd rows white, so row 0 is the tinted
            // one.
            EXPECT_EQ(CommandWordRowView::stripeColor(list->tableView()->rowView(r)->row()),
                      r % 2 ? QColor(Qt::white) : QColor(241, 244, 248));
            const bool filled = r < row.commands;
            EXPECT_EQ(cell->model() != nullptr, filled) << r;
            EXPECT_EQ(!cell->editBtn()->isHidden(), filled) << r;
            EXPECT_EQ(!cell->delBtn()->isHidden(), filled) << r;
            EXPECT_EQ(!cell->wordLabel()->isHidden(), filled) << r;
            if (filled)
                EXPECT_EQ(cell->wordLabel()->text(), QStringLiteral("指令%1").arg(r));
        }
    }
}

TEST_F(PersonalPageTest, AnotherDeviceReplacesTheListAndAFailedFetchKeepsIt)
{
    std::unique_ptr<CommandWordView> list = listWith(kMixed);
    // Five words, because the phrase entry is a hot word and is left out of this list.
    EXPECT_EQ(shownWords(*list), (QStringList{"打开报告", "下载", "邮件", "截图", "签名"}));

    // The new serial is read on the next arrival, so the refetch goes out for SN-02.
    user().mouseInfoItem().setSn(QStringLiteral("SN-02"));
    answerNext(reply(commandsReply(2)),
               [] { NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification); });
    EXPECT_EQ(peer.requests().last().target, "/api/deviceCmd?sn=SN-02");
    EXPECT_EQ(shownWords(*list), (QStringList{"指令0", "指令1"}));

    // A failed fetch is silent: no alert is shown, and the list keeps the last good result.
    answerNext(failure("no device"),
               [] { NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification); });
    EXPECT_EQ(shownWords(*list), (QStringList{"指令0", "指令1"}));
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(PersonalPageTest, DeleteAsksFirstAndOnlyTheSecondButtonDeletes)
{
    std::unique_ptr<CommandWordView> list = listWith(kMixed);
    const int before = int(peer.requests().size());
    // Row 1 holds 下载, so the question quotes that word between curly quotes.
    QTest::mouseClick(list->cellAt(1)->delBtn(), Qt::LeftButton);
    ASSERT_EQ(alerts.asked.size(), 1);
    EXPECT_EQ(alerts.asked[0].message, QStringLiteral("确定要删除语音指令\u2018下载\u2019\uFF1F"));
    EXPECT_EQ(alerts.asked[0].informativeText, "删除后该语音指令将失效！");
    EXPECT_EQ(alerts.asked[0].firstButton, "取消");
    EXPECT_EQ(alerts.asked[0].secondButton, "确定");
    // Button 0 is 取消 and cancels, so no request follows.
    alerts.answer(0);
    watchThatNothingHappens();
    EXPECT_EQ(peer.requests().size(), before);

    QTest::mouseClick(list->cellAt(1)->delBtn(), Qt::LeftButton);
    // The delete request goes out from the second answer, so the answer call itself is the send
    // step.
    answerNext(reply("{}"), [&] { alerts.answer(1); });
    ASSERT_EQ(peer.requests().size(), before + 1);
    EXPECT_TRUE(peer.requests().last().target.startsWith("/api/deleteDeviceCmd?"));
    EXPECT_EQ(parameter(peer.requests().last(), "customCmd"), "下载");
    // Once the server answers rc 0 the row is gone and the rows below move up.
    EXPECT_EQ(shownWords(*list), (QStringList{"打开报告", "邮件", "截图", "签名"}));
}

TEST_F(PersonalPageTest, AFailedDeleteShowsTheServersMessageAndKeepsTheRow)
{
    std::unique_ptr<CommandWordView> list = listWith(kMixed);
    QTest::mouseClick(list->cellAt(0)->delBtn(), Qt::LeftButton);
    answerNext(failure("指令不存在"), [&] { alerts.answer(1); });
    ASSERT_EQ(alerts.shown.size(), 1);
    // The title is fixed, the text is the server's msg and the only button is 知道了.
    EXPECT_EQ(alerts.shown[0], (FakeAlerts::Alert{"删除失败", "指令不存在", "知道了"}));
    EXPECT_EQ(shownWords(*list).first(), "打开报告");
}

TEST(PersonalDeleteSheetTest, ReturnPressesTheFirstButton)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    // The lambda gives the window the real message box opens over.
    LinuxAlerts linuxAlerts([&window] { return &window; });
    QList<int> answers;
    linuxAlerts.showTwoButtons("确定要删除语音指令‘下载’？", "删除后该语音指令将失效！", "取消", "确定",
                               [&answers](int button) { answers << button; });
    QMessageBox *box = window.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // The cancel button is the default, so Return answers 0 and deletes nothing.
    EXPECT_EQ(box->defaultButton()->text(), "取消");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(answers, QList<int>{0});
}

TEST_F(PersonalPageTest, AddAndEditOpenTheEditorOverThePageAndReloadOnlyAfterASave)
{
    QWidget page;
    std::unique_ptr<CommandWordView> list = listWith(kMixed);
    // Reparenting makes page the host the opener receives for both add and edit.
    list->setParent(&page);
    const QXVoiceCommandItemPtr second = list->cellAt(1)->model();

    QTest::mouseClick(list->addCommandBtn(), Qt::LeftButton);
    QTest::mouseClick(list->cellAt(1)->editBtn(), Qt::LeftButton);
    ASSERT_EQ(editorCalls.size(), 2);
    EXPECT_EQ(editorCalls[0].host, &page);
    // Add passes no command; edit passes the row's own item, compared by pointer.
    EXPECT_EQ(editorCalls[0].command, nullptr);
    EXPECT_EQ(editorCalls[1].host, &page);
    EXPECT_EQ(editorCalls[1].command, second);

    // What the editor would have stored shows only once it reports a save.
    auto added = std::make_shared<QXVoiceCommandItem>();
    added->setTypeIndex(QXVoiceCommandItem::Text);
    added->setCustomCmd("新指令");
    // The item goes into the model without the list knowing; only a finished(true) makes the list
    // reload and show it.
    commands.customizeCmdListArray().append(added);
    // finished(false) is a cancel, so the list still shows the five words it had.
    editorCalls[0].finished(false);
    EXPECT_EQ(shownWords(*list).size(), 5);
    editorCalls[1].finished(true);
    EXPECT_EQ(shownWords(*list).last(), "新指令");
}

TEST_F(PersonalPageTest, AShortcutRowShowsTheChordReadOnlyWithAShadeInTheRowsStripe)
{
    // Rows 3 and 4 give an odd and an even row, so both stripe colours are checked for the shade.
    for (qint64 row : {3, 4}) {
        CommandWordCellView cell;
        cell.resize(700, 52);
        auto item = std::make_shared<QXVoiceCommandItem>();
        item->setTypeIndex(QXVoiceCommandItem::Shortcuts);
        item->setCustomCmd("截图");
        item->setCustomName(R"({"keyCode":1,"modifierFlags":524288})");
        cell.setRow(row);
        cell.setModel(item);
        cell.show();
        ASSERT_NE(cell.shortcutsView(), nullptr);
        EXPECT_FALSE(cell.shortcutsView()->isHidden());
        EXPECT_TRUE(cell.contentLabel()->isHidden());
        EXPECT_EQ(cell.shortcutsView()->keySequence().toString(), "Alt+S");
        // The shade behind the chord display takes the colour of its row's stripe.
        EXPECT_EQ(cell.shadeView()->backgroundColor(), row % 2 ? QColor(Qt::white) : QColor(241, 244, 248));

        // Clicks at two spots of the display, which must start no recording and leave the chord as
        // it was.
        for (QPoint at : {QPoint(10, 11), QPoint(90, 11)})
            QTest::mouseClick(cell.shortcutsView()->childAt(at), Qt::LeftButton);
        EXPECT_FALSE(cell.shortcutsView()->isRecording());
        EXPECT_EQ(cell.shortcutsView()->keySequence().toString(), "Alt+S");
    }
}

TEST_F(PersonalPageTest, AShortcutRowWithoutShortcutJsonShowsAnEmptyDisplay)
{
    struct Row {
        const char *name;
        QString target;
    };
    // Four unusable customName values: empty, plain text, a JSON array, and an object without
    // keyCode; each must give no shortcut value and an empty sequence.
    for (const Row &row : {Row{"missing", QString()}, Row{"not JSON", "Ctrl+S"}, Row{"an array", "[1,2]"},
                           Row{"no key code", R"({"modifierFlags":524288})"}}) {
        SCOPED_TRACE(row.name);
        CommandWordCellView cell;
        auto item = std::make_shared<QXVoiceCommandItem>();
        item->setTypeIndex(QXVoiceCommandItem::Shortcuts);
        item->setCustomName(row.target);
        cell.setModel(item);
        EXPECT_EQ(cell.shortcutsView()->shortcutValue(), std::nullopt);
        EXPECT_TRUE(cell.shortcutsView()->keySequence().isEmpty());
    }
}

TEST_F(PersonalPageTest, OtherRowsShowTheirTargetCutAtTheTailAndBlankRowsNothing)
{
    CommandWordCellView cell;
    cell.resize(500, 52);
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setTypeIndex(QXVoiceCommandItem::Website);
    item->setCustomCmd("文档");
    // Eighty x's make the target far wider than a 500 wide cell, so the label has to elide.
    const QString address = "https://docs.example/" + QString(80, 'x');
    item->setCustomName(address);
    cell.setModel(item);
    EXPECT_EQ(cell.contentText(), address);
    // U+2026 is the ellipsis; it at the end means elision at the tail, while contentText keeps the
    // whole address.
    EXPECT_TRUE(cell.contentLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(cell.shortcutsView()->isHidden());
    // Edit ends 5 px left of delete, and delete ends 20 px inside the right edge; in this 500 wide
    // cell delete's right() is 479, so right() + 1 is 480.
    EXPECT_EQ(cell.editBtn()->geometry().right() + 1 + 5, cell.delBtn()->x());
    EXPECT_EQ(cell.width() - 20, cell.delBtn()->geometry().right() + 1);

    // A null model makes the cell a blank row with all six parts hidden.
    cell.setModel(nullptr);
    for (QWidget *part : {static_cast<QWidget *>(cell.typeImageView()), static_cast<QWidget *>(cell.wordLabel()),
                          static_cast<QWidget *>(cell.contentLabel()), static_cast<QWidget *>(cell.editBtn()),
                          static_cast<QWidget *>(cell.delBtn()), static_cast<QWidget *>(cell.shortcutsView())})
        EXPECT_TRUE(part->isHidden());
    EXPECT_EQ(CommandWordCellView::typeIconName(QXVoiceCommandItem::Shortcuts), "4_commandType4_icon");
}

namespace {

// The hot-word card in its own window, which has the keyboard focus.
class HotWordCardTest : public PersonalPageTest {
  protected:
    // card and list are built over the same view models before the body, so the list is already in
    // place when the card creates.
    HotWordCardTest() : card(&commands), list(&commands, &hotWords)
    {
        card.resize(280, 620);
        card.show();
        card.activateWindow();
        // EXPECT, not ASSERT, since a constructor cannot return early; a window that never
        // activates fails the test, which still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&card));
    }

    void type(qint64 row, const QString &text, bool pressReturn)
    {
        // The field gets focus the way a click gives it, so Return then acts on that line.
        QXTextField *field = card.lineAt(row)->contentField();
        field->setFocus(Qt::MouseFocusReason);
        field->insert(text); // what typing leaves (key clicks cannot carry Chinese)
        if (pressReturn)
            QTest::keyClick(field, Qt::Key_Return);
    }

    AddHotWordView card;
    HotWordView list;
};

} // namespace

TEST_F(HotWordCardTest, WordsOfSeveralLinesMakeOneCreateAndTheListShowsThem)
{
    type(0, "a", true);
    EXPECT_TRUE(card.lineAt(1)->contentField()->hasFocus());
    type(3, "b", true);
    type(6, "c", false); // no Return: the create button takes it all the same
    const QByteArray stored = R"([{"cmdType":"phrase","customCmd":"a"},{"cmdType":"phrase","customCmd":"b"},)"
                              R"({"cmdType":"phrase","customCmd":"c"}])";
    NotificationLog log({kUpdateHotWordListNotification});
    const int before = int(peer.requests().size());
    answerNext(reply(stored), [&] { QTest::mouseClick(card.createBtn(), Qt::LeftButton); });
    ASSERT_EQ(peer.requests().size(), before + 1);
    const HttpPeerRequest &create = peer.requests().last();
    EXPECT_TRUE(create.target.startsWith("/api/saveDeviceCmd?"));
    // The words go as one JSON array in customCmd, in line order, with the empty lines dropped.
    EXPECT_EQ(parameter(create, "customCmd"), R"(["a","b","c"])");
    EXPECT_EQ(parameter(create, "cmdType"), "phrase");
    // customName is sent even though it is empty, so its presence is checked apart from its value.
    EXPECT_TRUE(QUrlQuery(QUrl(QString::fromUtf8(create.target)).query()).hasQueryItem("customName"));
    EXPECT_EQ(parameter(create, "customName"), "");

    EXPECT_EQ(log.count(kUpdateHotWordListNotification), 1);
    // After success all ten lines and the card's data array are empty again.
    EXPECT_TRUE(card.isClear());
    for (qint64 row = 0; row < 10; ++row)
        EXPECT_EQ(card.lineAt(row)->contentField()->text(), "") << row;
    EXPECT_EQ(card.dataArr(), QStringList(10, ""));
    QStringList words;
    for (qint64 row = 0; row < 3; ++row)
        words << list.cellAt(row)->model()->customCmd();
    EXPECT_EQ(words, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(list.cellAt(3)->model(), nullptr);
    // Three hot words still show as ten rows, the last seven blank.
    EXPECT_EQ(list.tableView()->numberOfRows(), 10);
}

TEST_F(HotWordCardTest, AllLinesEmptySendNothing)
{
    // Return on an empty line leaves every line empty, so create sends nothing and shows no alert.
    type(2, "", true);
    const int before = int(peer.requests().size());
    QTest::mouseClick(card.createBtn(), Qt::LeftButton);
    watchThatNothingHappens();
    EXPECT_EQ(peer.requests().size(), before);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(HotWordCardTest, AFailedCreateKeepsTheLinesAndSaysWhy)
{
    type(1, "  ", true); // spaces count as a word
    type(2, "张三", false);
    answerNext(failure("热词已存在"), [&] { QTest::mouseClick(card.createBtn(), Qt::LeftButton); });
    // Words are sent as typed, the spaces untrimmed, in line order.
    EXPECT_EQ(parameter(peer.requests().last(), "customCmd"), R"(["  ","张三"])");
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0], (FakeAlerts::Alert{"创建失败", "热词已存在", "知道了"}));
    EXPECT_EQ(card.lineAt(2)->contentField()->text(), "张三");
    EXPECT_EQ(card.dataArr()[2], "张三");
    // After a failure the typed lines and data stay as they were.
    EXPECT_FALSE(card.isClear());
}

TEST_F(HotWordCardTest, ReturnInTheLastLineEndsItsEditAndKeepsItsText)
{
    type(9, "z", true);
    EXPECT_FALSE(card.lineAt(9)->contentField()->hasFocus());
    EXPECT_EQ(card.lineAt(9)->contentField()->text(), "z");
    EXPECT_EQ(card.dataArr()[9], "z");
    EXPECT_EQ(card.currentInputRow(), 9);
}

TEST_F(PersonalPageTest, AHotWordIsDeletedWithoutAskingAndLeavesTheList)
{
    // The fetch goes straight through the view model before the list exists, so the new list
    // starts from the hot word held in kMixed.
    answerNext(reply(kMixed), [&] { commands.requestNetCustomizeCmdList({}); });
    HotWordView list(&commands, &hotWords);
    list.resize(400, 600);
    ASSERT_NE(list.cellAt(0)->model(), nullptr);
    EXPECT_EQ(list.cellAt(0)->contentLabel()->text(), "张三");
    // Blank rows hide their delete button.
    EXPECT_TRUE(list.cellAt(1)->delBtn()->isHidden());
    // A hot word is deleted at once: nothing is asked, and the request names the word in
    // customCmd.
    answerNext(reply("{}"), [&] { QTest::mouseClick(list.cellAt(0)->delBtn(), Qt::LeftButton); });
    EXPECT_TRUE(alerts.asked.isEmpty());
    EXPECT_EQ(parameter(peer.requests().last(), "customCmd"), "张三");
    EXPECT_EQ(list.cellAt(0)->model(), nullptr);
}

class PersonalPageScreenshot : public PersonalPageTest, public ::testing::WithParamInterface<int> {
  protected:
    void save(QWidget &widget, const QString &name)
    {
        // The directory is built from a string literal macro; each shot is named by view and
        // parameter, e.g. personal-list-2.png.
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/personal-%1-%2.png").arg(name).arg(GetParam());
        ASSERT_TRUE(shotOnPage(&widget).save(path));
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }
    std::unique_ptr<PersonalitySettingViewController> pageWith(const QByteArray &commandsJson)
    {
        auto page = std::make_unique<PersonalitySettingViewController>(
            PersonalitySettingViewController::Collaborators{&commands, &hotWords, {}});
        page->resize(760, 620);
        // Both start-up fetches fail, so the page shows what the store holds.
        QXVoiceCommandList held;
        for (const QXVoiceCommandItemPtr &item :
             QXVoiceCommandListItem::listFrom(QJsonDocument::fromJson(commandsJson).toVariant()))
            if (!item->isHotWord())
                held << item;
        commands.setCustomizeCmdListArray(held);
        const int before = int(peer.requests().size());
        page->view();
        // Both start-up fetches meet the rc 500 default answer, so the page keeps the seeded list.
        EXPECT_TRUE(peer.waitForRequests(before + 2));
        EXPECT_TRUE(waitUntilRepliesHandled(requests));
        page->show();
        EXPECT_TRUE(runPostedWork());
        return page;
    }
};

TEST_P(PersonalPageScreenshot, TheListOfMixedCommands)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    auto page = pageWith(kMixed);
    // At the width the main window gives it, every row's texts show whole.
    page->resize(664, 620);
    ASSERT_TRUE(runPostedWork());
    // Each fault LayoutFit reports becomes a separate failure, and the shot is still saved.
    for (const QString &fault : LayoutFit::problems(page.get()))
        ADD_FAILURE() << fault.toStdString();
    save(*page, "list");
}

TEST_P(PersonalPageScreenshot, TheEmptyList)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    auto page = pageWith("[]");
    save(*page, "empty");
}

TEST_P(PersonalPageScreenshot, TheHotWordTab)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    auto page = pageWith(kMixed);
    page->hotWordBtn()->show();
    // The hot-word tab button starts hidden, so it is shown before it is clicked.
    page->typeBtnClicked(page->hotWordBtn());
    page->addHotWordView()->lineAt(0)->contentField()->setText("张三");
    ASSERT_TRUE(runPostedWork());
    save(*page->hotWordView(), "hotwords");
}

TEST_P(PersonalPageScreenshot, TheDeleteSheet)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    auto page = pageWith(kMixed);
    LinuxAlerts linuxAlerts([&page] { return page.get(); });
    // Installs the real alerts over the fake, so the delete click opens a real message box on the
    // page.
    Service<Alerts>::install(&linuxAlerts);
    page->commandWordView()->cellAt(1)->delBtnClicked();
    QMessageBox *box = page->findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    save(*box, "delete-sheet");
    // Rejecting closes the box before the page under it is destroyed.
    box->reject();
}

// Runs each screenshot test with UI language index 0 and 2, each case named from its index and
// parameter.
INSTANTIATE_TEST_SUITE_P(Languages, PersonalPageScreenshot, ::testing::Values(0, 2),
                         [](const auto &row) { return rowName(row.index, QString::number(row.param)); });
