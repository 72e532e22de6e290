/*
 * Checks AppAudioTool, AudioQueuePlay and QXSpeechService against FakeAudioMedia. The fake records
 * each media call as a string that take() returns and clears, and keeps the sound file, output and
 * effects for tests to drive. TestFolders gives the cache and log folders, and the
 * VirtualScheduler drives the queue player's drain timer. The tests cover streaming and music,
 * online speech chunks and URLs, the queued PCM output, the recorder's hand-over of its file, and
 * event and desktop system sounds with their ids and end blocks.
 */
#include "common/TestFolders.h"

#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/fake/FakeAudioMedia.h"
#include "voice/AppAudioTool.h"
#include "voice/AudioQueuePlay.h"
#include "voice/QXSpeechService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Fixture shared by the player tests: a fake media backend, the tool wired to it and a virtual
// scheduler for the queue player's drain timer.
class AudioPlayers : public ::testing::Test {
  protected:
    // Writes a small file into the cache folder, where playMusic looks for names, and returns its
    // path.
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
    // The tool reaches the fake media only through this factory.
    AppAudioTool tool{[this] { return &media; }};
    VirtualScheduler scheduler;
};

// Stop or an empty link with nothing playing calls nothing. Once a stream has played, an empty
// link and a stop each pause it.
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
    // A count of 0 or -1 plays once; 3 plays three times.
    for (const Case &c : {Case{0, "file play 1"}, Case{-1, "file play 1"}, Case{3, "file play 3"}}) {
        EXPECT_TRUE(tool.playMusic("ding.wav", 1, c.count)) << c.count;
        const QStringList calls = media.take();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.last(), c.played) << c.count;
    }
    // An empty name, a file not in the cache and a file the player cannot load all return false.
    EXPECT_FALSE(tool.playMusic("", 1, 1));
    EXPECT_FALSE(tool.playMusic("missing.wav", 1, 1));
    media.unloadable << path;
    EXPECT_FALSE(tool.playMusic("ding.wav", 1, 1)) << "a file the player cannot open";
}

TEST_F(AudioPlayers, TheEndBlockHearsTheEndOfAFile)
{
    writeCacheFile("ding.wav");
    QList<bool> ends;
    // The block hears true when the file finishes, and stop leaves the file not playing.
    ASSERT_TRUE(tool.playMusic("ding.wav", 1, 1, [&](bool ok) { ends << ok; }));
    media.soundFile->finished();
    EXPECT_EQ(ends, QList<bool>{true});
    tool.stop();
    EXPECT_FALSE(media.soundFile->isPlaying());
}

TEST_F(AudioPlayers, LongTextsAreSpokenInChunksUnder101Characters)
{
    // Forty pieces alternating ASCII and full-width commas give at least 200 characters, so the
    // text must be split.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QString("片段%1长度").arg(i, 2, 10, QChar('0')) + (i % 2 ? "，" : ",");
    ASSERT_GE(text.size(), 200);
    const QStringList chunks = AppAudioTool::onlineSpeechChunks(text);
    EXPECT_GT(chunks.size(), 1);
    QString joined;
    for (const QString &chunk : chunks) {
        EXPECT_LT(chunk.size(), 101) << "the parts of one item: " << chunk.toStdString();
        EXPECT_TRUE(chunk.endsWith(',') || chunk.endsWith("，")) << "cut after a mark: " << chunk.toStdString();
        joined += chunk;
    }
    EXPECT_EQ(joined, text) << "the text's own marks, nothing added or lost";

    // The speech service base is read from this user-defaults key.
    UserDefaults::standard().setValue("QX_OnlineSpeechURL_Key", "http://127.0.0.1:9/");
    const QList<QUrl> urls = AppAudioTool::onlineSpeechURLs(text, "zh");
    ASSERT_EQ(urls.size(), chunks.size());
    EXPECT_EQ(urls[0].path(), "/translate_tts");
    EXPECT_EQ(QUrlQuery(urls[0]).queryItemValue("q", QUrl::FullyDecoded), chunks[0]);
    EXPECT_EQ(QUrlQuery(urls[0]).queryItemValue("tl"), "zh");

    // A short text uses text2audio with one URL, and lan is zh although en was asked.
    const QList<QUrl> shortOne = AppAudioTool::onlineSpeechURLs("你好 world", "en");
    ASSERT_EQ(shortOne.size(), 1);
    EXPECT_EQ(shortOne[0].path(), "/text2audio");
    EXPECT_EQ(QUrlQuery(shortOne[0]).queryItemValue("text", QUrl::FullyDecoded), "你好 world");
    EXPECT_EQ(QUrlQuery(shortOne[0]).queryItemValue("lan"), "zh");
    // Every chunk is queued in one media call.
    tool.playAudioWithText(text, "zh");
    EXPECT_EQ(media.take().size(), 1) << "one queue of every chunk";
}

// Chunks join back to the exact text and never end in "..". The only chunk allowed past 100
// characters is a 150-letter run with no mark before its period, which is kept whole with that
// period.
TEST_F(AudioPlayers, SpokenChunksKeepTheirMarksAndNeverEndInDoubledStops)
{
    QString sentences;
    for (int i = 0; i < 8; ++i)
        sentences += QStringLiteral("Good morning, everyone. Are we ready? ");
    const QString longPart = QString(150, QLatin1Char('a'));
    struct Case {
        const char *name;
        QString text;
    } cases[] = {
        {"sentences", sentences},
        {"endsWithAMark", QString(sentences).trimmed()},
        {"aLongPartFirst", longPart + QStringLiteral(". Then more.")},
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
            if (chunk != longPart + QLatin1Char('.'))
                EXPECT_LT(chunk.size(), 101) << chunk.toStdString();
        }
    }
    EXPECT_EQ(AppAudioTool::onlineSpeechChunks(longPart + QStringLiteral(". Then more.")),
              (QStringList{longPart + QLatin1Char('.'), QStringLiteral(" Then more.")}));
}

// Sample rate 0 becomes 8000. With 3000 bytes of room, 4500 bytes are written as 2000 and 1000 and
// 1500 stay queued. After one drain interval with room, the rest is written and no drain stays
// scheduled.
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
    EXPECT_EQ(sizes, (QList<qsizetype>{2000, 1000})) << "at most 2000 bytes a chunk, only what fits";
    EXPECT_EQ(player.queuedBytes(), 1500);
    media.output->capacity = 10000;
    scheduler.advance(AudioQueuePlay::kDrainIntervalMs);
    EXPECT_EQ(media.output->writes.last().size(), 1500);
    EXPECT_EQ(player.queuedBytes(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing left to drain";
}

// An output that stops being active drops the queue on the next drain. Later data is dropped at
// once and schedules no drain.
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

// Recording goes to selfRecord.wav in the cache with a 60000 limit, and stop hands the file's
// bytes to the callback. A new start removes the old file first, and a start while recording stops
// it; the stop after that gets one failure with its error text, as no file was written.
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

// An event sound gets an id above 2000 and is loaded once, then played again. Its end block hears
// one end per play, and missing or empty names load nothing. stopSound drops the block without
// stopping the sound, dispose stops and frees the player, and a new load gets a new id.
TEST_F(AudioPlayers, EventSoundsKeepTheirIdAndTellTheEndBlockOnce)
{
    QList<bool> ends;
    tool.playSound("ding.wav", [&](bool ok) { ends << ok; });
    EXPECT_EQ(media.take(), (QStringList{"effect load ding.wav", "effect play ding.wav"}));
    ASSERT_EQ(tool.soundIDs().keys(), QStringList{"ding.wav"});
    const AppAudioTool::SoundID id = tool.soundIDs().value("ding.wav");
    EXPECT_GT(id, 2000u) << "never an id that repeats";
    tool.playSound("ding.wav");
    EXPECT_EQ(media.take(), QStringList{"effect play ding.wav"}) << "made once, played again";
    media.effect("ding.wav")->end();
    media.effect("ding.wav")->end();
    EXPECT_EQ(ends, QList<bool>{true}) << "the end is told once per play";

    tool.playSound("missing.wav");
    tool.playSound("");
    EXPECT_TRUE(media.take().isEmpty());
    EXPECT_EQ(tool.soundIDs().size(), 1);

    tool.playSound("ding.wav");
    tool.stopSound("ding.wav");
    media.effect("ding.wav")->end();
    EXPECT_EQ(ends.size(), 1) << "stopSound drops the end block without cutting the sound";
    EXPECT_EQ(media.take(), QStringList{"effect play ding.wav"});

    tool.disposeSound("ding.wav");
    EXPECT_EQ(media.take(), QStringList{"effect stop ding.wav"});
    // The player is freed only once posted events run.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(media.effect("ding.wav"), nullptr);
    EXPECT_TRUE(tool.soundIDs().isEmpty());
    tool.playSound("ding.wav");
    EXPECT_EQ(media.take(), (QStringList{"effect load ding.wav", "effect play ding.wav"}));
    EXPECT_NE(tool.soundIDs().value("ding.wav"), id) << "a new id after the old one went";
}

TEST_F(AudioPlayers, SystemSoundIdsAreTheDesktopThemesAndRepeatFrom1000To2000)
{
    const QString data = folders.root() + "/share";
    const QString theme = data + "/sounds/freedesktop/stereo/";
    ASSERT_TRUE(QDir().mkpath(theme));
    for (const char *name : {"message.oga", "bell.oga", "message-new-instant.oga"}) {
        QFile f(theme + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        AppAudioTool::SoundID id;
        const char *file;
    };
    // Each data folder is searched in order for the desktop theme file: 1000, 1003 and 4096
    // resolve, while 1108, 4095 and 7 give an empty path.
    for (const Case &c : {Case{1000, "message.oga"}, Case{1003, "message-new-instant.oga"}, Case{4096, "bell.oga"},
                          Case{1108, ""}, Case{4095, ""}, Case{7, ""}})
        EXPECT_EQ(AppAudioTool::systemSoundPath(c.id, {folders.root() + "/none", data}),
                  QString(*c.file ? theme + c.file : "")) << c.id;

    // Saved so the real environment is restored at the end, after the data folders point at the
    // test theme.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_DATA_DIRS", (folders.root() + "/none").toUtf8());
    QList<bool> ends;
    tool.setPlayEndBlock([&](bool ok) { ends << ok; });

    // An id between 1000 and 2000 plays again at each end until stopped, and never tells the end
    // block.
    tool.playSystemSoundID(1003);
    EXPECT_EQ(media.take(), (QStringList{"effect load message-new-instant.oga", "effect play message-new-instant.oga"}));
    media.effect("message-new-instant.oga")->end();
    media.effect("message-new-instant.oga")->end();
    EXPECT_EQ(media.take(), (QStringList{"effect play message-new-instant.oga", "effect play message-new-instant.oga"}))
        << "repeats until stopped";
    EXPECT_TRUE(ends.isEmpty());
    tool.stopSystemSoundID(1003);
    EXPECT_EQ(media.take(), QStringList{"effect stop message-new-instant.oga"});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(media.effect("message-new-instant.oga"), nullptr) << "the player goes once the event loop turns";

    // 4096 lies outside that range, so it plays once and tells the block once.
    tool.playSystemSoundID(4096);
    media.effect("bell.oga")->end();
    media.effect("bell.oga")->end();
    EXPECT_EQ(ends, QList<bool>{true}) << "outside 1000-2000 a sound plays once and tells the block";
    EXPECT_EQ(media.take(), (QStringList{"effect load bell.oga", "effect play bell.oga"}));

    // Two tries at an id with no desktop sound play nothing and log the message once.
    tool.playSystemSoundID(4095);
    tool.playSystemSoundID(4095);
    EXPECT_TRUE(media.take().isEmpty()) << "the desktop has no sound for 4095";
    QString logged;
    const QDir logs(QXToolManager::logFolderPath());
    for (const QString &name : logs.entryList(QDir::Files)) {
        QFile log(logs.filePath(name));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        logged += QString::fromUtf8(log.readAll());
    }
    EXPECT_EQ(logged.count("system sound 4095"), 1) << "said once";
    tool.playSystemSoundID(4097);
    EXPECT_TRUE(media.take().isEmpty()) << "an id given out for a resource that is gone";

    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
}

} // namespace
