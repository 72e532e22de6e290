// Speech output and the stream player on the real media libraries, against
// a private sound server whose only output is a null sink. The sound server
// is chosen process-wide when the media libraries first start, so each check
// runs in a child process of this test binary.
#include "common/ChildHome.h"
#include "common/PostedWork.h"
#include "common/RequireInstalled.h"
#include "peers/HttpPeer.h"
#include "platform/PulseServer.h"

#include "mmkit/NotificationCenter.h"
#include "platform/LazyAudioMedia.h"
#include "voice/AppAudioTool.h"
#include "voice/TKTTSManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QTest>
#include <QTextToSpeech>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const char kChildVariable[] = "QX_SPEECH_CHILD";

// Runs the named child test with the private sound server; its verdict.
void runChild(const char *filter)
{
    PulseServer pulse({"module-null-sink sink_name=out"});
    QX_REQUIRE_INSTALLED(pulse.binaryFound(), "PulseAudio is not installed");
    ASSERT_FALSE(pulse.server().isEmpty()) << "the sound server did not start";
    const ChildHome home;
    QProcess child;
    QProcessEnvironment env = home.environment();
    env.insert("PULSE_SERVER", pulse.server());
    env.insert(kChildVariable, "1");
    // Qt's other media backend needs plugins of its framework that the
    // build machine does not install.
    env.insert("QT_MEDIA_BACKEND", "ffmpeg");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=%1").arg(filter)});
    ASSERT_TRUE(child.waitForFinished(90000));
    const QByteArray output = child.readAll();
    if (output.contains("[  SKIPPED ]"))
        GTEST_SKIP() << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

#define CHILD_ONLY()                                                                                                    \
    if (qEnvironmentVariableIsEmpty(kChildVariable))                                                                    \
    GTEST_SKIP() << "runs as a child of the test above it only"

TEST(LinuxSpeechOutput, TheSpeechEngineSpeaksToTheEndOnce)
{
    runChild("LinuxSpeechOutputChild.Speaks");
}

TEST(LinuxSpeechOutputChild, Speaks)
{
    CHILD_ONLY();
    QX_REQUIRE_INSTALLED(QTextToSpeech::availableEngines().contains("flite"),
                         "the flite speech engine is not installed (qt6-speech-flite-plugin)");
    LazyAudioMedia media; // the media module, as the application opens it
    NotificationCenter center;
    TKTTSManager tts([&] { return media.createSpeechSynthesizer(); }, center);
    int completions = 0;
    center.addObserver(&completions, TKTTSManager::TTSPlayCompleteNoti, [&](const Notification &) { ++completions; });
    QList<qint64> statuses;
    tts.setCompleteBlock([&](qint64 s) { statuses << s; });
    tts.setLanguage("en-US");
    tts.setSpeakString("Hello there.");
    tts.startSpeak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.contains(4); }, 30000)) << "statuses: " << statuses.size();
    watchThatNothingHappens(200); // no status after the end
    EXPECT_EQ(statuses, (QList<qint64>{1, 4}));
    EXPECT_EQ(completions, 1);
    center.removeObserver(&completions);
}

TEST(LinuxSpeechOutput, TheStreamPlayerPlaysAWavFromAWebServer)
{
    runChild("LinuxSpeechOutputChild.StreamsAWav");
}

TEST(LinuxSpeechOutputChild, StreamsAWav)
{
    CHILD_ONLY();
    QByteArray pcm(16000, '\0'); // half a second of silence at 16 kHz
    QByteArray wav("RIFF");
    const auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    const auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(16000); u32(32000); u16(2); u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    wav.append(pcm);
    // The media library may open a link on the calling thread and wait for
    // it, so the web server answers from a thread of its own.
    QSemaphore ready;
    quint16 port = 0;
    QList<HttpPeerRequest> requests;
    QThread server;
    QObject *context = nullptr;
    QObject::connect(&server, &QThread::started, [&] {
        auto *peer = new HttpPeer;
        HttpPeerAnswer answer;
        answer.contentType = "audio/wav";
        answer.body = wav;
        peer->setDefaultAnswer(answer);
        port = peer->port();
        context = new QObject;
        QObject::connect(context, &QObject::destroyed, [peer, &requests] {
            requests = peer->requests();
            delete peer;
        });
        ready.release();
    });
    server.start();
    ready.acquire();

    LazyAudioMedia media; // the media module, as the application opens it
    auto player = media.createStreamPlayer();
    player->play({QUrl(QStringLiteral("http://127.0.0.1:%1/answer.wav").arg(port))});
    const bool played = QTest::qWaitFor([&] { return player->isPlaying(); }, 20000);
    const bool ended = played && QTest::qWaitFor([&] { return !player->isPlaying(); }, 20000);
    player.reset();
    QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    server.quit();
    server.wait();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].target, "/answer.wav");
    EXPECT_TRUE(played) << "it never played";
    EXPECT_TRUE(ended) << "it never reached the end";
}

TEST(LinuxSpeechOutput, SoundEffectsPlayTheDesktopsOggSoundsAndWavsToTheirEnd)
{
    runChild("LinuxSpeechOutputChild.PlaysSoundEffects");
}

TEST(LinuxSpeechOutputChild, PlaysSoundEffects)
{
    CHILD_ONLY();
    const QString bell = AppAudioTool::systemSoundPath(4096);
    QX_REQUIRE_INSTALLED(!bell.isEmpty(), "the desktop's sound theme (sound-theme-freedesktop)");
    QTemporaryDir dir;
    const QString wav = dir.filePath("ding.wav");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/voice/data/ding.wav"), wav));
    LazyAudioMedia media; // the media module, as the application opens it
    for (const QString &path : {bell, wav}) {
        auto effect = media.createSoundEffect();
        ASSERT_NE(effect, nullptr);
        int ends = 0;
        effect->setFinishedHandler([&] { ++ends; });
        ASSERT_TRUE(effect->load(path)) << path.toStdString();
        effect->play(); // an Ogg file is still being turned into a WAV: it plays once ready
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 20000)) << path.toStdString();
        effect->play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 2; }, 20000)) << "played again: " << path.toStdString();
    }
    auto missing = media.createSoundEffect();
    EXPECT_FALSE(missing->load(dir.filePath("none.oga")));
}

} // namespace
