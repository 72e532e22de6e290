/*
 * Tests QXTransferAudioTask, which transcribes an audio file through QXWebApiAsrService and a
 * WebSocket speech peer. Raw PCM is cut into blocks of up to 1280 bytes; WAV audio, or audio from
 * the decoder for other formats, is first turned into 16 kHz mono. Blocks go out one per scheduler
 * interval and end with an empty end frame. Progress, the finished status, the transcript file and
 * the job's row in an sqlite store are checked. The virtual scheduler paces the blocks, and
 * ScriptedDecoder holds each decode until a test completes it.
 */
#include "RecognizerRig.h"
#include "common/PostedWork.h"

#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/AudioMedia.h"
#include "voice/QXTransferAudioModel.h"
#include "voice/QXTransferAudioTask.h"
#include "voice/QXWebApiAsrService.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A decoder that answers when the test says so.
struct ScriptedDecoder : AudioFileDecoder {
    // Both pointers must be set before decode is called, which dereferences them without a check.
    QStringList *paths = nullptr;
    // The stored callback lets a test finish the decode later, with audio or with std::nullopt.
    Done *pending = nullptr;
    void decode(const QString &path, Done done) override
    {
        *paths << path;
        *pending = std::move(done);
    }
};

// Builds a 44-byte PCM WAV file around pcm. The RIFF size counts everything after its own field
// (36 + data), fmt is 16 bytes with format 1, and samples are 16-bit. The byte rate is rate ×
// channels × 2, and the block align is channels × 2. For 8000 Hz stereo, that gives 32000 and 4.
QByteArray wavFile(const QByteArray &pcm, int rate, int channels)
{
    QByteArray out("RIFF");
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    u32(quint32(36 + pcm.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2));
    u16(16);
    out.append("data");
    u32(quint32(pcm.size()));
    out.append(pcm);
    return out;
}

class TransferAudio : public ::testing::Test, public RecognizerRig {
  protected:
    void SetUp() override
    {
        build();
        // Each decoder created by the service reports to this fixture, so the test sees the path
        // and can answer the decode.
        asr->setFileDecoderForTesting([this] {
            auto d = std::make_unique<ScriptedDecoder>();
            d->paths = &decoded;
            d->pending = &pendingDecode;
            return d;
        });
        store = std::make_unique<VEZSqliteOperation>(folders.root() + "/jobs.sqlite");
        task = std::make_unique<QXTransferAudioTask>(*asr, *store);
        task->setProgressHandler([this](QXTransferAudioModel *j, double p) {
            progressJobs << j;
            progress << p;
        });
        task->setFinishedHandler([this](QXTransferAudioModel *j) { finished << j->status(); });
        // Under an "out" folder inside the test root, where the transcript file is written.
        job.setPath(folders.root() + "/out/transcript.txt");
    }
    void TearDown() override
    {
        // The task holds the service and the store, so it goes before the rig is torn down.
        task.reset();
        tearDown();
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = folders.root() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The base64 "content" of each frame the peer received, decoded; the end frame gives an empty
    // array.
    QList<QByteArray> contents() const
    {
        QList<QByteArray> out;
        for (const QJsonObject &frame : peer.frames())
            out << QByteArray::fromBase64(frame["content"].toString().toLatin1());
        return out;
    }
    std::vector<std::unique_ptr<QXTransferAudioModel>> rows()
    {
        return store->selectAllDataBaseWithtableName<QXTransferAudioModel>(QXTransferAudioModel::kTableName);
    }

    std::unique_ptr<VEZSqliteOperation> store;
    std::unique_ptr<QXTransferAudioTask> task;
    QXTransferAudioModel job;
    QStringList decoded;
    AudioFileDecoder::Done pendingDecode;
    QList<double> progress;
    QList<QXTransferAudioModel *> progressJobs;
    QList<qint64> finished;
};

TEST_F(TransferAudio, BlocksArePacedOnePer40MsThenTheEndFrameWithProgressAndTheJob)
{
    // 3000 bytes: two full 1280-byte blocks and a last block of 440.
    const QByteArray raw = QByteArray(1280, 'a') + QByteArray(1280, 'b') + QByteArray(440, 'c');
    task->start(writeFile("speech.pcm", raw), &job);
    EXPECT_EQ(asr->allTransferArrCount(), 3);
    ASSERT_TRUE(peer.waitForFrames(1)) << "the first block goes when the socket opens";
    EXPECT_EQ(capture.starts, 0) << "a file job records nothing";
    watchThatNothingHappens();
    EXPECT_EQ(peer.frames().size(), 1) << "the next ones wait for the scheduler";
    // Frames 2 and 3 carry blocks; frame 4 is the end frame, after the third interval.
    for (int i = 2; i <= 4; ++i) {
        scheduler.advance(QXWebApiAsrService::kTransferIntervalMs);
        ASSERT_TRUE(peer.waitForFrames(i)) << i;
    }
    scheduler.advance(400);
    watchThatNothingHappens(); // nothing after the end frame
    const QList<QJsonObject> frames = peer.frames();
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(contents(), (QList<QByteArray>{QByteArray(1280, 'a'), QByteArray(1280, 'b'), QByteArray(440, 'c'), {}}));
    const QList<std::pair<bool, bool>> flags = {{true, false}, {false, false}, {false, false}, {false, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i]["start"].toBool(), flags[i].first) << i;
        EXPECT_EQ(frames[i]["end"].toBool(), flags[i].second) << i;
        EXPECT_EQ(frames[i]["rate"].toString(), "16k");
        EXPECT_EQ(frames[i]["format"].toString(), "pcm");
    }
    EXPECT_EQ(frames[3]["content"].toString(), "");
    ASSERT_EQ(progress.size(), 4);
    // Each sent block reports the blocks sent so far over 3; the end frame reports 1 again.
    EXPECT_DOUBLE_EQ(progress[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(progress[1], 2.0 / 3);
    EXPECT_DOUBLE_EQ(progress[2], 1.0);
    EXPECT_DOUBLE_EQ(progress[3], 1.0);
    EXPECT_EQ(progressJobs, QList<QXTransferAudioModel *>(4, &job)) << "each report names the job";
    EXPECT_EQ(silenced, 0) << "only captures silence the output";
}

TEST_F(TransferAudio, BlockCountsFollowTheLength)
{
    struct Case {
        int bytes;
        qsizetype blocks;
    };
    // Blocks are the length over 1280, rounded up, with at least one. Examples: 2560 gives 2, an
    // empty file gives 1 empty block, 1 byte gives 1, and 1281 gives 2.
    for (const Case c : {Case{2560, 2}, Case{0, 1}, Case{1, 1}, Case{1281, 2}}) {
        asr->beginAsrIsTransferAudio(true, nullptr);
        asr->transferAudioWithFilePath(writeFile("n.pcm", QByteArray(c.bytes, 'x')), &job);
        EXPECT_EQ(asr->allTransferArrCount(), c.blocks) << c.bytes;
    }
}

TEST_F(TransferAudio, AnEmptyFileSendsOneEmptyBlockThenTheEndFrame)
{
    task->start(writeFile("empty.pcm", {}), &job);
    ASSERT_TRUE(peer.waitForFrames(1));
    scheduler.advance(40);
    ASSERT_TRUE(peer.waitForFrames(2));
    EXPECT_EQ(contents(), (QList<QByteArray>{{}, {}}));
    EXPECT_TRUE(peer.frames()[0]["start"].toBool());
    EXPECT_TRUE(peer.frames()[1]["end"].toBool());
}

TEST_F(TransferAudio, AWavFileIsSentAsItsAudioNotItsContainer)
{
    QByteArray stereo8k;
    for (int i = 0; i < 800; ++i) {
        char s[4];
        qToLittleEndian<qint16>(qint16(1000), s);
        qToLittleEndian<qint16>(qint16(3000), s + 2);
        stereo8k.append(s, 4);
    }
    task->start(writeFile("voice.wav", wavFile(stereo8k, 8000, 2)), &job);
    ASSERT_TRUE(peer.waitForFrames(1));
    const QByteArray first = contents()[0];
    EXPECT_FALSE(first.contains("RIFF"));
    // The left and right samples, 1000 and 3000, mix to 2000. Doubling 800 frames to 1600 samples
    // gives 3200 bytes: blocks of 1280, 1280 and 640.
    EXPECT_EQ(asr->allTransferArrCount(), 3) << "800 frames at 8 kHz are 1600 samples at 16 kHz: 3200 bytes";
    ASSERT_EQ(first.size(), 1280);
    for (int i = 0; i < 640; ++i)
        ASSERT_EQ(qFromLittleEndian<qint16>(first.constData() + 2 * i), 2000) << "mono mix at sample " << i;
}

TEST_F(TransferAudio, TheLastReplyWritesTheTranscriptAndMarksTheRowDone)
{
    peer.replyAfterFrames(1, WebSocketAsrPeer::reply("FIN", "第一句"));
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "第二句"));
    task->start(writeFile("speech.pcm", QByteArray(2000, 'x')), &job);
    ASSERT_EQ(rows().size(), 1u);
    // The row is stored when the job starts, with status 0, before any reply.
    EXPECT_EQ(rows()[0]->status(), 0);
    ASSERT_TRUE(peer.waitForFrames(1));
    // Two intervals: the last data block, then the end frame, which draws the LAST reply.
    scheduler.advance(80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Done});
    QFile out(job.path());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(out.readAll());
    EXPECT_EQ(text, job.result());
    EXPECT_TRUE(text.contains("第一句") && text.contains("第二句")) << text.toStdString();
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->idStr(), job.idStr());
    EXPECT_EQ(stored[0]->status(), QXTransferAudioModel::Done);
    EXPECT_EQ(stored[0]->result(), text);
}

TEST_F(TransferAudio, ARefusedConnectionFailsTheJob)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // This port has just been closed, so the connection is refused.
    UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), QStringLiteral("ws://127.0.0.1:%1/ws").arg(port));
    task->start(writeFile("speech.pcm", QByteArray(3000, 'x')), &job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Failed});
    EXPECT_EQ(rows()[0]->status(), QXTransferAudioModel::Failed);
    EXPECT_FALSE(asr->isTransferAudio());
}

TEST_F(TransferAudio, AJobEndsFailedWhenItCannotFinish)
{
    struct Case {
        const char *name;
        std::function<void(TransferAudio &)> act;
    };
    const QList<Case> cases = {
        {"cancelled", [](TransferAudio &t) { t.asr->cancelAsr(); }},
        {"displaced by a voice session", [](TransferAudio &t) { t.asr->beginAsrIsTransferAudio(false, nullptr); }},
    };
    for (const Case &c : cases) {
        finished.clear();
        task->start(writeFile("speech.pcm", QByteArray(3000, 'x')), &job);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asr->isWebSocketOpen(); }, 5000)) << c.name;
        c.act(*this);
        // Both actions fail the job at once, before any further frame is sent.
        EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Failed}) << c.name;
        const qsizetype reported = progress.size();
        scheduler.advance(400);
        EXPECT_EQ(progress.size(), reported) << c.name << ": nothing more is sent";
    }
}

TEST_F(TransferAudio, UndecodableFilesAndFailedWritesFailTheJob)
{
    // A RIFF header with no fmt or data chunk: the job fails at once, before any frame is sent.
    task->start(writeFile("broken.wav", QByteArray("RIFF\x04\0\0\0WAVE", 12)), &job);
    EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Failed}) << "a WAV without audio";

    finished.clear();
    QXTransferAudioModel other;
    task->start(writeFile("song.ogg", "not audio"), &other);
    ASSERT_EQ(decoded.size(), 1);
    // Answers the held decode with no audio.
    pendingDecode(std::nullopt);
    EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Failed}) << "the decoder refuses it";

    finished.clear();
    QXTransferAudioModel third;
    // The transcript's folder would be the file speech.pcm, written below, so the transcript
    // cannot be created.
    third.setPath(folders.root() + "/speech.pcm/cannot-be-a-folder.txt");
    peer.replyWhenStreamEnds(WebSocketAsrPeer::reply("LAST", "文本"));
    task->start(writeFile("speech.pcm", QByteArray(100, 'x')), &third);
    ASSERT_TRUE(peer.waitForFrames(1));
    scheduler.advance(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList<qint64>{QXTransferAudioModel::Failed}) << "the transcript cannot be written";
}

TEST_F(TransferAudio, OtherFormatsAreSentAsTheDecodersAudioAt16kMono)
{
    task->start(writeFile("song.ogg", "container"), &job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asr->isWebSocketOpen(); }, 5000));
    // The socket is open, but the first block waits for the decoder's audio.
    EXPECT_EQ(peer.frames().size(), 0) << "nothing goes before the audio is decoded";
    QByteArray mono32k;
    for (int i = 0; i < 1280; ++i) {
        char s[2];
        qToLittleEndian<qint16>(qint16(500), s);
        mono32k.append(s, 2);
    }
    pendingDecode(AudioFileDecoder::Pcm{mono32k, 32000, 1});
    ASSERT_TRUE(peer.waitForFrames(1));
    // 1280 samples at 32 kHz give 640 at 16 kHz, which is 1280 bytes: exactly one block. A
    // constant value stays 500 after the conversion.
    EXPECT_EQ(asr->allTransferArrCount(), 1) << "1280 samples at 32 kHz are 640 at 16 kHz";
    const QByteArray first = contents()[0];
    ASSERT_EQ(first.size(), 1280);
    EXPECT_EQ(qFromLittleEndian<qint16>(first.constData()), 500);
}

} // namespace
