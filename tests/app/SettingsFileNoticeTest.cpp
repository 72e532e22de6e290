// What the user is told when the settings file lets them down: a file that
// could not be read and was set aside, a folder that cannot be written.

#include "app/QXSettingsFileNotice.h"
#include "common/TestFolders.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/linux/LinuxAlerts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Creates any missing parent folders, then writes the bytes; a failed open fails the test and
// returns from this helper only.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets fresh folders and the fake alerts as the Alerts service; TearDown puts the UI
// language back to index 0 because cases change it.
struct SettingsFileNoticeTest : ::testing::Test {
    TestFolders folders;
    FakeAlerts alerts;
    QString path;

    void SetUp() override
    {
        Service<Alerts>::install(&alerts);
        path = folders.root() + QStringLiteral("/config/quellix/defaults.json");
    }
    void TearDown() override
    {
        Service<Alerts>::install(nullptr);
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    }
    // Reads today's log file, or an empty string when it cannot be opened.
    QString log() const
    {
        QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

// For UI language indexes 0 and 2, an invalid file is set aside and the notice shows one alert in
// that language, with the copy's path ending its detail and the localized button title, and logs
// both paths.
TEST_F(SettingsFileNoticeTest, AnUnreadableFileIsToldOnceInTheUiLanguageWithTheCopysName)
{
    struct Case {
        quint64 language;
        const char *message, *detailStart;
    } cases[] = {{0, "设置文件无法读取", "已使用默认设置启动。"},
                 {2, "The settings file could not be read", "Quellix started with the default settings."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        alerts.shown.clear();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(c.language);
        // The trailing comma makes the file invalid JSON.
        writeBytes(path, "{\"accountKey\": \"li\",}");
        UserDefaults defaults(path);
        const QString copy = defaults.setAsideCopy();
        ASSERT_FALSE(copy.isEmpty());
        {
            // The inner scope destroys the notice before the checks, so they see everything it
            // ever showed.
            QXSettingsFileNotice notice(defaults);
            notice.start();
            defaults.setValue("x", 1); // later writes succeed and say nothing
        }
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, QString::fromUtf8(c.message));
        EXPECT_TRUE(alerts.shown[0].informativeText.startsWith(QString::fromUtf8(c.detailStart)))
            << alerts.shown[0].informativeText.toStdString();
        EXPECT_TRUE(alerts.shown[0].informativeText.endsWith(QStringLiteral("\n") + copy));
        EXPECT_EQ(alerts.shown[0].buttonTitle, rozAppLocalizedString(QStringLiteral("知道了")));
        EXPECT_TRUE(log().contains(QStringLiteral("Settings file %1 is not valid JSON: kept as %2").arg(path, copy)))
            << log().toStdString();
    }

    // A file that reads well is not worth a word.
    alerts.shown.clear();
    // The loop's last setValue rewrote the file, and that file loads without any alert.
    UserDefaults good(path);
    QXSettingsFileNotice notice(good);
    notice.start();
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(SettingsFileNoticeTest, AFolderThatCannotBeWrittenIsToldOnce)
{
    // The configuration folder's place is taken by a file.
    writeBytes(folders.root() + QStringLiteral("/config/quellix"), "a file");
    // A file where the config folder belongs makes the settings unwritable: one alert naming the
    // path and one log line.
    UserDefaults defaults(path);
    QXSettingsFileNotice notice(defaults);
    notice.start();
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("设置无法保存"));
    EXPECT_EQ(alerts.shown[0].informativeText,
              QStringLiteral("设置无法写入以下文件，退出后所做的更改将不会保留：\n") + path);
    EXPECT_TRUE(log().contains(QStringLiteral("Settings cannot be written to %1").arg(path))) << log().toStdString();

    // Further changes raise no second alert and are still kept in memory.
    defaults.setValue("a", 1);
    defaults.setValue("b", 2);
    EXPECT_EQ(alerts.shown.size(), 1) << "once per run, not at every change";
    EXPECT_EQ(defaults.integerForKey("b"), 2) << "kept for this run";
}

// A folder that worked at start and is later replaced by a file: the first failing write raises
// one alert, the next adds none.
TEST_F(SettingsFileNoticeTest, AWriteThatFailsLaterIsToldOnce)
{
    UserDefaults defaults(path);
    QXSettingsFileNotice notice(defaults);
    notice.start();
    defaults.setValue("a", 1);
    EXPECT_TRUE(alerts.shown.isEmpty());

    // The folder goes away under the running application.
    ASSERT_TRUE(QDir(folders.root() + QStringLiteral("/config")).removeRecursively());
    writeBytes(folders.root() + QStringLiteral("/config"), "a file");
    defaults.setValue("b", 2);
    defaults.setValue("c", 3);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("设置无法保存"));
}

// Renders both alerts with real message boxes for three UI languages into the build's screenshots
// folder and checks each text label is tall enough for its wrapped height and ends within the box.
TEST_F(SettingsFileNoticeTest, ScreenshotsOfBothAlerts)
{
    // The real message boxes, in Chinese and in English, for a person to look at.
    LinuxAlerts boxes;
    Service<Alerts>::install(&boxes);
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/app-settings-file");
    QDir().mkpath(dir);
    const struct {
        quint64 language;
        const char *name;
    } languages[] = {{0, "zh"}, {2, "en"}, {5, "ru"}};
    for (const auto &l : languages) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(l.language);
        for (const bool unwritable : {false, true}) {
            // Each language and mode gets its own root, so earlier cases leave nothing behind.
            const QString root = folders.root() + QStringLiteral("/%1-%2").arg(l.name).arg(unwritable);
            const QString file = root + QStringLiteral("/quellix/defaults.json");
            // Unwritable: a file takes the folder's place; otherwise the file holds broken JSON.
            if (unwritable)
                writeBytes(root + QStringLiteral("/quellix"), "a file");
            else
                writeBytes(file, "{ not json");
            UserDefaults defaults(file);
            QXSettingsFileNotice notice(defaults);
            notice.start();
            QMessageBox *box = nullptr;
            // Scans the top-level widgets for a visible message box; if several are visible the
            // last one found is used.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                    box = b;
            }
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), rozAppLocalizedString(unwritable ? QStringLiteral("设置无法保存")
                                                                    : QStringLiteral("设置文件无法读取")));
            // The path is shown whole: wrapped where it must be, never cut off.
            const QString shownPath = unwritable ? file : defaults.setAsideCopy();
            EXPECT_TRUE(box->informativeText().endsWith(shownPath));
            int texts = 0;
            for (QLabel *label : box->findChildren<QLabel *>()) {
                // Only the labels showing the main or informative text are checked, and both must
                // be found.
                if (label->text() != box->informativeText() && label->text() != box->text())
                    continue;
                ++texts;
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
                EXPECT_LE(label->geometry().right(), box->width()) << label->text().toStdString();
            }
            EXPECT_EQ(texts, 2);
            const QString shot =
                dir + QStringLiteral("/%1-%2.png").arg(unwritable ? "cannot-save" : "unreadable", l.name);
            ASSERT_TRUE(box->grab().toImage().save(shot));
            std::cout << "[ screenshot ] " << shot.toStdString() << std::endl;
            box->close();
        }
    }
    // Puts the fake alerts back so TearDown uninstalls the service this fixture installed.
    Service<Alerts>::install(&alerts);
}
