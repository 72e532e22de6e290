#include "platform/linux/LinuxFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

QFileDialog *openDialog()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

struct LinuxFileChooserTest : ::testing::Test {
    QTemporaryDir dir;
    QWidget window;
    LinuxFileChooser chooser{[this] { return &window; }};
    std::optional<QUrl> answer;
    FileChooser::Chosen record()
    {
        return [this](const QUrl &url) { answer = url; };
    }
    void SetUp() override { window.show(); }
};

TEST_F(LinuxFileChooserTest, OpenTakesOneWavOrMp3FileWindowModallyAndAnswersLater)
{
    const QString file = dir.filePath("talk.MP3");
    QFile(file).open(QIODevice::WriteOnly);
    chooser.openFile(QStringLiteral("打开"), {"wav", "mp3"}, record());
    QFileDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(answer.has_value()) << "the call returns before the user answers";
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "打开");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"(*.wav *.WAV *.mp3 *.MP3)"});
    dialog->setDirectory(dir.path());
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(*answer, QUrl::fromLocalFile(file));
}

TEST_F(LinuxFileChooserTest, CancellingAnswersAnEmptyUrl)
{
    chooser.openFile(QStringLiteral("打开"), {"wav"}, record());
    QFileDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_TRUE(answer->isEmpty());
}

TEST_F(LinuxFileChooserTest, SaveProposesTheNameAndAnswersTheChosenFile)
{
    chooser.saveFile(QStringLiteral("talk.wav"), record());
    QFileDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "talk.wav") << "the proposed name";
    dialog->setDirectory(dir.path());
    dialog->selectFile(QStringLiteral("talk.wav"));
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(*answer, QUrl::fromLocalFile(dir.filePath("talk.wav")));
}

} // namespace
