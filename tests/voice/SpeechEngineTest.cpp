#include "VoiceTestRig.h"

#include "device/ADPCMCodec.h"
#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"
#include "voice/QXSpeechAudioConverter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <vector>

#include <gtest/gtest.h>

namespace {

struct Result {
    qint64 status;
    QString text;
    bool onMainThread;
};

class SpeechEngine : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(PocketSphinxAsr::defaultModelDir() + "/en-us/en-us.lm.bin"))
            GTEST_SKIP() << "the US English model is not installed";
        manager.setRecognitionResultBlock([this](qint64 status, const QString &text) {
            results.append({status, text, QThread::currentThread() == QCoreApplication::instance()->thread()});
        });
        engine.rlang("EN_US");
    }

    // Runs one session over the audio, written in 1280-byte blocks, and
    // returns the final text.
    QString recognise(const QByteArray &pcm)
    {
        EXPECT_TRUE(manager.startAsr());
        for (qsizetype at = 0; at < pcm.size(); at += 1280)
            manager.sendPcmData(pcm.mid(at, 1280));
        EXPECT_TRUE(manager.stopAsr());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty() && results.last().status == 2; }, 60000));
        return results.isEmpty() ? QString() : results.last().text;
    }

    static int matchingWords(const QString &heard, const QStringList &words)
    {
        const QStringList got = heard.split(' ', Qt::SkipEmptyParts);
        int n = 0;
        for (const QString &w : words)
            n += got.contains(w) ? 1 : 0;
        return n;
    }

    PocketSphinxAsr engine;
    IFlyASRManager manager{engine};
    QList<Result> results;
};

TEST_F(SpeechEngine, RecognisesARecordedEnglishPhrase)
{
    const QByteArray speech = voiceTestData("hello_world_16k.raw");
    ASSERT_FALSE(speech.isEmpty());
    const QString heard = recognise(speech);
    EXPECT_EQ(matchingWords(heard, {"hello", "world"}), 2) << heard;
    for (const Result &r : results)
        EXPECT_TRUE(r.onMainThread);
    EXPECT_EQ(results.last().status, 2);
}

TEST_F(SpeechEngine, RecognisesALongerPhraseClosely)
{
    const QString heard = recognise(voiceTestData("coffee_16k.raw"));
    EXPECT_GE(matchingWords(heard, {"i", "would", "like", "a", "cup", "of", "coffee"}), 5) << heard;
    EXPECT_TRUE(heard.contains("coffee")) << heard;
}

TEST_F(SpeechEngine, RecognisesEightKilohertzAdpcmFromADeviceStream)
{
    // The phrase as an 8 kHz device microphone hears it, coded as the device sends it.
    const QByteArray narrowPcm = voiceTestData("coffee_8k.raw");
    ASSERT_FALSE(narrowPcm.isEmpty());
    std::vector<qint16> narrow;
    for (qsizetype i = 0; i + 1 < narrowPcm.size(); i += 2)
        narrow.push_back(qFromLittleEndian<qint16>(narrowPcm.constData() + i));
    ADPCMState state{0, 0};
    QByteArray adpcm((qsizetype(narrow.size()) + 1) / 2, '\0');
    ADPCMEncode(&state, narrow.data(), int(narrow.size()), reinterpret_cast<uint8_t *>(adpcm.data()));

    QXSpeechAudioConverter converter;
    converter.reset({"8k", "adpcm"});
    QByteArray pcm;
    for (qsizetype at = 0; at < adpcm.size(); at += 320)
        pcm += converter.convert(adpcm.mid(at, 320));
    EXPECT_EQ(pcm.size(), adpcm.size() * 8) << "each ADPCM byte becomes four 16 kHz samples";
    const QString heard = recognise(pcm);
    EXPECT_GE(matchingWords(heard, {"i", "would", "like", "a", "cup", "of", "coffee"}), 5) << heard;
}

TEST_F(SpeechEngine, SilenceEndsWithAnEmptyText)
{
    EXPECT_EQ(recognise(QByteArray(32000, '\0')), "");
}

TEST_F(SpeechEngine, ALanguageItDoesNotServeFailsToStart)
{
    for (const char *language : {"ZH_CN", "zh-hk", "zh-cn", "JA_JP", ""}) {
        engine.rlang(language);
        EXPECT_EQ(engine.start(AudioAttributes()), PocketSphinxAsr::kNotServedLanguage) << language;
        EXPECT_FALSE(manager.startAsr()) << language;
        EXPECT_FALSE(manager.stopAsr()) << "nothing is running";
    }
    for (const char *language : {"EN_US", "en-us", "en_us"})
        EXPECT_TRUE(PocketSphinxAsr::servesLanguage(language)) << language;
    QTest::qWait(50);
    EXPECT_TRUE(results.isEmpty());
}

TEST(SpeechEngineModel, AMissingModelFailsToStart)
{
    PocketSphinxAsr engine(QStringLiteral("/nonexistent/model"));
    engine.rlang("EN_US");
    EXPECT_EQ(engine.start(AudioAttributes()), PocketSphinxAsr::kModelMissing);
    EXPECT_EQ(engine.write(QByteArray(2, '\0')), PocketSphinxAsr::kNotRunning);
}

} // namespace
