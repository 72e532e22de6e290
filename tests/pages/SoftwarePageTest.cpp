// The software management page: the interface-language row and the about
// row with the firmware updates.
#include "PagesTestRig.h"
#include "common/PageShot.h"
#include "common/PostedWork.h"

#include "common/RowName.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXHidCommandManager.h"
#include "device/QXHidCommandSink.h"
#include "device/QXOTAHidTransfer.h"
#include "device/QXOTANotifications.h"
#include "device/QXOTAUpdateManager.h"
#include "mmkit/Scheduler.h"
#include "pages/MouseSettingViewController.h"
#include "pages/preferences/PreferencesViewController.h"
#include "pages/software/AboutMouseView.h"
#include "pages/software/SoftwareManagerViewController.h"
#include "pages/software/SystemLanguageView.h"
#include "ui/CustomProgress.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QTest>

#include <iostream>

namespace {

// What the firmware transfer writes to the receiver, by its first bytes.
struct FrameLog : QXHidCommandSink {
    // The first six bytes of each frame, in hex. The completion is dropped, so no sent command is
    // ever answered.
    QStringList frames;
    void hidRequestSendCommand(const QByteArray &frame, Completion) override
    {
        frames << QString::fromLatin1(frame.left(6).toHex());
    }
};

// Product 56 on chip plan 2, shown as connected. The update manager, the command manager and the
// firmware transfer all share the default notification center and the virtual scheduler.
struct SoftwarePageTest : PagesTest {
    SoftwarePageTest()
    {
        user().setProductCode("56");
        user().setChipPlan(2);
        user().setMouseIsConnect(true);
        QXOTAUpdateManager::Collaborators u;
        u.info = &user();
        u.notifications = &NotificationCenter::defaultCenter();
        u.http = &requests;
        updates = std::make_unique<QXOTAUpdateManager>(u);
        // The command manager writes to poll, which keeps its frames out of receiver.frames.
        commands = std::make_unique<QXHidCommandManager>(user(), poll, scheduler);
        QXOTAHidTransfer::Collaborators t;
        t.info = &user();
        t.notifications = &NotificationCenter::defaultCenter();
        t.scheduler = &scheduler;
        t.sink = &receiver;
        t.commands = commands.get();
        transfer = std::make_unique<QXOTAHidTransfer>(t);
    }

    // Start and cancel go to the device transfer for Device and to the receiver transfer for any
    // other kind. Tips are recorded as text|image, and version 2.3.1 appears on the page as
    // V2.3.1.
    AboutMouseView::Collaborators about()
    {
        AboutMouseView::Collaborators c;
        c.updates = updates.get();
        c.start = [this](qint64 update) {
            if (update == AboutMouseView::Device)
                transfer->sendStartOTAData();
            else
                transfer->sendStartOTADongleData();
        };
        c.cancel = [this](qint64 update) {
            if (update == AboutMouseView::Device)
                transfer->sendCancelOTAData();
            else
                transfer->sendCancelOTADongleData();
        };
        c.showTip = [this](const QString &text, const QString &image) { tips << text + "|" + image; };
        c.applicationVersion = "2.3.1";
        return c;
    }

    // A downloaded device image, stored for the product.
    QString writeDeviceImage()
    {
        const QString path = folders.root() + "/device.hex";
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("HEADER:12345\r\n01\r\n02\r\n");
        out.close();
        // The key is formatted with product code 56, the fixture's product, so a file stored under
        // another code would not be found.
        defaults().setValue(QXOTAUpdateManager::kOTAFilePathKeyFormat.arg("56"), path);
        return path;
    }

    SoftwareManagerViewController &loadPage()
    {
        // Replaces any earlier page; view() builds the rows without showing them.
        page = std::make_unique<SoftwareManagerViewController>(about());
        page->resize(700, 620);
        page->view();
        return *page;
    }
    AboutMouseView &row() { return *page->aboutView(); }
    static void post(const QString &name, const QVariant &object = {})
    {
        NotificationCenter::defaultCenter().post(name, object);
    }

    // Time moves only when a test advances it.
    VirtualScheduler scheduler;
    FrameLog receiver;
    FrameLog poll;
    QStringList tips;
    std::unique_ptr<QXOTAUpdateManager> updates;
    std::unique_ptr<QXHidCommandManager> commands;
    std::unique_ptr<QXOTAHidTransfer> transfer;
    std::unique_ptr<SoftwareManagerViewController> page;
};

TEST_F(SoftwarePageTest, AnEnglishPickReTitlesEveryPageAtOnceAndStoresTheIndexOnce)
{
    UserDefaults &stored = folders.restartDefaults();
    loadPage();
    PreferencesViewController preferences;
    preferences.view();
    EXPECT_EQ(page->languageView()->titleLabel()->text(), "系统语言设置");

    // A single pick of index 2 makes exactly one write and retitles this page and a separately
    // built preferences page at the same time.
    const int writes = stored.writeCount();
    page->languageView()->languageSettingBtn()->showSelectIndex(2, true);
    EXPECT_EQ(stored.writeCount() - writes, 1);
    EXPECT_EQ(stored.integerForKey("uiLanguageIndexKey"), 2);
    EXPECT_EQ(page->languageView()->titleLabel()->text(), "System language");
    EXPECT_EQ(row().titleLabel()->text(), "About AI mouse");
    EXPECT_EQ(preferences.modeLabel()->text(), "Mode");
    EXPECT_EQ(preferences.leftBehaviorBtn()->title(), "Left hand");
    // The drop-down's own names follow, and the pick stays chosen.
    QXPopUpButton *languages = page->languageView()->languageSettingBtn();
    // The pop-up keeps its 17 entries and its pick while its names change.
    EXPECT_EQ(languages->itemsArr().size(), 17);
    EXPECT_EQ(languages->selectIndex(), 2);
    EXPECT_EQ(languages->stringValue(), languages->itemsArr().at(2));
    EXPECT_NE(languages->itemsArr().at(0), "简体中文");

    // The same pick again writes nothing, yet re-titles; the 114 flag is
    // left alone for other products.
    NotificationLog log({kUpdateTitleNotification});
    languages->showSelectIndex(2, true);
    EXPECT_EQ(stored.writeCount() - writes, 1);
    EXPECT_EQ(log.count(kUpdateTitleNotification), 1);
    EXPECT_FALSE(stored.contains(SystemLanguageView::kManualSelect114));
}

TEST_F(SoftwarePageTest, Product114FollowsTheForcedEnglishUntilTheUserPicks)
{
    user().setProductCode("114");
    loadPage();
    MouseSettingViewController::Collaborators c;
    c.requests = &requests;
    // Collaborators that do nothing, so the device page can be built without any device traffic.
    c.requestChipInfo = [] {};
    c.checkFirmware = [] {};
    c.setLighting = [](bool) {};
    MouseSettingViewController device(c);
    device.view();
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();

    // The device page forces English; the drop-down shows it.
    device.hadUSBInfoNotification();
    // For product 114, device information forces English (index 2), and the drop-down follows it.
    EXPECT_EQ(languages.uiLanguageIndex(), 2u);
    EXPECT_EQ(page->languageView()->languageSettingBtn()->selectIndex(), 2);

    // A manual pick stores the 114 flag, after which new device information keeps index 3.
    page->languageView()->languageSettingBtn()->showSelectIndex(3, true);
    EXPECT_TRUE(defaults().boolForKey(SystemLanguageView::kManualSelect114));
    device.hadUSBInfoNotification();
    EXPECT_EQ(languages.uiLanguageIndex(), 3u);
    EXPECT_EQ(page->languageView()->languageSettingBtn()->selectIndex(), 3);
}

// Rows of heights 99 and A: the content is A + 179 high, never under 650.
class HeightPage : public SoftwareManagerViewController {
  public:
    explicit HeightPage(double aboutHeight) : m_aboutHeight(aboutHeight) {}

  protected:
    // The base builds the row; only its height is replaced afterwards.
    AboutMouseView *makeAboutView(QWidget *content) override
    {
        auto *row = SoftwareManagerViewController::makeAboutView(content);
        row->setViewHeight(m_aboutHeight);
        return row;
    }

  private:
    double m_aboutHeight;
};

TEST_F(SoftwarePageTest, ContentIsBothRowsAndTheirGapsButAtLeast650High)
{
    // The language row sits at 40 and is 99 high, with a 40 gap, so the about row starts at 179. A
    // 300 row gives 300 + 179 = 479, which is raised to 650; a 600 row gives 600 + 179 = 779.
    for (auto [about, content] : {std::pair{300.0, 650}, std::pair{600.0, 779}}) {
        HeightPage heights(about);
        heights.resize(700, 500);
        heights.view();
        heights.show();
        // Queued work runs before any geometry is read.
        ASSERT_TRUE(runPostedWork());
        EXPECT_EQ(heights.contentView()->height(), content) << about;
        // The language row is inset 44 from the left and spans the rest of the content width.
        EXPECT_EQ(heights.languageView()->geometry(), QRect(44, 40, heights.contentView()->width() - 44, 99));
        EXPECT_EQ(heights.aboutView()->y(), 179);
    }
    // The real about row: the feature text's height and 234.
    loadPage();
    page->show();
    ASSERT_TRUE(runPostedWork());
    EXPECT_EQ(row().viewHeight(), row().height());
    EXPECT_GT(row().viewHeight(), 234);
    EXPECT_EQ(page->contentView()->height(), 650);
    EXPECT_EQ(page->scrollView()->y(), 50);
    // A new language re-titles the rows and moves nothing.
    const QRect before = row().geometry();
    // Index 5 is a language other than the two used elsewhere, and it still leaves the geometry
    // unchanged.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(5);
    post(kUpdateTitleNotification);
    EXPECT_EQ(row().geometry(), before);
}

TEST_F(SoftwarePageTest, TheVersionLineNamesSerialVersionsAndProduct)
{
    loadPage();
    // The three parts of the version line are separated by nine spaces each.
    const QString gap(9, ' ');
    EXPECT_EQ(row().versionLabel()->text(), "SN:SN-01" + gap + "软件版本： V2.3.1" + gap + "固件版本： 1.0.7(56)");
    EXPECT_EQ(row().tipLabel()->text(), "版本说明V2.3.1");
    // Devices with settings disabled show neither serial nor firmware.
    user().setProductCode("328");
    post(QXDeviceNotifications::HadUSBInfoNotification);
    // Product 328 drops the serial and the firmware version but keeps its product code in
    // parentheses.
    EXPECT_EQ(row().versionLabel()->text(), "SN:" + gap + "软件版本： V2.3.1" + gap + "固件版本： (328)");
}

TEST_F(SoftwarePageTest, AnUpdateRunsFromClickThroughProgressToSuccess)
{
    loadPage();
    // The update buttons stay hidden until the status notification arrives.
    EXPECT_TRUE(row().updateBtn()->isHidden());
    post(QXOTANotifications::kUpdateOTAStatusNotification);
    EXPECT_FALSE(row().updateBtn()->isHidden());
    EXPECT_FALSE(row().updateDongleBtn()->isHidden());

    // No file yet: nothing is sent.
    row().updateBtnClicked(row().updateBtn());
    EXPECT_EQ(tips, QStringList{"当前是最新版本|info_icon"});
    EXPECT_TRUE(receiver.frames.isEmpty());

    const QString image = writeDeviceImage();
    row().updateBtnClicked(row().updateBtn());
    // Exactly one start frame goes out, and the button turns into a cancel.
    EXPECT_EQ(receiver.frames, QStringList{"0da64d04704c"});
    EXPECT_EQ(row().updateBtn()->title(), "取消升级");
    EXPECT_EQ(row().updateStatus(), AboutMouseView::Device);
    // The receiver's button does nothing while the device updates.
    row().updateBtnClicked(row().updateDongleBtn());
    EXPECT_EQ(receiver.frames.size(), 1);
    EXPECT_EQ(row().updateDongleBtn()->title(), "升级接收器固件");

    // The progress value 57 is shown as 57%, together with the progress bar.
    post(QXOTANotifications::kUpdateOTAProgressNotification, 57);
    EXPECT_EQ(row().progressLabel()->text(), "57%");
    EXPECT_FALSE(row().custompro()->isHidden());

    // A language change and new device information mid-transfer keep the cancel.
    page->languageView()->languageSettingBtn()->showSelectIndex(2, true);
    post(QXDeviceNotifications::HadUSBInfoNotification);
    // The cancel title survives the switch to English (index 2).
    EXPECT_EQ(row().updateBtn()->title(), "Cancel update");
    EXPECT_FALSE(row().updateBtn()->isHidden());
    EXPECT_FALSE(row().updateDongleBtn()->isHidden());

    // Success deletes the downloaded image and returns the row to its idle state.
    post(QXOTANotifications::kUpdateOTASuccessNotification);
    EXPECT_FALSE(QFile::exists(image));
    EXPECT_EQ(tips.last(), "Update succeeded|success_icon");
    EXPECT_EQ(row().updateBtn()->title(), "Update device");
    EXPECT_EQ(row().progressLabel()->text(), "");
    EXPECT_TRUE(row().custompro()->isHidden());
    EXPECT_FALSE(row().updateBtn()->isHidden());
    EXPECT_FALSE(row().isUpdating());
}

TEST_F(SoftwarePageTest, FailureAndCancelKeepTheImage)
{
    loadPage();
    const QString image = writeDeviceImage();
    // A failure and a cancel each end the transfer with their own tip, and neither deletes the
    // image.
    for (auto [end, tip] : {std::pair{QXOTANotifications::kUpdateOTAFailNotification, "升级失败|error_icon"},
                            std::pair{QXOTANotifications::kUpdateOTACancelNotification, "升级取消|info_icon"}}) {
        // Each pass starts from the idle state the previous end left behind.
        row().updateBtnClicked(row().updateBtn());
        EXPECT_TRUE(row().isUpdating());
        post(end);
        EXPECT_EQ(tips.last(), tip);
        EXPECT_TRUE(QFile::exists(image));
        EXPECT_EQ(row().updateStatus(), AboutMouseView::None);
        EXPECT_EQ(row().updateBtn()->title(), "升级设备固件");
    }
    // The running button cancels: the cancel frame goes out at once.
    row().updateBtnClicked(row().updateBtn());
    row().updateBtnClicked(row().updateBtn());
    EXPECT_EQ(receiver.frames.last(), "0da64d04744c");
    EXPECT_FALSE(row().isUpdating());
    EXPECT_EQ(row().updateBtn()->title(), "升级设备固件");
}

// Parameterised by UI language index.
class SoftwarePageScreenshot : public SoftwarePageTest, public ::testing::WithParamInterface<int> {};

// Chinese and English, idle and in the middle of an update.
TEST_P(SoftwarePageScreenshot, PageInLanguage)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    QXLanguageManager::sharedInstance().shouldRefreshData();
    loadPage();
    page->show();
    post(QXOTANotifications::kUpdateOTAStatusNotification);
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
    QDir().mkpath(dir);
    for (const char *state : {"idle", "updating"}) {
        // The update starts only on the second pass, so the first shot shows the idle row.
        if (QByteArray(state) == "updating") {
            writeDeviceImage();
            row().updateBtnClicked(row().updateBtn());
            post(QXOTANotifications::kUpdateOTAProgressNotification, 57);
        }
        ASSERT_TRUE(runPostedWork());
        for (QXLabel *label : page->findChildren<QXLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4, label->width())
                    << label->text().toStdString();
        }
        const QString path = dir + QStringLiteral("/software-page-%1-%2.png").arg(GetParam()).arg(state);
        ASSERT_TRUE(shotOnPage(&*page).save(path));
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }
}

// Index 0 gives the Chinese shots and index 2 the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, SoftwarePageScreenshot, ::testing::Values(0, 2),
                         [](const auto &row) { return rowName(row.index, QString::number(row.param)); });

} // namespace
