#include "AppTestSupport.h"

#include "account/QXAccountNotifications.h"
#include "account/mine/MineViewController.h"
#include "device/QXOTANotifications.h"
#include "app/QXLeftMenu.h"
#include "app/QXMainWindow.h"
#include "app/QXTitledPage.h"
#include "mmkit/NotificationCenter.h"
#include "pages/keys/AddCommandView.h"
#include "pages/MouseSettingViewController.h"
#include "pages/SmartDetectionViewController.h"
#include "pages/personal/PersonalitySettingViewController.h"
#include "ui/QXButton.h"
#include "mmkit/UserDefaults.h"
#include "pages/software/SoftwareManagerViewController.h"
#include "pointer/LaserPenSettingViewController.h"
#include "ui/QXLabel.h"
#include "ui/QXTabItem.h"
#include "ui/QXUiNotifications.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace {

QList<qint64> tagsOf(const QList<QXLeftMenuRow> &rows)
{
    QList<qint64> tags;
    for (const QXLeftMenuRow &row : rows)
        tags << row.viewTag;
    return tags;
}

struct MainWindowTest : FrameTest {
    int statusRebuilds = 0;
    std::unique_ptr<QXMainWindow> window;

    void SetUp() override
    {
        window = std::make_unique<QXMainWindow>(info(), [this] { ++statusRebuilds; });
        window->resize(900, 620);
        window->createPages();
    }
    void setDevice(quint64 mouseType, quint64 deviceType, bool laser)
    {
        info().mouseInfoItem().setMouseType(mouseType);
        info().mouseInfoItem().setDeviceType(deviceType);
        info().setIsLaser(laser);
    }
    QList<qint64> rowTags() const
    {
        QList<qint64> tags;
        for (QXTabItem *item : window->btnArr())
            tags << item->property("viewTag").toLongLong();
        return tags;
    }
};

} // namespace

TEST_F(MainWindowTest, LeftMenuFollowsDeviceTypeAndModel)
{
    struct Case {
        const char *what;
        quint64 mouseType, deviceType;
        bool laser;
        QList<qint64> rows;
        qint64 page;
    } cases[] = {
        {"no device, fresh settings", 0, 0, false, {0, 1, 2, 3}, 0},
        {"pointer model 202", 202, 1, false, {7, 1, 2, 3}, 7},
        {"laser pointer receiver", 0, 2, false, {7, 1, 2, 3}, 7},
        {"server marks a pointer", 10, 1, true, {7, 1, 2, 3}, 7},
        {"keyboard-type receiver", 0, 3, false, {1, 2, 3}, 1},
        {"keyboard-type pointer", 202, 3, true, {1, 2, 3}, 1},
        {"mouse model 56", 56, 1, false, {0, 1, 2, 3, 6}, 0},
        {"mouse model 72", 72, 1, false, {0, 1, 2, 3, 6}, 0},
        {"keyboard-type model 72", 72, 3, false, {1, 2, 3, 6}, 1},
        {"remote-control receiver", 0, 4, false, {0, 1, 2, 3}, 0},
    };
    for (const Case &c : cases) {
        setDevice(c.mouseType, c.deviceType, c.laser);
        const QXLeftMenuLayout layout =
            QXLeftMenu::layoutFor(c.mouseType, c.deviceType == 0 ? 1 : c.deviceType, c.laser);
        EXPECT_EQ(tagsOf(layout.rows), c.rows) << c.what;
        EXPECT_EQ(layout.selectIndex, c.page) << c.what;

        window->configLeftItem();
        EXPECT_EQ(rowTags(), c.rows) << c.what;
        EXPECT_EQ(window->selectIndex(), c.page) << c.what;
        EXPECT_EQ(window->visiblePageTag(), c.page) << c.what;
    }
}

TEST_F(MainWindowTest, RowsStackFromTheTopAndOnlyTheSelectedOneIsHighlighted)
{
    setDevice(56, 1, false);
    window->configLeftItem();
    ASSERT_EQ(window->btnArr().size(), 5);
    for (int p = 0; p < 5; ++p) {
        const QRect g = window->btnArr()[p]->geometry();
        EXPECT_EQ(g.top(), 80 + 48 * p);
        EXPECT_EQ(g.height(), 48);
        EXPECT_EQ(g.width(), window->leftView()->width());
    }
    QXTabItem *first = window->btnArr()[0];
    EXPECT_EQ(first->backgroundColor(), QColor(0, 175, 204));
    EXPECT_EQ(first->imageName(), "mouseSetting_icon_td");
    EXPECT_EQ(window->btnArr()[1]->imageName(), "smartSetting_icon");
    EXPECT_EQ(window->btnArr()[1]->backgroundColor(), QColor(Qt::transparent));

    // A click on the fourth row shows its page and moves the highlight.
    window->btnArr()[3]->click();
    EXPECT_EQ(window->selectIndex(), 3);
    EXPECT_EQ(window->visiblePageTag(), 3);
    EXPECT_EQ(window->btnArr()[3]->imageName(), "personalitySetting_icon_td");
    EXPECT_EQ(first->imageName(), "mouseSetting_icon");
    EXPECT_EQ(first->backgroundColor(), QColor(Qt::transparent));
}

TEST_F(MainWindowTest, EveryRebuildReturnsToTheFirstPage)
{
    setDevice(10, 1, false);
    window->configLeftItem();
    window->manualSelectedItemWithIndex(2);
    EXPECT_EQ(window->visiblePageTag(), 2);

    // The server's configuration marks the device a pointer.
    info().setIsLaser(true);
    NotificationCenter center;
    center.addObserver(this, "kUpdateLeftItemNotification", [this](const Notification &) { window->configLeftItem(); });
    center.post("kUpdateLeftItemNotification");
    EXPECT_EQ(rowTags(), (QList<qint64>{7, 1, 2, 3}));
    EXPECT_EQ(window->visiblePageTag(), 7);

    // The AI window's request for the device page: whatever the top row is.
    window->manualSelectedItemWithIndex(1);
    window->manualSelectedItemWithIndex(0);
    EXPECT_EQ(window->visiblePageTag(), 7);
    // A position without a row changes nothing.
    window->manualSelectedItemWithIndex(9);
    EXPECT_EQ(window->visiblePageTag(), 7);
    center.removeObserver(this);
}

TEST_F(MainWindowTest, PagesAreRealWidgetsShowingTheirTitles)
{
    window->configLeftItem();
    for (int tag = 0; tag < QXLeftMenu::kPageCount; ++tag) {
        QXBaseViewController *page = window->page(tag);
        ASSERT_NE(page, nullptr) << tag;
        EXPECT_TRUE(page->isViewLoaded()) << tag;
        EXPECT_EQ(page->parentWidget(), window->rightView()) << tag;
        // A page still showing only its title shows that title.
        if (auto *titled = qobject_cast<QXTitledPage *>(page))
            EXPECT_FALSE(titled->titleLabel()->text().isEmpty()) << tag;
    }
    EXPECT_STREQ(window->page(0)->metaObject()->className(), "MouseSettingViewController");
    EXPECT_STREQ(window->page(3)->metaObject()->className(), "PersonalitySettingViewController");
    EXPECT_STREQ(window->page(4)->metaObject()->className(), "MineViewController");
    EXPECT_STREQ(window->page(7)->metaObject()->className(), "LaserPenSettingViewController");
    EXPECT_STREQ(window->page(1)->metaObject()->className(), "SmartSettingViewController");
    EXPECT_STREQ(window->page(2)->metaObject()->className(), "SoftwareManagerViewController");
    EXPECT_STREQ(window->page(5)->metaObject()->className(), "SmartDetectionViewController");
    EXPECT_STREQ(window->page(6)->metaObject()->className(), "PreferencesViewController");
}

TEST_F(MainWindowTest, AddingAPersonalCommandOpensTheCommandEditorOverThePage)
{
    auto *personal = qobject_cast<PersonalitySettingViewController *>(window->page(QXLeftMenu::TagPersonalitySetting));
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(personal->findChild<AddCommandView *>(), nullptr);
    personal->commandWordView()->addCommandBtn()->click();
    auto *editor = personal->findChild<AddCommandView *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isHidden());
}

// Pages with work of their own from start-up on exist at once; the others
// wait until the window shows them.
TEST_F(MainWindowTest, OnlyPagesWithStartUpWorkAreBuiltWhileTheWindowIsHidden)
{
    setDevice(56, 1, false);
    window->configLeftItem();
    for (qint64 tag : {0, 3, 5})
        EXPECT_TRUE(window->isPageBuilt(tag)) << tag;
    for (qint64 tag : {1, 2, 4, 6, 7})
        EXPECT_FALSE(window->isPageBuilt(tag)) << tag;
    // Of those, the device, personalization and detection pages do their start-up work
    // without their widgets, which wait for the first show.
    auto *device = window->mouseSettingVC();
    auto *detection = static_cast<SmartDetectionViewController *>(window->page(QXLeftMenu::TagSmartDetection));
    EXPECT_FALSE(device->areViewsBuilt());
    EXPECT_FALSE(detection->areViewsBuilt());
    EXPECT_TRUE(window->page(QXLeftMenu::TagPersonalitySetting)->findChildren<QWidget *>().isEmpty());
    // The menu's pictures wait for the window too.
    ASSERT_FALSE(window->btnArr().isEmpty());
    for (QXTabItem *item : window->btnArr())
        EXPECT_TRUE(item->imageView()->pixmap().isNull()) << item->imageName().toStdString();
    EXPECT_TRUE(window->logoImageView()->pixmap().isNull());
    EXPECT_TRUE(window->windowIcon().availableSizes().isEmpty());

    // Selecting a row of the hidden window only notes the page.
    window->manualSelectedItemWithIndex(4); // preferences, tag 6
    EXPECT_EQ(window->visiblePageTag(), 6);
    EXPECT_FALSE(window->isPageBuilt(6));
    EXPECT_TRUE(window->page(0)->isHidden());

    // Showing the window builds it, shown and loaded, the others hidden.
    window->show();
    for (QXTabItem *item : window->btnArr()) {
        const QPixmap shown = item->imageView()->pixmap();
        EXPECT_FALSE(shown.isNull()) << item->imageName().toStdString();
        const QSizeF size = shown.deviceIndependentSize();
        EXPECT_EQ(std::max(size.width(), size.height()), 24.0) << item->imageName().toStdString();
    }
    EXPECT_EQ(window->logoImageView()->pixmap().deviceIndependentSize(), QSizeF(152, 40));
    EXPECT_FALSE(window->windowIcon().availableSizes().isEmpty());
    ASSERT_TRUE(window->isPageBuilt(6));
    EXPECT_TRUE(window->page(6)->isViewLoaded());
    EXPECT_TRUE(window->page(6)->isVisible());
    EXPECT_FALSE(window->page(0)->isVisible());

    // In a shown window a click builds the page it selects.
    window->manualSelectedItemWithIndex(1); // smart settings, tag 1
    ASSERT_TRUE(window->isPageBuilt(1));
    EXPECT_TRUE(window->page(1)->isVisible());
    EXPECT_FALSE(window->page(6)->isVisible());
    EXPECT_FALSE(window->isPageBuilt(2));
    EXPECT_FALSE(device->areViewsBuilt());

    // The device page gets its widgets, shown, when the window turns to it.
    window->manualSelectedItemWithIndex(0);
    ASSERT_EQ(window->visiblePageTag(), QXLeftMenu::TagMouseSetting);
    EXPECT_TRUE(device->areViewsBuilt());
    EXPECT_TRUE(device->refreshBtn()->isVisible());
    EXPECT_TRUE(device->resetKeyFunctionBtn()->isVisible());
    EXPECT_FALSE(detection->areViewsBuilt()) << "no row shows the detection page";
    window->hide();
}

// A page not yet built still acts on the notifications it acts on from
// start-up on: the first one builds it, and the page hears that one.
TEST_F(MainWindowTest, APageNotYetBuiltActsOnItsFirstNotification)
{
    window->configLeftItem();
    struct Case {
        qint64 tag;
        QString notification;
        std::function<void()> check;
    } cases[] = {
        {2, QXOTANotifications::kUpdateOTAStatusNotification,
         [this] {
             // A finished firmware download brings up the update buttons.
             auto *software = static_cast<SoftwareManagerViewController *>(window->page(2));
             EXPECT_FALSE(software->aboutView()->updateBtn()->isHidden());
         }},
        {7, QString::fromLatin1(LaserPenSettingViewController::kLaserPenVoiceKeyDoubleClickedNSNotification),
         [this] {
             // A double click on the voice key steps to the next function.
             EXPECT_EQ(info().laserPenVoiceFunctionIndex(), 1);
         }},
        {4, kLoginSuccessNotification, nullptr},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(window->isPageBuilt(c.tag)) << c.tag;
        NotificationCenter::defaultCenter().post(c.notification);
        ASSERT_TRUE(window->isPageBuilt(c.tag)) << c.tag;
        EXPECT_FALSE(window->page(c.tag)->isVisible()) << c.tag;
        if (c.check)
            c.check();
    }
    // Heard once: the next double click steps once more, not twice.
    NotificationCenter::defaultCenter().post(
        QString::fromLatin1(LaserPenSettingViewController::kLaserPenVoiceKeyDoubleClickedNSNotification));
    EXPECT_EQ(info().laserPenVoiceFunctionIndex(), 2);
}

// Reading the remembered sign-in back is start-up work, not the Mine page's.
TEST_F(MainWindowTest, StartUpMovesALeftoverPasswordOutOfTheSettingsWithoutTheMinePage)
{
    QXMainWindow fresh(info(), {});
    UserDefaults::standard().setValue(QStringLiteral("passwordKey"), QStringLiteral("left over"));
    fresh.createPages();
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("passwordKey")));
    EXPECT_FALSE(fresh.isPageBuilt(QXLeftMenu::TagMine));
}

TEST_F(MainWindowTest, LanguageChangeRetitlesRowsAndTheStatusMenu)
{
    window->configLeftItem();
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2); // English
    window->configLeftItem();
    window->configTitle();
    EXPECT_EQ(window->btnArr()[0]->titleName(), "Device settings");
    EXPECT_EQ(window->btnArr()[1]->titleName(), "Smart settings");
    EXPECT_EQ(statusRebuilds, 1);
}

TEST_F(MainWindowTest, LowBatteryMarkSitsAtTheBottomLeftOfTheLeftPane)
{
    window->show();
    QLabel *mark = window->lowElectricImageView();
    EXPECT_EQ(window->lowElectricImageView(), mark);
    EXPECT_EQ(mark->parentWidget(), window->leftView());
    EXPECT_EQ(mark->geometry(), QRect(20, window->leftView()->height() - 20 - 31, 18, 31));
    EXPECT_FALSE(mark->pixmap().isNull());
    window->hide();
}

TEST_F(MainWindowTest, ClosingOnlyHidesTheWindow)
{
    int closes = 0;
    window->setCloseHandler([&closes] { ++closes; });
    window->show();
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closes, 1);
    EXPECT_NE(window->page(0), nullptr);
}

namespace {

// Each title of the left menu is whole, inside its row, and each row inside
// the pane.
void expectTitlesFit(QXMainWindow &window, const QString &language)
{
    const QRect pane = window.leftView()->rect();
    for (QXTabItem *item : window.btnArr()) {
        const QXLabel *title = item->titleLabel();
        SCOPED_TRACE(language.toStdString() + ": " + title->text().toStdString());
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        EXPECT_TRUE(item->rect().contains(title->geometry())) << "title outside its row";
        EXPECT_TRUE(pane.contains(item->geometry())) << "row outside the pane";
    }
}

} // namespace

// A hidden window measures its titles only as it is shown, whatever language
// it was given meanwhile.
TEST_F(MainWindowTest, AWindowShownAfterALanguageChangeFitsItsTitles)
{
    const QStringList codes = QXLanguageManager::uiLanguageCodes();
    int widest = 0;
    for (int language = 0; language < codes.size(); ++language) {
        window->hide();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
        setDevice(56, 1, false);
        window->configLeftItem();
        window->show();
        QCoreApplication::processEvents();
        widest = qMax(widest, window->leftView()->width());
        expectTitlesFit(*window, codes[language]);
    }
    EXPECT_GT(widest, QXMainWindow::kLeftWidth);
    window->hide();
}

// Every row title fits the left pane whole, in each UI language, for both
// top rows (device settings, pointer settings) and the preferences row.
TEST_F(MainWindowTest, LeftMenuFitsItsLongestTitleInEveryLanguage)
{
    const QStringList codes = QXLanguageManager::uiLanguageCodes();
    ASSERT_EQ(codes.size(), 17);
    window->show();
    int widest = 0;
    for (int language = 0; language < codes.size(); ++language) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
        for (quint64 mouseType : {56, 202}) {
            setDevice(mouseType, 1, false);
            window->configLeftItem();
            QCoreApplication::processEvents();
            widest = qMax(widest, window->leftView()->width());
            expectTitlesFit(*window, codes[language]);
        }
    }
    // Some language needs more than the narrowest pane.
    EXPECT_GT(widest, QXMainWindow::kLeftWidth);
    window->hide();
}

// The window's minimum follows what its pages need in the language: one
// whose pages need more than the default size grows the window, and back
// in one that needs less the window returns to the size it had; a size the
// user gave the window is kept wherever the minimum allows it.
TEST_F(MainWindowTest, TheSizeFollowsTheLanguagesMinimumAndKeepsTheUsersChoice)
{
    setDevice(56, 1, false);
    window->configLeftItem();
    window->show();
    for (QXTabItem *item : window->btnArr())
        window->itemClicked(item);
    const auto switchTo = [this](quint64 language) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(language);
        QXLanguageManager::sharedInstance().shouldRefreshData();
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
        window->configLeftItem();
        for (QXTabItem *item : window->btnArr())
            window->itemClicked(item);
    };
    const quint64 chinese = 0;
    const auto french = quint64(QXLanguageManager::uiLanguageCodes().indexOf(QStringLiteral("FR_FR")));
    QTRY_VERIFY(window->minimumWidth() > QXMainWindow::kLeftWidth);
    const QSize chineseMinimum = window->minimumSize();
    EXPECT_EQ(window->size(), QXMainWindow::kDefaultSize);

    switchTo(french);
    QTRY_VERIFY(window->minimumWidth() > QXMainWindow::kDefaultSize.width());
    const QSize frenchMinimum = window->minimumSize();
    QTRY_COMPARE(window->size(), QXMainWindow::kDefaultSize.expandedTo(frenchMinimum));
    switchTo(chinese);
    QTRY_COMPARE(window->minimumSize(), chineseMinimum);
    QTRY_COMPARE(window->size(), QXMainWindow::kDefaultSize);

    // Larger than any minimum: kept through the switches.
    window->resize(1000, 700);
    QTRY_COMPARE(window->size(), QSize(1000, 700));
    switchTo(french);
    QTRY_COMPARE(window->minimumSize(), frenchMinimum);
    EXPECT_EQ(window->size(), QSize(1000, 700));

    // As small as Chinese allows: grown for French, and small again after.
    switchTo(chinese);
    QTRY_COMPARE(window->minimumSize(), chineseMinimum);
    window->resize(chineseMinimum);
    QTRY_COMPARE(window->size(), chineseMinimum);
    switchTo(french);
    QTRY_COMPARE(window->size(), chineseMinimum.expandedTo(frenchMinimum));
    switchTo(chinese);
    QTRY_COMPARE(window->size(), chineseMinimum);
    window->hide();
}
