// Every surface of the application in each of the 17 UI languages, as at a
// first start (the built-in language lists and default targets): the main
// window's pages at the window's default size, the command editor in both
// modes, the account sheets, the personal-centre panels and the floating
// cards. Each fails on a visible text its rectangle or its surroundings cut
// (the ink of whatever widget draws it, marks above and below included), a
// drop-down that cuts one of its items, a control cut by its surroundings,
// two controls on top of each other, a control that meets a caption's
// letters, a Chinese text left untranslated, a slider whose end labels
// stand against its direction, or, in a language read right to left, a
// paragraph flush left or a surface that does not read one way; and writes one picture per surface and language under
// <build>/screenshots/languages/, drawn as the application draws it. Each
// check waits for the posted layout work to be done, never for a time.

#include "AppTestSupport.h"

#include "common/LayoutFit.h"
#include "common/RowName.h"

#include "account/center/QXLoginView.h"
#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXRechargeView.h"
#include "account/center/QXUserInfoView.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/LoginView.h"
#include "account/sheets/RegisterView.h"
#include "ai/QXAIWebWindowController.h"
#include "ai/QXAIWindowController.h"
#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXGuideViewController.h"
#include "app/QXLeftMenu.h"
#include "app/QXMainWindow.h"
#include "cloud/KeySettingSubModel.h"
#include "device/QXOTAAppUpdateAlertBox.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "pages/MouseSettingViewController.h"
#include "pages/keys/AddCommandView.h"
#include "pages/keys/KeySettingView.h"
#include "pages/preferences/PreferencesViewController.h"
#include "pages/software/SystemLanguageView.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeGlobalHotKeys.h"
#include "platform/linux/LinuxAlerts.h"
#include "platform/linux/LinuxFolderChooser.h"
#include "ui/QXBaseViewController.h"
#include "ui/QXPopContentView.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXShowTipWindow.h"
#include "ui/QXTabItem.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"
#include "voice/QXSnipToolView.h"
#include "voice/QXTranslateView.h"
#include "voice/QXTranslateWindow.h"
#include "voice/QXVoiceCommandItem.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace {

const QStringList &codes()
{
    return QXLanguageManager::uiLanguageCodes();
}

// Languages whose script has no Chinese characters: a Chinese text there is
// a key that missed its translation.
bool writtenWithoutChinese(int language)
{
    const QString code = codes().at(language);
    return code != QLatin1String("ZH_CN") && code != QLatin1String("ZH_TW") && code != QLatin1String("JA_JP");
}

QVariantMap option(const char *name, const char *cmd, const char *first = "0")
{
    return {{"name", name},  {"cmd", cmd},     {"first", first}, {"cmdId", QString("c-") + cmd},
            {"keyId", "k-1"}, {"opId", "o-1"}, {"attr0", ""}};
}

// A voice key and a side key with their press kinds, and the device's
// report rates: every kind of row the device page has.
QByteArray deviceConfiguration()
{
    const auto kind = [](const char *name, const char *operation, QVariantList options) {
        return QVariantMap{{"name", name}, {"operation", operation}, {"childs", options}};
    };
    const QVariantList voiceKey{
        kind("单击", "sk", {option("语音输入", "Action_VI", "1"), option("快捷键", "Action_SK")}),
        kind("双击", "dk", {option("AI助手", "Action_OM_AI", "1"), option("语音翻译", "Action_VT")}),
    };
    const QVariantList sideKey{kind("长按", "lk", {option("打开文件", "Action_OF", "1")})};
    const QVariantMap config{
        {"id", "model-9"},
        {"functions", QVariantList{QVariantMap{{"name", "ReportRate"}, {"code", "125,500,1000"}}}},
        {"keyInfos", QVariantList{QVariantMap{{"key", "Action_Voice"}, {"name", "语音键"}, {"childs", voiceKey}},
                                  QVariantMap{{"key", "Action_Side"}, {"name", "侧键"}, {"childs", sideKey}}}}};
    return QJsonDocument::fromVariant(config).toJson(QJsonDocument::Compact);
}

struct MousePage {
    qint64 tag;
    const char *name;
};

const MousePage kMousePages[] = {
    {QXLeftMenu::TagMouseSetting, "device"},      {QXLeftMenu::TagSmartSetting, "smart-settings"},
    {QXLeftMenu::TagSoftwareManager, "software"}, {QXLeftMenu::TagPersonalitySetting, "personalization"},
    {QXLeftMenu::TagMine, "mine"},                {QXLeftMenu::TagSmartDetection, "smart-detection"},
    {QXLeftMenu::TagPreferences, "preferences"},
};

class LanguageFitTest : public FrameTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override
    {
        // The language is chosen before anything is made, as at a start in
        // it; the start then reads the stored indices with their first-start
        // defaults (the translation target is the fourth built-in row).
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
        QXLanguageManager::sharedInstance().setAsrLanguageType(1);
        QXLanguageManager::sharedInstance().shouldRefreshData();
        ROZLocalization::useToolkitLanguage(GetParam());
    }
    void TearDown() override { ROZLocalization::useToolkitLanguage(-1); }

    QString code() const { return codes().at(GetParam()).toLower(); }

    LayoutFit::Options options() const
    {
        LayoutFit::Options o;
        o.untranslatedChineseIsAFault = writtenWithoutChinese(GetParam());
        // The key and function names come from the cloud in its own words;
        // a few texts are the same in every language, and a built-in
        // language row without a name in the UI language shows its Chinese
        // one.
        o.isUserData = [](const QWidget *w) {
            const QString text = LayoutFit::shownText(w);
            if (text == QStringLiteral("位置") || text == QStringLiteral("录音包60分钟"))
                return true;
            for (const QVariant &row : QXLanguageManager::builtInLanguageRows()) {
                if (row.toMap().value(QStringLiteral("name")).toString() == text)
                    return true;
            }
            for (const QWidget *a = w; a; a = a->parentWidget()) {
                if (qobject_cast<const KeySettingView *>(a))
                    return true;
            }
            return false;
        };
        return o;
    }

    // The surface's faults, each reported with the surface and language,
    // once its posted layout work is done.
    void expectWhole(QWidget *surface, const QString &name, const LayoutFit::Options &o)
    {
        ASSERT_TRUE(LayoutFit::settle(surface)) << name.toStdString() << " never comes to rest";
        for (const QString &fault : LayoutFit::problems(surface, o))
            ADD_FAILURE() << name.toStdString() << " in " << code().toStdString() << ": " << fault.toStdString();
    }
    void expectWhole(QWidget *surface, const QString &name) { expectWhole(surface, name, options()); }

    void save(QWidget *window, const QString &name) { saveImage(window->grab().toImage(), name); }
    void saveImage(const QImage &image, const QString &name)
    {
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/languages");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QLatin1Char('-') + code() + QStringLiteral(".png");
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }

    // A mouse with lighting, a loaded key configuration and report rates.
    void setUpMouse()
    {
        info().mouseInfoItem().setMouseType(56);
        info().mouseInfoItem().setDeviceType(1);
        info().mouseInfoItem().setSn(QStringLiteral("SN-01"));
        info().setReportRateArr({QStringLiteral("125"), QStringLiteral("500"), QStringLiteral("1000")});
        UserDefaults::standard().setValue(
            MouseSettingViewController::modelInfoCacheKey(QStringLiteral("56"), "SN-01"),
            QString::fromUtf8(deviceConfiguration()));
    }

    std::unique_ptr<QXMainWindow> mainWindow()
    {
        auto window = std::make_unique<QXMainWindow>(info(), [] {});
        window->createPages();
        window->configLeftItem();
        window->show();
        EXPECT_TRUE(LayoutFit::settle(window.get()));
        return window;
    }

    // Shows the page of a view tag alone in the right pane, as a click on
    // its row does (a page without a row too), and checks and saves it.
    static void showPage(QXMainWindow &window, qint64 tag)
    {
        window.page(tag);
        bool clicked = false;
        for (QXTabItem *item : window.btnArr()) {
            if (item->property("viewTag").toLongLong() == tag) {
                window.itemClicked(item);
                clicked = true;
            }
        }
        if (!clicked) {
            for (qint64 other = 0; other < QXLeftMenu::kPageCount; ++other) {
                if (window.isPageBuilt(other))
                    window.page(other)->setVisible(other == tag);
            }
        }
        EXPECT_TRUE(LayoutFit::settle(&window)) << "page " << tag;
    }

    void checkPage(QXMainWindow &window, qint64 tag, const QString &name)
    {
        QXBaseViewController *page = window.page(tag);
        ASSERT_NE(page, nullptr) << name.toStdString();
        showPage(window, tag);
        ASSERT_TRUE(page->isVisible()) << name.toStdString();
        // The default size, or the minimum where the language's pages need more.
        EXPECT_EQ(window.size(), QXMainWindow::kDefaultSize.expandedTo(window.minimumSize()))
            << name.toStdString() << ": the window leaves its default size for no need";
        // A left pane widened for its titles leaves the pages a little less.
        EXPECT_LE(window.width() - QXMainWindow::kDefaultSize.width(), 16)
            << name.toStdString() << ": the pages ask for far more than the default size";
        EXPECT_EQ(window.height(), QXMainWindow::kDefaultSize.height()) << name.toStdString();
        for (qint64 other = 0; other < QXLeftMenu::kPageCount; ++other) {
            if (window.isPageBuilt(other))
                EXPECT_LE(window.page(other)->minimumSizeHint().width(), window.rightView()->width())
                    << "page " << other << " asks for more than the right pane";
        }
        inspectShownPage(window, page, name);
    }

    // The page shown in a window made as small as the window lets it be in
    // the language: what the page needs there comes whole or scrolls.
    void checkPageAtMinimumSize(QXMainWindow &window, qint64 tag, const QString &name)
    {
        QXBaseViewController *page = window.page(tag);
        ASSERT_NE(page, nullptr) << name.toStdString();
        showPage(window, tag);
        ASSERT_TRUE(page->isVisible()) << name.toStdString();
        window.resize(window.minimumSize());
        ASSERT_TRUE(LayoutFit::settle(&window)) << name.toStdString();
        EXPECT_EQ(window.size(), window.minimumSize())
            << name.toStdString() << " in " << code().toStdString() << ": the window grew past its minimum to "
            << window.width() << "x" << window.height();
        inspectShownPage(window, page, name);
    }

    // The shown page's faults, its slider labels and its picture, and one
    // more picture scrolled to its end where it is taller than the pane.
    void inspectShownPage(QXMainWindow &window, QXBaseViewController *page, const QString &name)
    {
        EXPECT_EQ(page->geometry(), window.rightView()->rect()) << name.toStdString() << " fills the right pane";
        expectWhole(page, name);
        if (auto *preferences = qobject_cast<PreferencesViewController *>(page)) {
            const auto ends = [&](QAbstractSlider *slider, QWidget *low, QWidget *high) {
                for (const QString &fault : LayoutFit::sliderEndProblems(slider, low, high, page))
                    ADD_FAILURE() << name.toStdString() << " in " << code().toStdString() << ": "
                                  << fault.toStdString();
            };
            ends(preferences->sliderSpeed(), preferences->speedLowLabel(), preferences->speedHeightLabel());
            ends(preferences->sliderBrightness(), preferences->brightnessLowLabel(),
                 preferences->brightnessHeightLabel());
        }
        save(&window, name);
        // A page taller than the pane is seen once more scrolled to its end.
        for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
            QScrollBar *bar = area->verticalScrollBar();
            if (!area->isVisible() || bar->maximum() == 0)
                continue;
            const int was = bar->value();
            bar->setValue(bar->maximum());
            ASSERT_TRUE(LayoutFit::settle(page)) << name.toStdString();
            save(&window, name + QStringLiteral("-end"));
            bar->setValue(was);
            ASSERT_TRUE(LayoutFit::settle(page)) << name.toStdString();
        }
    }

    // A change of language as a user makes it on the software page's
    // drop-down, followed by what the application does on it: the toolkit
    // takes the language's reading direction and the left menu is rebuilt.
    static void switchLanguage(QXMainWindow &window, int index)
    {
        SystemLanguageView *languages = window.page(QXLeftMenu::TagSoftwareManager)->findChild<SystemLanguageView *>();
        ASSERT_NE(languages, nullptr);
        languages->languageSettingBtn()->showSelectIndex(index, true);
        ROZLocalization::useToolkitLanguage(index);
        window.configLeftItem();
        ASSERT_EQ(QXLanguageManager::sharedInstance().uiLanguageIndex(), quint64(index));
        ASSERT_TRUE(LayoutFit::settle(&window));
    }

    // Each page as the window shows it, by view tag.
    static QHash<qint64, QImage> pictures(QXMainWindow &window, const QList<qint64> &tags)
    {
        QHash<qint64, QImage> found;
        for (qint64 tag : tags) {
            showPage(window, tag);
            found.insert(tag, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
        return found;
    }
};

// The smallest rectangle holding every pixel in which two pictures of one
// size differ; empty when they are the same.
QRect differingPart(const QImage &a, const QImage &b)
{
    QRect part;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] != lineB[x])
                part |= QRect(x, y, 1, 1);
        }
    }
    return part;
}

} // namespace

// A mouse with lighting: the device page over a loaded configuration, the
// smart settings, software, personalization, Mine, smart detection and
// preferences pages.
TEST_P(LanguageFitTest, MainWindowPagesOfAMouse)
{
    setUpMouse();
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    for (const MousePage &p : kMousePages)
        checkPage(*window, p.tag, QString::fromLatin1(p.name));
}

// The same pages made in Chinese, then switched to the language as a user
// does it, on the software page's language drop-down: the pages made before
// lay themselves out again.
TEST_P(LanguageFitTest, MainWindowPagesAfterTheLanguageIsSwitched)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    QXLanguageManager::sharedInstance().shouldRefreshData();
    setUpMouse();
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    for (const MousePage &p : kMousePages)
        showPage(*window, p.tag);
    SystemLanguageView *languages = window->page(QXLeftMenu::TagSoftwareManager)->findChild<SystemLanguageView *>();
    ASSERT_NE(languages, nullptr);
    languages->languageSettingBtn()->showSelectIndex(GetParam(), true);
    window->configLeftItem(); // what the application does on a change of language
    ASSERT_EQ(QXLanguageManager::sharedInstance().uiLanguageIndex(), quint64(GetParam()));
    for (const MousePage &p : kMousePages)
        checkPage(*window, p.tag, QStringLiteral("switched-") + QString::fromLatin1(p.name));
    // The window's minimum now follows what the pages need in the language.
    for (const MousePage &p : kMousePages)
        checkPageAtMinimumSize(*window, p.tag, QStringLiteral("switched-minimum-") + QString::fromLatin1(p.name));
}

// The same pages in a window made as small as it lets itself be, each page
// shown first there: a page shown later may ask for more room, and then the
// window grows to it.
TEST_P(LanguageFitTest, MainWindowPagesAtTheMinimumSize)
{
    setUpMouse();
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    for (const MousePage &p : kMousePages)
        checkPageAtMinimumSize(*window, p.tag, QStringLiteral("minimum-") + QString::fromLatin1(p.name));
}

// Switches back and forth through languages of both reading directions,
// ending in the language, leave every page drawn as a fresh start in it
// draws it, and the window's minimum where that start has it.
TEST_P(LanguageFitTest, MainWindowPagesAfterRoundTripsAsAtAFreshStart)
{
    setUpMouse();
    QList<qint64> tags;
    for (const MousePage &p : kMousePages)
        tags << p.tag;
    QHash<qint64, QImage> fresh;
    QSize freshMinimum;
    {
        // Every page seen once first: the window may grow for a page as it
        // is first built.
        const std::unique_ptr<QXMainWindow> window = mainWindow();
        pictures(*window, tags);
        fresh = pictures(*window, tags);
        freshMinimum = window->minimumSize();
    }

    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    QXLanguageManager::sharedInstance().shouldRefreshData();
    ROZLocalization::useToolkitLanguage(0);
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    pictures(*window, tags);
    const int english = int(codes().indexOf(QStringLiteral("EN_US")));
    const int arabic = int(codes().indexOf(QStringLiteral("AR_EG")));
    const int german = int(codes().indexOf(QStringLiteral("DE_DE")));
    for (const int index : {GetParam(), english, 0, english, arabic, german, 0, english, GetParam()}) {
        switchLanguage(*window, index);
        if (HasFatalFailure())
            return;
        // Now and then a user looks at every page between two switches.
        if (index == arabic)
            pictures(*window, tags);
    }
    const QHash<qint64, QImage> after = pictures(*window, tags);
    EXPECT_EQ(window->minimumSize(), freshMinimum) << code().toStdString();
    for (const MousePage &p : kMousePages) {
        const QImage &was = fresh.value(p.tag);
        const QImage &now = after.value(p.tag);
        showPage(*window, p.tag);
        save(window.get(), QStringLiteral("round-trips-") + QString::fromLatin1(p.name));
        ASSERT_EQ(now.size(), was.size()) << p.name;
        const QRect part = differingPart(was, now);
        EXPECT_TRUE(part.isNull()) << p.name << " in " << code().toStdString() << " differs from a fresh start within "
                                   << LayoutFit::where(part).toStdString();
        if (!part.isNull())
            saveImage(was, QStringLiteral("round-trips-") + QString::fromLatin1(p.name) + QStringLiteral("-fresh"));
    }
}

// A presentation pointer: its own settings page in the first row.
TEST_P(LanguageFitTest, PointerPage)
{
    info().mouseInfoItem().setMouseType(202);
    info().mouseInfoItem().setDeviceType(2);
    info().setIsLaser(true);
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    checkPage(*window, QXLeftMenu::TagLaserPenSetting, QStringLiteral("pointer"));
    checkPageAtMinimumSize(*window, QXLeftMenu::TagLaserPenSetting, QStringLiteral("minimum-pointer"));
}

// The command editor over the personalization page it opens on, for a
// key's target and for a voice command; the command's word is the user's.
TEST_P(LanguageFitTest, CommandEditorInBothModes)
{
    FakeGlobalHotKeys hotKeys;
    ShortcutBinder binder{&UserDefaults::standard(), &hotKeys};
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    showPage(*window, QXLeftMenu::TagPersonalitySetting);
    QWidget *host = window->page(QXLeftMenu::TagPersonalitySetting);
    auto target = std::make_shared<KeySettingSubModel>();
    target->setAttr0(QStringLiteral("https://example.org/start"));
    AddCommandView *keyTarget = AddCommandView::openKeyTarget(host, target, 2, {}, {nullptr, &binder});
    expectWhole(keyTarget, QStringLiteral("command-editor-key"));
    save(window.get(), QStringLiteral("command-editor-key"));
    delete keyTarget;

    auto command = std::make_shared<QXVoiceCommandItem>();
    command->setCustomCmd(QStringLiteral("签名"));
    command->setTypeIndex(0);
    command->setCustomName(QStringLiteral("file:///tmp/report.txt"));
    AddCommandView *voice = AddCommandView::openVoiceCommand(host, command, {}, {nullptr, &binder});
    LayoutFit::Options o = options();
    o.isUserData = [voice](const QWidget *w) { return w == static_cast<const QWidget *>(voice->wordTextField()); };
    expectWhole(voice, QStringLiteral("command-editor-voice"), o);
    save(window.get(), QStringLiteral("command-editor-voice"));
}

// The sign-in sheet over the Mine page, and the registration and reset
// sheets over it, each as it rests once slid in.
TEST_P(LanguageFitTest, AccountSheets)
{
    const std::unique_ptr<QXMainWindow> window = mainWindow();
    showPage(*window, QXLeftMenu::TagMine);
    QWidget *mine = window->page(QXLeftMenu::TagMine);
    // Each sheet rests over the one it was opened from.
    const auto rest = [&](QWidget *sheet, QWidget *over, const QString &name) {
        sheet->setGeometry(over->rect());
        sheet->show();
        expectWhole(sheet, name);
        save(window.get(), name);
    };
    auto *login = new LoginView(mine);
    rest(login, mine, QStringLiteral("sign-in"));
    rest(new RegisterView(login), login, QStringLiteral("register"));
    rest(new ForgetPasswordView(login), login, QStringLiteral("reset-password"));
}

// The personal centre's panels, each on the centre's dark ground at the
// size the centre gives it.
TEST_P(LanguageFitTest, PersonalCentrePanels)
{
    const auto check = [this](QWidget *panel, const QSize &size, const QString &name) {
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, QColor(28, 28, 29));
        ground.setPalette(palette);
        ground.resize(size);
        panel->setParent(&ground);
        panel->setGeometry(ground.rect());
        ground.show();
        expectWhole(panel, name);
        save(&ground, name);
    };
    check(new QXLoginView, QSize(700, 400), QStringLiteral("centre-sign-in"));
    auto *passwordMode = new QXLoginView;
    passwordMode->changeLoginMode(passwordMode->passwordBtn());
    check(passwordMode, QSize(700, 400), QStringLiteral("centre-sign-in-password"));
    check(new QXUserInfoView, QSize(700, 70), QStringLiteral("centre-member"));
    check(new QXModifyPasswordView, QSize(560, 320), QStringLiteral("centre-password"));
    check(new QXRechargeView, QSize(700, 420), QStringLiteral("centre-recharge"));
}

// The permissions window at its fixed size, with every permission missing on
// a Wayland desktop: each row's button and the line that says what is
// lacking, and the note under the rows.
TEST_P(LanguageFitTest, PermissionsWindow)
{
    FakePermissionProbe probe;
    probe.accessibilityState = QXPermissionProbe::State::Missing;
    probe.inputState = QXPermissionProbe::State::Missing;
    probe.screenState = QXPermissionProbe::State::Missing;
    probe.wayland = true;
    probe.refused = QStringList{QStringLiteral("/dev/hidraw3")};
    QXAuthorityManagementWindowController::Collaborators c;
    c.probe = &probe;
    c.openUrl = [](const QUrl &) { return true; };
    QXAuthorityManagementWindowController permissions(std::move(c));
    QWidget *window = permissions.window();
    window->show();
    expectWhole(window, QStringLiteral("permissions"));
    save(window, QStringLiteral("permissions"));

    // Nothing missing but the receiver: the rows show their marks.
    probe.accessibilityState = QXPermissionProbe::State::Granted;
    probe.screenState = QXPermissionProbe::State::Granted;
    probe.inputState = QXPermissionProbe::State::Undecided;
    probe.wayland = false;
    probe.compositing = false;
    permissions.initSubViews();
    expectWhole(window, QStringLiteral("permissions-granted"));
    save(window, QStringLiteral("permissions-granted"));
    window->hide();
}

// The guide the status item opens while no device is connected.
TEST_P(LanguageFitTest, GuideWithoutADevice)
{
    RecordingDeviceLink device;
    QXGuideViewController guide(device, scheduler, [] {});
    guide.view();
    guide.show();
    expectWhole(&guide, QStringLiteral("guide"));
    save(&guide, QStringLiteral("guide"));
}

// The voice popup with each message a session shows in it, and the tip card
// with each fixed tip: the card shows the whole message.
TEST_P(LanguageFitTest, VoicePopupAndTips)
{
    QXPopupWindow popup(&scheduler);
    struct Said {
        const char *text;
        qint64 type;
    };
    // What a voice typing session says, and its failures as plain messages.
    const Said said[] = {{"请说话...", 33},
                         {"点击太快了", 33},
                         {"没有听到您说话，请按语音键重说", 0},
                         {"连接服务器失败,请检查网络", 0}};
    for (const Said &s : said) {
        popup.showSpeechView(rozAppLocalizedString(QString::fromUtf8(s.text)), s.type);
        expectWhole(&popup, QStringLiteral("voice-popup ") + QString::fromUtf8(s.text));
        if (s.type == 33 && qstrcmp(s.text, "请说话...") == 0)
            save(&popup, QStringLiteral("voice-popup"));
    }
    popup.dismissSpeechView();

    QXShowTipWindow tip(&scheduler);
    const char *const tips[] = {"复制成功",     "切换到打字模式", "切换到翻译模式", "切换到投屏模式", "AI模式",
                                "普通键盘模式", "设备未连接",     "电量低，请充电", "登录成功",       "修改密码成功"};
    for (const char *text : tips) {
        const QString message = rozAppLocalizedString(QString::fromUtf8(text));
        tip.showTipMessage(message, QStringLiteral("info_icon"));
        const QString name = QStringLiteral("tip ") + QString::fromUtf8(text);
        expectWhole(&tip, name);
        EXPECT_EQ(tip.tipContentView()->tipTextField()->text(), message)
            << name.toStdString() << " in " << code().toStdString() << ": the card shortens the message";
        if (qstrcmp(text, "切换到翻译模式") == 0)
            save(&tip, QStringLiteral("tip"));
    }
    tip.dismissTipWindow();
}

// The snip's bar of picture buttons.
TEST_P(LanguageFitTest, SnipToolBar)
{
    QXSnipToolView bar;
    bar.show();
    expectWhole(&bar, QStringLiteral("snip-bar"));
    save(&bar, QStringLiteral("snip-bar"));
}

// The AI windows' own chrome, without the web engine: the chat window with
// its fixed texts and a turn, and the web window as it opens with no page
// view (its tabs and control bar stay hidden).
TEST_P(LanguageFitTest, AIWindowsWithoutTheWebEngine)
{
    QXAIWindowController chat({});
    QWidget *chatWindow = chat.window();
    chatWindow->show();
    // A turn waiting for its answer, with its copy and retry buttons.
    chat.requestChatGPT(QStringLiteral("What is on my calendar today?"));
    ASSERT_NE(chat.lastAIContentView(), nullptr);
    LayoutFit::Options fixed = options();
    // Its texts are the same in every language.
    fixed.isUserData = [](const QWidget *) { return true; };
    expectWhole(chatWindow, QStringLiteral("ai-chat"), fixed);
    save(chatWindow, QStringLiteral("ai-chat"));
    chatWindow->hide();

    QXAIWebWindowController::Collaborators c;
    c.info = &info();
    c.webViews = [] { return static_cast<QXAIWebViewFactory *>(nullptr); };
    QXAIWebWindowController web(std::move(c));
    web.showWindow();
    ASSERT_TRUE(LayoutFit::settle(web.window()));
    ASSERT_EQ(web.webView(), nullptr);
    EXPECT_TRUE(web.aiBtn()->isHidden());
    EXPECT_TRUE(web.pptBtn()->isHidden());
    EXPECT_TRUE(web.bottomView()->isHidden());
    expectWhole(web.window(), QStringLiteral("ai-web"));
    save(web.window(), QStringLiteral("ai-web"));
    web.orderOut();
}

// The message boxes: the offer of a newer version, the settings-file
// notices and the question before a voice command is deleted, each as the
// application opens it.
TEST_P(LanguageFitTest, MessageBoxes)
{
    const auto openBox = [] {
        QMessageBox *box = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                box = b;
        }
        return box;
    };
    const auto checkOpenBox = [this, openBox](const QString &name) {
        QTRY_VERIFY(openBox() != nullptr);
        QMessageBox *box = openBox();
        expectWhole(box, name);
        save(box, name);
        box->close();
        QTRY_VERIFY(openBox() == nullptr);
    };
    QXOTAAppUpdateAlertBox update;
    update.ask(rozAppLocalizedString(QStringLiteral("检测到有新版本，是否升级？")),
               rozAppLocalizedString(QStringLiteral("取消")), rozAppLocalizedString(QStringLiteral("确定")),
               [](bool) {});
    checkOpenBox(QStringLiteral("update-offer"));

    LinuxAlerts alerts;
    alerts.showInformational(rozAppLocalizedString(QStringLiteral("设置文件无法读取")),
                             rozAppLocalizedString(QStringLiteral("已使用默认设置启动。原来的设置文件已保留为：\n%1"))
                                 .arg(QStringLiteral("/home/user/.config/Quellix/settings.json.broken")),
                             rozAppLocalizedString(QStringLiteral("知道了")));
    checkOpenBox(QStringLiteral("settings-unreadable"));
    alerts.showInformational(
        rozAppLocalizedString(QStringLiteral("设置无法保存")),
        rozAppLocalizedString(QStringLiteral("设置无法写入以下文件，退出后所做的更改将不会保留：\n%1"))
            .arg(QStringLiteral("/home/user/.config/Quellix/settings.json")),
        rozAppLocalizedString(QStringLiteral("知道了")));
    checkOpenBox(QStringLiteral("settings-not-kept"));
    alerts.showTwoButtons(QStringLiteral("%1\u2018%2\u2019\uFF1F")
                              .arg(rozAppLocalizedString(QStringLiteral("确定要删除语音指令")), QStringLiteral("Weekly report")),
                          rozAppLocalizedString(QStringLiteral("删除后该语音指令将失效！")),
                          rozAppLocalizedString(QStringLiteral("取消")), rozAppLocalizedString(QStringLiteral("确定")),
                          [](int) {});
    checkOpenBox(QStringLiteral("delete-command"));
}

// The file dialogs the application heads with its own texts: the request
// for the desktop folder and the command editor's choice of a file or
// folder. Their other texts are the toolkit's own, in the UI language where
// the system has the toolkit's catalogue for it.
TEST_P(LanguageFitTest, FileDialogs)
{
    // Looks again on each turn of the event loop until the dialog is up,
    // then checks it and closes it; the chooser's return ends the looking.
    const auto whileOpen = [this](const QString &name, const std::function<void()> &open) {
        auto waiting = std::make_shared<bool>(true);
        auto look = std::make_shared<std::function<void()>>();
        *look = [this, name, waiting, weak = std::weak_ptr<std::function<void()>>(look)] {
            if (!*waiting)
                return;
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (auto again = weak.lock())
                    QTimer::singleShot(0, *again);
                return;
            }
            *waiting = false;
            expectWhole(dialog, name);
            save(dialog, name);
            dialog->reject();
        };
        QTimer::singleShot(0, *look);
        open();
        EXPECT_FALSE(*waiting) << name.toStdString() << ": no dialog open";
        *waiting = false;
    };
    // An empty folder, so that every picture shows the same.
    const QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    LinuxFolderChooser chooser;
    whileOpen(QStringLiteral("desktop-folder"), [&] {
        chooser.chooseFolder(rozAppLocalizedString(QStringLiteral("需要桌面访问权限")),
                             rozAppLocalizedString(QStringLiteral("请选择桌面目录以授予访问权限")), desktop.path());
    });
    whileOpen(QStringLiteral("file-or-folder"),
              [&] { chooser.chooseFileOrFolder(rozAppLocalizedString(QStringLiteral("打开")), true); });
}

// The selected-text card as the application first shows it: the built-in
// target languages with the stored target named in its header, a selected
// text and its translation. In a language read from right to left it reads
// that way whole: header, close button, texts and copy buttons.
TEST_P(LanguageFitTest, SelectedTextCard)
{
    QXPopupWindowTool tool(&scheduler);
    NotificationCenter notifications;
    QXTranslateContentView::Collaborators c;
    c.info = &info();
    c.languages = &QXLanguageManager::sharedInstance();
    c.popup = &tool;
    c.notifications = &notifications;
    c.retranslate = [](const QString &) {};
    info().setIsScreenshotsTranslate(false);
    QXTranslateWindow card(c);
    card.showInWindow();
    const QString selected = QStringLiteral("The quick brown fox jumps over the lazy dog, twice in one afternoon.");
    card.setFanText(selected);
    card.setYiText(QStringLiteral("快速的棕色狐狸在一个下午里两次跳过了那只懒狗。"));
    ASSERT_TRUE(LayoutFit::settle(&card));
    LayoutFit::Options o = options();
    // The texts are the user's; the header names a built-in language.
    const auto builtIn = o.isUserData;
    o.isUserData = [&](const QWidget *w) {
        for (const QWidget *a = w; a; a = a->parentWidget()) {
            if (qobject_cast<const QXTranslateView *>(a))
                return true;
        }
        return builtIn(w);
    };
    expectWhole(&card, QStringLiteral("selected-text-card"), o);
    QXPopUpButton *header = card.popContentView()->languageBtn();
    const QString shown = header->titleLabel()->text();
    if (shown != header->stringValue()) {
        // Shortened only where the whole name cannot fit beside the arrow.
        const qreal whole = header->titleLabel()->fontMetrics().horizontalAdvance(header->stringValue());
        EXPECT_GT(whole + 2 * 20, header->titleLabel()->textBox().width())
            << code().toStdString() << ": the header shortens \"" << header->stringValue().toStdString() << "\" to \""
            << shown.toStdString() << "\" with room to spare";
    }
    save(&card, QStringLiteral("selected-text-card"));
    card.dismissWindow();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest, ::testing::Range(0, 17),
                         [](const auto &row) { return rowName(row.index, codes().at(row.param)); });
