// What the voice session itself costs.
//
// BM_FinalResultToPasteChord: the time from the recognition service sending
// its final reply over a loopback websocket to the paste chord being posted:
// reply parsing, the session controller's dispatch and the clipboard write
// (in memory here). The hook post comes after the chord and is not counted.
//
// BM_StreamDeviceAudio: the CPU the application spends per second of device
// audio it streams to the service (16 kHz PCM chunks of 1280 bytes turned
// into base64 JSON frames and written to the socket).
//
// BM_OfflineEngineAudio: the CPU per second of speech that the offline
// engine needs, decoding on its own thread (skipped without the model).
#include "device/QXMouseCommandManager.h"
#include "device/fake/RecordingDeviceCommandTarget.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/KeyboardEvents.h"
#include "platform/Service.h"
#include "platform/fake/FakePasteboard.h"
#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"
#include "voice/QXAudioCapture.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"
#include "voice/QXVoicePopup.h"
#include "voice/QXWebApiAsrService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The keystroke the delivery posts: the moment it happens.
struct TimedKeyboard : KeyboardEvents {
    std::optional<Clock::time_point> posted;
    bool postKey(quint16, quint64) override
    {
        posted = Clock::now();
        return true;
    }
    QStringList focusedWindowClass() override { return {}; }
};

struct QuietPopup : QXVoicePopup {
    bool shown = false;
    bool last = false;
    void showSpeechView(const QString &, qint64) override { shown = true; }
    void showYiText(const QString &) override {}
    void dismissSpeechView() override { shown = false; }
    void dismissSpeechView(double) override {}
    void showTipMessage(const QString &, const QString &) override {}
    bool isShow() const override { return shown; }
    bool isLast() const override { return last; }
    void setIsLast(bool l) override { last = l; }
};

struct NoCapture : QXAudioCapture {
    void startRecordWithBlock(Block) override {}
    void stopRecord() override {}
    bool isRecording() const override { return false; }
};

// The whole voice path over a loopback recognition service.
struct Rig {
    QTemporaryDir home;
    UserDefaults defaults;
    QWebSocketServer server{QStringLiteral("bench"), QWebSocketServer::NonSecureMode};
    QWebSocket *peer = nullptr;
    int framesSeen = 0;
    VirtualScheduler scheduler;
    NotificationCenter center;
    QuietPopup popup;
    NoCapture capture;
    RecordingDeviceCommandTarget usb;
    RecordingDeviceCommandTarget ble;
    TimedKeyboard keyboard;
    FakePasteboard pasteboard;
    std::unique_ptr<QXUserInfoData> info;
    std::unique_ptr<QXMouseCommandManager> facade;
    std::unique_ptr<QXWebApiAsrService> asr;
    std::unique_ptr<QXLoopbackHook> hook;
    std::unique_ptr<QXTextDelivery> delivery;
    std::unique_ptr<QXAudioMonitorService> controller;
    double clock = 1000;

    Rig() : defaults(home.path() + "/defaults.json")
    {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        UserDefaults::setStandard(&defaults);
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            peer = server.nextPendingConnection();
            framesSeen = 0;
            QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [this] { ++framesSeen; });
        });
        defaults.setValue("QX_AsrServerURL_Key", QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.serverPort()));
        defaults.setValue(QXLoopbackHook::kHookPortKey, 1); // nothing listens: the post fails at once
        Service<KeyboardEvents>::install(&keyboard);
        info = std::make_unique<QXUserInfoData>();
        info->setCompatibleModeSwitch(false);
        info->setIsSupportKeySetting(true);
        info->setChipPlan(7);
        info->setSamplingRate(1);
        facade = std::make_unique<QXMouseCommandManager>(*info, usb, ble, scheduler);
        QXWebApiAsrService::Collaborators r;
        r.info = info.get();
        r.languages = &QXLanguageManager::sharedInstance();
        r.scheduler = &scheduler;
        r.popup = &popup;
        r.capture = &capture;
        r.facade = facade.get();
        r.pressType = [this] { return controller ? controller->pressType() : 0; };
        asr = std::make_unique<QXWebApiAsrService>(r);
        hook = std::make_unique<QXLoopbackHook>();
        QXTextDelivery::Collaborators t;
        t.info = info.get();
        t.pasteboard = &pasteboard;
        t.facade = facade.get();
        t.hook = hook.get();
        delivery = std::make_unique<QXTextDelivery>(t);
        QXAudioMonitorService::Collaborators c;
        c.info = info.get();
        c.languages = &QXLanguageManager::sharedInstance();
        c.scheduler = &scheduler;
        c.notifications = &center;
        c.popup = &popup;
        c.recognizer = asr.get();
        c.facade = facade.get();
        c.delivery = delivery.get();
        c.clock = [this] { return clock; };
        controller = std::make_unique<QXAudioMonitorService>(c);
    }
    ~Rig()
    {
        controller.reset();
        asr.reset();
        Service<KeyboardEvents>::install(nullptr);
        UserDefaults::setStandard(nullptr);
    }

    // Presses the voice key and waits until the service's socket is open.
    bool startSession()
    {
        clock += 10;
        peer = nullptr;
        controller->hidCallbackType(33);
        return QTest::qWaitFor([&] { return peer && asr->isWebSocketOpen() && bool(facade->sendVoiceDataBlock()); },
                               5000);
    }
};

void BM_FinalResultToPasteChord(benchmark::State &state)
{
    Rig rig;
    const QString last = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"status", 200}, {"data", QJsonObject{{"type", "LAST"}, {"text", "hello world"}}}})
            .toJson(QJsonDocument::Compact));
    for (auto _ : state) {
        if (!rig.startSession()) {
            state.SkipWithError("the loopback service did not open");
            return;
        }
        rig.usb.streaming = true;
        rig.facade->sendVoiceDataBlock()(true, QByteArray(1280, '\0'));
        rig.controller->hidCallbackType(34);
        rig.keyboard.posted.reset();
        const Clock::time_point sent = Clock::now();
        rig.peer->sendTextMessage(last);
        rig.peer->flush();
        if (!QTest::qWaitFor([&] { return rig.keyboard.posted.has_value(); }, 5000)) {
            state.SkipWithError("no paste chord");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*rig.keyboard.posted - sent).count());
    }
}
BENCHMARK(BM_FinalResultToPasteChord)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StreamDeviceAudio(benchmark::State &state)
{
    Rig rig;
    constexpr int kChunks = 250; // 10 s of 16 kHz audio
    double audioSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        if (!rig.startSession()) {
            state.SkipWithError("the loopback service did not open");
            return;
        }
        rig.usb.streaming = true;
        const double before = processCpuSeconds();
        const QByteArray chunk(1280, '\x11');
        for (int i = 0; i < kChunks; ++i)
            rig.facade->sendVoiceDataBlock()(true, chunk);
        (void)QTest::qWaitFor([&] { return rig.framesSeen >= kChunks; }, 10000);
        cpuSeconds += processCpuSeconds() - before;
        audioSeconds += kChunks * 0.04;
        rig.controller->cancelAsr();
    }
    state.counters["cpu_ms_per_audio_s"] = 1000.0 * cpuSeconds / audioSeconds;
}
BENCHMARK(BM_StreamDeviceAudio)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OfflineEngineAudio(benchmark::State &state)
{
    const QString model = PocketSphinxAsr::defaultModelDir() + "/en-us/en-us.lm.bin";
    QFile speechFile(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/voice/data/coffee_16k.raw"));
    if (!QFileInfo::exists(model) || !speechFile.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no speech model or sample");
        return;
    }
    const QByteArray speech = speechFile.readAll();
    PocketSphinxAsr engine;
    IFlyASRManager manager(engine);
    bool done = false;
    manager.setRecognitionResultBlock([&](qint64 status, const QString &) { done = done || status == 2; });
    engine.rlang("EN_US");
    double cpuSeconds = 0;
    double audioSeconds = 0;
    for (auto _ : state) {
        done = false;
        const double before = processCpuSeconds();
        manager.startAsr();
        for (qsizetype at = 0; at < speech.size(); at += 1280)
            manager.sendPcmData(speech.mid(at, 1280));
        manager.stopAsr();
        (void)QTest::qWaitFor([&] { return done; }, 60000);
        cpuSeconds += processCpuSeconds() - before;
        audioSeconds += double(speech.size()) / 32000.0;
    }
    state.counters["cpu_ms_per_audio_s"] = 1000.0 * cpuSeconds / audioSeconds;
}
BENCHMARK(BM_OfflineEngineAudio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
