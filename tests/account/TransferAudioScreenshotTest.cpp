// Renders the transcription panel, with a finished and a running job, and
// the voice popup's word on a chosen file without audio, into
// <build>/screenshots/account/ in Chinese, English and the languages whose
// texts run longest; every title must fit its widget.

#include "TranscribeRig.h"
#include "common/LayoutFit.h"
#include "common/PostedWork.h"
#include "common/RowName.h"

#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/PCProgressView.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QImage>
#include <QVBoxLayout>

#include <iostream>

namespace {

// code names the screenshot file and the test instance; index is passed to setUiLanguageIndex.
struct Language {
    const char *code;
    int index;
};

// The same four code and index pairs the personal-centre screenshots use.
const Language kLanguages[] = {{"zh_Hans", 0}, {"en", 2}, {"de", 7}, {"ru", 5}};

struct TransferAudioScreenshot : ::testing::TestWithParam<Language>, TranscribeRig {
    // The language is put back to index 0 after each instance.
    void TearDown() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }
};

TEST_P(TransferAudioScreenshot, ThePanelWithAFinishedAndARunningJob)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(GetParam().index);
    QDir().mkpath(QXTransferAudioView::outputFolder());
    // An empty model serves only to give the table its columns.
    QXTransferAudioModel fields;
    store->createTableWithtableName(table(), fields);
    // The finished job's text file must exist, or the list leaves its row out.
    const QString done = writeFile(QXTransferAudioView::outputFolder() + "/meeting.txt", "识别结果\n");
    QXTransferAudioModel finished;
    finished.setIdStr("1700000000");
    finished.setPath(done);
    finished.setStatus(1);
    store->insertDataBaseWithtableName(table(), finished, nullptr);

    // The panel on the personal centre's dark ground, at the size it gets there.
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    // The dark window colour the panel is rendered on.
    palette.setColor(QPalette::Window, QColor(38, 38, 40));
    host.setPalette(palette);
    auto *layout = new QVBoxLayout(&host);
    // Margins only on the left and top; the host is 660x420.
    layout->setContentsMargins(12, 12, 0, 0);
    auto *panel = new QXTransferAudioView(QXTransferAudioView::Collaborators{asr.get(), store.get()}, &host);
    layout->addWidget(panel);
    host.resize(660, 420);
    panel->pathTextField()->setText(QStringLiteral("file:///home/user/Recordings/interview.mp3"));
    // Makes the panel retitle in the chosen language.
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);

    // A job that is running, half sent.
    QXTransferAudioModel running;
    running.setIdStr("1700000100");
    running.setPath(QXTransferAudioView::outputFolder() + "/interview.txt");
    running.setStatus(0);
    // Loads the stored finished job as row 0. Then a second row is added by hand for a running job
    // that is never stored.
    panel->getTransferList();
    panel->tableView()->setRowCount(2);
    // A cell built on the rig's recognizer, as the panel's own rows are.
    auto *cell = new QXTransferAudioCellView(*asr);
    panel->tableView()->setCellWidget(1, 0, cell);
    cell->setModel(running);
    // The ring shown 60% full.
    cell->progressBtn()->setProgress(0.6);
    host.show();
    // Runs queued work before the grab.
    ASSERT_TRUE(runPostedWork());

    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/account");
    QDir().mkpath(dir);
    const QString path =
        dir + QStringLiteral("/transfer-audio-") + QString::fromLatin1(GetParam().code) + QStringLiteral(".png");
    ASSERT_TRUE(host.grab().toImage().save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;

    // Every button with a title must be at least as wide as that title's advance.
    for (QXButton *button : panel->findChildren<QXButton *>()) {
        if (!button->title().isEmpty())
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->title()))
                << button->title().toStdString();
    }
    QXLabel *label = panel->defaultPathLabel();
    // The path label needs 4 pixels beyond its text's advance.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 4) << label->text().toStdString();
    // Both rectangles are mapped into panel coordinates so they compare in one frame whatever
    // their parents are.
    const QRect start(panel->startTransferBtn()->mapTo(panel, QPoint()), panel->startTransferBtn()->size());
    const QRect saveAs(panel->saveAsBtn()->mapTo(panel, QPoint()), panel->saveAsBtn()->size());
    // Save As must end at or before Start's left edge.
    EXPECT_LE(saveAs.right(), start.left()) << "the row's texts do not run into each other";
    EXPECT_TRUE(panel->rect().contains(start));
}

TEST_P(TransferAudioScreenshot, TheVoicePopupTellsOfAFileWithoutAudio)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(GetParam().index);
    // The popup runs on the rig's virtual scheduler.
    QXPopupWindow popup(&scheduler);
    popup.showSpeechView(rozAppLocalizedString("无法读取音频文件"), 0);
    // Waits until the window is on screen so the grab and the layout check see its real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QCoreApplication::processEvents();
    LayoutFit::Options options;
    // Index 0 is Chinese. In every other language, Chinese text left in the popup counts as a
    // fault.
    options.untranslatedChineseIsAFault = GetParam().index != 0;
    for (const QString &fault : LayoutFit::problems(&popup, options))
        ADD_FAILURE() << fault.toStdString();

    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/account");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/transfer-audio-failure-") + QString::fromLatin1(GetParam().code) +
                         QStringLiteral(".png");
    ASSERT_TRUE(popup.grab().toImage().save(path)) << path.toStdString();
    std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    popup.dismissSpeechView();
}

// Instance names come from the row index and the language code.
INSTANTIATE_TEST_SUITE_P(Languages, TransferAudioScreenshot, ::testing::ValuesIn(kLanguages),
                         [](const auto &row) { return rowName(row.index, row.param.code); });

} // namespace
