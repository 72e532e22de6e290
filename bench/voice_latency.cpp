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
#include "VoiceBenchSupport.h"

#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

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
    return runVoiceBenchmarks(argc, argv);
}
