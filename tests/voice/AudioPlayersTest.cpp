#include "common/TestFolders.h"

#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/fake/FakeAudioMedia.h"
#include "voice/AppAudioTool.h"
#include "voice/AudioQueuePlay.h"
#include "voice/QXSpeechService.h"

#include <QFile>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class AudioPlayers : public ::testing::Test {
  protected:
    QString writeCacheFile(const QString &name)
    {
        const QString path = AppPaths::cacheDirectory() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF....");
        return path;
    }

    TestFolders folders;
    FakeAudioMedia media;
    AppAudioTool tool{[this] { return &media; }};
    VirtualScheduler scheduler;
};

TEST_F(AudioPlayers, StopBeforeAnythingPlayedDoesNothingAndAnEmptyLinkPlaysNothing)
{
    tool.stop();
    tool.playAudioWithURL("");
    EXPECT_TRUE(media.take().isEmpty());
    tool.playAudioWithURL("http://127.0.0.1:1/a.mp3");
    tool.playAudioWithURL("");
    tool.stop();
    EXPECT_EQ(media.take(), (QStringList{"play http://127.0.0.1:1/a.mp3", "stream pause", "stream pause"}));
}

TEST_F(AudioPlayers, MusicPlaysFromTheCacheFolderAndACountBelowOnePlaysOnce)
{
    const QString path = writeCacheFile("ding.wav");
    EXPECT_EQ(AppAudioTool::musicPath("ding.wav", 1), path);
    EXPECT_FALSE(path.startsWith("/tmp/ding")) << "not the shared temporary folder";
    struct Case {
        qint64 count;
        QString played;
    };
    for (const Case &c : {Case{0, "file play 1"}, Case{-1, "file play 1"}, Case{3, "file play 3"}}) {
        EXPECT_TRUE(tool.playMusic("ding.wav", 1, c.count)) << c.count;
        const QStringList calls = media.take();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.last(), c.played) << c.count;
    }
    EXPECT_FALSE(tool.playMusic("", 1, 1));
    EXPECT_FALSE(tool.playMusic("missing.wav", 1, 1));
    media.unloadable << path;
    EXPECT_FALSE(tool.playMusic("ding.wav", 1, 1)) << "a file the player cannot open";
}

TEST_F(AudioPlayers, TheEndBlockHearsTheEndOfAFile)
{
    writeCacheFile("ding.wav");
    QList<bool> ends;
    ASSERT_TRUE(tool.playMusic("ding.wav", 1, 1, [&](bool ok) { ends << ok; }));
    media.soundFile->finished();
    EXPECT_EQ(ends, QList<bool>{true});
    tool.stop();
    EXPECT_FALSE(media.soundFile->isPlaying());
}

TEST_F(AudioPlayers, LongTextsAreSpokenInChunksUnder101Characters)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QString("片段%1长度").arg(i, 2, 10, QChar('0')) + (i % 2 ? "，" : ",");
    ASSERT_GE(text.size(), 200);
    const QStringList chunks = AppAudioTool::onlineSpeechChunks(text);
    EXPECT_GT(chunks.size(), 1);
    QString joined;
    for (const QString &chunk : chunks) {
        EXPECT_LT(chunk.size(), 101) << "the pieces of one item: " << chunk.toStdString();
        EXPECT_TRUE(chunk.endsWith(',') || chunk.endsWith("，")) << "cut after a mark: " << chunk.toStdString();
        joined += chunk;
    }
    EXPECT_EQ(joined, text) << "the text's own marks, nothing added or lost";

    UserDefaults::standard().setValue("QX_OnlineSpeechURL_Key", "http://127.0.0.1:9/");
    const QList<QUrl> urls = AppAudioTool::onlineSpeechURLs(text, "zh");
    ASSERT_EQ(urls.size(), chunks.size());
    EXPECT_EQ(urls[0].path(), "/translate_tts");
    EXPECT_EQ(QUrlQuery(urls[0]).queryItemValue("q", QUrl::FullyDecoded), chunks[0]);
    EXPECT_EQ(QUrlQuery(urls[0]).queryItemValue("tl"), "zh");

    const QList<QUrl> shortOne = AppAudioTool::onlineSpeechURLs("你好 world", "en");
    ASSERT_EQ(shortOne.size(), 1);
    EXPECT_EQ(shortOne[0].path(), "/text2audio");
    EXPECT_EQ(QUrlQuery(shortOne[0]).queryItemValue("text", QUrl::FullyDecoded), "你好 world");
    EXPECT_EQ(QUrlQuery(shortOne[0]).queryItemValue("lan"), "zh");
    tool.playAudioWithText(text, "zh");
    EXPECT_EQ(media.take().size(), 1) << "one queue of every chunk";
}

TEST_F(AudioPlayers, SpokenChunksKeepTheirMarksAndNeverEndInDoubledStops)
{
    QString sentences;
    for (int i = 0; i < 8; ++i)
        sentences += QStringLiteral("Good morning, everyone. Are we ready? ");
    const QString longPiece = QString(150, QLatin1Char('a'));
    struct Case {
        const char *name;
        QString text;
    } cases[] = {
        {"sentences", sentences},
        {"endsWithAMark", QString(sentences).trimmed()},
        {"aLongPieceFirst", longPiece + QStringLiteral(". Then more.")},
        {"chineseMarks", QString(30, QChar(0x4F60)) + QStringLiteral("。") + QString(80, QChar(0x597D)) + QStringLiteral("！")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList chunks = AppAudioTool::onlineSpeechChunks(c.text);
        ASSERT_GT(chunks.size(), 1);
        EXPECT_EQ(chunks.join(QString()), c.text);
        for (const QString &chunk : chunks) {
            EXPECT_FALSE(chunk.isEmpty());
            EXPECT_FALSE(chunk.endsWith(QStringLiteral(".."))) << chunk.toStdString();
            if (chunk != longPiece + QLatin1Char('.'))
                EXPECT_LT(chunk.size(), 101) << chunk.toStdString();
        }
    }
    EXPECT_EQ(AppAudioTool::onlineSpeechChunks(longPiece + QStringLiteral(". Then more.")),
              (QStringList{longPiece + QLatin1Char('.'), QStringLiteral(" Then more.")}));
}

TEST_F(AudioPlayers, TheQueuePlayerSplitsLongBlocksAndDrainsAsTheOutputFreesRoom)
{
    AudioQueuePlay player(0, &media, scheduler);
    EXPECT_EQ(player.sampleRate(), 8000);
    ASSERT_TRUE(player.hasOutput());
    media.output->capacity = 3000;
    player.playWithData(QByteArray(4500, 'a'));
    QList<qsizetype> sizes;
    for (const QByteArray &w : media.output->writes)
        sizes << w.size();
    EXPECT_EQ(sizes, (QList<qsizetype>{2000, 1000})) << "at most 2000 bytes a piece, only what fits";
    EXPECT_EQ(player.queuedBytes(), 1500);
    media.output->capacity = 10000;
    scheduler.advance(AudioQueuePlay::kDrainIntervalMs);
    EXPECT_EQ(media.output->writes.last().size(), 1500);
    EXPECT_EQ(player.queuedBytes(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing left to drain";
}

TEST_F(AudioPlayers, AStoppedOutputDropsAudioInsteadOfWaiting)
{
    AudioQueuePlay player(16000, &media, scheduler);
    media.output->capacity = 0;
    player.playWithData(QByteArray(1000, 'a'));
    EXPECT_EQ(player.queuedBytes(), 1000);
    media.output->active = false;
    scheduler.advance(AudioQueuePlay::kDrainIntervalMs);
    EXPECT_EQ(player.queuedBytes(), 0);
    player.playWithData(QByteArray(1000, 'b'));
    EXPECT_EQ(player.queuedBytes(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(AudioPlayers, TheRecorderHandsOverSelfRecordFromTheCacheFolder)
{
    QXSpeechService service([this] { return &media; });
    EXPECT_EQ(QXSpeechService::recordPath(), AppPaths::cacheDirectory() + "/selfRecord.wav");
    QList<QPair<bool, QVariant>> results;
    service.startRecordingCallback([&](bool ok, const QVariant &r) { results.append({ok, r}); });
    EXPECT_EQ(media.take(), QStringList{"record " + QXSpeechService::recordPath() + " 60000"});
    {
        QFile f(QXSpeechService::recordPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFFdata");
    }
    service.stopRecording();
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].first);
    EXPECT_EQ(results[0].second.toByteArray(), "RIFFdata");

    service.startRecordingCallback([&](bool ok, const QVariant &r) { results.append({ok, r}); });
    EXPECT_FALSE(QFile::exists(QXSpeechService::recordPath())) << "an old recording is removed first";
    service.startRecordingCallback([&](bool ok, const QVariant &r) { results.append({ok, r}); });
    EXPECT_FALSE(service.isRecording()) << "a start while recording stops it";
    service.stopRecording();
    ASSERT_EQ(results.size(), 2);
    EXPECT_FALSE(results[1].first);
    EXPECT_EQ(results[1].second.toString(), "录音失败");
}

} // namespace
