/*
 * Drives the smart-settings page end to end against the process-wide language manager and the test
 * store. The fixture seeds fixed language tables, builds one SmartSettingViewController per test,
 * and exposes the page's rows, scroll bar and row positions. Tests then post notifications, click
 * switches or pick in pop-ups. They check the resulting heights, row tops, selected indices, shown
 * titles and the number of writes that reach the store. Separate parameterised suites cover the
 * voice-shortcut rule, each on/off switch, screenshots per UI language, and the right-to-left
 * mirroring of the rows.
 */
#include "PagesTestRig.h"
#include "common/LayoutFit.h"
#include "common/PageShot.h"
#include "common/RowName.h"
#include "device/DeviceTestRig.h"
#include "pages/QXPagesNotifications.h"
#include "pages/shortcut/MASShortcutView.h"
#include "pages/smart/HyperTranslateView.h"
#include "pages/smart/SearchEngineView.h"
#include "pages/smart/SmartSettingViewController.h"
#include "pages/smart/SnipTranslateView.h"
#include "pages/smart/TranslateSettingView.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXUiNotifications.h"
#include "voice/QXTranslateNotifications.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <iostream>

namespace {

// One table row under the keys code, name and nameEn, the shape the manager's language arrays
// take.
QVariantMap language(const QString &code, const QString &name, const QString &nameEn)
{
    return {{"code", code}, {"name", name}, {"nameEn", nameEn}};
}

// Each code C becomes a row named 语言C with English name Language C, so {"A0"} yields code A0, name
// 语言A0, nameEn Language A0; the retitle test shows the English name once the UI language index is
// 2.
QVariantList languages(std::initializer_list<const char *> codes)
{
    QVariantList rows;
    for (const char *code : codes)
        rows << language(code, QStringLiteral("语言%1").arg(code), QStringLiteral("Language %1").arg(code));
    return rows;
}

// The Chinese names languages() would give for the same codes, in the same order, for comparing
// against a pop-up's item list.
QStringList names(std::initializer_list<const char *> codes)
{
    QStringList out;
    for (const char *code : codes)
        out << QStringLiteral("语言%1").arg(code);
    return out;
}

// A missing or unreadable transcript yields an empty array here rather than failing; the caller
// checks the rig's parse error instead.
QByteArray transcript(const char *name)
{
    QFile f(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SmartSettingsPageTest : public PagesTest {
  protected:
    // Four audio, five target and three screenshot-source languages, so every index used by the
    // tests falls in a known range, e.g. target index 4 is the last entry.
    SmartSettingsPageTest()
    {
        QXLanguageManager &m = manager();
        m.setAudioLanguageArr(languages({"A0", "A1", "A2", "A3"}));
        m.setToLanguageArr(languages({"T0", "T1", "T2", "T3", "T4"}));
        m.setScreenshotsTranslateFromLanguageArray(languages({"O0", "O1", "O2"}));
        // The language tables live for the process: put their indices back to
        // what a first start holds, and leave nothing of that in the store.
        m.setAudioLanguageIndex(0);
        m.setToLanguageIndex(0);
        m.setFromWordInputTag(0);
        m.setWordInputTag(0);
        m.setScreenshotsFromTag(0);
        // The screenshot target starts at 1 while every other index starts at 0, which is why the
        // snip row first shows 语言T1.
        m.setScreenshotsTag(1);
        m.setSearchEngineTag(0);
        m.shouldRefreshData();
        // The keys are removed after the setters run, so whatever those setters stored does not
        // survive into a test that checks for an absent key.
        for (const char *key : {"audioLanguageIndexKey", "toLanguageIndexKey", "QX_From_Word_Input_Key",
                                "QX_Word_Input_Key", "QX_ScreenshotsFromTag_Key", "QX_ScreenshotsTag_Key",
                                "QX_Search_Engine_Key"})
            defaults().remove(QLatin1String(key));
    }
    // The fixture owns the page; makePage assigns page without deleting a previous one, so it must
    // run at most once per test.
    ~SmartSettingsPageTest() override { delete page; }

    static QXLanguageManager &manager() { return QXLanguageManager::sharedInstance(); }

    // Empty collaborators fall back to the fixture's binder and to a lambda that reads ids when
    // called, so setting ids before makePage decides which receiver the page sees. view() builds
    // the rows, and processing events after show() lets the first layout finish before any
    // assertion.
    void makePage(SmartSettingViewController::Collaborators c = {})
    {
        if (!c.binder)
            c.binder = &binder;
        if (!c.receiverIds)
            c.receiverIds = [this] { return ids; };
        page = new SmartSettingViewController(c);
        page->resize(900, 620);
        page->view();
        page->show();
        QCoreApplication::processEvents();
    }
    // First descendant of that type, or null when the page has none.
    template <class Row> Row *row() const { return page->findChild<Row *>(); }
    // Activating the content layout first makes the y values reflect a resize or height change
    // that has not been laid out yet.
    QList<int> rowTops() const
    {
        page->contentView()->layout()->activate();
        QList<int> tops;
        for (QWidget *r : page->rows())
            tops << r->y();
        return tops;
    }
    int scrollValue() const { return page->scrollView()->verticalScrollBar()->value(); }
    // Moving to the maximum makes a later check for 0 prove that the page scrolled back on its
    // own.
    void scrollDown() const
    {
        QScrollBar *bar = page->scrollView()->verticalScrollBar();
        bar->setValue(bar->maximum());
    }

    FakeGlobalHotKeys hotKeys;
    // Shortcuts are stored in the standard defaults and registered through the fake hot keys, so
    // nothing global is grabbed.
    ShortcutBinder binder{&UserDefaults::standard(), &hotKeys};
    // Vendor and product id the page reads; {0, 0} stands for no receiver, so the input row starts
    // without its shortcut block.
    std::pair<qint64, qint64> ids{0, 0};
    SmartSettingViewController *page = nullptr;
};

} // namespace

TEST_F(SmartSettingsPageTest, KeyboardReceiverGrowsTheInputRowAndRemovalShrinksIt)
{
    // Replays a recorded keyboard-receiver session through a fake HID link on its own scheduler.
    DeviceRig rig(transcript("keyboard_receiver_13ba_12ab.txt"));
    ASSERT_TRUE(rig.parseError.isEmpty()) << rig.parseError.toStdString();
    // The link posts on its own center; the page listens on the application's.
    for (const QString &name :
         {QXDeviceNotifications::kUSBInsertNotification, QXDeviceNotifications::kUSBRemoveNotification})
        rig.center.addObserver(this, name,
                               [](const Notification &n) { NotificationCenter::defaultCenter().post(n.name); });
    SmartSettingViewController::Collaborators c;
    // The page reads the rig's current ids, so the receiver becomes visible to it only after the
    // monitor has run.
    c.receiverIds = [&rig] { return std::pair<qint64, qint64>(rig.hid->currentVid(), rig.hid->currentPid()); };
    makePage(c);
    page->resize(900, 500); // shorter than the column, so that it scrolls
    QCoreApplication::processEvents();

    InputSettingView *input = page->inputView();
    // Without a receiver the input row is 276 high. Rows are 40 apart, e.g. 276 + 40 = 316 for the
    // second top, and the content ends with the last row: 875 + 99 = 974.
    EXPECT_EQ(input->viewHeight(), 276);
    EXPECT_EQ(page->lastScrollViewHeight(), 974);
    EXPECT_EQ(page->contentView()->height(), 974);
    EXPECT_FALSE(input->shortcutsContentView()->isVisibleTo(input));
    const QList<int> before = rowTops();
    EXPECT_EQ(before, QList<int>({0, 316, 508, 647, 875}));

    scrollDown();
    ASSERT_GT(scrollValue(), 0);
    // Starting the monitor and running due work replays the insertion, and 0x13BA with 0x12AB is a
    // pair the shortcut rule accepts.
    rig.hid->startMonitor();
    rig.scheduler.runDue();
    ASSERT_EQ(rig.hid->currentVid(), 0x13BA);
    // The shortcut block adds 207: 276 + 207 = 483 for the row and 974 + 207 = 1181 for the
    // content, and every row below the first moves down by the same 207.
    EXPECT_EQ(input->viewHeight(), 483);
    EXPECT_EQ(input->height(), 483);
    EXPECT_EQ(page->lastScrollViewHeight(), 1181);
    EXPECT_EQ(page->contentView()->height(), 1181);
    EXPECT_TRUE(input->shortcutsContentView()->isVisibleTo(input));
    const QList<int> grown = rowTops();
    EXPECT_EQ(grown[0], 0);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(grown[i] - before[i], 207) << "row " << i + 1;
    // The insertion also returns the scroll position to the top.
    EXPECT_EQ(scrollValue(), 0);

    scrollDown();
    ASSERT_GT(scrollValue(), 0);
    // Advancing a second lets the transcript reach its removal, which must be posted exactly once.
    rig.scheduler.advance(1000);
    ASSERT_EQ(rig.countPosted(QXDeviceNotifications::kUSBRemoveNotification), 1);
    EXPECT_EQ(input->viewHeight(), 276);
    EXPECT_EQ(page->lastScrollViewHeight(), 974);
    EXPECT_EQ(page->contentView()->height(), 974);
    // After removal the rows return to exactly their earlier tops.
    EXPECT_EQ(rowTops(), before);
    EXPECT_EQ(scrollValue(), 0);
    // Detaches the relay so it cannot post after the test ends.
    rig.center.removeObserver(this);
}

TEST_F(SmartSettingsPageTest, EveryInsertScrollsToTopEvenWithoutAChange)
{
    // With ids left at {0, 0}, neither notification changes the height, which stays 974, yet each
    // one still resets the scroll position.
    makePage();
    // 400 high, well under 974, so the content can scroll.
    page->resize(900, 400);
    QCoreApplication::processEvents();
    for (const QString &name :
         {QXDeviceNotifications::kUSBInsertNotification, QXDeviceNotifications::kUSBRemoveNotification}) {
        scrollDown();
        ASSERT_GT(scrollValue(), 0);
        NotificationCenter::defaultCenter().post(name);
        EXPECT_EQ(scrollValue(), 0) << name.toStdString();
        EXPECT_EQ(page->lastScrollViewHeight(), 974);
    }
}

TEST_F(SmartSettingsPageTest, DocumentIsAtLeastAsTallAsTheViewport)
{
    makePage();
    // A viewport taller than the 974 rows stretches the content to the viewport's exact height.
    page->resize(900, 1400);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->contentView()->height(), page->scrollView()->viewport()->height());
    EXPECT_GT(page->contentView()->height(), 974);
    EXPECT_EQ(page->scrollView()->y(), SmartSettingViewController::kScrollTop);
    for (QWidget *r : page->rows())
        EXPECT_EQ(r->x(), SmartSettingViewController::kRowInset);
}

// A vendor/product pair with a device type, and whether the voice shortcuts should show for it.
struct ReceiverCase {
    const char *name;
    qint64 vid, pid;
    quint64 deviceType;
    bool shows;
};

class VoiceShortcutRule : public ::testing::TestWithParam<ReceiverCase> {};

// Per the table, only the exact pairs 13BA/12AB and 13CA/12AC pass on type 1; crossed pairs and
// the mouse fail, while type 3 passes even with a crossed pair or no receiver at all.
TEST_P(VoiceShortcutRule, OnlyKeyboardReceiversOrDeviceType3)
{
    const ReceiverCase &c = GetParam();
    EXPECT_EQ(InputSettingView::wantsShortcuts(c.vid, c.pid, c.deviceType), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Receivers, VoiceShortcutRule,
                         ::testing::Values(ReceiverCase{"k13BA_12AB", 0x13BA, 0x12AB, 1, true},
                                           ReceiverCase{"k13CA_12AC", 0x13CA, 0x12AC, 1, true},
                                           ReceiverCase{"crossed13BA_12AC", 0x13BA, 0x12AC, 1, false},
                                           ReceiverCase{"crossed13CA_12AB", 0x13CA, 0x12AB, 1, false},
                                           ReceiverCase{"crossedButType3", 0x13CA, 0x12AB, 3, true},
                                           ReceiverCase{"noReceiverType3", 0, 0, 3, true},
                                           ReceiverCase{"mouse", 0x248A, 0x60AB, 1, false}),
                         [](const auto &row) { return rowName(row.index, QString::fromLatin1(row.param.name)); });

TEST_F(SmartSettingsPageTest, EmptyStoreShowsTheDefaultsAndBuildingWritesNothing)
{
    // Registered before the page is built, so the snip recorder shows this default without any
    // value in the store.
    binder.registerDefault(SnipTranslateView::kSnipShortcutKey, 1, GlobalHotKeys::kOptionFlag);
    // Comparing the write count before and after building proves that showing defaults writes
    // nothing.
    const int writes = defaults().writeCount();
    makePage();
    EXPECT_EQ(defaults().writeCount(), writes);

    InputSettingView *input = page->inputView();
    // With an empty store punctuation is off, while the compatible and long-voice modes are on.
    EXPECT_FALSE(input->punctuationBtn()->isChecked());
    EXPECT_TRUE(input->compatibleModeBtn()->isChecked());
    EXPECT_TRUE(input->longVoiceModeBtn()->isChecked());
    EXPECT_EQ(input->languageBtn()->selectIndex(), 0);
    EXPECT_EQ(input->languageBtn()->stringValue(), QStringLiteral("语言A0"));
    const QStringList labels{input->functionLabel1()->text(), input->functionLabel6()->text(),
                             input->functionLabel7()->text(), input->functionLabel2()->text()};
    EXPECT_EQ(labels, QStringList({"识别带标点", "打字兼容模式", "长语音识别", "输入语种"}));
    // Captions step 52 apart from the first one down.
    EXPECT_EQ(input->functionLabel6()->y() - input->functionLabel1()->y(), 52);
    EXPECT_EQ(input->functionLabel1()->y(), 27 + 30);

    auto *hyper = row<HyperTranslateView>();
    EXPECT_FALSE(hyper->switchBtn()->isChecked());
    // Index 0 of the source list is the automatic-detection entry, as the selected-text source
    // test shows.
    EXPECT_EQ(hyper->fromLanguageBtn()->stringValue(), QStringLiteral("自动检测"));
    EXPECT_EQ(hyper->toLanguageBtn()->stringValue(), QStringLiteral("语言T0"));

    auto *snip = row<SnipTranslateView>();
    EXPECT_TRUE(snip->switchBtn()->isChecked());
    // Index 1 comes from the screenshot tag set in the fixture, not from the store.
    EXPECT_EQ(snip->toLanguageBtn()->selectIndex(), 1);
    EXPECT_EQ(snip->toLanguageBtn()->stringValue(), QStringLiteral("语言T1"));
    ASSERT_TRUE(snip->shortcutsView()->shortcutValue().has_value());
    EXPECT_EQ(snip->shortcutsView()->shortcutValue()->keyCode(), 1);
    EXPECT_EQ(snip->shortcutsView()->shortcutValue()->modifierFlags(), GlobalHotKeys::kOptionFlag);
    // The recorder box lies 52 right of the title and 30 below the target.
    EXPECT_EQ(snip->recorderBox()->x(), snip->titleLabel()->geometry().right() + 1 + 52);
    EXPECT_EQ(snip->recorderBox()->y(), snip->toLanguageBtn()->geometry().bottom() + 1 + 30);

    auto *engine = row<SearchEngineView>();
    EXPECT_EQ(engine->engineBtn()->itemsArr(), QStringList({"百度", "谷歌", "雅虎"}));
    EXPECT_EQ(engine->engineBtn()->stringValue(), QStringLiteral("百度"));
    // These heights are the ones the row spacing in the receiver test adds up from.
    EXPECT_EQ(row<TranslateSettingView>()->viewHeight(), 152);
    EXPECT_EQ(engine->viewHeight(), 99);
}

struct SwitchCase {
    const char *name;
    // A getter rather than a pointer, so one table can reach buttons in different rows of a page
    // built later.
    std::function<QXButton *(SmartSettingViewController *)> button;
    const char *key;
    bool initially;
};

class SmartSettingsSwitch : public SmartSettingsPageTest, public ::testing::WithParamInterface<SwitchCase> {};

// Two clicks return the switch to where it started; each click must make exactly one write holding
// the new state, and the key is absent beforehand, so the initial state comes from a default.
TEST_P(SmartSettingsSwitch, EachClickWritesOnceAndShowsItsPicture)
{
    const SwitchCase &c = GetParam();
    makePage();
    QXButton *button = c.button(page);
    EXPECT_EQ(button->isChecked(), c.initially);
    EXPECT_FALSE(defaults().contains(c.key));

    for (bool expected : {!c.initially, c.initially}) {
        const int writes = defaults().writeCount();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->isChecked(), expected);
        EXPECT_EQ(defaults().writeCount(), writes + 1);
        EXPECT_EQ(defaults().value(c.key).toBool(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SmartSettingsSwitch,
    ::testing::Values(SwitchCase{"punctuation", [](auto *p) { return p->inputView()->punctuationBtn(); },
                                 "punctuationSwitchKey", false},
                      SwitchCase{"compatible", [](auto *p) { return p->inputView()->compatibleModeBtn(); },
                                 "compatibleModeSwitchKey", true},
                      SwitchCase{"longVoice", [](auto *p) { return p->inputView()->longVoiceModeBtn(); },
                                 "longVoiceModeSwitchKey", true},
                      SwitchCase{"selectedText",
                                 [](auto *p) { return p->template findChild<HyperTranslateView *>()->switchBtn(); },
                                 "wordInputSwitchKey", false},
                      SwitchCase{"screenshot",
                                 [](auto *p) { return p->template findChild<SnipTranslateView *>()->switchBtn(); },
                                 "screenshotsTranslateSwitchKey", true}),
    [](const auto &row) { return rowName(row.index, QString::fromLatin1(row.param.name)); });

TEST_F(SmartSettingsPageTest, APickInEitherLanguagePopUpMovesTheOther)
{
    makePage();
    // Counts the audio-language update posts from here on.
    NotificationLog log({kUpdateInputAudioNotification});
    QXPopUpButton *input = page->inputView()->languageBtn();
    QXPopUpButton *source = row<TranslateSettingView>()->fromLanguageBtn();

    // The input pop-up and the voice-translation source share the audio index, so a pick in one
    // moves the other.
    input->showSelectIndex(2, true);
    EXPECT_EQ(manager().audioLanguageIndex(), 2u);
    EXPECT_EQ(source->selectIndex(), 2);
    EXPECT_EQ(source->stringValue(), QStringLiteral("语言A2"));

    source->showSelectIndex(3, true);
    EXPECT_EQ(input->selectIndex(), 3);
    EXPECT_EQ(input->stringValue(), QStringLiteral("语言A3"));

    // Picking the row already shown still posts, and writes nothing.
    const int writes = defaults().writeCount();
    source->showSelectIndex(3, true);
    EXPECT_EQ(defaults().writeCount(), writes);
    // Three posts: the two changing picks and the repeated one.
    EXPECT_EQ(log.count(kUpdateInputAudioNotification), 3);

    // The target pop-up of the voice-translation row posts nothing.
    row<TranslateSettingView>()->toLanguageBtn()->showSelectIndex(4, true);
    EXPECT_EQ(manager().toLanguageIndex(), 4u);
    EXPECT_EQ(log.count(kUpdateInputAudioNotification), 3);
}

TEST_F(SmartSettingsPageTest, NewCloudListsReapplyTheStoredIndices)
{
    // Indices are stored before building, so the page starts on audio 2, target 3 and screenshot
    // source 1.
    manager().setAudioLanguageIndex(2);
    manager().setToLanguageIndex(3);
    manager().setScreenshotsFromTag(1);
    makePage();
    auto *translate = row<TranslateSettingView>();
    auto *snip = row<SnipTranslateView>();

    manager().setAudioLanguageArr(languages({"B0", "B1", "B2"}));
    // Index 2 is still inside the new three-entry list, so both pop-ups that share it show 语言B2.
    NotificationCenter::defaultCenter().post(kUpdateInputAudioListNotification);
    EXPECT_EQ(page->inputView()->languageBtn()->itemsArr(), names({"B0", "B1", "B2"}));
    EXPECT_EQ(page->inputView()->languageBtn()->stringValue(), QStringLiteral("语言B2"));
    EXPECT_EQ(translate->fromLanguageBtn()->stringValue(), QStringLiteral("语言B2"));

    // A shorter target list: the stored index checks nothing, the title
    // stays, and the index is not written back.
    manager().setToLanguageArr(languages({"U0", "U1"}));
    NotificationCenter::defaultCenter().post(kUpdateTranslateListNotification);
    EXPECT_EQ(translate->toLanguageBtn()->itemsArr(), names({"U0", "U1"}));
    // The shown title stays 语言T3, although the new list has only two entries.
    EXPECT_EQ(translate->toLanguageBtn()->stringValue(), QStringLiteral("语言T3"));
    EXPECT_EQ(manager().toLanguageIndex(), 3u);
    EXPECT_EQ(defaults().value("toLanguageIndexKey").toInt(), 3);

    // The recognition list refills the screenshot row's source only.
    manager().setScreenshotsTranslateFromLanguageArray(languages({"P0", "P1"}));
    // The screenshot target index changes too, yet the target pop-up stays at 1 because this
    // notification refills only the source.
    manager().setScreenshotsTag(2);
    NotificationCenter::defaultCenter().post(kUpdateOCRListNotification);
    EXPECT_EQ(snip->fromLanguageBtn()->itemsArr(), names({"P0", "P1"}));
    // The stored source index 1 picks the second new entry, 语言P1.
    EXPECT_EQ(snip->fromLanguageBtn()->stringValue(), QStringLiteral("语言P1"));
    EXPECT_EQ(snip->toLanguageBtn()->selectIndex(), 1);
}

TEST_F(SmartSettingsPageTest, WindowNotificationsMoveOnlyTheTargets)
{
    makePage();
    auto *hyper = row<HyperTranslateView>();
    auto *snip = row<SnipTranslateView>();

    // The source tag changes too, but only the target follows the notification: the source stays
    // at 0 and the other row is untouched.
    manager().setWordInputTag(3);
    manager().setFromWordInputTag(2);
    NotificationCenter::defaultCenter().post(kUpdateHyperTranslateIndexNotification);
    EXPECT_EQ(hyper->toLanguageBtn()->stringValue(), QStringLiteral("语言T3"));
    EXPECT_EQ(hyper->fromLanguageBtn()->selectIndex(), 0);
    EXPECT_EQ(snip->toLanguageBtn()->selectIndex(), 1);

    // Likewise for the screenshot row: the target moves to 4, the source stays at 0 and the
    // selected-text row keeps its target at 3.
    manager().setScreenshotsTag(4);
    manager().setScreenshotsFromTag(2);
    NotificationCenter::defaultCenter().post(kUpdateSnipTranslateIndexNotification);
    EXPECT_EQ(snip->toLanguageBtn()->stringValue(), QStringLiteral("语言T4"));
    EXPECT_EQ(snip->fromLanguageBtn()->selectIndex(), 0);
    EXPECT_EQ(hyper->toLanguageBtn()->selectIndex(), 3);
}

TEST_F(SmartSettingsPageTest, SelectedTextSourceListStartsWithAutomaticDetection)
{
    makePage();
    QXPopUpButton *source = row<HyperTranslateView>()->fromLanguageBtn();
    // The automatic entry comes first, then all five targets, so every real language sits one
    // place later than in the target list.
    EXPECT_EQ(source->itemsArr(), QStringList({"自动检测"}) + names({"T0", "T1", "T2", "T3", "T4"}));
    // Source index 4 names the same language as target index 4 - 1 = 3.
    source->showSelectIndex(4, true);
    EXPECT_EQ(manager().fromWordInputTag(), 4u);
    EXPECT_EQ(source->stringValue(), row<HyperTranslateView>()->toLanguageBtn()->itemsArr().at(3));
}

TEST_F(SmartSettingsPageTest, EngineIndexIsWrittenOnlyWhenItChanges)
{
    makePage();
    QXPopUpButton *engine = row<SearchEngineView>()->engineBtn();
    int writes = defaults().writeCount();
    // A changed index makes exactly one write; picking the same index again makes none.
    engine->showSelectIndex(2, true);
    EXPECT_EQ(defaults().writeCount(), writes + 1);
    EXPECT_EQ(defaults().value("QX_Search_Engine_Key").toInt(), 2);
    writes = defaults().writeCount();
    engine->showSelectIndex(2, true);
    EXPECT_EQ(defaults().writeCount(), writes);

    // A new UI language re-names the engines and keeps the index (the
    // language row has the tables rebuild their names before it posts).
    manager().setUiLanguageIndex(2);
    manager().shouldRefreshData();
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(engine->selectIndex(), 2);
    EXPECT_EQ(engine->itemsArr().size(), 3);
    // Index 2 stays selected, and under the English UI it names Yahoo.
    EXPECT_EQ(engine->stringValue(), QStringLiteral("Yahoo"));
}

TEST_F(SmartSettingsPageTest, UiLanguageChangeRetitlesEveryRow)
{
    makePage();
    // UI language 2 gives English titles, and the language pop-up switches to each row's nameEn.
    manager().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(page->inputView()->titleLabel()->text(), QStringLiteral("Input settings"));
    EXPECT_EQ(row<TranslateSettingView>()->functionLabel2()->text(), QStringLiteral("Translation languages"));
    EXPECT_EQ(row<SnipTranslateView>()->functionLabel1()->text(), QStringLiteral("Shortcut"));
    EXPECT_EQ(page->inputView()->languageBtn()->stringValue(), QStringLiteral("Language A0"));
}

struct ShotCase {
    const char *name;
    quint64 uiLanguage;
    bool shortcuts;
};

class SmartSettingsScreenshot : public SmartSettingsPageTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SmartSettingsScreenshot, PageDrawsItsRows)
{
    const ShotCase &c = GetParam();
    // The language and the receiver ids are set before makePage, since the page reads them when it
    // is built.
    manager().setUiLanguageIndex(c.uiLanguage);
    manager().shouldRefreshData();
    if (c.shortcuts)
        ids = {0x13BA, 0x12AB};
    binder.registerDefault(SnipTranslateView::kSnipShortcutKey, 1, GlobalHotKeys::kOptionFlag);
    binder.registerDefault(QStringLiteral("WordShortcutKey"), 122, 0); // F1
    makePage();
    // 1300 high, tall enough for the rows including the shortcut block.
    page->resize(900, 1300);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->inputView()->shortcutsContentView()->isVisibleTo(page->inputView()), c.shortcuts);

    // Every caption fits its text.
    for (QXLabel *label : page->findChildren<QXLabel *>()) {
        // Hidden and empty labels are skipped, because only drawn text has to fit.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
    // Shots go to the build tree, one file per case name.
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/smart-page-%1.png").arg(QLatin1String(c.name));
    ASSERT_TRUE(shotOnPage(&*page).save(path));
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Languages, SmartSettingsScreenshot,
                         ::testing::Values(ShotCase{"zh", 0, false}, ShotCase{"zh-shortcuts", 0, true},
                                           ShotCase{"en", 2, false}, ShotCase{"en-shortcuts", 2, true}),
                         [](const auto &row) { return rowName(row.index, QString::fromLatin1(row.param.name)); });

// Read from right to left, every row turns as one: its title at the right,
// the source language before the target with the arrow pointing from one to
// the other, and a caption before its recorder.
TEST_F(SmartSettingsPageTest, RightToLeftEveryRowTurnsAsOne)
{
    makePage();
    page->setLayoutDirection(Qt::RightToLeft);
    // The mirrored layout has to settle before geometry is read.
    ASSERT_TRUE(LayoutFit::settle(page));
    auto *translate = row<TranslateSettingView>();
    // The title's right edge meets the row's right edge.
    EXPECT_EQ(translate->titleLabel()->geometry().right() + 1, translate->width());
    EXPECT_GT(translate->fromLanguageBtn()->x(), translate->toLanguageBtn()->x());
    const QRect arrow = translate->arrowBtn()->geometry();
    // The arrow starts right after the target pop-up, which now lies to its left.
    EXPECT_EQ(arrow.left(), translate->toLanguageBtn()->geometry().right() + 1);
    const QImage drawn = ImageMM::imageNamed(QStringLiteral("2_changeLanguage_icon")).toImage();
    // Under right to left the arrow shows the icon flipped horizontally.
    EXPECT_EQ(translate->arrowBtn()->image().toImage(), drawn.mirrored(true, false)) << "it points to the left";
    auto *snip = row<SnipTranslateView>();
    EXPECT_GT(snip->functionLabel1()->x(), snip->recorderBox()->x());
    EXPECT_EQ(snip->shortcutsView()->geometry().right() + 1, snip->recorderBox()->width())
        << "the recorder keeps its gap at the box's far end";
    EXPECT_EQ(LayoutFit::mirrorProblems(page), QStringList());

    // Switching back checks that the order and the icon are restored.
    page->setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(LayoutFit::settle(page));
    EXPECT_LT(translate->fromLanguageBtn()->x(), translate->toLanguageBtn()->x());
    EXPECT_EQ(translate->arrowBtn()->image().toImage(), drawn);
}
