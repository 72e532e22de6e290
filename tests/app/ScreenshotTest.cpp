// Renders the frame's windows into PNG files under <build>/screenshots/app/
// so that a person can look at them.

#include "AppTestSupport.h"

#include "app/QXAuthorityManagementWindowController.h"
#include "app/QXMainWindow.h"
#include "app/QXStatusItemController.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXLabel.h"
#include "ui/QXUiNotifications.h"
#include "ui/QXTabItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <iostream>

namespace {

// Creates the folder on every call; mkpath also succeeds when it already exists.
QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/app");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Counts exact colour matches only, so antialiased edges do not count; the tests use the counts as
// lower bounds.
int countPixels(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

// Reloads the written file to check that it reads back at the grabbed size.
void save(QWidget &window, const QString &name, const QImage &shot)
{
    const QString path = screenshotPath(name);
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), shot.size());
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    Q_UNUSED(window);
}

struct ScreenshotTest : FrameTest {};

} // namespace

// Lower bounds on exact colours: at least 200×40 = 8000 accent pixels for the selected row,
// 200×300 = 60000 grey and 600×500 = 300000 white.
TEST_F(ScreenshotTest, MainWindowOfAMouseWithPreferences)
{
    info().mouseInfoItem().setMouseType(56);
    info().mouseInfoItem().setDeviceType(1);
    QXMainWindow window(info(), {});
    window.resize(900, 620);
    window.createPages();
    window.configLeftItem();
    window.lowElectricImageView()->show();
    window.show(); // a hidden window leaves its page and pictures unmade
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    // The selected row in the accent colour, the left pane's grey, the white page.
    EXPECT_GT(countPixels(shot, QColor(0, 175, 204)), 200 * 40);
    EXPECT_GT(countPixels(shot, QColor(246, 247, 248)), 200 * 300);
    EXPECT_GT(countPixels(shot, Qt::white), 600 * 500);
    save(window, QStringLiteral("main-window-model-56.png"), shot);
}

// The main window in Chinese, English and the language whose left menu runs
// longest, each title whole.
TEST_F(ScreenshotTest, MainWindowInChineseEnglishAndTheLongestLanguage)
{
    info().mouseInfoItem().setMouseType(56);
    info().mouseInfoItem().setDeviceType(1);
    QXMainWindow window(info(), {});
    window.resize(900, 620);
    window.createPages();
    window.show(); // a hidden window leaves its titles unmeasured
    const QStringList codes = QXLanguageManager::uiLanguageCodes();
    int longest = 0;
    int longestWidth = 0;
    // The first pass finds the language with the widest left pane; on a tie the strict comparison
    // keeps the earlier index.
    for (int language = 0; language < codes.size(); ++language) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
        window.configLeftItem();
        QCoreApplication::processEvents();
        if (window.leftView()->width() > longestWidth) {
            longestWidth = window.leftView()->width();
            longest = language;
        }
    }
    // When the widest language is 0 or 2, it is shot twice and the second shot replaces the first
    // file.
    for (int language : {0, 2, longest}) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(language));
        window.configLeftItem();
        // What a language change posts, so the pages' headings follow too.
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
        QCoreApplication::processEvents(); // the shown window lays itself out again
        const QImage shot = window.grab().toImage();
        for (QXTabItem *item : window.btnArr()) {
            const QXLabel *title = item->titleLabel();
            // Each tab title's text fits its label's width, so nothing is clipped.
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width())
                << codes[language].toStdString() << ": " << title->text().toStdString();
        }
        // The accent area grows with the left pane: its width times 40 rows.
        EXPECT_GT(countPixels(shot, QColor(0, 175, 204)), window.leftView()->width() * 40);
        save(window, QStringLiteral("main-window-%1.png").arg(codes[language]), shot);
    }
}

// The fake probe refuses one receiver node and reports Wayland; English is index 2, and only the
// probe collaborator is set.
TEST_F(ScreenshotTest, PermissionsWindowWithAReceiverNodeRefused)
{
    FakePermissionProbe probe;
    probe.inputState = QXPermissionProbe::State::Missing;
    probe.refused = {"/dev/hidraw3"};
    probe.wayland = true;
    QXAuthorityManagementWindowController::Collaborators c;
    c.probe = &probe;
    QXAuthorityManagementWindowController controller(std::move(c));
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    controller.checkPermission(false);
    QWidget *window = controller.window();
    const QImage shot = window->grab().toImage();
    // The row backgrounds, the one add button still to press.
    EXPECT_GT(countPixels(shot, QColor(240, 240, 240)), 2 * 300 * 60);
    EXPECT_GT(countPixels(shot, QColor(0, 175, 204)), 40 * 20);
    save(*window, QStringLiteral("permissions-window-en.png"), shot);
}

// Clicking the fake status item opens the popover; at least 100×25 = 2500 pixels of its grey are
// expected, and it is closed before the test ends.
TEST_F(ScreenshotTest, GuidePopover)
{
    FakeStatusItem item;
    RecordingDeviceLink device;
    QXStatusItemController::Collaborators c;
    c.info = &info();
    c.statusItem = &item;
    c.device = &device;
    c.scheduler = &scheduler;
    QXStatusItemController controller(std::move(c));
    controller.addStatusItem();
    item.click();
    const QImage shot = controller.popover()->grab().toImage();
    EXPECT_GT(countPixels(shot, QColor(230, 230, 230)), 100 * 25);
    save(*controller.popover(), QStringLiteral("guide-popover.png"), shot);
    controller.closePopover();
}
