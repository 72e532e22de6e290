/*
 * Tests QXTransferAudioView, the panel that turns a chosen WAV or MP3 into a stored transcript.
 * Start writes a 16 kHz mono WAV to the output path, sending other files through the AudioMedia
 * decoder first. It stores a job row with status 0 and streams the samples to the loopback
 * recognition service. The job ends when the LAST reply arrives, the connection is refused, the
 * service hangs up or the session is cancelled. The panel then writes a text file and sets the
 * row's status. Tests drive this through the fixture: chooser answers feed Browse and Save As,
 * media.pendingDecode is answered by hand, scheduler.advance releases each 40 ms frame, and peer
 * records the frames. The row cell is also tested alone on a FakeRecognizer, and the real media
 * module on an MP3 fixture.
 */
#include "TranscribeRig.h"
#include "common/ChildHome.h"
#include "common/PostedWork.h"

#include "common/RequireInstalled.h"
#include "account/center/QXTransferAudioWavWriter.h"
#include "foundation/QXToolManager.h"
#include "mmkit/NotificationCenter.h"
#include "platform/LazyAudioMedia.h"
#include "ui/PCProgressView.h"
#include "ui/QXButton.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QProcess>
#include <QTcpServer>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class TransferAudioView : public ::testing::Test, public TranscribeRig {
  protected:
    QString transferFolder() const { return QXTransferAudioView::outputFolder(); }
    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty array, so a missing transcript compares
        // as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString log()
    {
        // Today's log file read whole; tests take it before and after to isolate the lines a case
        // adds.
        QFile f(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Picks the file through Browse, as the user does.
    void browse(const QString &path)
    {
        // The answer is queued before the click because the fake chooser answers from its queue.
        // With none queued the click counts as cancelled.
        chooser.answers << QUrl::fromLocalFile(path);
        view->browseBtn()->click();
    }
    // Waits for the job to be running on the recognizer.
    bool jobStarted() { return QTest::qWaitFor([&] { return view->currentTransferAudioModel() != nullptr; }, 5000); }
    // Waits, up to 5 s of real time, until no job is current.
    bool idle() { return QTest::qWaitFor([&] { return view->currentTransferAudioModel() == nullptr; }, 5000); }
    // Starts a job on the file and waits until it has ended (it must end by
    // itself: a refused connection, say).
    void runJobThatEndsAtOnce(const QString &audio)
    {
        // ASSERT in this void helper returns only from the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        browse(audio);
        view->startTransferBtn()->click();
        ASSERT_TRUE(jobStarted());
        ASSERT_TRUE(idle());
    }
    // Points the recognizer at a local port that nothing listens on.
    static void refuseConnections()
    {
        // Listening and then closing leaves a local port that nothing listens on. The recognizer's
        // service URL is pointed at it.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // Tests that need the loopback peer again restore this key with peer.url().
        UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"),
                                          QStringLiteral("ws://127.0.0.1:%1/ws").arg(port));
    }
};

TEST_F(TransferAudioView, RecordsKeepEveryCharacterAndTheStatusAsAnInteger)
{
    QXTransferAudioModel fields;
    // An empty model gives the table its columns.
    ASSERT_TRUE(store->createTableWithtableName(table(), fields));
    QXTransferAudioModel job;
    job.setIdStr("1700000000");
    job.setPath(folders.root() + "/t.txt");
    job.setUpdateTime("2023-11-14 22:13:20");
    // An apostrophe, quotes, a newline and non-ASCII text must all survive the round trip.
    job.setResult("it's \"quoted\"\nline two 中文");
    job.setStatus(2);
    store->insertDataBaseWithtableName(table(), job, nullptr);
    const auto back = rows();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->result(), "it's \"quoted\"\nline two 中文");
    EXPECT_EQ(back[0]->status(), 2);
    // The status comes back as a 64-bit integer, not as text.
    EXPECT_EQ(back[0]->property("status").userType(), QMetaType::LongLong);
    EXPECT_EQ(back[0]->updateTime(), "2023-11-14 22:13:20");
}

TEST_F(TransferAudioView, TheListShowsJobsWhoseTextFileExists)
{
    makeView();
    QDir().mkpath(transferFolder());
    const QString kept = writeFile(transferFolder() + "/kept.txt", "识别结果\n");
    const QString gone = writeFile(transferFolder() + "/gone.txt", "识别结果\n");
    for (const auto &[id, path] : {std::pair{"1", kept}, std::pair{"2", gone}}) {
        QXTransferAudioModel job;
        job.setIdStr(id);
        job.setPath(path);
        job.setStatus(1);
        store->insertDataBaseWithtableName(table(), job, nullptr);
    }
    view->getTransferList();
    ASSERT_EQ(view->tableView()->rowCount(), 2);
    // Deleting a text file removes its job from the list but not from the database.
    QFile::remove(gone);
    view->getTransferList();
    ASSERT_EQ(view->tableView()->rowCount(), 1);
    EXPECT_EQ(cell(0)->model().path(), kept);
    EXPECT_EQ(rows().size(), 2u) << "the row of the deleted transcript stays in the table";
}

TEST_F(TransferAudioView, TranscriptNamesCountUpPastExistingFiles)
{
    QDir().mkpath(transferFolder());
    struct Case {
        const char *output;
        QStringList existing;
        const char *expected;
    };
    // The expected names show the scheme. The first choice is the base name before the first dot
    // plus .txt. When a name is taken, the previous candidate loses its underscores and gets _n,
    // so talk, talk_1, talk1_2 lead to talk12_3.
    const Case cases[] = {
        {"/x/talk.wav", {}, "talk.txt"},
        {"/x/talk.wav", {"talk.txt"}, "talk_1.txt"},
        {"/x/talk.wav", {"talk.txt", "talk_1.txt"}, "talk1_2.txt"},
        {"/x/talk.wav", {"talk.txt", "talk_1.txt", "talk1_2.txt"}, "talk12_3.txt"},
        {"/x/my_talk.wav", {"my_talk.txt"}, "mytalk_1.txt"},
        {"/x/a.b.wav", {}, "a.txt"},
    };
    for (const Case &c : cases) {
        // Each case starts from an empty folder.
        QDir(transferFolder()).removeRecursively();
        QDir().mkpath(transferFolder());
        for (const QString &name : c.existing)
            writeFile(transferFolder() + "/" + name, "x");
        EXPECT_EQ(QXTransferAudioView::transcriptPathFor(c.output), transferFolder() + "/" + c.expected)
            << c.output << " with " << c.existing.join(",").toStdString();
    }
}

TEST_F(TransferAudioView, PathTextsGiveBaseNameAndLocalFile)
{
    // baseNameOf cuts at the first dot and accepts a URL or a plain path. localPathOf decodes a
    // file URL, keeping the space and '#'.
    EXPECT_EQ(QXTransferAudioView::baseNameOf("file:///home/u/a.b.mp3"), "a");
    EXPECT_EQ(QXTransferAudioView::baseNameOf("/home/u/talk.mp3"), "talk");
    EXPECT_EQ(QXTransferAudioView::localPathOf("file:///home/u/my talk#1.mp3"), "/home/u/my talk#1.mp3");
    EXPECT_EQ(QXTransferAudioView::localPathOf("/home/u/talk.mp3"), "/home/u/talk.mp3");
}

TEST_F(TransferAudioView, BrowseOffersWavAndMp3FilesAndShowsTheDecodedUrl)
{
    makeView();
    browse("/home/u/my talk.mp3");
    ASSERT_EQ(chooser.shown.size(), 1);
    // The panel's kind, title, allowed extensions and proposed file name.
    EXPECT_EQ(chooser.shown[0], (FakeFileChooser::Panel{"open", "打开", {"wav", "mp3"}, {}}));
    EXPECT_EQ(view->pathTextField()->text(), "file:///home/u/my talk.mp3");
    // No queued answer means cancel, and the path text stays.
    view->browseBtn()->click(); // cancelled
    EXPECT_EQ(view->pathTextField()->text(), "file:///home/u/my talk.mp3");
}

TEST_F(TransferAudioView, SaveAsNeedsAPathAndProposesTheWavName)
{
    makeView();
    // Without a path, Save As alerts and opens no panel.
    view->saveAsBtn()->click();
    EXPECT_EQ(alertTexts(), QStringList{"请输入音频路径… | "});
    EXPECT_TRUE(chooser.shown.isEmpty());

    browse("/home/u/talk.mp3");
    chooser.answers << QUrl::fromLocalFile("/home/u/out/chosen.wav");
    view->saveAsBtn()->click();
    // The save panel proposes the audio's base name with .wav.
    EXPECT_EQ(chooser.shown.last(), (FakeFileChooser::Panel{"save", {}, {}, "talk.wav"}));
    EXPECT_EQ(view->outputPath(), "/home/u/out/chosen.wav");
    view->saveAsBtn()->click(); // cancelled
    EXPECT_EQ(view->outputPath(), "/home/u/out/chosen.wav");
}

TEST_F(TransferAudioView, StartNeedsAPath)
{
    makeView();
    view->startTransferBtn()->click();
    EXPECT_EQ(alertTexts(), QStringList{"请输入音频路径… | "});
    // Start without a path does not even create the output folder, and nothing connects.
    EXPECT_FALSE(QFileInfo::exists(transferFolder()));
    EXPECT_TRUE(peer.connections().isEmpty());
}

TEST_F(TransferAudioView, AOneSecondWavIsStreamedAsSamplesAndTheLastReplyEndsTheJob)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    // The peer sends LAST with "hello world" once the end frame arrives.
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "hello world"));
    browse(audio);
    view->startTransferBtn()->click();
    // The default output is the output folder plus the base name and .wav. Start creates the
    // folder.
    EXPECT_EQ(view->outputPath(), transferFolder() + "/talk.wav") << "the default output, its folder made";
    ASSERT_TRUE(jobStarted());
    // The running job shows its progress ring and no open button.
    ASSERT_EQ(view->tableView()->rowCount(), 1) << "the running job is listed before its text file exists";
    EXPECT_FALSE(cell(0)->progressBtn()->isHidden());
    EXPECT_TRUE(cell(0)->openBtn()->isHidden());
    EXPECT_EQ(rows().at(0)->status(), 0);
    // The list is scrolled to its end so the new job is visible.
    EXPECT_EQ(view->tableView()->verticalScrollBar()->value(), view->tableView()->verticalScrollBar()->maximum());

    ASSERT_TRUE(streamToTheEnd());
    const QList<QByteArray> sent = contents();
    // One second at 16 kHz, 16-bit mono is 32000 bytes. In blocks of 1280 bytes (640 samples, 40
    // ms) that is 25 frames, then the end frame.
    ASSERT_EQ(sent.size(), 26) << "25 blocks of 1280 bytes, then the end frame";
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(sent[i].size(), 1280) << i;
        // No block carries the WAV header.
        EXPECT_FALSE(sent[i].contains("RIFF")) << i;
    }
    EXPECT_EQ(sent.mid(0, 25).join(), secondOf16k()) << "the samples, unchanged";
    // The end frame has empty content and end set to true.
    EXPECT_TRUE(sent[25].isEmpty());
    EXPECT_TRUE(peer.frames().last()["end"].toBool());

    ASSERT_TRUE(idle());
    const QString transcript = transferFolder() + "/talk.txt";
    // The transcript is a fixed heading line followed by the final result.
    EXPECT_EQ(readAll(transcript), QString("识别结果\nhello world").toUtf8());
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->status(), 1);
    EXPECT_EQ(stored[0]->result(), "hello world");
    EXPECT_EQ(stored[0]->path(), transcript);
    EXPECT_TRUE(QDateTime::fromString(stored[0]->updateTime(), "yyyy-MM-dd HH:mm:ss").isValid());
    // idStr holds the creation time in seconds since the epoch.
    EXPECT_LE(std::abs(stored[0]->idStr().toLongLong() - QDateTime::currentSecsSinceEpoch()), 60)
        << "idStr is the creation time in seconds: " << stored[0]->idStr().toStdString();
    ASSERT_EQ(view->tableView()->rowCount(), 1);
    EXPECT_FALSE(cell(0)->openBtn()->isHidden());
    EXPECT_TRUE(cell(0)->progressBtn()->isHidden());
    // A finished job clears both the output path and the path field.
    EXPECT_TRUE(view->outputPath().isEmpty());
    EXPECT_TRUE(view->pathTextField()->text().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(audio)) << "the chosen recording is left as it was";

    cell(0)->openBtn()->click();
    // The open button reveals the transcript in the file manager.
    EXPECT_EQ(workspace.revealed, QStringList{transcript});
}

TEST_F(TransferAudioView, StartWhileAJobRunsSaysSoAndChangesNothing)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    browse(audio);
    view->startTransferBtn()->click();
    // Both this click and the one after jobStarted get the same alert, so two alerts in all.
    view->startTransferBtn()->click(); // while the WAV is being written
    ASSERT_TRUE(jobStarted());
    QXTransferAudioModel *job = view->currentTransferAudioModel();
    view->startTransferBtn()->click();
    EXPECT_EQ(alertTexts(), QStringList(2, "正在转写,请稍后... | "));
    // The running job is unchanged and no second row is stored.
    EXPECT_EQ(view->currentTransferAudioModel(), job);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(view->pathTextField()->text(), QUrl::fromLocalFile(audio).toString());
}

TEST_F(TransferAudioView, ARefusedConnectionEndsTheJobFailedAndStartWorksAgain)
{
    refuseConnections();
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    // The job fails on the refused connection. Its row has status 2, and the text file holds only
    // the heading line but is still listed.
    ASSERT_NO_FATAL_FAILURE(runJobThatEndsAtOnce(audio));
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->status(), 2);
    EXPECT_EQ(readAll(transferFolder() + "/talk.txt"), QString("识别结果\n").toUtf8());
    EXPECT_FALSE(cell(0)->openBtn()->isHidden());

    // Points the recognizer back at the loopback peer.
    UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), peer.url());
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "again"));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    ASSERT_TRUE(streamToTheEnd());
    ASSERT_TRUE(idle());
    stored = rows();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->status(), 1);
    // talk.txt is taken by the failed job, so the new transcript is talk_1.txt.
    EXPECT_EQ(stored[1]->path(), transferFolder() + "/talk_1.txt");
    EXPECT_EQ(readAll(stored[1]->path()), QString("识别结果\nagain").toUtf8());
    // The refused job's failure went to the voice popup, not to an alert.
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(TransferAudioView, AServiceThatHangsUpWithoutTheLastResultFailsTheJob)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    // After the first frame the peer sends a FIN reply with interim text, and never a LAST.
    peer.replyAfterFrames(1, WebSocketAsrPeer::reply("FIN", "heard"));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    ASSERT_TRUE(streamToTheEnd());
    // Hanging up without LAST fails the job but keeps the interim text in the file.
    peer.hangUp();
    ASSERT_TRUE(idle());
    EXPECT_EQ(rows().at(0)->status(), 2);
    EXPECT_EQ(readAll(transferFolder() + "/talk.txt"), QString("识别结果\nheard").toUtf8());
    browse(audio);
    view->startTransferBtn()->click();
    EXPECT_TRUE(jobStarted()) << "Start works again";
}

TEST_F(TransferAudioView, ACancelledSessionKeepsTheTextSoFarAndMarksTheJobFailed)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    peer.replyAfterFrames(2, WebSocketAsrPeer::reply("FIN", "first part"));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    // Releases a second frame so the FIN reply, sent after two frames, reaches the recognizer
    // before the cancel.
    ASSERT_TRUE(peer.waitForFrames(1));
    scheduler.advance(40);
    ASSERT_TRUE(peer.waitForFrames(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asr->resultText() == "first part"; }, 5000));
    // Cancels mid-stream. The row is marked failed and the text so far is kept.
    asr->cancelAsr();
    ASSERT_TRUE(idle());
    EXPECT_EQ(rows().at(0)->status(), 2);
    EXPECT_EQ(readAll(transferFolder() + "/talk.txt"), QString("识别结果\nfirst part").toUtf8());
    EXPECT_TRUE(view->pathTextField()->text().isEmpty());
}

// A chosen file that gives no audio ends its job failed, the way a job ends
// whose recognizer fails, but with no text file: an empty transcript marked
// done would be a failure reported as success.
TEST_F(TransferAudioView, AFileThatGivesNoAudioEndsItsJobFailedWithoutATranscript)
{
    makeView();
    const QString locked = writeFile(folders.root() + "/locked.wav", wav16k(secondOf16k()));
    // Owner write only, so a normal user cannot read the file.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const bool superUser = ::geteuid() == 0; // reads whatever the permissions say
    QDir().mkpath(folders.root() + "/folder.wav");
    struct Case {
        const char *what;
        QString pathText;       // what the path field holds
        bool decoderSaysNo;     // the file goes to the media decoder, which finds no audio
    };
    const Case cases[] = {
        {"a path that does not exist", folders.root() + "/missing/talk.wav", false},
        {"a folder", folders.root() + "/folder.wav", false},
        {"a file whose reading fails", QStringLiteral("/proc/self/mem"), false},
        {"a file without read permission", locked, false},
        {"a file that is not audio", writeFile(folders.root() + "/noise.mp3", "not audio at all"), true},
        {"a WAV without samples", writeFile(folders.root() + "/silent.wav", wav16k(QByteArray())), false},
    };
    // The number of rows expected in the table after each case.
    int ended = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Skipped for root. The rows check counts only cases actually run, since ended is bumped
        // after this point.
        if (c.pathText == locked && superUser)
            continue; // the permission stops no one here; the other cases stand for it
        // Empties the popup record before the case.
        popup.take();
        const QString log0 = log();
        view->pathTextField()->setText(c.pathText);
        view->startTransferBtn()->click();
        const QString output = view->outputPath();
        if (c.decoderSaysNo) {
            // Only the not-audio case reaches the decoder. The test answers with nullopt, meaning
            // no audio.
            ASSERT_TRUE(QTest::qWaitFor([&] { return bool(media.pendingDecode); }, 5000));
            EXPECT_EQ(media.take(), QStringList{"decode " + c.pathText});
            // pendingDecode is cleared before the callback runs, so the next case waits for a
            // fresh request.
            std::exchange(media.pendingDecode, nullptr)(std::nullopt);
        }
        ++ended;
        // The failed row is written asynchronously, so the test waits for the count to reach
        // ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == size_t(ended); }, 5000));
        const auto stored = rows();
        EXPECT_EQ(stored.back()->status(), QXTransferAudioModel::Failed);
        EXPECT_TRUE(stored.back()->result().isEmpty());
        EXPECT_TRUE(stored.back()->path().isEmpty()) << "no text file to name";
        EXPECT_TRUE(QDir(transferFolder()).entryList({"*.txt"}).isEmpty()) << "no text file";
        // No WAV was written for a file that gave no audio.
        EXPECT_FALSE(QFileInfo::exists(output)) << "no WAV of nothing";
        EXPECT_EQ(view->currentTransferAudioModel(), nullptr);
        EXPECT_TRUE(peer.connections().isEmpty()) << "the recognizer was not asked";
        EXPECT_EQ(view->tableView()->rowCount(), 0) << "a job without a text file is not listed";
        EXPECT_TRUE(view->pathTextField()->text().isEmpty());
        EXPECT_TRUE(view->outputPath().isEmpty());
        EXPECT_TRUE(alerts.shown.isEmpty());

        // The failure in the voice popup, gone by itself.
        EXPECT_EQ(popup.take(), QStringList{"show 0 无法读取音频文件"});
        // The popup message goes after kTransferFailureShownMs of virtual time.
        scheduler.advance(QXWebApiAsrService::kTransferFailureShownMs);
        EXPECT_EQ(popup.take(), QStringList{"dismiss"});

        // One line in the log, naming the file.
        const QString added = log().mid(log0.size());
        EXPECT_EQ(added.count("转写失败"), 1) << added.toStdString();
        EXPECT_TRUE(added.contains(QXTransferAudioView::localPathOf(c.pathText))) << added.toStdString();
    }

    // The next file is transcribed as ever.
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "heard"));
    browse(writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k())));
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    ASSERT_TRUE(streamToTheEnd());
    ASSERT_TRUE(idle());
    // After all the failures a real file is transcribed and listed as usual.
    EXPECT_EQ(rows().back()->status(), QXTransferAudioModel::Done);
    EXPECT_EQ(readAll(rows().back()->path()), QString("识别结果\nheard").toUtf8());
    EXPECT_EQ(view->tableView()->rowCount(), 1);
}

TEST_F(TransferAudioView, DecodedAudioIsWrittenAs16kMono)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/song.mp3", "ID3 pretend");
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(media.pendingDecode); }, 5000));
    // 0.1 s of 32 kHz stereo, left 1000 and right 3000.
    QByteArray stereo;
    // 3200 frames of 4 bytes make 0.1 s of 32 kHz stereo.
    for (int i = 0; i < 3200; ++i) {
        char s[4];
        qToLittleEndian<qint16>(1000, s);
        qToLittleEndian<qint16>(3000, s + 2);
        stereo.append(s, 4);
    }
    // The decoder's answer: samples, rate 32000, 2 channels.
    std::exchange(media.pendingDecode, nullptr)(AudioFileDecoder::Pcm{stereo, 32000, 2});
    ASSERT_TRUE(jobStarted());
    const QByteArray wav = readAll(transferFolder() + "/song.wav");
    // 0.1 s at 16 kHz mono is 1600 samples, or 3200 bytes after the 44-byte header.
    ASSERT_EQ(wav.size(), 44 + 3200);
    EXPECT_EQ(wav.left(44), QXToolManager::wavHeader(3200, 16000));
    for (int i = 0; i < 1600; ++i)
        ASSERT_EQ(qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i), 2000) << i;
}

TEST_F(TransferAudioView, AnOutputNamingTheChosenAudioFallsBackToTheDefault)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    const QByteArray original = readAll(audio);
    browse(audio);
    // Save As picks the chosen recording itself as the output.
    chooser.answers << QUrl::fromLocalFile(audio);
    view->saveAsBtn()->click();
    EXPECT_EQ(view->outputPath(), audio);
    view->startTransferBtn()->click();
    // Start replaces that output with the default, so the recording is not written over.
    EXPECT_EQ(view->outputPath(), transferFolder() + "/talk.wav");
    ASSERT_TRUE(jobStarted());
    EXPECT_EQ(readAll(audio), original);
}

TEST_F(TransferAudioView, ARecordingInTheTranscriptionFolderIsNotOverwrittenByItsConversion)
{
    makeView();
    QDir().mkpath(transferFolder());
    // 8 kHz: its 16 kHz conversion differs from it.
    QByteArray pcm8k;
    // One second of 8 kHz samples; each low byte is i%7 and each high byte 0.
    for (int i = 0; i < 8000; ++i)
        pcm8k.append(char(i % 7), 1).append(char(0), 1);
    const QString audio = writeFile(transferFolder() + "/talk.wav", QXToolManager::wavHeader(quint32(pcm8k.size()), 8000) + pcm8k);
    const QByteArray original = readAll(audio);
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "kept"));
    browse(audio);
    view->startTransferBtn()->click();
    // The default talk.wav is the recording itself, so the next free name is used.
    EXPECT_EQ(view->outputPath(), transferFolder() + "/talk_1.wav") << "beside the recording, under a free name";
    ASSERT_TRUE(jobStarted());
    EXPECT_EQ(readAll(audio), original) << "the chosen recording is left as it was";
    const QByteArray converted = readAll(transferFolder() + "/talk_1.wav");
    ASSERT_GT(converted.size(), 44);
    // Offset 24 of a WAV header is the sample-rate field.
    EXPECT_EQ(qFromLittleEndian<quint32>(converted.constData() + 24), 16000u) << "the 16 kHz conversion";
    ASSERT_TRUE(streamToTheEnd());
    ASSERT_TRUE(idle());
    EXPECT_EQ(readAll(audio), original);

    // The same again, with talk_1.wav now taken by the first conversion.
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "kept"));
    browse(audio);
    view->startTransferBtn()->click();
    // talk_1.wav is taken now, so the conversion goes to talk_2.wav.
    EXPECT_EQ(view->outputPath(), transferFolder() + "/talk_2.wav");
    ASSERT_TRUE(jobStarted());
    EXPECT_EQ(readAll(audio), original);
    EXPECT_EQ(readAll(transferFolder() + "/talk_1.wav"), converted);
}

TEST_F(TransferAudioView, AJobStartedWithinTheSecondOfAnotherGetsItsOwnId)
{
    makeView();
    QDir().mkpath(transferFolder());
    // Jobs that took this second and the next few (as quick retries do).
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Ids from now to now+5 are already taken.
    for (qint64 id = now; id <= now + 5; ++id) {
        QXTransferAudioModel earlier;
        earlier.setIdStr(QString::number(id));
        earlier.setPath(writeFile(transferFolder() + QStringLiteral("/earlier%1.txt").arg(id - now), "识别结果\nold"));
        earlier.setStatus(QXTransferAudioModel::Failed);
        store->insertDataBaseWithtableName(table(), earlier, nullptr);
    }
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "new words"));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    // The new job takes the first free second after the taken ones.
    EXPECT_EQ(view->currentTransferAudioModel()->idStr(), QString::number(now + 6));
    ASSERT_TRUE(streamToTheEnd());
    ASSERT_TRUE(idle());

    const auto stored = rows();
    ASSERT_EQ(stored.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[size_t(i)]->idStr(), QString::number(now + i));
        EXPECT_EQ(stored[size_t(i)]->status(), QXTransferAudioModel::Failed) << "an earlier job's row is its own";
        EXPECT_EQ(stored[size_t(i)]->path(), transferFolder() + QStringLiteral("/earlier%1.txt").arg(i));
    }
    EXPECT_EQ(stored[6]->status(), QXTransferAudioModel::Done);
    EXPECT_EQ(stored[6]->result(), "new words");
    // All seven rows have text files, so all are listed.
    EXPECT_EQ(view->tableView()->rowCount(), 7);
}

TEST_F(TransferAudioView, TheFailureMessageOfAFileJobLeavesThePopup)
{
    refuseConnections();
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    ASSERT_NO_FATAL_FAILURE(runJobThatEndsAtOnce(audio));
    // The refused connection's message appears in the voice popup.
    EXPECT_TRUE(popup.shown);
    EXPECT_TRUE(popup.take().contains("show 0 连接服务器失败,请检查网络"));
    scheduler.advance(QXWebApiAsrService::kTransferFailureShownMs);
    EXPECT_FALSE(popup.shown) << "the message goes by itself";
    EXPECT_EQ(popup.take(), QStringList{"dismiss"});

    // A live session begun while the message shows keeps its own popup.
    ASSERT_NO_FATAL_FAILURE(runJobThatEndsAtOnce(audio));
    popup.take();
    UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), peer.url());
    // A live session started straight on the recognizer, while the file job's failure message is
    // still due to go.
    asr->beginAsrIsTransferAudio(false, nullptr);
    popup.showSpeechView("请说话...", 33);
    // Three display periods pass and the live session's popup is not dismissed.
    scheduler.advance(QXWebApiAsrService::kTransferFailureShownMs * 3);
    EXPECT_TRUE(popup.shown);
    EXPECT_FALSE(popup.take().contains("dismiss"));
    asr->cancelAsr();
}

TEST_F(TransferAudioView, AnEndWhileIdleChangesNothing)
{
    makeView();
    browse("/home/u/talk.mp3");
    view->setOutputPath("/home/u/out.wav");
    // An end report with no current job leaves the path, the output and the table untouched.
    view->speechManagerRecognitionStatusChangeEndAsr("someone else's words", true);
    EXPECT_EQ(view->pathTextField()->text(), "file:///home/u/talk.mp3");
    EXPECT_EQ(view->outputPath(), "/home/u/out.wav");
    EXPECT_TRUE(rows().empty());
}

TEST_F(TransferAudioView, ANewLanguageRetitlesAndKeepsTheJob)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    // Retitled in English while the job keeps running.
    EXPECT_EQ(view->startTransferBtn()->title(), "Transcribe");
    EXPECT_EQ(view->pathTextField()->placeholderText(), "Enter the audio path…");
    EXPECT_EQ(view->pathTextField()->text(), QUrl::fromLocalFile(audio).toString());
    EXPECT_EQ(view->outputPath(), transferFolder() + "/talk.wav");
    EXPECT_NE(view->currentTransferAudioModel(), nullptr);
    EXPECT_EQ(view->tableView()->rowCount(), 1);
    // This fixture does not reset the language itself.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

TEST_F(TransferAudioView, TheListCannotBeSelectedAndHasNoHeaderOrScroller)
{
    makeView();
    QTableWidget *table = view->tableView();
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Each row is 30 pixels high.
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 30);
}

// A row and the recognizer's progress reports.
TEST(TransferAudioCell, ProgressMovesOnlyTheRingOfItsOwnJob)
{
    // A scheduler of its own, since this test has no rig.
    VirtualScheduler scheduler;
    Scheduler::setMain(&scheduler);
    FakeRecognizer recognizer;
    {
        QXTransferAudioCellView cell(recognizer);
        // The cell registers with the recognizer when it is constructed.
        EXPECT_TRUE(recognizer.listeners.contains(&cell));
        QXTransferAudioModel record;
        record.setIdStr("100");
        record.setStatus(0);
        cell.setModel(record);
        PCProgressView *ring = cell.progressBtn();
        EXPECT_EQ(ring->progressLineWidth(), 2);
        EXPECT_EQ(ring->backgroundLineWidth(), 2);
        EXPECT_EQ(ring->progressLineColor(), QColor(0, 122, 255));
        QXTransferAudioModel other;
        other.setIdStr("101");
        QXTransferAudioModel unnamed;
        unnamed.setIdStr("");
        QXTransferAudioModel same;
        same.setIdStr("100");
        // Reports for another id, an empty id and no record all leave the ring at 0.
        cell.speechManagerRecognitionUpdateTransferProgress(0.5, &other);
        cell.speechManagerRecognitionUpdateTransferProgress(0.5, &unnamed);
        cell.speechManagerRecognitionUpdateTransferProgress(0.5, nullptr);
        EXPECT_EQ(cell.progressBtn()->progress(), 0.0);
        // Matching is by idStr, not by record pointer.
        cell.speechManagerRecognitionUpdateTransferProgress(0.4, &same);
        EXPECT_DOUBLE_EQ(cell.progressBtn()->progress(), 0.4) << "a separate record with the same idStr";
        scheduler.advance(1000);
        // After 1 s of virtual time the drawn progress has caught up to 0.4.
        EXPECT_DOUBLE_EQ(cell.progressBtn()->shownProgress(), 0.4);
    }
    // The cell's destructor took it off the recognizer's listeners.
    EXPECT_TRUE(recognizer.listeners.isEmpty()) << "a row leaves the listeners when it goes";
    Scheduler::setMain(nullptr);
}

TEST(TransferAudioCell, ALongPathIsCutInTheMiddleAndRevealedWhole)
{
    FakeRecognizer recognizer;
    FakeWorkspace workspace;
    Service<Workspace>::install(&workspace);
    QXTransferAudioCellView cell(recognizer);
    QXTransferAudioModel record;
    // A path long enough to be elided in a 300-pixel row.
    const QString path = "/home/someone/.local/share/quellix/TransferAudio/" + QString(60, 'x') + "/interview.txt";
    record.setPath(path);
    record.setStatus(1);
    cell.setModel(record);
    cell.resize(300, 30);
    cell.show();
    ASSERT_TRUE(runPostedWork());
    const QString shown = cell.nameTextField()->text();
    // U+2026 marks the cut. The start and the file name are kept, and the tooltip holds the whole
    // path.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("interview.txt")) << shown.toStdString();
    EXPECT_EQ(cell.nameTextField()->toolTip(), path);
    cell.openBtn()->click();
    // Reveal gets the whole path, not the elided text.
    EXPECT_EQ(workspace.revealed, QStringList{path});
    Service<Workspace>::install(nullptr);
}

TEST_F(TransferAudioView, ThePanelAndItsRowsLeaveTheListenersWhenTheyGo)
{
    makeView();
    const QString audio = writeFile(folders.root() + "/talk.wav", wav16k(secondOf16k()));
    browse(audio);
    view->startTransferBtn()->click();
    ASSERT_TRUE(jobStarted());
    QXTransferAudioView *panel = view.get();
    QXTransferAudioCellView *row = cell(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(asr->isStatusListener(panel));
    EXPECT_TRUE(asr->isStatusListener(row));
    // Destroying the panel also takes its rows off the listeners.
    view.reset();
    EXPECT_FALSE(asr->isStatusListener(panel));
    EXPECT_FALSE(asr->isStatusListener(row));
    // The session goes on and ends without anyone to tell.
    ASSERT_TRUE(streamToTheEnd());
    asr->cancelAsr();
    // The row is never finished because no listener is left to update it.
    EXPECT_EQ(rows().at(0)->status(), 0);
}

// The real media module decodes the MP3 fixture: with the default multimedia
// backend when it can, else in a child process on the other backend.
constexpr char kOtherBackendChild[] = "QUELLIX_TRANSFER_MP3_CHILD";

TEST_F(TransferAudioView, AnMp3IsSentAs16kPcm)
{
    // The real media module, loaded on first use.
    LazyAudioMedia real;
    const QString mp3 = QStringLiteral(QUELLIX_SOURCE_DIR "/tests/account/fixtures/tone.mp3");
    {
        std::unique_ptr<AudioFileDecoder> probe = real.createAudioFileDecoder();
        // Skips when the media module cannot be loaded.
        QX_REQUIRE_INSTALLED(probe, "the media module cannot be opened here");
        bool answered = false;
        bool decoded = false;
        probe->decode(mp3, [&](std::optional<AudioFileDecoder::Pcm> pcm) {
            answered = true;
            decoded = pcm && !pcm->samples.isEmpty();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << "the decoder never answered";
        // In the child, an MP3 that will not decode is a skip. In the parent it leads on to the
        // child run.
        QX_REQUIRE_INSTALLED(decoded || qEnvironmentVariableIsEmpty(kOtherBackendChild),
                             "no multimedia backend decodes MP3 on this machine (the GStreamer backend needs "
                             "gstreamer1.0-plugins-base and -good)");
        if (!decoded) {
            const ChildHome home;
            QProcess child;
            QProcessEnvironment env = home.environment();
            env.insert(kOtherBackendChild, "1");
            // The child uses whichever backend the parent did not: ffmpeg, or gstreamer when the
            // parent's was ffmpeg.
            env.insert("QT_MEDIA_BACKEND", env.value("QT_MEDIA_BACKEND") == "ffmpeg" ? "gstreamer" : "ffmpeg");
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The child reruns only this test.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=TransferAudioView.AnMp3IsSentAs16kPcm")});
            ASSERT_TRUE(child.waitForFinished(90000));
            const QByteArray output = child.readAll();
            // A skip in the child becomes a skip here.
            if (output.contains("[  SKIPPED ]"))
                GTEST_SKIP() << output.constData();
            EXPECT_EQ(child.exitCode(), 0) << output.constData();
            // The child must have passed exactly this one test.
            EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
            return;
        }
    }
    // The panel decodes with the real module; the fake is put back at the end.
    Service<AudioMedia>::install(&real);
    makeView();
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "tone"));
    browse(mp3);
    view->startTransferBtn()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentTransferAudioModel() != nullptr; }, 10000));
    const QByteArray wav = readAll(transferFolder() + "/tone.wav");
    // Offset 22 is the channel count, 1 in little-endian.
    EXPECT_EQ(wav.mid(22, 2), QByteArray::fromHex("0100")) << "mono";
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 16000u);
    // Half a second of audio, give or take the coder's padding.
    EXPECT_GE(wav.size() - 44, 15000);
    EXPECT_LE(wav.size() - 44, 20000);
    ASSERT_TRUE(streamToTheEnd());
    const QList<QByteArray> sent = contents();
    // Every frame but the empty end frame together makes the WAV's sample data.
    EXPECT_EQ(sent.mid(0, sent.size() - 1).join(), wav.mid(44)) << "the samples of the WAV, without its header";
    ASSERT_TRUE(idle());
    // The panel goes before the fake media is put back, so it is never left holding the real
    // module.
    view.reset();
    Service<AudioMedia>::install(&media);
}

} // namespace
