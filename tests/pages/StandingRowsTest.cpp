/*
 * Tests the settings rows for start at login, voice broadcast, problem detection and the low-power
 * reminder: each row is built, clicked or typed into, and then checked against the shared user
 * values, the stored defaults and, for start at login, the entry files in a temporary autostart
 * folder. The start-at-login fixture installs a Linux login-items service and fake alerts before
 * each test and removes them afterwards, so a row sees only that folder and records alerts instead
 * of showing them. Typing sequences for the low-power field are run as parameterised cases.
 * Screenshots of every row are saved in two UI languages.
 */
#include "PagesTestRig.h"
#include "common/PageShot.h"
#include "common/PostedWork.h"

#include "common/RowName.h"
#include "pages/rows/BootupView.h"
#include "pages/rows/ProblemDetectionView.h"
#include "pages/rows/QXLowPowerRemindSettingView.h"
#include "pages/rows/VoiceBroadcastView.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/linux/LinuxLoginItems.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

namespace {

// Widens the row to at least 400 px and runs the posted work so the row is laid out before it is
// captured; a failed save ends this helper through the ASSERT, not the calling test.
void saveShot(QWidget *row, const QString &name)
{
    row->resize(std::max(row->minimumWidth(), 400), row->height());
    row->show();
    ASSERT_TRUE(runPostedWork());
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/pages");
    QDir().mkpath(dir);
    // The suffix follows the UI language: "row-bootup" at index 0 is saved as "row-bootup-zh.png",
    // and at any other index as "row-bootup-en.png".
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral("-%1.png")
                                                       .arg(QXLanguageManager::sharedInstance().uiLanguageIndex() == 0
                                                                ? QStringLiteral("zh")
                                                                : QStringLiteral("en"));
    ASSERT_TRUE(shotOnPage(row).save(path));
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
}

// ---- Start at login ----

class StartAtLoginRow : public PagesTest {
  protected:
    // The desktop file name set here is the entry name that the own-entry test writes, and both
    // services are installed before any row is built, because the rows reach them through Service.
    StartAtLoginRow()
    {
        QGuiApplication::setDesktopFileName(QStringLiteral("quellix-test"));
        Service<LoginItems>::install(&loginItems);
        Service<Alerts>::install(&alerts);
    }
    // Uninstalls the services in reverse order and clears the desktop file name so that later
    // tests do not inherit them.
    ~StartAtLoginRow() override
    {
        Service<Alerts>::install(nullptr);
        Service<LoginItems>::install(nullptr);
        QGuiApplication::setDesktopFileName(QString());
    }
    // Path of the helper entry, which is the entry a fresh BootupView is expected to write.
    QString helperEntry() const { return loginItems.entryPath(QStringLiteral("quellix-test-helper")); }
    QString ownEntry() const { return loginItems.entryPath(QStringLiteral("quellix-test")); }
    // Items that cannot be written: the folder sits below a plain file
    // (refused even with every permission).
    void useUnwritableFolder()
    {
        // A plain file named "blocker" is created where the unwritable service needs a folder, so
        // that service cannot create "blocker/autostart".
        QFile blocker(autostart.path() + QStringLiteral("/blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        // Replaces the installed service; the destructor still uninstalls it, as it does with the
        // normal one.
        Service<LoginItems>::install(&unwritable);
    }
    // An unreadable or missing file gives an empty string, so a following contains() check fails
    // and prints what was read.
    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared before both LinuxLoginItems members, so the temporary folder exists when their
    // paths are built from it.
    QTemporaryDir autostart;
    LinuxLoginItems loginItems{autostart.path()};
    LinuxLoginItems unwritable{autostart.path() + QStringLiteral("/blocker/autostart")};
    FakeAlerts alerts;
};

// A first BootupView with no stored choice turns itself on, writes the helper entry, stores yes
// and shows no alert.
TEST_F(StartAtLoginRow, AFreshBuildWritesTheHelperEntryShowsOnAndStoresYes)
{
    BootupView row;
    EXPECT_EQ(row.viewHeight(), 35);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("开机自启动"));
    const QString entry = readFile(helperEntry());
    // The Exec line is compared in the form execValue produces for the test binary's own path.
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=") +
                               LinuxLoginItems::execValue(QCoreApplication::applicationFilePath())))
        << entry.toStdString();
    EXPECT_TRUE(row.switchBtn()->isChecked());
    EXPECT_TRUE(defaults().contains(QStringLiteral("bootUpSwitchKey")));
    EXPECT_TRUE(user().bootUpSwitch());
    EXPECT_TRUE(alerts.shown.isEmpty());

    // Off, and a later build leaves it off without touching the system.
    QTest::mouseClick(row.switchBtn(), Qt::LeftButton);
    // Switching off removes the entry and stores no; a new view then reads the stored no and does
    // not write the entry again.
    EXPECT_FALSE(row.switchBtn()->isChecked());
    EXPECT_FALSE(QFile::exists(helperEntry()));
    EXPECT_FALSE(user().bootUpSwitch());
    BootupView again;
    EXPECT_FALSE(again.switchBtn()->isChecked());
    EXPECT_FALSE(QFile::exists(helperEntry()));
}

// With the unwritable folder, the automatic switch-on fails without an alert or a stored key, and
// a click shows exactly one alert with no informative text and sets the switch back to off.
TEST_F(StartAtLoginRow, AnUnwritableFolderUndoesTheClickWithTheAlert)
{
    useUnwritableFolder();
    BootupView row; // the automatic switch-on is refused silently
    EXPECT_FALSE(row.switchBtn()->isChecked());
    EXPECT_TRUE(alerts.shown.isEmpty());
    EXPECT_FALSE(defaults().contains(QStringLiteral("bootUpSwitchKey")));
    QTest::mouseClick(row.switchBtn(), Qt::LeftButton);
    EXPECT_FALSE(row.switchBtn()->isChecked());
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("请求失败"));
    EXPECT_EQ(alerts.shown[0].informativeText, QString());
    EXPECT_FALSE(defaults().contains(QStringLiteral("bootUpSwitchKey")));
}

// The scoped view writes the helper entry and stores yes, then is destroyed before the entry is
// tampered with.
TEST_F(StartAtLoginRow, TurningOffWhenTheEntryCannotBeRemovedRestoresOn)
{
    {
        BootupView row;
        ASSERT_TRUE(row.switchBtn()->isChecked());
    }
    // Something the entry's removal cannot take away: a folder in its place.
    ASSERT_TRUE(QFile::remove(helperEntry()));
    ASSERT_TRUE(QDir().mkpath(helperEntry() + QStringLiteral("/keep")));
    BootupView row;
    ASSERT_TRUE(row.switchBtn()->isChecked());
    // The failed removal keeps the switch on and the stored value yes, and shows one alert.
    QTest::mouseClick(row.switchBtn(), Qt::LeftButton);
    EXPECT_TRUE(row.switchBtn()->isChecked());
    EXPECT_TRUE(user().bootUpSwitch());
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("请求失败"));
}

// The own entry, named after the desktop file name, is reported by isStartAtLogin, yet with no
// stored choice the switch shows off and nothing is written or stored.
TEST_F(StartAtLoginRow, TheOwnEntryWithoutAStoredChoiceWritesNothingAndShowsOff)
{
    ASSERT_TRUE(loginItems.setEnabled(QStringLiteral("quellix-test"), QStringLiteral("/usr/bin/true"), true));
    BootupView row;
    EXPECT_TRUE(row.isStartAtLogin());
    EXPECT_FALSE(row.switchBtn()->isChecked());
    EXPECT_FALSE(QFile::exists(helperEntry()));
    EXPECT_FALSE(defaults().contains(QStringLiteral("bootUpSwitchKey")));
}

TEST_F(StartAtLoginRow, AMissingExecutableIsRefused)
{
    // The row is built with the entry name and a file URL that does not exist, so turning on is
    // refused both at construction and when clicked.
    BootupView row({QStringLiteral("quellix-test"), QUrl::fromLocalFile(autostart.path() + QStringLiteral("/gone"))});
    EXPECT_FALSE(row.switchBtn()->isChecked());
    EXPECT_FALSE(QFile::exists(helperEntry()));
    QTest::mouseClick(row.switchBtn(), Qt::LeftButton);
    EXPECT_FALSE(row.switchBtn()->isChecked());
    EXPECT_EQ(alerts.shown.size(), 1);
}

// Setting index 2 and posting the title notification retitles the row; the switch must then stay
// at least 84 px to the right of the title's right edge.
TEST_F(StartAtLoginRow, ALanguageChangeRetitlesTheRow)
{
    BootupView row;
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("Start at login"));
    EXPECT_GE(row.switchBtn()->x(), row.titleLabel()->geometry().right() + 84);
}

// ---- Switch rows ----

using RowsTest = PagesTest;

// The scoped view stores the first click; a new view shows the stored yes, and its click stores no
// in both the user values and the defaults.
TEST_F(RowsTest, VoiceBroadcastShowsTheStoredValueAndStoresEveryClick)
{
    {
        VoiceBroadcastView row;
        EXPECT_EQ(row.viewHeight(), 55);
        EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("语音播报"));
        EXPECT_FALSE(row.switchBtn()->isChecked());
        QTest::mouseClick(row.switchBtn(), Qt::LeftButton);
        EXPECT_TRUE(row.switchBtn()->isChecked());
        EXPECT_TRUE(user().voiceBroadcastSwitch());
        EXPECT_TRUE(defaults().boolForKey(QStringLiteral("voiceBroadcastSwitchKey")));
    }
    VoiceBroadcastView again;
    EXPECT_TRUE(again.switchBtn()->isChecked());
    QTest::mouseClick(again.switchBtn(), Qt::LeftButton);
    EXPECT_FALSE(user().voiceBroadcastSwitch());
    EXPECT_FALSE(defaults().boolForKey(QStringLiteral("voiceBroadcastSwitchKey")));
}

// The microphone check is shared between views through the user values, but resetting the shared
// instance clears it, as on a new start.
TEST_F(RowsTest, MicrophoneCheckLivesInMemoryOnly)
{
    ProblemDetectionView row;
    EXPECT_EQ(row.viewHeight(), 138);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("问题检测"));
    EXPECT_EQ(row.functionLabel1()->text(), QStringLiteral("检测麦克风"));
    EXPECT_FALSE(row.checkMicBtn()->isChecked());
    QTest::mouseClick(row.checkMicBtn(), Qt::LeftButton);
    EXPECT_TRUE(user().checkMicSwitch());
    ProblemDetectionView second;
    EXPECT_TRUE(second.checkMicBtn()->isChecked());
    // A new start begins with the check off.
    QXUserInfoData::resetSharedInstanceForTesting();
    EXPECT_FALSE(user().checkMicSwitch());
}

// ---- Low-power reminder ----

struct Typing {
    const char *name;
    QList<QVariant> steps; // text typed (QString), a Backspace (int 0), or the end of the edit (int 1)
    QList<qint64> stored;  // lowPowerNum after each step
    // The field's text after the last step.
    QString finalText;
};

class LowPowerTyping : public PagesTest, public ::testing::WithParamInterface<Typing> {};

// Each case starts from the stored 10, which select-all and Backspace turn into 0, and then checks
// the stored number after every step.
TEST_P(LowPowerTyping, StoresAtEveryEditAndRaisesLowValuesAtTheEnd)
{
    QXLowPowerRemindSettingView row;
    row.show();
    QXTextField *field = row.timeField();
    EXPECT_EQ(field->text(), QStringLiteral("10"));
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(user().lowPowerNum(), 0);
    const Typing &t = GetParam();
    ASSERT_EQ(t.steps.size(), t.stored.size());
    for (qsizetype i = 0; i < t.steps.size(); ++i) {
        const QVariant &step = t.steps[i];
        // A string is typed; int 0 is a Backspace and any other int is Return, which ends the
        // edit.
        if (step.typeId() == QMetaType::QString)
            QTest::keyClicks(field, step.toString());
        else if (step.toInt() == 0)
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClick(field, Qt::Key_Return);
        // The index is streamed so that a failure names the step that went wrong.
        EXPECT_EQ(user().lowPowerNum(), t.stored[i]) << "step " << i;
    }
    EXPECT_EQ(field->text(), t.finalText);
    // The defaults must hold the value stored after the last step.
    EXPECT_EQ(defaults().integerForKey(QStringLiteral("lowPowerNumKey")), t.stored.last());
}

// From the cases: 1 and an empty field both become 5 at the end of the edit, while 12, 15 and 150
// stay; letters leave the number unchanged, so "2", "ab", "5" gives 25; Backspace after "12"
// stores 1, which Return raises to 5.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LowPowerTyping,
    ::testing::Values(Typing{"one_then_end", {QString("1"), 1}, {1, 5}, "5"},
                      Typing{"cleared_then_end", {1}, {5}, "5"},
                      Typing{"fifteen", {QString("1"), QString("5"), 1}, {1, 15, 15}, "15"},
                      Typing{"no_upper_bound", {QString("150"), 1}, {150, 150}, "150"},
                      Typing{"letters_refused", {QString("2"), QString("ab"), QString("5"), 1}, {2, 2, 25, 25}, "25"},
                      Typing{"back_to_one", {QString("12"), 0, 1}, {12, 1, 5}, "5"}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

// setText on the field alone leaves the stored number at 10, so the language change refills the
// field with "10" instead of "33".
TEST_F(RowsTest, LowPowerRowShowsTheStoredValueAgainOnALanguageChange)
{
    QXLowPowerRemindSettingView row;
    EXPECT_EQ(row.viewHeight(), 69);
    EXPECT_EQ(row.timeLabel()->text(), QStringLiteral("%"));
    row.timeField()->setText(QStringLiteral("33"));
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("Low battery reminder"));
    EXPECT_EQ(row.timeField()->text(), QStringLiteral("10"));
}

// ---- Screenshots of every row, Chinese and English ----

class RowsScreenshot : public StartAtLoginRow, public ::testing::WithParamInterface<int> {};

// Derives from the start-at-login fixture so that BootupView works on the temporary folder and the
// fake alerts.
TEST_P(RowsScreenshot, EachRowInLanguage)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(quint64(GetParam()));
    BootupView bootup;
    saveShot(&bootup, QStringLiteral("row-bootup"));
    ProblemDetectionView problem;
    saveShot(&problem, QStringLiteral("row-problem-detection"));
    QXLowPowerRemindSettingView lowPower;
    saveShot(&lowPower, QStringLiteral("row-low-power"));
    VoiceBroadcastView broadcast;
    saveShot(&broadcast, QStringLiteral("row-voice-broadcast"));
    // Every QXLabel in every row must fit its text plus a 4 px margin within its width, in both
    // languages.
    for (QWidget *row : std::initializer_list<QWidget *>{&bootup, &problem, &lowPower, &broadcast}) {
        for (QXLabel *label : row->findChildren<QXLabel *>())
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4, label->width())
                << label->text().toStdString();
    }
}

// Index 0 gives the "zh" screenshots and index 2 the "en" ones.
INSTANTIATE_TEST_SUITE_P(Languages, RowsScreenshot, ::testing::Values(0, 2),
                         [](const auto &row) { return rowName(row.index, QString::number(row.param)); });

} // namespace
