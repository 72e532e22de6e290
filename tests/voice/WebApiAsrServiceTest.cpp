/*
 * Drives the web-socket speech recognition service end to end with Google Test. The Recognizer
 * fixture wires a QXWebApiAsrService to a local WebSocketAsrPeer, a virtual scheduler, recording
 * fakes for the popup, capture and both device links, a QXMouseCommandManager facade, and an
 * IFlyASRManager wrapped around a FakeSpeechAsr. Each test begins a session, feeds audio through
 * the facade's voice data block or the fake capture, and then checks the JSON frames the peer got,
 * the (ok, text, isLast) results and the listener's status calls. Timed steps such as the release
 * window and the file removal run by advancing the virtual scheduler, not by waiting. The last
 * test checks the QXAsrAudioFormat mapping from device properties to frame label and delivered
 * format on its own.
 */
#include "VoiceTestRig.h"
#include "common/PostedWork.h"
#include "peers/WebSocketAsrPeer.h"

#include "device/ADPCMCodec.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/fake/FakeSystemInfo.h"
#include "voice/IFlyASRManager.h"
#include "voice/QXAsrAudioFormat.h"
#include "voice/QXWebApiAsrService.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <QtEndian>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Keeps every status callback in the order it arrives, so a test can compare the whole sequence
// the service reported.
struct RecordingListener : QXSpeechManagerRecognitionStatusChangeProtocol {
    QStringList whole;
    // Each entry is (all text, added text, status code) as passed to the three-argument overload.
    QList<std::tuple<QString, QString, qint64>> statuses;
    QList<QPair<QString, bool>> ends;
    void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &text) override { whole << text; }
    void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &all, const QString &added,
                                                            qint64 status) override
    {
        statuses.append({all, added, status});
    }
    void speechManagerRecognitionStatusChangeEndAsr(const QString &text, bool success) override
    {
        ends.append({text, success});
    }
};

// The speech SDK layer as a recorder.
struct FakeSpeechAsr : SpeechAsr {
    // Set through cbs() when the manager registers itself, so a test can push engine results
    // straight in with onResult.
    AsrCallbacks *callbacks = nullptr;
    QStringList calls;
    // Returned by start(); a nonzero value lets a test act out an engine that fails to start.
    int startResult = 0;
    // Gathers every chunk passed to write() in order, so tests compare the exact bytes the engine
    // received.
    QByteArray written;
    void cbs(AsrCallbacks *c) override { callbacks = c; }
    void rlang(const QString &l) override { calls << "rlang " + l; }
    void vadEos(int) override {}
    void ptt(int on) override { calls << QStringLiteral("ptt %1").arg(on); }
    void dwa(const QString &) override {}
    int start(const AudioAttributes &) override
    {
        calls << "start";
        return startResult;
    }
    int write(const QByteArray &pcm) override
    {
        written += pcm;
        return 0;
    }
    int stop(bool) override
    {
        calls << "stop";
        return 0;
    }
    // Returned by isFinishing(); it decides whether the service treats the engine as still owing a
    // final result.
    bool finishing = false;
    bool isFinishing() const override { return finishing; }
};

// Members are destroyed in reverse order, so asr, declared last, goes first, before the
// collaborators it points to.
class Recognizer : public ::testing::Test {
  protected:
    using Result = std::tuple<bool, QString, bool>;

    // The server URL default is stored before build(), so every session connects to the local
    // peer. The calls the engine sees while IFlyASRManager is constructed are cleared, so tests
    // see only calls made during sessions.
    void SetUp() override
    {
        UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"), peer.url());
        QXUserInfoData::resetSharedInstanceForTesting();
        info = std::make_unique<QXUserInfoData>();
        info->setIsSupportKeySetting(true); // the device streams its own voice
        useLanguage("ZH_CN");
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        // Sessions start on the device-data path; the microphone test switches this to true.
        facade->setIsFromMicData(false);
        sdk = std::make_unique<IFlyASRManager>(engine);
        engine.calls.clear();
        build();
    }
    void TearDown() override
    {
        // The service is released before the shared user info is reset, so it never outlives the
        // data it reads.
        asr.reset();
        QXUserInfoData::resetSharedInstanceForTesting();
    }

    static QXLanguageManager &languages() { return QXLanguageManager::sharedInstance(); }
    // Selects the row of audioLanguageArr whose "code" matches. The loop does not break, so the
    // last matching row wins. If nothing matches, the index is unchanged and the assertion reports
    // it.
    static void useLanguage(const QString &code)
    {
        const QVariantList rows = languages().audioLanguageArr();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].toMap().value("code").toString() == code)
                languages().setAudioLanguageIndex(quint64(i));
        }
        ASSERT_EQ(languages().readAudioLanguageCode(), code);
    }

    // The lambdas capture this, not values. A test can change pressType, hotWords or receiverIds
    // after build(), and the service sees the new value the next time it asks. silenceOutput only
    // counts its calls in silenced.
    void build()
    {
        QXWebApiAsrService::Collaborators c;
        c.info = info.get();
        c.languages = &languages();
        c.scheduler = &scheduler;
        c.popup = &popup;
        c.capture = &capture;
        c.facade = facade.get();
        c.sdk = sdk.get();
        c.pressType = [this] { return pressType; };
        c.hotWords = [this] { return hotWords; };
        c.receiverIds = [this] { return receiverIds; };
        c.silenceOutput = [this] { ++silenced; };
        asr = std::make_unique<QXWebApiAsrService>(c);
        asr->addStatusListener(&listener);
    }

    // Each session's results are appended to the same list; tests that start a second session
    // clear it or look only at the last entry.
    void begin()
    {
        asr->beginAsrIsTransferAudio(false, [this](bool ok, const QString &text, bool isLast) {
            results.append({ok, text, isLast});
        });
    }
    // Begins and waits until the socket is open and the device sink installed.
    void beginOpen()
    {
        begin();
        // Both conditions are needed: stream() calls the facade's sink directly, so it must be
        // installed, not just the socket opened.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return asr->isWebSocketOpen() && bool(facade->sendVoiceDataBlock()); }, 5000));
    }
    // usb.streaming is set before the call so the USB target reflects whether the device is still
    // sending; passing false marks the chunk as the last of the stream.
    void stream(const QByteArray &chunk, bool streaming)
    {
        usb.streaming = streaming;
        facade->sendVoiceDataBlock()(streaming, chunk);
    }
    // Spins the Qt event loop for up to 5 s; it returns false on timeout, so callers wrap it in
    // ASSERT_TRUE.
    bool waitForResults(int count)
    {
        return QTest::qWaitFor([&] { return results.size() >= count; }, 5000);
    }

    TestFolders folders;
    VirtualScheduler scheduler;
    WebSocketAsrPeer peer;
    std::unique_ptr<QXUserInfoData> info;
    RecordingPopup popup;
    FakeCapture capture;
    RecordingTarget usb;
    RecordingTarget ble;
    std::unique_ptr<QXMouseCommandManager> facade;
    FakeSpeechAsr engine;
    std::unique_ptr<IFlyASRManager> sdk;
    // Returned through the pressType collaborator; the pointer test sets it explicitly before
    // beginning.
    qint64 pressType = 33;
    QString hotWords;
    // The receiver id pair the audio format cases vary, for example 0x3151/0x23AB.
    QPair<qint64, qint64> receiverIds{0, 0};
    int silenced = 0;
    RecordingListener listener;
    QList<Result> results;
    std::unique_ptr<QXWebApiAsrService> asr;
};

// Chip plan 7 with sampling rate 1 yields the "16k"/"pcm" label, as in the format table at the
// end. Three chunks, the last with streaming false, yield three frames.
TEST_F(Recognizer, FramesCarryTheSessionFieldsAndTheStartAndEndFlags)
{
    info->setChipPlan(7);
    info->setSamplingRate(1);
    info->setAppKey("key-1");
    info->mouseInfoItem().setSn("SN42");
    info->setPunctuationSwitch(true);
    hotWords = "甲,乙";
    FakeSystemInfo system;
    system.hardwareHex = "A1B2C3D4E5F6";
    // The previously installed SystemInfo, or null, is saved so the guard can put it back at scope
    // exit, even when an assertion returns early.
    SystemInfo *before = Service<SystemInfo>::isInstalled() ? &Service<SystemInfo>::get() : nullptr;
    Service<SystemInfo>::install(&system);
    const auto restore = qScopeGuard([before] { Service<SystemInfo>::install(before); });
    beginOpen();
    EXPECT_EQ(silenced, 1) << "output is silenced before recording";
    stream(QByteArray(1280, '\x01'), true);
    stream(QByteArray(1280, '\x02'), true);
    stream(QByteArray(640, '\x03'), false);
    ASSERT_TRUE(peer.waitForFrames(3));

    // One session makes exactly one connection, and with these settings its address carries no
    // query string.
    ASSERT_EQ(peer.connections().size(), 1);
    EXPECT_EQ(peer.connections()[0].path(), "/ws");
    EXPECT_FALSE(peer.connections()[0].hasQuery());
    const QList<QJsonObject> frames = peer.frames();
    const QJsonObject first = frames[0];
    EXPECT_EQ(first["apiKey"].toString(), "key-1");
    EXPECT_EQ(first["language"].toString(), "ZH_CN");
    EXPECT_TRUE(first["clientId"].toString().startsWith("clientId"));
    EXPECT_EQ(first["content"].toString(), QString::fromLatin1(QByteArray(1280, '\x01').toBase64()));
    EXPECT_EQ(first["serialNo"].toString(), "SN42");
    EXPECT_EQ(first["ptt"].toString(), "1");
    EXPECT_EQ(first["phrases"].toString(), "甲,乙");
    EXPECT_EQ(first["rate"].toString(), "16k");
    EXPECT_EQ(first["format"].toString(), "pcm");
    EXPECT_FALSE(first.contains("nlu"));
    // The hardware hex string is split into colon-separated lower-case pairs: "A1B2C3D4E5F6"
    // becomes "a1:b2:c3:d4:e5:f6".
    EXPECT_EQ(first["deviceNo"].toString(), "a1:b2:c3:d4:e5:f6") << "the hardware address, lower case";
    // Every field except the start and end flags must be a JSON string, including numeric-looking
    // ones such as ptt.
    for (const QString &key : first.keys()) {
        if (key != "start" && key != "end")
            EXPECT_TRUE(first[key].isString()) << key;
    }
    // Expected (start, end) per frame: the first chunk opens the stream, the middle one sets
    // neither flag, and the chunk sent with streaming false closes it.
    const QList<std::pair<bool, bool>> flags = {{true, false}, {false, false}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i]["start"].toBool(), flags[i].first) << i;
        EXPECT_EQ(frames[i]["end"].toBool(), flags[i].second) << i;
        EXPECT_TRUE(frames[i]["start"].isBool());
        // The clientId is fixed for the whole session, so all three frames must repeat the first
        // frame's value.
        EXPECT_EQ(frames[i]["clientId"], first["clientId"]);
    }
}

// With hot words empty and punctuation off, phrases is empty and ptt is "0"; the semantic switch
// adds nlu "1". The default chip plan gives a label with no rate, which matches the "USB chip plan
// 2" row of the format table.
TEST_F(Recognizer, WithoutHotWordsOrPunctuationTheFieldsAreEmptyOrZeroAndSemanticAddsNlu)
{
    info->setSemanticSwitch(true);
    beginOpen();
    stream(QByteArray(1280, '\0'), true);
    ASSERT_TRUE(peer.waitForFrames(1));
    const QJsonObject frame = peer.frames()[0];
    EXPECT_EQ(frame["phrases"].toString(), "");
    EXPECT_EQ(frame["ptt"].toString(), "0");
    EXPECT_EQ(frame["nlu"].toString(), "1");
    EXPECT_FALSE(frame.contains("rate")) << "a USB receiver on chip plan 2 names no rate";
    EXPECT_EQ(frame["format"].toString(), "adpcm");
}

// serviceURL() is computed without starting a session. A non-empty region is always sent as
// region=<region>. An empty region gives "region=out" only for mouse source 1 and no query for
// sources 0 and 2. The path stays /ws in every case.
TEST_F(Recognizer, TheServiceAddressCarriesTheRegion)
{
    struct Case {
        QString region;
        quint64 source;
        QString query;
    };
    for (const Case &c : {Case{"cn-east", 0, "region=cn-east"}, Case{"cn-east", 1, "region=cn-east"},
                          Case{"", 1, "region=out"}, Case{"", 0, ""}, Case{"", 2, ""}}) {
        info->setRegion(c.region);
        info->mouseInfoItem().setMouseSource(c.source);
        const QUrl url = asr->serviceURL();
        EXPECT_EQ(url.query(), c.query) << c.region << c.source;
        EXPECT_EQ(url.path(), "/ws");
    }
}

// Trace: MID shows interim text (status 0). A FIN with reply status 500 and a non-JSON message are
// both skipped. The next FIN commits the sentence (status 1). A later MID is shown after the
// committed text and a newline (status 0). LAST with empty text ends the session with only the
// committed sentence and isLast true (status 2), dropping the unfinished interim text.
TEST_F(Recognizer, RepliesBuildSentencesAndTheLastOneEndsTheSession)
{
    beginOpen();
    stream(QByteArray(1280, '\0'), true);
    ASSERT_TRUE(peer.waitForFrames(1));
    peer.send(WebSocketAsrPeer::reply("MID", "今天"));
    peer.send(WebSocketAsrPeer::reply("FIN", "今天天气", 500)); // not status 200: ignored
    peer.send("not json");
    peer.send(WebSocketAsrPeer::reply("FIN", "今天天气"));
    peer.send(WebSocketAsrPeer::reply("MID", "很"));
    peer.send(WebSocketAsrPeer::reply("LAST", ""));
    ASSERT_TRUE(waitForResults(4));
    EXPECT_EQ(results, QList<Result>({{true, "今天", false},
                                      {true, "今天天气", false},
                                      {true, "今天天气\n很", false},
                                      {true, "今天天气", true}}));
    EXPECT_EQ(listener.whole, QStringList({"今天", "今天天气", "今天天气\n很"}));
    QList<qint64> statuses;
    for (const auto &s : listener.statuses)
        statuses << std::get<2>(s);
    EXPECT_EQ(statuses, QList<qint64>({0, 1, 0, 2}));
    // The end callback fires once, with the committed text and success.
    EXPECT_EQ(listener.ends, (QList<QPair<QString, bool>>{{"今天天气", true}}));
    EXPECT_EQ(asr->webSocket(), nullptr) << "the last reply closes the socket";
    EXPECT_EQ(asr->resultText(), "");
}

// endAsr starts a release window instead of closing at once. A reply inside it is still reported,
// and no device command is sent yet. Once kManualEndDelayMs elapses on the scheduler, manualEnd()
// becomes true, and closeMic goes to the USB link because usb.streaming is still true. Any reply
// after that is dropped.
TEST_F(Recognizer, RepliesAfterTheReleaseWindowAreDropped)
{
    usb.streaming = true;
    beginOpen();
    stream(QByteArray(1280, '\0'), true);
    ASSERT_TRUE(peer.waitForFrames(1));
    asr->endAsr();
    peer.send(WebSocketAsrPeer::reply("MID", "a"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_TRUE(usb.calls.isEmpty());
    scheduler.advance(QXWebApiAsrService::kManualEndDelayMs);
    EXPECT_TRUE(asr->manualEnd());
    EXPECT_EQ(usb.calls, QStringList({"closeMic"})) << "the device still streamed";
    peer.send(WebSocketAsrPeer::reply("LAST", "ab"));
    watchThatNothingHappens(); // the late reply is dropped
    EXPECT_EQ(results.size(), 1);
}

// The first session is released, and a second begins 1000 ms later. Advancing a further 1500 ms
// puts the clock 2500 ms after the first endAsr. The old release's timer must not mark the new
// session as manually ended, and its LAST reply must still arrive as a final result.
TEST_F(Recognizer, ANewSessionIsNotCutShortByThePreviousRelease)
{
    beginOpen();
    asr->endAsr();
    scheduler.advance(1000);
    results.clear();
    beginOpen();
    ASSERT_TRUE(peer.waitForConnections(2));
    scheduler.advance(1500); // past the first release's 2 s
    EXPECT_FALSE(asr->manualEnd());
    stream(QByteArray(1280, '\0'), true);
    ASSERT_TRUE(peer.waitForFrames(1));
    peer.send(WebSocketAsrPeer::reply("LAST", "ok"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results.last(), Result(true, "ok", true));
}

// On the microphone path, sink readiness is judged by capture.recording instead of the facade
// block.
TEST_F(Recognizer, AMicrophoneLeftRunningByTheLastSessionNeverReachesTheNextOnesStream)
{
    facade->setIsFromMicData(true);
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asr->isWebSocketOpen() && capture.recording; }, 5000));
    capture.deliver(QByteArray(1280, '\x01'));
    ASSERT_TRUE(peer.waitForFrames(1));

    // The next session begins while the first one's microphone still runs:
    // its start stops that capture, whose closing block is the old session's.
    begin();
    // The second begin opens a new connection, stops the first capture once and starts a second
    // one.
    ASSERT_TRUE(peer.waitForConnections(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asr->isWebSocketOpen() && capture.starts == 2; }, 5000));
    EXPECT_EQ(capture.stops, 1);
    capture.deliver(QByteArray(1280, '\x02'));
    ASSERT_TRUE(peer.waitForFrames(1));
    watchThatNothingHappens(); // no old block follows
    const QList<QJsonObject> frames = peer.frames();
    ASSERT_EQ(frames.size(), 1);
    // The new stream's first frame must open it (start true, end false) and carry the new bytes. A
    // stray closing block from the old capture would have arrived with the end flag.
    EXPECT_TRUE(frames[0]["start"].toBool());
    EXPECT_FALSE(frames[0]["end"].toBool());
    EXPECT_EQ(frames[0]["content"].toString(), QString::fromLatin1(QByteArray(1280, '\x02').toBase64()));
    EXPECT_EQ(asr->status(), 1);
    EXPECT_NE(asr->fileHandle(), nullptr) << "the new recording's file stays open";
}

// endAsr is called before the connection completes. The peer still sees one connection, but the
// service drops its socket without installing a sink, starting capture, silencing output or
// sending a frame.
TEST_F(Recognizer, ASessionEndedBeforeTheSocketOpensClosesItAtOnceAndRecordsNothing)
{
    begin();
    asr->endAsr();
    ASSERT_TRUE(peer.waitForConnections(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asr->webSocket() == nullptr; }, 5000));
    EXPECT_FALSE(bool(facade->sendVoiceDataBlock()));
    EXPECT_EQ(capture.starts, 0);
    EXPECT_EQ(silenced, 0);
    EXPECT_TRUE(peer.frames().isEmpty());
}

TEST_F(Recognizer, ARefusedConnectionIsShownAndNothingIsRecorded)
{
    // Binding to port 0 gets a free port from the system; closing the server right away leaves
    // nothing listening there, so the connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 freePort = probe.serverPort();
    probe.close();
    UserDefaults::standard().setValue(QStringLiteral("QX_AsrServerURL_Key"),
                                      QStringLiteral("ws://127.0.0.1:%1/ws").arg(freePort));
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup.calls.isEmpty(); }, 5000));
    // The popup gets exactly one show call, with 0 as its first argument and the connection
    // failure message.
    EXPECT_EQ(popup.calls, QStringList({"show 0 连接服务器失败,请检查网络"}));
    EXPECT_EQ(asr->webSocket(), nullptr);
    EXPECT_FALSE(bool(facade->sendVoiceDataBlock()));
    EXPECT_TRUE(results.isEmpty());
}

// On the microphone path the frame label is "16k"/"pcm" whatever the chip plan. endAsr stops the
// capture synchronously, and the block that capture ends with becomes the end frame.
TEST_F(Recognizer, MicrophoneAudioIsSentAsSixteenKilohertzPcmAndKeptAsAWavFile)
{
    info->setIsSupportKeySetting(false); // such receivers take the computer's microphone
    info->setChipPlan(6);                // whose own stream would be 8 kHz
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.recording; }, 5000));
    capture.deliver(QByteArray(1280, '\x05'));
    asr->endAsr();
    EXPECT_EQ(capture.stops, 1);
    ASSERT_TRUE(peer.waitForFrames(2));
    const QList<QJsonObject> frames = peer.frames();
    EXPECT_EQ(frames[0]["rate"].toString(), "16k");
    EXPECT_EQ(frames[0]["format"].toString(), "pcm");
    EXPECT_TRUE(frames[1]["end"].toBool()) << "the closing block ends the stream";

    QFile wav(QXWebApiAsrService::wavFilePath());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // A 44-byte WAV header followed by twice the delivered block's size.
    ASSERT_EQ(bytes.size(), 44 + 2 * 1280);
    // Offset 24 of the canonical 44-byte WAV header holds the sample rate.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 24), 16000u);
    EXPECT_EQ(bytes.mid(44, 1280), QByteArray(1280, '\x05'));
    EXPECT_TRUE(QFile::exists(QXWebApiAsrService::pcmFilePath()));
    // The PCM file outlives the session until kPcmRemovalDelayMs passes on the virtual scheduler.
    scheduler.advance(QXWebApiAsrService::kPcmRemovalDelayMs);
    EXPECT_FALSE(QFile::exists(QXWebApiAsrService::pcmFilePath()));
}

// The raw 100-byte chunk goes through the facade block; writeData supplies the link's 400-byte
// decoded copy. The file must hold only the decoded bytes, with an 8000 Hz header. The stream's
// end closes the file, so a later writeData leaves the PCM file at 400 bytes.
TEST_F(Recognizer, DeviceAudioReachesTheFileOnlyAsTheLinksDecodedCopy)
{
    info->setBleConnect(true); // a BLE mouse: 8 kHz ADPCM
    beginOpen();
    ble.streaming = true;
    facade->sendVoiceDataBlock()(true, QByteArray(100, '\x22'));
    asr->writeData(QByteArray(400, '\x33')); // the link's decoded copy of it
    ble.streaming = false;
    facade->sendVoiceDataBlock()(false, QByteArray());
    ASSERT_EQ(asr->fileHandle(), nullptr) << "the end of the stream closes the file";

    QFile wav(QXWebApiAsrService::wavFilePath());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    EXPECT_EQ(bytes.mid(44), QByteArray(400, '\x33'));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 24), 8000u);
    asr->writeData(QByteArray(10, '\x44'));
    EXPECT_EQ(QFileInfo(QXWebApiAsrService::pcmFilePath()).size(), 400) << "nothing is written once closed";
}

// The first session's removal is due 2 s after its end. The second session starts at 500 ms and
// writes 1280 bytes. Advancing the full removal delay passes the old due time while the new file
// is open, and that file must still hold the new bytes.
TEST_F(Recognizer, ThePcmFileOfANewRecordingSurvivesTheLastOnesCleanUp)
{
    info->setIsSupportKeySetting(false);
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.recording; }, 5000));
    asr->endAsr(); // the closing block finishes the file; its removal is due in 2 s
    scheduler.advance(500);
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.recording; }, 5000));
    capture.deliver(QByteArray(1280, '\x07'));
    scheduler.advance(QXWebApiAsrService::kPcmRemovalDelayMs);
    ASSERT_NE(asr->fileHandle(), nullptr);
    // Flushed so the bytes written through the open handle are on disk before a separate QFile
    // reads them.
    asr->fileHandle()->flush();
    QFile pcm(QXWebApiAsrService::pcmFilePath());
    ASSERT_TRUE(pcm.open(QIODevice::ReadOnly));
    EXPECT_EQ(pcm.readAll(), QByteArray(1280, '\x07'));
}

// With these pointer settings and press type, begin still installs the device sink, but streaming
// into it opens no connection and makes no engine call.
TEST_F(Recognizer, ThePointerUsedAsAPlainMicrophoneRecordsWithoutARecognizer)
{
    info->setIsLaser(true);
    info->setIsVoice(true);
    info->setLaserPenVoiceFunctionIndex(0);
    pressType = 33;
    begin();
    EXPECT_TRUE(bool(facade->sendVoiceDataBlock()));
    stream(QByteArray(1280, '\0'), true);
    watchThatNothingHappens(); // no connection, no recognizer
    EXPECT_TRUE(peer.connections().isEmpty());
    EXPECT_TRUE(engine.calls.isEmpty());
}

// Long voice mode always uses the web socket. Short voice uses the engine for English, Mandarin,
// Cantonese and ZH_TW, the last passed to rlang as "zh-hk"; Korean falls back to the web socket.
// The engine receives rlang, ptt 0 and start, in that order. The peer keeps every connection, so
// the expected count grows across cases, and cancelAsr ends each session before the next.
TEST_F(Recognizer, TheEngineIsChosenByLongVoiceModeAndLanguage)
{
    struct Case {
        const char *name;
        bool longVoice;
        QString language;
        bool engine;
        QString rlang;
    };
    const Case cases[] = {
        {"long voice, English", true, "EN_US", false, {}},
        {"long voice, Chinese", true, "ZH_CN", false, {}},
        {"short voice, English", false, "EN_US", true, "EN_US"},
        {"short voice, Chinese", false, "ZH_CN", true, "ZH_CN"},
        {"short voice, Cantonese", false, "ZH_GD", true, "ZH_GD"},
        {"short voice, traditional Chinese", false, "ZH_TW", true, "zh-hk"},
        {"short voice, Korean", false, "KO_KR", false, {}},
    };
    int connections = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        info->setLongVoiceModeSwitch(c.longVoice);
        useLanguage(c.language);
        engine.calls.clear();
        begin();
        EXPECT_EQ(asr->usesSpeechSdk(), c.engine);
        if (c.engine) {
            EXPECT_EQ(engine.calls, QStringList({"rlang " + c.rlang, "ptt 0", "start"}));
        } else {
            ++connections;
            EXPECT_TRUE(engine.calls.isEmpty());
            EXPECT_TRUE(peer.waitForConnections(connections));
        }
        asr->cancelAsr();
    }
}

// Chip plan 2 over USB hands over ADPCM at 16 kHz. 100 ADPCM bytes hold 200 four-bit samples,
// which become 400 bytes of 16-bit PCM. The chunk with streaming false makes the service call stop
// on the engine.
TEST_F(Recognizer, EngineSessionsTakeDeviceAudioAsSixteenKilohertzPcmAndReportItsResults)
{
    info->setLongVoiceModeSwitch(false);
    useLanguage("EN_US");
    info->setBleConnect(false);
    info->setChipPlan(2); // raw ADPCM at 16 kHz
    begin();
    ASSERT_TRUE(bool(facade->sendVoiceDataBlock()));
    stream(QByteArray(100, '\x11'), true);
    EXPECT_EQ(engine.written.size(), 400) << "100 ADPCM bytes are 200 samples";
    stream(QByteArray(10, '\x11'), false);
    EXPECT_EQ(engine.calls.last(), "stop") << "the end of the stream ends the engine's audio";

    // An engine result with status 0 is reported as interim; status 2 is final, with isLast true
    // and one end callback.
    engine.callbacks->onResult({0, "hello"}, {});
    engine.callbacks->onResult({2, "hello world"}, {});
    EXPECT_EQ(results, QList<Result>({{true, "hello", false}, {true, "hello world", true}}));
    EXPECT_EQ(listener.ends, (QList<QPair<QString, bool>>{{"hello world", true}}));
    EXPECT_TRUE(peer.connections().isEmpty());
}

// isOfflineEngineFinishing() is true only when the session uses the engine and the engine reports
// it is still finishing; a web-socket session never owes one.
TEST_F(Recognizer, OnlyAnEngineSessionOwesAFinalResultWhileTheEngineFinishes)
{
    struct Case {
        const char *name;
        bool longVoice;
        bool engineFinishing;
        bool owed;
    };
    const Case cases[] = {
        {"engine session, engine finishing", false, true, true},
        {"engine session, engine done", false, false, false},
        {"websocket session, engine finishing", true, true, false},
    };
    useLanguage("EN_US");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        info->setLongVoiceModeSwitch(c.longVoice);
        engine.finishing = c.engineFinishing;
        begin();
        EXPECT_EQ(asr->isOfflineEngineFinishing(), c.owed);
        asr->cancelAsr();
    }
}

// A tone as the device link hands it on: IMA ADPCM (low 4 bits first) or
// 16-bit PCM; and the 16 kHz PCM the engine should get from it.
struct DeviceAudio {
    // The bytes as the link delivers them.
    QByteArray delivered;
    // The 16 kHz little-endian PCM the engine should get from those bytes.
    QByteArray forEngine;
};

// Writes one sample as two little-endian bytes.
void appendSample(QByteArray &out, qint16 sample)
{
    char bytes[2];
    qToLittleEndian<qint16>(sample, bytes);
    out.append(bytes, 2);
}

// Builds 640 samples of a sine with amplitude 6000. ADPCM packs two samples per byte, giving 320
// delivered bytes. These are decoded again by a fresh decoder, so the expected PCM is the lossy
// decoding, not the original tone. PCM delivery is the tone itself, 1280 bytes. At 8000 Hz every
// sample gets an averaged one in front of it, so the output doubles to 2560 bytes.
DeviceAudio toneAsDelivered(bool adpcm, int rate)
{
    std::vector<qint16> tone(640);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = qint16(6000 * std::sin(double(i) * 0.3));
    std::vector<qint16> heard = tone;
    DeviceAudio audio;
    if (adpcm) {
        ADPCMState encoder{0, 0};
        audio.delivered = QByteArray(qsizetype(tone.size() / 2), '\0');
        // Encoder and decoder both start from a zeroed state, as a decoder starting a new session
        // would.
        ADPCMEncode(&encoder, tone.data(), int(tone.size()), reinterpret_cast<uint8_t *>(audio.delivered.data()));
        ADPCMState decoder{0, 0};
        ADPCMDecode(&decoder, reinterpret_cast<const uint8_t *>(audio.delivered.constData()), int(tone.size()),
                    heard.data());
    } else {
        for (qint16 sample : tone)
            appendSample(audio.delivered, sample);
    }
    // Starting previous at the first sample makes its inserted average equal to the sample itself.
    // Later on, previous 100 and sample 200 yield 150 and then 200.
    qint16 previous = heard.front();
    for (qint16 sample : heard) {
        // 8 kHz: a sample half-way to the one before is put in front of each.
        if (rate == 8000)
            appendSample(audio.forEngine, qint16((int(previous) + int(sample)) / 2));
        appendSample(audio.forEngine, sample);
        previous = sample;
    }
    return audio;
}

// Each case sets a transport, chip plan, device type, sampling rate and receiver, then checks
// which format the service expects the link to deliver. The bytes the engine receives must equal
// the expected PCM exactly.
TEST_F(Recognizer, TheEngineGetsWhatTheDeviceLinkDeliversAsSixteenKilohertzPcm)
{
    struct Case {
        const char *name;
        bool ble;
        qint64 plan;
        quint64 kind;
        qint64 samplingRate;
        QPair<qint64, qint64> receiver;
        bool adpcm; // what the link hands over
        int rate;
    };
    const Case cases[] = {
        {"USB pointer 3151/23AB on chip plan 2", false, 2, 2, 0, {0x3151, 0x23AB}, true, 16000},
        {"USB mouse on chip plan 2", false, 2, 1, 0, {0x3151, 0x22AB}, true, 16000},
        {"USB device type 5", false, 1, 5, 0, {0, 0}, true, 16000},
        {"BLE mouse", true, 0, 1, 0, {0, 0}, true, 8000},
        {"BLE device type 5", true, 0, 5, 0, {0, 0}, true, 16000},
        {"BLE pointer", true, 0, 2, 0, {0, 0}, true, 16000},
        {"receiver 248A/64AB on chip plan 6", false, 6, 1, 0, {0x248A, 0x64AB}, true, 16000},
        {"USB chip plan 7 at 16 kHz", false, 7, 1, 1, {0x248A, 0x67AC}, false, 16000},
        {"USB chip plan 7 at 8 kHz", false, 7, 1, 0, {0x248A, 0x67AC}, false, 8000},
        {"USB chip plan 4", false, 4, 1, 0, {0x3151, 0x10AB}, false, 8000},
        {"USB chip plan 6", false, 6, 1, 0, {0x248A, 0x60AB}, false, 8000},
    };
    info->setLongVoiceModeSwitch(false);
    useLanguage("EN_US");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        info->setBleConnect(c.ble);
        info->setChipPlan(c.plan);
        info->mouseInfoItem().setDeviceType(c.kind);
        info->setSamplingRate(c.samplingRate);
        receiverIds = c.receiver;
        engine.written.clear();
        begin();
        ASSERT_TRUE(asr->usesSpeechSdk());
        EXPECT_EQ(asr->deliveredAudioFormat().isAdpcm(), c.adpcm);
        const DeviceAudio audio = toneAsDelivered(c.adpcm, c.rate);
        // Two chunks: the decoder's state and the interpolation carry over.
        stream(audio.delivered.left(100), true);
        stream(audio.delivered.mid(100), true);
        EXPECT_EQ(engine.written, audio.forEngine);
        // An empty chunk with streaming false ends this session before the next case begins.
        stream(QByteArray(), false);
    }
}

// On the web-socket path, these devices' frames are labelled "16k"/"pcm" while their content is
// the delivered ADPCM bytes, base64-encoded and otherwise untouched.
TEST_F(Recognizer, FramesKeepTheirLabelAndTheBytesAsTheLinkDeliversThem)
{
    struct Case {
        const char *name;
        bool ble;
        qint64 plan;
        quint64 kind;
    };
    // Both deliver ADPCM; the service expects the label all the same.
    const Case cases[] = {{"USB pointer on chip plan 2", false, 2, 2}, {"BLE device type 5", true, 0, 5}};
    int connection = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        info->setBleConnect(c.ble);
        info->setChipPlan(c.plan);
        info->mouseInfoItem().setDeviceType(c.kind);
        beginOpen();
        // The peer counts connections across cases, so each new session must raise the total by
        // one.
        ASSERT_TRUE(peer.waitForConnections(++connection));
        const QByteArray adpcm = toneAsDelivered(true, 16000).delivered;
        stream(adpcm, true);
        ASSERT_TRUE(peer.waitForFrames(1));
        const QJsonObject frame = peer.frames()[0];
        EXPECT_EQ(frame["rate"].toString(), "16k");
        EXPECT_EQ(frame["format"].toString(), "pcm");
        EXPECT_EQ(QByteArray::fromBase64(frame["content"].toString().toLatin1()), adpcm);
        asr->cancelAsr();
    }
}

// A nonzero start result from the engine leaves no device sink, starts no capture and does not
// silence output.
TEST_F(Recognizer, AnEngineThatCannotStartRecordsNothing)
{
    info->setLongVoiceModeSwitch(false);
    useLanguage("ZH_CN");
    engine.startResult = 10001;
    begin();
    EXPECT_FALSE(bool(facade->sendVoiceDataBlock()));
    EXPECT_EQ(capture.starts, 0);
    EXPECT_EQ(silenced, 0);
}

// forDevice gives the label the frames carry, and deliveredByDevice gives what the link hands
// over. The two agree for most rows, but differ for receiver 248A/64AB, pointers and device type
// 5. Chip plan 6 gets 16k only with firmware "12" and sampling rate 1; firmware "10" stays 8k even
// at rate 1.
TEST(AsrAudioFormat, LabelAndDeliveredFormatFollowTransportChipPlanDeviceAndReceiver)
{
    struct Case {
        const char *name;
        QXAsrAudioFormat::Device device;
        QXAsrAudioFormat label;     // what the frames say
        QXAsrAudioFormat delivered; // what the device link hands over
    };
    // Arguments in order: BLE flag, chip plan, device type, firmware version, sampling rate,
    // receiver vendor id, receiver product id.
    auto dev = [](bool ble, qint64 plan, quint64 type, const char *fw, qint64 sr, qint64 vid, qint64 pid) {
        QXAsrAudioFormat::Device d;
        d.bleConnect = ble;
        d.chipPlan = plan;
        d.deviceType = type;
        d.firmwareVersion = fw;
        d.samplingRate = sr;
        d.receiverVid = vid;
        d.receiverPid = pid;
        return d;
    };
    const Case cases[] = {
        {"BLE mouse on chip plan 2", dev(true, 2, 1, "", 0, 0, 0), {"8k", "adpcm"}, {"8k", "adpcm"}},
        {"BLE mouse, no chip plan", dev(true, 0, 1, "", 0, 0, 0), {"8k", "adpcm"}, {"8k", "adpcm"}},
        {"USB chip plan 2", dev(false, 2, 1, "", 0, 0, 0), {"", "adpcm"}, {"", "adpcm"}},
        {"USB chip plan 7 at 16 kHz", dev(false, 7, 1, "", 1, 0x248A, 0x67AC), {"16k", "pcm"}, {"16k", "pcm"}},
        {"USB chip plan 7 at 8 kHz", dev(false, 7, 1, "", 0, 0x248A, 0x67AC), {"8k", "pcm"}, {"8k", "pcm"}},
        {"receiver 248A/64AB on chip plan 6",
         dev(false, 6, 1, "3", 0, 0x248A, 0x64AB),
         {"16k", "pcm"},
         {"16k", "adpcm"}},
        {"receiver 248A/64AB on chip plan 7",
         dev(false, 7, 1, "", 0, 0x248A, 0x64AB),
         {"16k", "adpcm"},
         {"16k", "pcm"}},
        {"chip plan 6, new firmware, 8 kHz", dev(false, 6, 1, "11.2", 0, 0, 0), {"8k", "pcm"}, {"8k", "pcm"}},
        {"chip plan 6, new firmware, 16 kHz", dev(false, 6, 1, "12", 1, 0, 0), {"16k", "pcm"}, {"16k", "pcm"}},
        {"chip plan 6, old firmware", dev(false, 6, 1, "10", 1, 0, 0), {"8k", "pcm"}, {"8k", "pcm"}},
        {"chip plan 4", dev(false, 4, 1, "", 0, 0, 0), {"8k", "pcm"}, {"8k", "pcm"}},
        {"chip plan 3", dev(false, 3, 1, "", 0, 0, 0), {"8k", "adpcm"}, {"8k", "adpcm"}},
        {"pointer 3151/23AB on chip plan 2", dev(false, 2, 2, "", 0, 0x3151, 0x23AB), {"16k", "pcm"}, {"16k", "adpcm"}},
        {"device type 5 over USB", dev(false, 1, 5, "", 0, 0, 0), {"16k", "pcm"}, {"16k", "adpcm"}},
        {"device type 5 over BLE", dev(true, 0, 5, "", 0, 0, 0), {"16k", "pcm"}, {"16k", "adpcm"}},
        {"pointer over BLE", dev(true, 0, 2, "", 0, 0, 0), {"16k", "pcm"}, {"16k", "adpcm"}},
        {"pointer on chip plan 7", dev(false, 7, 2, "", 1, 0x248A, 0x67AC), {"16k", "pcm"}, {"16k", "pcm"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QXAsrAudioFormat::forDevice(c.device), c.label) << c.name;
        EXPECT_EQ(QXAsrAudioFormat::deliveredByDevice(c.device), c.delivered) << c.name;
    }
}

} // namespace
