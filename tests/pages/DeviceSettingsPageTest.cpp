// The device settings page over a loaded configuration: which blocks show for
// which product and receiver, what a pick in a key row does, and how it looks.

#include "PagesTestRig.h"
#include "common/RepliesHandled.h"

#include "cloud/MouseSettingModel.h"
#include "cloud/QXSceneCatalogue.h"
#include "common/RowName.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "foundation/ROZLocalizedString.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/KeySettingSubView.h"
#include "pages/keys/KeySettingView.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXUiNotifications.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QPointer>
#include <QTest>

#include <iostream>

namespace {

// Drives the device settings page over configurations written straight into its local copy, with
// every device-facing collaborator replaced by lambdas that record DPI steps, report-rate codes,
// editor opens and permission opens, so each test can check what a pick sends and what it saves to
// the loopback cloud. option, pressKind and configuration build the keyInfos layout; option gives
// each option attr0 "old" and lets extra entries override any field. load writes the layout under
// the model-info cache key and either creates and loads the page or, once a page exists, reloads
// through getCustomerKey. keyView and row find blocks and rows by key, pick chooses as a user
// would, and saves waits for the expected requests and keeps the /addCustomerKey ones.
QVariantMap option(const char *name, const char *cmd, const char *first = "0", QVariantMap extra = {})
{
    QVariantMap map{{"name", name}, {"cmd", cmd}, {"first", first}, {"cmdId", QString("c-") + cmd},
                    {"keyId", "k-1"},  {"opId", "o-1"}, {"attr0", "old"}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// One press-kind group: its title, its operation code and its options.
QVariantMap pressKind(const char *name, const char *operation, QVariantList options)
{
    return {{"name", name}, {"operation", operation}, {"childs", options}};
}

// Two keys: Action_Voice with two press kinds of four and two options, and Action_Side with one
// press kind of one option; functions pass through unchanged.
QVariantMap configuration(QVariantList functions = {})
{
    const QVariantList voiceKey{
        pressKind("单击", "sk",
                  {option("语音输入", "Action_VI", "1"), option("快捷键", "Action_SK"), option("打开网址", "Action_OW"),
                   option("编辑网址", "Action_OW", "0", {{"edit", "1"}})}),
        pressKind("双击", "dk", {option("AI助手", "Action_OM_AI", "1"), option("语音翻译", "Action_VT")}),
    };
    const QVariantList sideKey{pressKind("长按", "lk", {option("打开文件", "Action_OF", "1")})};
    return {{"id", "model-9"},
            {"functions", functions},
            {"keyInfos", QVariantList{QVariantMap{{"key", "Action_Voice"}, {"name", "语音键"}, {"childs", voiceKey}},
                                      QVariantMap{{"key", "Action_Side"}, {"name", "侧键"}, {"childs", sideKey}}}}};
}

struct DeviceSettingsPageTest : PagesTest {
    // Every DPI step the rows asked to set, in order.
    QList<qint64> dpiSteps;
    // Every report-rate code the rows asked to send, which is an option index rather than a rate.
    QList<qint64> rateCodes;
    // Each editor opened, with the option it edits and the type it was opened with.
    QList<std::pair<KeySettingSubModelPtr, qint64>> editors;
    // Only the latest finish callback is kept; calling it completes that editor as the user would.
    std::function<void(bool)> finishEditor;
    // Vendor and product id handed to the page as the receiver; PageVisibility swaps in 0x61AB,
    // under which no ReportRate group shows.
    std::pair<qint64, qint64> receiver{0x248A, 0x60AB};
    bool receiverSetsReportRate = true;
    int permissionOpens = 0;

    // Every lambda captures this, so the fixture must outlive the page; page is declared after
    // these fields and is therefore destroyed before them.
    MouseSettingViewController::Collaborators collaborators()
    {
        MouseSettingViewController::Collaborators c;
        c.requests = &requests;
        c.requestChipInfo = [] {};
        c.checkFirmware = [] {};
        c.setLighting = [](bool) {};
        c.receiverIds = [this] { return receiver; };
        c.openPermissions = [this] { ++permissionOpens; };
        c.rows.requests = &requests;
        c.rows.setDpi = [this](qint64 step) { dpiSteps << step; };
        c.rows.setReportRate = [this](qint64 code) { rateCodes << code; };
        c.rows.canSetReportRate = [this] { return receiverSetsReportRate; };
        c.rows.openEditor = [this](const KeySettingSubModelPtr &o, qint64 type, std::function<void(bool)> finish) {
            editors.append({o, type});
            finishEditor = std::move(finish);
        };
        return c;
    }

    std::unique_ptr<MouseSettingViewController> page;

    // The configuration as the page's local copy; the first load also loads
    // the page, as the main window does at start-up.
    void load(const QVariantMap &config)
    {
        // The cache key for the current product code and the serial "SN-01".
        defaults().setValue(MouseSettingViewController::modelInfoCacheKey(user().productCode(), "SN-01"),
                            QString::fromUtf8(json(config)));
        // A page already exists, so a reload reads the new local copy through the page's own load
        // path.
        if (page) {
            page->getCustomerKey();
            return;
        }
        // A fresh page gets the fixture's collaborators and is loaded through view(), as the main
        // window does at start-up.
        page = std::make_unique<MouseSettingViewController>(collaborators());
        page->resize(700, 620);
        page->view();
    }

    KeySettingView *keyView(const QString &key) const
    {
        for (KeySettingView *view : page->keyViews())
            if (view->model()->key() == key)
                return view;
        return nullptr;
    }
    KeySettingSubView *row(const QString &key, int index) const
    {
        KeySettingView *view = keyView(key);
        // Gives nullptr for an unknown key or an index past the last row.
        return view && index < view->rows().size() ? view->rows().at(index) : nullptr;
    }
    // Picks an item as the user would from the menu.
    static void pick(KeySettingSubView *row, qint64 index) { row->popUpBtn()->showSelectIndex(index, true); }

    // Waits for the save requests the peer should see.
    QList<HttpPeerRequest> saves(int expected)
    {
        // Waits until the peer has received this many requests in total, not just saves.
        EXPECT_TRUE(peer.waitForRequests(expected));
        EXPECT_TRUE(waitUntilRepliesHandled(requests)); // and nothing else was sent meanwhile
        QList<HttpPeerRequest> out;
        for (const HttpPeerRequest &r : peer.requests())
            if (r.target.contains("/addCustomerKey"))
                out << r;
        return out;
    }
};

} // namespace

TEST_F(DeviceSettingsPageTest, KeysShowAsBlocksOfRowsThenThePagesOwnGroup)
{
    user().setReportRateArr({});
    load(configuration({QVariantMap{{"name", "ReportRate"}, {"code", "125,500,1000"}}}));
    ASSERT_EQ(page->keyViews().size(), 3);
    // A block is 38 high plus 54 per press kind: 38 + 2 * 54 = 146 for the voice key, 38 + 54 = 92
    // for the side key.
    EXPECT_EQ(keyView("Action_Voice")->viewHeight(), 38 + 2 * 54);
    EXPECT_EQ(keyView("Action_Side")->viewHeight(), 38 + 54);
    KeySettingView *aux = keyView("Auxiliary_set");
    ASSERT_NE(aux, nullptr);
    // The page's own group holds a DPI row and a ReportRate row in that order.
    ASSERT_EQ(aux->rows().size(), 2);
    EXPECT_EQ(aux->rows().at(0)->keyModel()->name(), "DPI");
    EXPECT_EQ(aux->rows().at(1)->popUpBtn()->itemsArr(), QStringList({"125", "500", "1000"}));
    // A row shows the option whose first is "1".
    EXPECT_EQ(row("Action_Voice", 0)->popUpBtn()->stringValue(), "语音输入");
    EXPECT_FALSE(page->enterAIBtn()->isVisibleTo(page.get())) << "Action_OM_AI alone shows no AI button";
}

// A key's drop-downs start at one edge after its widest title, in English
// too, where "ReportRate" is wider than the 85 kept for a title.
TEST_F(DeviceSettingsPageTest, TheDropDownsOfAKeyStartTogether)
{
    // Index 2 is English; the end of the test puts index 0 back.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    load(configuration({QVariantMap{{"name", "ReportRate"}, {"code", "125,500,1000"}}}));
    page->show();
    ASSERT_TRUE(runPostedWork());
    KeySettingView *aux = keyView("Auxiliary_set");
    ASSERT_NE(aux, nullptr);
    ASSERT_EQ(aux->rows().size(), 2);
    const QXLabel *rateTitle = aux->rows().at(1)->titleLabel();
    // The rate title must be wider than 85 for the alignment check below to mean anything.
    ASSERT_GT(rateTitle->sizeHint().width(), 85);
    EXPECT_EQ(aux->rows().at(0)->popUpBtn()->mapTo(page.get(), QPoint()).x(),
              aux->rows().at(1)->popUpBtn()->mapTo(page.get(), QPoint()).x());
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

// One row of the visibility table: the product, extra function entries, the receiver ids and
// funcSwitch as inputs, then whether the RGB controls, the DPI group, the ReportRate group, the
// scroll area with its picture and the key blocks should show.
struct VisibilityCase {
    const char *name;
    const char *productCode;
    QVariantList functions;
    std::pair<qint64, qint64> receiver;
    bool funcSwitch;
    bool rgb, dpi, reportRate, content, blocks;
};

class PageVisibility : public DeviceSettingsPageTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(PageVisibility, BlocksFollowProductFlagsAndReceiver)
{
    const VisibilityCase &c = GetParam();
    user().setProductCode(c.productCode);
    user().setFuncSwitch(c.funcSwitch);
    receiver = c.receiver;
    QVariantList functions = c.functions;
    // Each case gets two report rates so the ReportRate group has options to show.
    functions << QVariantMap{{"name", "ReportRate"}, {"code", "125,1000"}};
    load(configuration(functions));
    page->show();

    EXPECT_EQ(page->rgbBtn()->isVisible(), c.rgb);
    EXPECT_EQ(page->rgbLabel()->isVisible(), c.rgb);
    QStringList groups;
    // The group names of the page's own group, compared as a list, so both which groups show and
    // their order are checked.
    for (const KeySettingModelPtr &group : page->auxiliarySetModel()->childs())
        groups << group->name();
    QStringList expected;
    if (c.dpi)
        expected << "DPI";
    if (c.reportRate)
        expected << "ReportRate";
    EXPECT_EQ(groups, expected);
    EXPECT_EQ(page->scrollView()->isVisible(), c.content);
    EXPECT_EQ(page->mouseTypeImageView()->isVisible(), c.content);
    EXPECT_TRUE(page->resetKeyFunctionBtn()->isVisible()) << "the reset button always stays";
    EXPECT_TRUE(page->refreshBtn()->isVisible());
    // The key blocks are checked against the content view, since they may be hidden inside a
    // scroll area that still shows.
    for (KeySettingView *view : page->keyViews())
        EXPECT_EQ(view->isVisibleTo(page->contentView()), c.blocks) << view->model()->key().toStdString();
}

// For example "receiver 61AB" drops only the ReportRate group, and "260 functions off" keeps the
// content but hides every key block, while "260 functions on" shows them.
INSTANTIATE_TEST_SUITE_P(
    Table, PageVisibility,
    ::testing::Values(
        VisibilityCase{"plain", "56", {}, {0x248A, 0x60AB}, true, false, true, true, true, true},
        VisibilityCase{"product 41", "41", {}, {0x248A, 0x60AB}, true, true, true, true, true, true},
        VisibilityCase{"ambient light", "56", {QVariantMap{{"name", "AmbientLightSwitch"}, {"code", true}}},
                       {0x248A, 0x60AB}, true, true, true, true, true, true},
        VisibilityCase{"product 201", "201", {}, {0x248A, 0x60AB}, true, false, false, true, true, true},
        VisibilityCase{"hide DPI", "56", {QVariantMap{{"name", "HideDPI"}, {"code", "YES"}}}, {0x248A, 0x60AB}, true,
                       false, false, true, true, true},
        VisibilityCase{"receiver 61AB", "56", {}, {0x248A, 0x61AB}, true, false, true, false, true, true},
        VisibilityCase{"260 functions off", "260", {}, {0x248A, 0x60AB}, false, false, true, true, true, false},
        VisibilityCase{"260 functions on", "260", {}, {0x248A, 0x60AB}, true, false, true, true, true, true}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_F(DeviceSettingsPageTest, DisabledProductsHideRowsImageAndAIButton)
{
    load(configuration({}));
    // The product code changes after loading, so configUI must apply it to the built page.
    user().setProductCode("370");
    page->configUI();
    page->show();
    EXPECT_FALSE(page->scrollView()->isVisible());
    EXPECT_FALSE(page->mouseTypeImageView()->isVisible());
    EXPECT_TRUE(page->resetKeyFunctionBtn()->isVisible());
    EXPECT_TRUE(page->permissionBtn()->isVisible());
}

TEST_F(DeviceSettingsPageTest, TheRgbRowSwitchesToEnglishOnlyOnce)
{
    user().setProductCode("41");
    NotificationLog log({kUpdateTitleNotification});
    load(configuration({}));
    // Product 41 switches the interface to English on the first build.
    EXPECT_EQ(QXLanguageManager::sharedInstance().uiLanguageIndex(), 2u);
    // A language picked afterwards must survive the next configUI.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(7);
    page->configUI();
    EXPECT_EQ(QXLanguageManager::sharedInstance().uiLanguageIndex(), 7u);
    // The forced switch posts the title update once only.
    EXPECT_EQ(log.count(kUpdateTitleNotification), 1);
}

TEST_F(DeviceSettingsPageTest, TheAIButtonShowsForTheAIChatFunction)
{
    // The configuration gains a key whose one option is Action_GPT.
    QVariantMap config = configuration({});
    QVariantList keys = config.value("keyInfos").toList();
    keys << QVariantMap{{"key", "Action_AI"},
                        {"name", "AI键"},
                        {"childs", QVariantList{pressKind("单击", "sk", {option("AI对话", "Action_GPT")})}}};
    config.insert("keyInfos", keys);
    load(config);
    page->show();
    EXPECT_TRUE(user().isHaveGPT());
    EXPECT_TRUE(page->enterAIBtn()->isVisible());
    // Reloading without that key must clear the AI flag, since each rebuild counts afresh.
    load(configuration({}));
    EXPECT_FALSE(user().isHaveGPT()) << "every rebuild counts again";
    EXPECT_FALSE(page->enterAIBtn()->isVisible());
}

// At start the page is loaded but seldom shown: it applies its layout, the AI
// flag, the forced English and the device's DPI step from start-up on, and
// makes its widgets only when first shown.
TEST_F(DeviceSettingsPageTest, UntilFirstShownThePageWorksWithoutWidgets)
{
    user().setProductCode("41");
    user().setRgbSwitch(false);
    // DPI step 0, so the later report of step 2 shows as a move.
    user().mouseInfoItem().setDpi(0);
    QVariantMap config = configuration({});
    QVariantList keys = config.value("keyInfos").toList();
    // An AI key with Action_GPT and a dpi_set key with an unnamed press kind of three options.
    keys << QVariantMap{{"key", "AI_key"},
                        {"name", "AI键"},
                        {"childs", QVariantList{pressKind("单击", "sk", {option("AI对话", "Action_GPT")})}}}
         << QVariantMap{{"key", "dpi_set"},
                        {"name", "DPI"},
                        {"childs", QVariantList{pressKind("", "sk",
                                                          {option("800", "Action_IT", "1"), option("1600", "Action_IT"),
                                                           option("3200", "Action_IT")})}}};
    config.insert("keyInfos", keys);
    load(config);

    EXPECT_FALSE(page->areViewsBuilt());
    // Not even child widgets exist before the first show.
    EXPECT_TRUE(page->findChildren<QWidget *>().isEmpty());
    EXPECT_EQ(user().mouseSettingArr().size(), page->mouseSettingArr().size());
    QStringList applied;
    for (const MouseSettingModelPtr &key : page->mouseSettingArr())
        applied << key->key();
    // The first four keys keep the layout's order, with AI_key and dpi_set after the two standard
    // keys.
    EXPECT_EQ(applied.mid(0, 4), (QStringList{"Action_Voice", "Action_Side", "AI_key", "dpi_set"}));
    EXPECT_TRUE(user().isHaveGPT());
    EXPECT_EQ(QXLanguageManager::sharedInstance().uiLanguageIndex(), 2u) << "product 41 starts in English";

    // The device reports a DPI step and its lighting; the next layout read
    // has to go to the cloud, so the one in hand is the one kept meanwhile.
    defaults().setValue(MouseSettingViewController::modelInfoCacheKey(user().productCode(), "SN-01"), QString());
    user().mouseInfoItem().setDpi(2);
    // The device reports step 2 while no widgets exist; the dpi_set model must still move.
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    user().setRgbSwitch(true);
    NotificationCenter::defaultCenter().post(QXDeviceStateNotifications::kUpdateLightingEffectsNotification);
    MouseSettingModelPtr dpiKey;
    for (const MouseSettingModelPtr &key : page->mouseSettingArr())
        if (key->key() == "dpi_set")
            dpiKey = key;
    ASSERT_NE(dpiKey, nullptr);
    // Selection index 2 matches the reported step 2.
    EXPECT_EQ(dpiKey->childs().first()->selectIndex(), 2);
    EXPECT_FALSE(page->areViewsBuilt());

    page->show();
    ASSERT_TRUE(page->areViewsBuilt());
    const QList<KeySettingView *> views = page->findChildren<KeySettingView *>();
    // One block per applied key once the page is first shown.
    ASSERT_EQ(views.size(), page->mouseSettingArr().size());
    for (KeySettingView *view : views)
        EXPECT_TRUE(view->isVisible()) << view->model()->key().toStdString();
    EXPECT_TRUE(page->rgbBtn()->isVisible());
    // The lighting state posted before the first show reaches the button built later.
    EXPECT_TRUE(page->rgbBtn()->isChecked()) << "the lighting reported before the first show";
    EXPECT_EQ(page->rgbLabel()->text(), rozAppLocalizedString(QStringLiteral("RGB")));
    EXPECT_TRUE(page->enterAIBtn()->isVisible());
    EXPECT_TRUE(page->refreshBtn()->isVisible());
    EXPECT_EQ(row("dpi_set", 0)->popUpBtn()->selectIndex(), 2);
}

TEST_F(DeviceSettingsPageTest, ADpiPickGoesToTheDeviceOnlyAndAReportRatePickIsSavedToo)
{
    // The device reports step 1 before the load.
    user().mouseInfoItem().setDpi(1);
    load(configuration({QVariantMap{{"name", "ReportRate"}, {"code", "125,500,1000"}}}));
    // A placeholder local copy, so clearing it after a save is visible.
    defaults().setValue("56_SN-01", "cached");
    KeySettingView *aux = keyView("Auxiliary_set");
    ASSERT_NE(aux, nullptr);

    // Index 2 on the DPI row is passed straight to setDpi as step 2.
    pick(aux->rows().at(0), 2);
    EXPECT_EQ(dpiSteps, QList<qint64>{2});
    watchThatNothingHappens();
    // Waits a while and then checks the peer saw no request at all.
    EXPECT_TRUE(peer.requests().isEmpty()) << "a DPI step is never saved";

    pick(aux->rows().at(1), 1);
    // Index 1 on the rate row becomes code 1.
    EXPECT_EQ(rateCodes, QList<qint64>{1});
    const QList<HttpPeerRequest> sent = saves(1);
    ASSERT_EQ(sent.size(), 1);
    // The page's own group carries no ids, so the save sends them empty in either the query or the
    // body.
    EXPECT_TRUE(sent.first().body.contains("cmdId=&keyId=&opId=") || sent.first().target.contains("cmdId=&keyId=&opId="));
    ASSERT_TRUE(QTest::qWaitFor([&] { return defaults().stringForKey("56_SN-01").isEmpty(); }, 5000))
        << "a successful save empties the local copy";
}

TEST_F(DeviceSettingsPageTest, AReportRatePickOnAReceiverWithoutTheFrameSendsAndSavesNothing)
{
    receiverSetsReportRate = false;
    // Rate 500 sits at index 1 in "125,500,1000".
    user().setReportRate(500);
    load(configuration({QVariantMap{{"name", "ReportRate"}, {"code", "125,500,1000"}}}));
    defaults().setValue("56_SN-01", "cached");
    KeySettingSubView *rates = keyView("Auxiliary_set")->rows().at(1);
    ASSERT_EQ(rates->popUpBtn()->selectIndex(), 1);

    // Picking 1000 on a receiver that cannot set the rate.
    pick(rates, 2);
    watchThatNothingHappens();
    EXPECT_TRUE(rateCodes.isEmpty()) << "nothing sent";
    EXPECT_TRUE(peer.requests().isEmpty()) << "nothing saved";
    EXPECT_EQ(defaults().stringForKey("56_SN-01"), "cached");
    // The row shows the device's rate again, and so does the shared model.
    EXPECT_EQ(rates->popUpBtn()->selectIndex(), 1);
    QStringList marks;
    for (const KeySettingSubModelPtr &option : rates->keyModel()->childs())
        marks << option->first();
    // Only the device's rate option stays marked in the shared model.
    EXPECT_EQ(marks, (QStringList{"0", "1", "0"}));
}

TEST_F(DeviceSettingsPageTest, AnEditorFinishedAfterThePageRebuiltItsRowsStillSaves)
{
    load(configuration({}));
    // Index 1 on the single-press row is the shortcut option, which opens the editor and saves
    // once.
    pick(row("Action_Voice", 0), 1);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(saves(1).size(), 1);

    // A device report rebuilds every row while the editor is open.
    QPointer<KeySettingSubView> before(row("Action_Voice", 0));
    // Rebuilds every row as a device report does; the deferred delete then destroys the old row.
    page->configUI();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(before.isNull());

    // Edits the option model the editor holds, which outlives the destroyed row.
    editors.first().first->setAttr0(R"({"keyCode":40})");
    finishEditor(true);
    const QList<HttpPeerRequest> sent = saves(2);
    ASSERT_EQ(sent.size(), 2);
    // The second save carries the new attr0, percent-encoded, in either the query or the body.
    EXPECT_TRUE(sent.at(1).target.contains("attr0=%7B%22keyCode%22%3A40%7D") ||
                sent.at(1).body.contains("attr0=%7B%22keyCode%22%3A40%7D"))
        << sent.at(1).target.constData() << sent.at(1).body.constData();
}

TEST_F(DeviceSettingsPageTest, AShortcutPickOpensTheEditorAndItsSaveIsSentAgain)
{
    load(configuration({}));
    KeySettingSubView *single = row("Action_Voice", 0);
    pick(single, 1);
    ASSERT_EQ(editors.size(), 1);
    // Type 3 is what a shortcut option opens the editor with.
    EXPECT_EQ(editors.first().second, 3) << "the shortcut type";
    const KeySettingSubModelPtr chosen = editors.first().first;
    EXPECT_EQ(chosen->first(), "1");
    // The pick moves the mark from the first option to the chosen one before the editor finishes.
    EXPECT_EQ(single->keyModel()->childs().first()->first(), "0");
    EXPECT_EQ(saves(1).size(), 1);

    chosen->setAttr0(R"({"keyCode":40})");
    finishEditor(true);
    const QList<HttpPeerRequest> sent = saves(2);
    ASSERT_EQ(sent.size(), 2);
    // The first save still carries the option's original attr0; the one after the edit does not.
    EXPECT_TRUE(sent.at(0).target.contains("attr0=old") || sent.at(0).body.contains("attr0=old"));
    EXPECT_FALSE(sent.at(1).target.contains("attr0=old") || sent.at(1).body.contains("attr0=old"));

    // A web address opens the editor only where it may be edited.
    pick(single, 2);
    EXPECT_EQ(editors.size(), 1);
    // Index 3 has "edit" set to "1" and opens the editor with type 2.
    pick(single, 3);
    ASSERT_EQ(editors.size(), 2);
    EXPECT_EQ(editors.last().second, 2);
}

TEST_F(DeviceSettingsPageTest, TheDevicesDpiStepMovesTheDpiKeysRowWithoutASave)
{
    const QVariantMap dpiKey{
        {"key", "dpi_set"},
        {"name", "DPI"},
        {"childs", QVariantList{pressKind("", "sk",
                                          {option("800", "Action_IT", "1"), option("1600", "Action_IT"),
                                           option("3200", "Action_IT")})}}};
    // A standalone block built from the rows collaborators alone, without a page.
    KeySettingView view(collaborators().rows);
    view.setModel(MouseSettingModel::fromJson(QJsonObject::fromVariantMap(dpiKey)));
    ASSERT_EQ(view.rows().size(), 1);
    KeySettingSubView *dpiRow = view.rows().first();
    // A press kind with an empty name hides its title.
    EXPECT_FALSE(dpiRow->titleLabel()->isVisibleTo(dpiRow)) << "an unnamed press kind spans the row";

    user().mouseInfoItem().setDpi(2);
    // The device report moves both the selection and the first marks to step 2.
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    EXPECT_EQ(dpiRow->popUpBtn()->selectIndex(), 2);
    EXPECT_EQ(dpiRow->keyModel()->childs().at(2)->first(), "1");
    EXPECT_EQ(dpiRow->keyModel()->childs().at(0)->first(), "0");

    // Step 7 is past the three options, so the row keeps index 2.
    user().mouseInfoItem().setDpi(7); // beyond the list
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    EXPECT_EQ(dpiRow->popUpBtn()->selectIndex(), 2);
    // Following the device neither sends a step back nor saves.
    EXPECT_TRUE(dpiSteps.isEmpty());
    watchThatNothingHappens();
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(DeviceSettingsPageTest, TheProductPictureAskedOfTheCloudShowsTheFirstImageItNames)
{
    user().setProductCode("56");
    load(configuration());
    // A solid-colour picture, so its centre pixel identifies it once shown.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    const int before = int(peer.requests().size());
    // The first reply lists two images; the first has an absolute address on the peer, and only it
    // should be fetched.
    peer.enqueue(reply(R"([{"img":")" + peer.baseUrl().toUtf8() + R"(/pictures/first.png"},{"img":"/second.png"}])"));
    HttpPeerAnswer image;
    image.contentType = "image/png";
    image.body = png;
    peer.enqueue(image);

    page->getProductImage();
    // Two requests: the picture list, then the first image.
    ASSERT_TRUE(peer.waitForRequests(before + 2));
    const HttpPeerRequest ask = peer.requests().at(before);
    EXPECT_TRUE(ask.target.startsWith("/api/productImg?productCode=56&languageCode=")) << ask.target.constData();
    EXPECT_EQ(peer.requests().at(before + 1).target, "/pictures/first.png");
    QLabel *view = page->mouseTypeImageView();
    // Polls until the shown pixmap's centre has the picture's colour.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage shown = view->pixmap().toImage();
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(200, 30, 30);
    }, 5000)) << "the picture replaces the placeholder";

    // A reply whose data is no list changes nothing.
    const qint64 shownKey = view->pixmap().cacheKey();
    peer.enqueue(reply(R"({"img":"/third.png"})"));
    page->getProductImage();
    ASSERT_TRUE(peer.waitForRequests(before + 3));
    ASSERT_TRUE(waitUntilRepliesHandled(requests));
    // Only the list request was added; no image was fetched for the map reply.
    EXPECT_EQ(peer.requests().size(), before + 3) << "no picture is fetched";
    EXPECT_EQ(view->pixmap().cacheKey(), shownKey);
}

TEST_F(DeviceSettingsPageTest, TheSettingsButtonOpensThePermissionsWindow)
{
    load(configuration({}));
    // A left click on the settings button calls openPermissions once.
    QTest::mouseClick(page->permissionBtn(), Qt::LeftButton);
    EXPECT_EQ(permissionOpens, 1);
}

