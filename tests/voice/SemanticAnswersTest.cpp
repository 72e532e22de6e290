/*
 * Tests how semantic answers are read and acted on. readAnswer parses the answer JSON leniently,
 * and analysisData speaks the text through the TTS manager, then plays a web link through the
 * audio tool once the speech ends. FakeAudioMedia records every engine call, take() returns and
 * drains that list, and tests report engine events by hand to move speech along. The last fixture
 * adds the recognizer rig, so an answer arrives inside a LAST reply over the socket, as the
 * application wires it.
 */
#include "RecognizerRig.h"

#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/fake/FakeAudioMedia.h"
#include "voice/AppAudioTool.h"
#include "voice/QXSemanticManager.h"
#include "voice/TKTTSManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Event = SpeechSynthesizer::Event;

QJsonObject answer(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

class SemanticAnswers : public ::testing::Test {
  protected:
    FakeAudioMedia media;
    NotificationCenter center;
    VirtualScheduler clock;
    // The synthesizer factory and the audio tool's media getter both hand out the fixture's one
    // FakeAudioMedia, so speech and playback calls land in one list in order.
    TKTTSManager tts{[this] { return media.createSpeechSynthesizer(); }, center, clock};
    AppAudioTool audio{[this] { return &media; }};
    QXSemanticManager semantic{tts, audio};

    // The engine speaks what it was asked to the end.
    void speakToTheEnd()
    {
        media.speech->report(Event::Started);
        media.speech->report(Event::Ended);
    }
};

TEST_F(SemanticAnswers, TheAnswerIsReadLeniently)
{
    struct Case {
        QByteArray json;
        QString nlg;
        QString task;
        bool hasContent;
        QString link;
    };
    // Mismatched field types read as empty or converted: a numeric task reads as "12". A non-array
    // or empty content gives no content, and the link comes from the first item only, so it is
    // empty when that item has none.
    const QList<Case> cases = {
        {R"({"nlg":"好的","task":"天气"})", "好的", "天气", false, ""},
        {R"({"nlg":null,"task":12})", "", "12", false, ""},
        {R"({"nlg":["x"],"widget":{"content":[]}})", "", "", false, ""},
        {R"({"widget":{"content":[{"linkUrl":"http://a/b.mp3"},{"linkUrl":"http://c"}]}})", "", "", true, "http://a/b.mp3"},
        {R"({"widget":{"content":[{}]}})", "", "", true, ""},
        {R"({"widget":"none"})", "", "", false, ""},
    };
    for (const Case &c : cases) {
        const QXSemanticManager::Answer a = QXSemanticManager::readAnswer(answer(c.json));
        EXPECT_EQ(a.nlg, c.nlg) << c.json.constData();
        EXPECT_EQ(a.task, c.task) << c.json.constData();
        EXPECT_EQ(a.hasContent, c.hasContent) << c.json.constData();
        EXPECT_EQ(a.linkUrl, c.link) << c.json.constData();
    }
    // A value that is not an object yields an empty answer rather than failing.
    EXPECT_EQ(QXSemanticManager::readAnswer(QJsonValue("text")).nlg, "");
}

TEST_F(SemanticAnswers, WithoutTextOrTaskTheFallbackIsSpoken)
{
    // An empty object has neither nlg nor task, so the fixed kNotUnderstood text is spoken
    // instead.
    semantic.analysisData(QJsonObject());
    EXPECT_EQ(media.take(), QStringList{"speak " + QXSemanticManager::kNotUnderstood});
}

TEST_F(SemanticAnswers, ALinkPlaysOnceAfterTheSpeechEndsNotAtItsStart)
{
    semantic.analysisData(answer(R"({"nlg":"为你播放","widget":{"content":[{"linkUrl":"https://m.invalid/a.mp3"}]}})"));
    EXPECT_EQ(media.take(), QStringList{"speak 为你播放"});
    // Started, Paused and Resumed all leave the link waiting.
    media.speech->report(Event::Started);
    media.speech->report(Event::Paused);
    media.speech->report(Event::Resumed);
    EXPECT_TRUE(media.take().isEmpty()) << "only status 4 plays the link";
    media.speech->report(Event::Ended);
    EXPECT_EQ(media.take(), (QStringList{"play https://m.invalid/a.mp3"}));
    // A second Ended finds the link already taken, so nothing is played again.
    media.speech->report(Event::Ended);
    EXPECT_TRUE(media.take().isEmpty()) << "once";
}

TEST_F(SemanticAnswers, OnlyWebLinksPlayAndMediaSkillsPauseTheStreamOnAnEmptyLink)
{
    // A file: link is not a web link, so after the speech ends only the speech has been recorded.
    semantic.analysisData(answer(R"({"nlg":"a","widget":{"content":[{"linkUrl":"file:///etc/passwd"}]}})"));
    speakToTheEnd();
    EXPECT_EQ(media.take(), QStringList{"speak a"});
    // A stream is started so the media-skill answer below has something to pause.
    audio.playAudioWithURL("https://m.invalid/old.mp3");
    media.take();
    // An empty link with this task makes the answer pause the playing stream once its text is
    // spoken, instead of playing anything.
    semantic.analysisData(answer(R"({"nlg":"b","task":"故事","widget":{"content":[{"linkUrl":""}]}})"));
    EXPECT_EQ(media.take(), QStringList{"stop 0"}) << "nothing to stop; the pause after the last answer runs";
    // The new text only reaches the engine after kPostUtteranceDelayMs of virtual time has passed
    // since the last utterance.
    clock.advance(TKTTSManager::kPostUtteranceDelayMs);
    speakToTheEnd();
    EXPECT_EQ(media.take(), (QStringList{"speak b", "stream pause"}));
}

TEST_F(SemanticAnswers, ANewAnswerDropsTheOldLinkAndIsSpokenItself)
{
    semantic.analysisData(answer(R"({"nlg":"first","widget":{"content":[{"linkUrl":"https://m.invalid/1.mp3"}]}})"));
    media.speech->report(Event::Started);
    // The second answer arrives while the first is still speaking, so the first is stopped and the
    // second waits for its Ended.
    semantic.analysisData(answer(R"({"nlg":"second"})"));
    EXPECT_EQ(media.take(), (QStringList{"speak first", "stop 0"}));
    media.speech->report(Event::Ended); // the stop comes through
    EXPECT_EQ(media.take(), QStringList{"speak second"}) << "the old link does not play";
    // Nothing plays after the second answer ends, so the first answer's link was dropped rather
    // than deferred.
    speakToTheEnd();
    EXPECT_TRUE(media.take().isEmpty());
}

// The recognizer over the loopback service, wired as the application wires it.
class SemanticOverSocket : public SemanticAnswers, public RecognizerRig {
  protected:
    // Silencing pauses the speech and stops audio, and records the frame count at that moment so
    // the test can show it happened before any audio frame was sent. Socket answers go straight to
    // the semantic manager.
    void SetUp() override
    {
        build();
        asr->setOutputSilencer([this] {
            framesAtSilence = int(peer.frames().size());
            tts.pauseSpeak(0);
            audio.stop();
        });
        asr->setAnswerHandler([this](const QJsonValue &dm) { semantic.analysisData(dm); });
        facade->setIsFromMicData(true);
    }
    void TearDown() override { tearDown(); }

    int framesAtSilence = -1;
};

TEST_F(SemanticOverSocket, CaptureSilencesFirstAndTheLastAnswerIsSpokenThenItsLinkPlays)
{
    // Something is being spoken when the capture starts.
    tts.setSpeakString("earlier");
    tts.startSpeak();
    media.speech->report(Event::Started);
    media.take();

    // With the semantic switch on, the request carries nlu, and the answer rides in the LAST reply
    // under data.dm.
    info->setSemanticSwitch(true);
    const QJsonObject dm = answer(R"({"nlg":"从前有座山","task":"故事","widget":{"content":[{"linkUrl":"https://m.invalid/s.mp3"}]}})");
    // The peer's canned LAST reply is rebuilt with dm inserted under data, then sent once the
    // audio stream ends.
    QJsonObject last = QJsonDocument::fromJson(WebSocketAsrPeer::reply("LAST", "讲个故事")).object();
    QJsonObject data = last["data"].toObject();
    data["dm"] = dm;
    last["data"] = data;
    peer.replyWhenStreamEnds(QJsonDocument(last).toJson(QJsonDocument::Compact));
    asr->beginAsrIsTransferAudio(false, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.starts == 1; }, 5000));
    EXPECT_EQ(framesAtSilence, 0) << "silenced before the first frame";
    EXPECT_EQ(media.take(), QStringList{"pause 0"});
    // After pauseSpeak the manager reports status 2.
    EXPECT_EQ(tts.currentStatus(), 2);
    media.speech->report(Event::Paused);

    // One 1280-byte frame of zeros, then stopRecord ends the stream; the first frame the peer
    // received is the one checked for nlu.
    capture.deliver(QByteArray(1280, '\0'));
    capture.stopRecord();
    ASSERT_TRUE(peer.waitForFrames(2));
    EXPECT_EQ(peer.frames()[0]["nlu"].toString(), "1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !media.calls.isEmpty(); }, 5000)) << "no answer was handled";
    // The paused earlier speech is stopped first; the answer follows its stop.
    EXPECT_EQ(media.take(), QStringList{"stop 0"});
    media.speech->report(Event::Ended);
    EXPECT_EQ(media.take(), QStringList{"speak 从前有座山"});
    media.speech->report(Event::Started);
    EXPECT_TRUE(media.take().isEmpty());
    // Ending the answer's speech plays its web link.
    media.speech->report(Event::Ended);
    EXPECT_EQ(media.take(), QStringList{"play https://m.invalid/s.mp3"});
}

} // namespace
