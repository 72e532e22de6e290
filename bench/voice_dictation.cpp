// Dictation on the offline engine, played at real time through the whole
// voice session: the device streams espeak-ng speech (the sentences of
// tests/voice/data/dictation.txt with a second's pause after each) in
// 1280-byte blocks every 40 ms while the voice key is held, the key is
// released and the stream ends, and the session pastes the text.
//
// BM_DictationReleaseToPaste/<seconds>, for dictations of about 3, 30 and
// 120 s (the argument), reports as counters:
// - release_to_paste_p95_ms, release_to_paste_max_ms: from the key release
//   to the paste chord (goal: at most 500 ms at the 95th percentile);
// - cpu_ms_per_audio_s: the process's CPU time over the session (decoding,
//   conversion, dispatch) per second of audio;
// - wer, wer_one_pass, wer_excess: word error rates against the sentences
//   of the pasted text and of the engine's model decoding the same audio in
//   one pass, and how far the first lies above the second (goal: at most
//   0.02).
// The iterations run at real time, so there are few of them. Without the
// model, espeak-ng or sox the benchmark is skipped.
#include "VoiceBenchSupport.h"

#include "../tests/voice/SpokenDictation.h"
#include "device/QXPressType.h"
#include "voice/IFlyASRManager.h"
#include "voice/PocketSphinxAsr.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Dictation {
    QStringList sentences;
    QByteArray pcm;
    double seconds() const { return double(pcm.size()) / 32000.0; }
};

// The first sentences (taken again from the start when they run out) whose
// speech lasts at least about `seconds`.
Dictation dictationOf(double seconds, QString *why)
{
    const QStringList all = SpokenDictation::sentences();
    Dictation d;
    if (all.isEmpty()) {
        *why = QStringLiteral("no sentences");
        return d;
    }
    double estimate = 0;
    for (qsizetype i = 0; estimate < seconds * 0.9; ++i) {
        const QString sentence = all[i % all.size()];
        const QByteArray alone = SpokenDictation::speak({sentence}, 0, why);
        if (alone.isEmpty())
            return {};
        d.sentences << sentence;
        estimate += double(alone.size()) / 32000.0 + (i > 0 ? 1.0 : 0.0);
    }
    d.pcm = SpokenDictation::speak(d.sentences, 1000, why);
    return d;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double rank = p * double(values.size() - 1);
    const size_t below = size_t(std::floor(rank));
    const size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (values[above] - values[below]) * (rank - double(below));
}

void BM_DictationReleaseToPaste(benchmark::State &state)
{
    if (!QFileInfo::exists(PocketSphinxAsr::defaultModelDir() + "/en-us/en-us.lm.bin")) {
        state.SkipWithError("no speech model");
        return;
    }
    QString why;
    const Dictation dictation = dictationOf(double(state.range(0)), &why);
    if (dictation.pcm.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QString script = dictation.sentences.join(QLatin1Char(' '));
    const double onePassWer = SpokenDictation::wordErrorRate(
        script, SpokenDictation::decodeInOnePass(PocketSphinxAsr::defaultModelDir(), dictation.pcm));

    PocketSphinxAsr engine;
    IFlyASRManager sdk(engine);
    Rig rig(&sdk);
    rig.info->setLongVoiceModeSwitch(false);
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariantList rows = languages.audioLanguageArr();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value("code").toString() == "EN_US")
            languages.setAudioLanguageIndex(quint64(i));
    }
    engine.preload(); // as the device's arrival would

    std::vector<double> latencies;
    double cpuSeconds = 0;
    double audioSeconds = 0;
    double werSum = 0;
    for (auto _ : state) {
        rig.clock += 10;
        rig.keyboard.posted.reset();
        rig.pasteboard.text.clear();
        rig.controller->hidCallbackType(QXPressType::VoiceTypingDown);
        if (!rig.asr->usesSpeechSdk() || !rig.facade->sendVoiceDataBlock()) {
            state.SkipWithError("the session did not start on the offline engine");
            return;
        }
        const double cpuBefore = processCpuSeconds();
        rig.usb.streaming = true;
        const Clock::time_point start = Clock::now();
        for (qsizetype at = 0, block = 0; at < dictation.pcm.size(); at += 1280, ++block) {
            const Clock::time_point due = start + std::chrono::milliseconds(40 * block);
            const qint64 wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (wait > 0)
                QTest::qWait(int(wait));
            rig.facade->sendVoiceDataBlock()(true, dictation.pcm.mid(at, 1280));
        }
        QTest::qWait(40);
        const Clock::time_point released = Clock::now();
        rig.controller->hidCallbackType(QXPressType::VoiceTypingUp);
        rig.usb.streaming = false;
        if (rig.facade->sendVoiceDataBlock())
            rig.facade->sendVoiceDataBlock()(false, QByteArray());
        if (!QTest::qWaitFor([&] { return rig.keyboard.posted.has_value(); }, 30000)) {
            state.SkipWithError("no paste chord");
            return;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(*rig.keyboard.posted - released).count());
        cpuSeconds += processCpuSeconds() - cpuBefore;
        audioSeconds += dictation.seconds();
        werSum += SpokenDictation::wordErrorRate(script, rig.pasteboard.text);
    }
    if (latencies.empty())
        return;
    const double wer = werSum / double(latencies.size());
    state.counters["audio_s"] = dictation.seconds();
    state.counters["release_to_paste_p95_ms"] = percentile(latencies, 0.95);
    state.counters["release_to_paste_max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    state.counters["cpu_ms_per_audio_s"] = 1000.0 * cpuSeconds / audioSeconds;
    state.counters["wer"] = wer;
    state.counters["wer_one_pass"] = onePassWer;
    state.counters["wer_excess"] = wer - onePassWer;
}
BENCHMARK(BM_DictationReleaseToPaste)->Arg(3)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DictationReleaseToPaste)->Arg(30)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DictationReleaseToPaste)->Arg(120)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runVoiceBenchmarks(argc, argv);
}
