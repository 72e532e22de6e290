// The offline engine on recorded English speech. The phrases are the files
// of tests/voice/data (see the README there for what they are).
#include "SpeechModelRequired.h"
#include "VoiceTestRig.h"
#include "common/PostedWork.h"
#include "device/BleTestRig.h"
#include "device/InboundTestRig.h"

#include "device/ADPCMCodec.h"
#include "foundation/QXLanguageManager.h"
#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"
#include "voice/QXSpeechAudioConverter.h"
#include "voice/QXWebApiAsrService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int16_t> samplesOf(const QByteArray &pcm)
{
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(pcm.constData() + i * 2);
    return samples;
}

// 16-bit PCM coded as the devices send it: IMA ADPCM, low 4 bits first.
QByteArray adpcmOf(const QByteArray &pcm)
{
    std::vector<int16_t> samples = samplesOf(pcm);
    ADPCMState state{0, 0};
    QByteArray adpcm((qsizetype(samples.size()) + 1) / 2, '\0');
    ADPCMEncode(&state, samples.data(), int(samples.size()), reinterpret_cast<uint8_t *>(adpcm.data()));
    return adpcm;
}

int matchingWords(const QString &heard, const QStringList &words)
{
    const QStringList got = heard.split(' ', Qt::SkipEmptyParts);
    int n = 0;
    for (const QString &w : words)
        n += got.contains(w) ? 1 : 0;
    return n;
}

struct Result {
    qint64 status;
    QString text;
    bool onMainThread;
};

class SpeechEngine : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REQUIRE_SPEECH_MODEL();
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
    const QByteArray adpcm = adpcmOf(narrowPcm);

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
    watchThatNothingHappens(); // nothing recognised comes later either
    EXPECT_TRUE(results.isEmpty());
}

// A voice session on the offline engine, fed by a device link's own objects:
// whatever the link hands to the recognizer is what the engine gets,
// converted to 16 kHz PCM.
class EngineSessionOverDeviceLink {
  public:
    EngineSessionOverDeviceLink(QXUserInfoData &info, QXMouseCommandManager &facade, Scheduler &scheduler,
                                QPair<qint64, qint64> receiver)
    {
        info.setLongVoiceModeSwitch(false);
        QXLanguageManager &languages = QXLanguageManager::sharedInstance();
        const QVariantList rows = languages.audioLanguageArr();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].toMap().value("code").toString() == "EN_US")
                languages.setAudioLanguageIndex(quint64(i));
        }
        facade.setIsFromMicData(false); // the device streams its own voice
        QXWebApiAsrService::Collaborators c;
        c.info = &info;
        c.languages = &languages;
        c.scheduler = &scheduler;
        c.popup = &popup;
        c.capture = &capture;
        c.facade = &facade;
        c.sdk = &manager;
        c.pressType = [] { return qint64(33); };
        c.receiverIds = [receiver] { return receiver; };
        asr = std::make_unique<QXWebApiAsrService>(c);
    }

    void begin()
    {
        asr->beginAsrIsTransferAudio(false, [this](bool, const QString &text, bool isLast) {
            if (isLast)
                finalText = text;
            ended = ended || isLast;
        });
    }
    bool waitForTheFinalText()
    {
        return QTest::qWaitFor([&] { return ended; }, 60000);
    }

    PocketSphinxAsr engine;
    IFlyASRManager manager{engine};
    RecordingPopup popup;
    FakeCapture capture;
    std::unique_ptr<QXWebApiAsrService> asr;
    QString finalText;
    bool ended = false;
};

class SpeechEngineOverDeviceLink : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REQUIRE_SPEECH_MODEL();
        speech = adpcmOf(voiceTestData("hello_world_16k.raw"));
        ASSERT_FALSE(speech.isEmpty());
    }
    QByteArray speech; // 16 kHz, as the devices code it
};

TEST_F(SpeechEngineOverDeviceLink, AChipPlanTwoPointerOverUsbIsHeard)
{
    // The pointer receiver 3151/23AB (device kind 2) on chip plan 2: its
    // frames say 16 kHz PCM, its reports carry 16 kHz ADPCM, which the link
    // hands on as it came.
    InboundRig rig;
    rig.setDevice(2, 2);
    rig.ids = {0x3151, 0x23AB};
    EngineSessionOverDeviceLink session(*rig.info, *rig.facade, rig.scheduler, {0x3151, 0x23AB});
    session.begin();
    ASSERT_TRUE(session.asr->usesSpeechSdk());
    EXPECT_EQ(session.asr->deviceAudioFormat(), QXAsrAudioFormat({"16k", "pcm"})) << "the frames' label";

    rig.feed("0d5a4d5a004c"); // the stream starts
    quint16 sequence = 1;
    for (qsizetype at = 0; at + 50 <= speech.size(); at += 50, ++sequence) {
        QByteArray report = QByteArray::fromHex("0d5a3f02");
        report.append(char(sequence & 0xFF));
        report.append(char(sequence >> 8));
        rig.feedBytes(report + speech.mid(at, 50));
    }
    rig.feed("0d5a4d00004c"); // and ends
    ASSERT_TRUE(session.waitForTheFinalText());
    EXPECT_EQ(matchingWords(session.finalText, {"hello", "world"}), 2) << session.finalText;
}

TEST_F(SpeechEngineOverDeviceLink, ABleMouseOfTheSecondProfileIsHeard)
{
    // Device type 5 over BLE: its frames say 16 kHz PCM, its notifications
    // carry 16 kHz ADPCM, which the BLE link hands on as it came.
    BleRig rig;
    rig.connect();
    rig.info->setIsSupportKeySetting(true);
    rig.info->mouseInfoItem().setDeviceType(5);
    ASSERT_TRUE(rig.info->bleConnect());
    EngineSessionOverDeviceLink session(*rig.info, *rig.facade, rig.scheduler, {0, 0});
    session.begin();
    ASSERT_TRUE(session.asr->usesSpeechSdk());
    EXPECT_EQ(session.asr->deviceAudioFormat(), QXAsrAudioFormat({"16k", "pcm"})) << "the frames' label";

    rig.deviceSendsHex("4d045a4c"); // the stream starts (the command is byte 2 for this profile)
    for (qsizetype at = 0; at < speech.size(); at += 20) {
        QByteArray packet = speech.mid(at, 20);
        // A notification that looks like a command frame would be read as one.
        if (packet.startsWith('\x4d') && packet.endsWith('\x4c'))
            packet[0] = '\x4e';
        rig.deviceSends(packet);
    }
    rig.deviceSendsHex("4d04004c"); // and ends
    ASSERT_TRUE(session.waitForTheFinalText());
    EXPECT_EQ(matchingWords(session.finalText, {"hello", "world"}), 2) << session.finalText;
}

TEST(SpeechEngineModel, AMissingModelFailsToStart)
{
    PocketSphinxAsr engine(QStringLiteral("/nonexistent/model"));
    engine.rlang("EN_US");
    EXPECT_EQ(engine.start(AudioAttributes()), PocketSphinxAsr::kModelMissing);
    EXPECT_EQ(engine.write(QByteArray(2, '\0')), PocketSphinxAsr::kNotRunning);
}

} // namespace
