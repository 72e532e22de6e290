/*
 * Drives TKTTSManager against a fake speech engine and checks the status codes it reports (0
 * before anything, 1 speaking, 2 paused, 3 resumed, 4 ended or stopped). It also checks when
 * TTSPlayCompleteNoti is posted and the wait after an utterance spoken to its end. FakeAudioMedia
 * records each engine call as text, which take reads and clears, and report feeds engine events
 * back. Time moves only when the VirtualScheduler is advanced, so delayed starts are checked step
 * by step.
 */
#include "common/TestFolders.h"

#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "platform/fake/FakeAudioMedia.h"
#include "voice/TKTTSManager.h"

#include <gtest/gtest.h>

namespace {

using Event = SpeechSynthesizer::Event;

class SpeechOutput : public ::testing::Test {
  protected:
    // The engine is made through this factory only when needed, so a pause or stop with nothing
    // spoken creates none.
    SpeechOutput()
        : tts([this] { return media.createSpeechSynthesizer(); }, center, scheduler)
    {
        center.addObserver(this, TKTTSManager::TTSPlayCompleteNoti, [this](const Notification &) { ++completions; });
        tts.setCompleteBlock([this](qint64 status) { reported << status; });
    }
    ~SpeechOutput() override { center.removeObserver(this); }

    void speak(const QString &text)
    {
        tts.setSpeakString(text);
        tts.startSpeak();
    }

    // These are declared before tts, so they are constructed before the manager that is given
    // them.
    FakeAudioMedia media;
    NotificationCenter center;
    VirtualScheduler scheduler;
    TKTTSManager tts;
    int completions = 0;
    QList<qint64> reported;
};

TEST_F(SpeechOutput, EngineEventsSetTheStatusAndTellTheBlock)
{
    speak("你好");
    EXPECT_EQ(tts.currentStatus(), 1);
    EXPECT_EQ(media.take(), QStringList{"speak 你好"});
    struct Step {
        Event event;
        qint64 status;
    };
    // Each engine event is passed on to the complete block with its status code, in order.
    for (const Step s : {Step{Event::Started, 1}, Step{Event::Paused, 2}, Step{Event::Resumed, 3}, Step{Event::Ended, 4}})
        media.speech->report(s.event);
    EXPECT_EQ(reported, (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(completions, 1) << "spoken to its end";
}

TEST_F(SpeechOutput, StopAndPauseTakeBoundaryZeroOrOneOnly)
{
    speak("abc");
    media.speech->report(Event::Started);
    media.take();
    // Only boundaries 0 and 1 are accepted; any other value returns false and reaches no engine.
    EXPECT_FALSE(tts.pauseSpeak(2));
    EXPECT_FALSE(tts.stopSpeak(-1));
    EXPECT_EQ(tts.currentStatus(), 1) << "an unknown boundary leaves the status";
    EXPECT_TRUE(media.take().isEmpty());

    EXPECT_TRUE(tts.pauseSpeak(1));
    EXPECT_EQ(tts.currentStatus(), 2);
    media.speech->report(Event::Paused);
    tts.continueSpeak();
    EXPECT_EQ(tts.currentStatus(), 3);
    media.speech->report(Event::Resumed);
    EXPECT_TRUE(tts.stopSpeak(0));
    EXPECT_EQ(tts.currentStatus(), 4);
    EXPECT_EQ(media.take(), (QStringList{"pause 1", "resume", "stop 0"})) << "0 immediate, 1 after the word";
    media.speech->report(Event::Ended);
    EXPECT_EQ(reported.last(), 4);
    EXPECT_EQ(completions, 0) << "a stopped utterance posts nothing";
}

TEST_F(SpeechOutput, StartWhileSpeakingStopsAndASecondStartSpeaksTheNewText)
{
    speak("first");
    media.speech->report(Event::Started);
    speak("second");
    EXPECT_EQ(tts.currentStatus(), 1);
    // Starting while speaking only stops the current utterance with boundary 0, and the new text
    // waits for a further startSpeak.
    EXPECT_EQ(media.take(), (QStringList{"speak first", "stop 0"}));
    media.speech->report(Event::Ended);
    EXPECT_EQ(tts.currentStatus(), 4);
    EXPECT_EQ(completions, 0);
    tts.startSpeak();
    EXPECT_EQ(media.take(), QStringList{"speak second"});
    media.speech->report(Event::Started);
    media.speech->report(Event::Ended);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpeechOutput, SilencingBeforeAnythingWasSpokenLoadsNoEngine)
{
    EXPECT_FALSE(tts.pauseSpeak(0));
    EXPECT_FALSE(tts.stopSpeak(0));
    EXPECT_EQ(media.speechCreated, 0);
    EXPECT_EQ(tts.currentStatus(), 0);
}

TEST_F(SpeechOutput, TheVoiceFollowsTheLanguageOrTheSystem)
{
    speak("a");
    EXPECT_EQ(media.speech->lastVoice.language, "") << "empty: the system's language";
    EXPECT_DOUBLE_EQ(media.speech->lastVoice.volume, 1.0);
    EXPECT_DOUBLE_EQ(media.speech->lastVoice.pitch, 0.0);
    media.speech->report(Event::Started);
    media.speech->report(Event::Ended);
    tts.setLanguage("en-US");
    speak("b");
    // The previous utterance was spoken to its end, so this one is held for the post-utterance
    // delay before its voice is set.
    scheduler.advance(TKTTSManager::kPostUtteranceDelayMs);
    EXPECT_EQ(media.speech->lastVoice.language, "en-US");
}

TEST_F(SpeechOutput, TheNextUtteranceWaitsHalfASecondAfterOneSpokenToItsEnd)
{
    MMAttributedString attributed("**加粗** text");
    attributed.mm_updateWithFont(QFont("Sans", 20), QColor(Qt::red), 0, 6);
    tts.setSpeakAttributedString(attributed);
    // The attributed text is spoken as its plain string, asterisks included.
    EXPECT_EQ(tts.speakAttributedString().string(), "**加粗** text");
    tts.startSpeak();
    EXPECT_EQ(media.take(), QStringList{"speak **加粗** text"}) << "the first one starts at once";
    media.speech->report(Event::Started);
    media.speech->report(Event::Ended);

    speak("next");
    scheduler.advance(TKTTSManager::kPostUtteranceDelayMs - 1);
    EXPECT_TRUE(media.take().isEmpty()) << "still in the pause after the last one";
    EXPECT_EQ(tts.currentStatus(), 1);
    // Changing the text during the wait does not alter the utterance already queued.
    tts.setSpeakString("replaced while waiting");
    scheduler.advance(1);
    EXPECT_EQ(media.take(), QStringList{"speak next"}) << "the utterance that was started";
    media.speech->report(Event::Started);
    media.speech->report(Event::Ended);
    EXPECT_EQ(completions, 2);

    // While it waits, a pause holds it until continued, a stop drops it, and
    // so does a second start, as the engine's own utterances behave.
    reported.clear();
    speak("held");
    EXPECT_TRUE(tts.pauseSpeak(0)) << "the recognizer silences speech before it records";
    scheduler.advance(2000);
    EXPECT_TRUE(media.take().isEmpty());
    tts.continueSpeak();
    EXPECT_EQ(media.take(), QStringList{"speak held"}) << "the pause is long over";
    // The pause and the continue are each reported, 2 then 3, even though the engine never started
    // this utterance.
    EXPECT_EQ(reported, (QList<qint64>{2, 3}));
    media.speech->report(Event::Started);
    media.speech->report(Event::Ended);

    struct Case {
        const char *name;
        std::function<void()> act;
    };
    for (const Case &c : {Case{"stop", [&] { EXPECT_TRUE(tts.stopSpeak(1)); }}, Case{"start", [&] { tts.startSpeak(); }}}) {
        // Lets the delay after the previous utterance run out, so the next utterance starts at
        // once.
        scheduler.advance(TKTTSManager::kPostUtteranceDelayMs);
        speak("spoken");
        EXPECT_EQ(media.take(), QStringList{"speak spoken"}) << c.name;
        media.speech->report(Event::Started);
        media.speech->report(Event::Ended);
        reported.clear();
        speak("dropped");
        c.act();
        EXPECT_EQ(tts.currentStatus(), 4) << c.name;
        EXPECT_EQ(reported, QList<qint64>{4}) << c.name;
        scheduler.advance(2000);
        EXPECT_TRUE(media.take().isEmpty()) << c.name;
    }
    // The attributed text and next give two completions, held gives one, and each loop pass adds
    // one: 2 + 1 + 2 = 5.
    EXPECT_EQ(completions, 5) << "a dropped utterance posts nothing";
    // No delayed start is left queued after a dropped utterance.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

} // namespace
