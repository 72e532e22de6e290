#pragma once

#include <QByteArray>

#include <optional>

// What the recognition service takes from an audio file: 16 kHz mono signed
// 16-bit little-endian PCM, the rate and coding of live microphone audio.
namespace QXAudioFileReader {

constexpr int kSampleRate = 16000;

// The audio of a RIFF/WAVE file (integer PCM of 8, 16, 24 or 32 bits or
// 32-bit float, any channel count and rate) as 16 kHz mono 16-bit PCM.
// Nothing when the bytes are not such a file or hold no audio description.
std::optional<QByteArray> pcmFromWav(const QByteArray &bytes);

// Interleaved signed 16-bit samples of the given channel count and rate,
// mixed down to mono and resampled (linear) to 16 kHz. A rate or channel
// count below 1 gives nothing.
QByteArray toMono16k(const QByteArray &interleaved, int channels, int sampleRate);

} // namespace QXAudioFileReader
