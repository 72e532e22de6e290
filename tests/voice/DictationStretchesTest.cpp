// The offline engine decodes a dictation while it is spoken: each pause
// after speech finishes a stretch, so that the end of the session has only
// the last stretch left to do, and it says whether it still owes the
// session's last result.
#include "SpeechModelRequired.h"
#include "SpokenDictation.h"
#include "VoiceTestRig.h"
#include "common/PostedWork.h"

#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EngineDictation : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REQUIRE_SPEECH_MODEL();
        manager.setRecognitionResultBlock([this](qint64 status, const QString &text) {
            results.append({status, text});
            finishingWhenDelivered.append(engine.isFinishing());
        });
        engine.rlang("EN_US");
    }

    void write(const QByteArray &pcm)
    {
        for (qsizetype at = 0; at < pcm.size(); at += 1280)
            manager.sendPcmData(pcm.mid(at, 1280));
    }
    bool waitForTheLastResult(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return !results.isEmpty() && results.last().status == 2; }, timeoutMs);
    }
    QList<AsrResult> withStatus(qint64 status) const
    {
        QList<AsrResult> out;
        for (const AsrResult &r : results) {
            if (r.status == status)
                out.append(r);
        }
        return out;
    }

    PocketSphinxAsr engine;
    IFlyASRManager manager{engine};
    QList<AsrResult> results;
    QList<bool> finishingWhenDelivered;
};

TEST_F(EngineDictation, ALongDictationWithPausesIsFinishedStretchByStretchAsItIsSpoken)
{
    const QStringList sentences = SpokenDictation::sentences();
    ASSERT_GE(sentences.size(), 10);
    QString why;
    const QByteArray speech = SpokenDictation::speak(sentences, 1000, &why);
    QX_REQUIRE_INSTALLED(!speech.isEmpty(), why.toStdString());
    ASSERT_GT(speech.size() / 32000, 50) << "about a minute of speech";

    ASSERT_TRUE(manager.startAsr());
    write(speech);
    // The yardstick, decoded here while the engine decodes on its own thread.
    const QString onePass = SpokenDictation::decodeInOnePass(PocketSphinxAsr::defaultModelDir(), speech);
    ASSERT_FALSE(onePass.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.isFinishing(); }, 400000)) << "the engine caught up";
    // It posts each result before it counts the audio as decoded: what it
    // has finished is waiting on this thread's queue.
    QCoreApplication::sendPostedEvents();

    // Before the end of the session, the stretches are already finished.
    const QList<AsrResult> sentencesBeforeStop = withStatus(1);
    EXPECT_GE(sentencesBeforeStop.size(), sentences.size() / 2);
    EXPECT_TRUE(withStatus(2).isEmpty());

    ASSERT_TRUE(manager.stopAsr());
    ASSERT_TRUE(waitForTheLastResult(30000));
    const QString whole = results.last().bestMatchText;

    // Each sentence result is the whole text so far: the one before it, a
    // space, and the stretch just finished; the last result keeps them all.
    QString before;
    for (const AsrResult &r : sentencesBeforeStop) {
        if (!before.isEmpty())
            EXPECT_TRUE(r.bestMatchText.startsWith(before + ' ')) << r.bestMatchText.toStdString();
        EXPECT_GT(r.bestMatchText.size(), before.size());
        before = r.bestMatchText;
    }
    EXPECT_TRUE(whole.startsWith(before)) << whole.toStdString();
    EXPECT_EQ(whole, whole.simplified());

    const qsizetype words = SpokenDictation::wordsOf(whole).size();
    const qsizetype onePassWords = SpokenDictation::wordsOf(onePass).size();
    EXPECT_NEAR(double(words), double(onePassWords), 5.0) << "stretches: " << whole.toStdString() << "\n"
                                                          << "one pass:  " << onePass.toStdString();
}

TEST_F(EngineDictation, ItIsFinishingWhileItHasAudioToDecodeAndFromStopUntilTheLastResult)
{
    const QByteArray speech = voiceTestData("hello_world_16k.raw");
    ASSERT_FALSE(speech.isEmpty());
    EXPECT_FALSE(engine.isFinishing()) << "no session";
    ASSERT_TRUE(manager.startAsr());
    EXPECT_FALSE(engine.isFinishing()) << "a session without audio owes nothing yet";
    write(speech);
    // This engine's first session loads the model before it decodes.
    EXPECT_TRUE(engine.isFinishing()) << "audio waits for the decoder";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.isFinishing(); }, 30000));
    EXPECT_TRUE(withStatus(2).isEmpty()) << "the session is still open";

    ASSERT_TRUE(manager.stopAsr());
    EXPECT_TRUE(engine.isFinishing()) << "the last stretch is being finished";
    EXPECT_TRUE(manager.stopAsr()) << "a second stop while finishing is harmless";
    EXPECT_TRUE(manager.isFinishing());
    ASSERT_TRUE(waitForTheLastResult(30000));
    EXPECT_FALSE(finishingWhenDelivered.last()) << "delivered means done";
    EXPECT_FALSE(engine.isFinishing());
    EXPECT_EQ(withStatus(2).size(), 1);
    EXPECT_EQ(engine.stop(false), PocketSphinxAsr::kNotRunning);

    // The next session starts as nothing is owed, with the model loaded.
    ASSERT_TRUE(manager.startAsr());
    write(speech);
    ASSERT_TRUE(manager.stopAsr());
    EXPECT_TRUE(engine.isFinishing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return withStatus(2).size() == 2; }, 30000));
    EXPECT_FALSE(engine.isFinishing());
    EXPECT_EQ(results.last().bestMatchText, withStatus(2).first().bestMatchText)
        << "a session's text depends on its own audio only";
}

TEST_F(EngineDictation, AModelThatFailsToLoadEndsTheSessionWithAnErrorNotAnEndlessFinish)
{
    // Files where the model should be, none of them a model.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("en-us/en-us"));
    for (const char *name : {"en-us/en-us.lm.bin", "en-us/cmudict-en-us.dict"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a model");
    }
    PocketSphinxAsr broken(dir.path());
    QList<qint64> errors;
    struct Errors : AsrCallbacks {
        QList<qint64> *codes;
        int results = 0;
        void onResult(const AsrResult &, const QVariant &) override { ++results; }
        void onError(qint64 code, const QString &, const QVariant &) override { codes->append(code); }
    } callbacks;
    callbacks.codes = &errors;
    broken.cbs(&callbacks);
    broken.rlang("en_us");
    ASSERT_EQ(broken.start(AudioAttributes()), 0) << "the files are there";
    broken.write(QByteArray(1280, '\0'));
    broken.stop(false);
    EXPECT_TRUE(broken.isFinishing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 30000));
    EXPECT_EQ(errors, QList<qint64>({PocketSphinxAsr::kModelMissing}));
    EXPECT_FALSE(broken.isFinishing());
    watchThatNothingHappens(); // no result after the error
    EXPECT_EQ(callbacks.results, 0);
    broken.cbs(nullptr);
}

} // namespace
