/*
 * Turns WAVE file bytes, or interleaved 16-bit samples, into 16 kHz mono signed 16-bit
 * little-endian PCM. pcmFromWav walks the RIFF chunks, takes the coding from the fmt chunk and
 * reads the data chunk that follows it. Both entry points average each frame's channels into one
 * double in [-1, 1] and hand the doubles to resample, which interpolates them to 16 kHz and
 * converts them back to 16-bit.
 */
#include "voice/QXAudioFileReader.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace QXAudioFileReader {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// Rates beyond this are not audio files anyone records; they would only make
// the resampler allocate absurd amounts.
constexpr quint32 kMaxRate = 384000;
constexpr quint16 kMaxChannels = 32;

quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

// One sample of any supported coding as a value in [-1, 1].
double sampleAt(const char *p, quint16 format, int bytes)
{
    switch (bytes) {
    case 1:
        // 8-bit WAVE samples are unsigned around 128: 0 gives -1.0, 128 gives 0, and 255 gives
        // about 0.992.
        return (quint8(*p) - 128) / 128.0;
    case 2:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 3: {
        // The three bytes go into the top of a 32-bit value, so the arithmetic shift right by 8
        // extends the sign. Bytes FF FF 7F give 0x7FFFFF = 8388607, about 0.99999988.
        const qint32 v = qint32(quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 24);
        return (v >> 8) / 8388608.0;
    }
    default:
        // Four-byte samples are read as floats only when the format says so; a NaN or an infinity
        // becomes silence.
        if (format == kFormatFloat) {
            const float f = qFromLittleEndian<float>(p);
            return std::isfinite(f) ? double(f) : 0.0;
        }
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
}

qint16 toInt16(double v)
{
    // Rounds, then clamps: 1.0 scales to 32768 and becomes 32767, while -1.0 stays -32768.
    const double scaled = double(std::lround(v * 32768.0));
    return qint16(std::clamp(scaled, -32768.0, 32767.0));
}

QByteArray resample(const std::vector<double> &mono, int rate)
{
    QByteArray out;
    if (mono.empty())
        return out;
    // Audio already at 16 kHz is only converted, not interpolated.
    if (rate == kSampleRate) {
        out.resize(qsizetype(mono.size() * 2));
        for (size_t i = 0; i < mono.size(); ++i)
            qToLittleEndian<qint16>(toInt16(mono[i]), out.data() + i * 2);
        return out;
    }
    // The output length scales with the rate: 44100 samples at 44100 Hz give 16000 frames with a
    // step of 2.75625. Frame 1 then lies at 2.75625, between samples 2 and 3, with weight 0.75625
    // on sample 3.
    const size_t frames = size_t((mono.size() * quint64(kSampleRate)) / quint64(rate));
    out.resize(qsizetype(frames * 2));
    const double step = double(rate) / kSampleRate;
    for (size_t i = 0; i < frames; ++i) {
        const double pos = i * step;
        const size_t left = size_t(pos);
        // The right neighbour is clamped to the last sample, so the final positions never read
        // past the end.
        const size_t right = std::min(left + 1, mono.size() - 1);
        const double frac = pos - double(left);
        const double v = mono[left] * (1.0 - frac) + mono[right] * frac;
        qToLittleEndian<qint16>(toInt16(v), out.data() + i * 2);
    }
    return out;
}

} // namespace

std::optional<QByteArray> pcmFromWav(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    // Anything shorter than the 12-byte RIFF header, or without its two tags, is not taken as a
    // WAVE file.
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 length = u32(data + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk whose declared length runs past the end is read only as far as the bytes go, so
        // a truncated data chunk still yields its whole frames.
        const qsizetype available = std::min<qint64>(qint64(length), qint64(size - body));
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            format = u16(data + body);
            channels = u16(data + body + 2);
            rate = u32(data + body + 4);
            bits = u16(data + body + 14);
            // For the extensible format the coding comes from the sub-format, while bits keeps the
            // container size read above.
            if (format == kFormatExtensible) {
                if (available < 26)
                    return std::nullopt;
                format = u16(data + body + 24); // the sub-format's first two bytes name the coding
            }
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before any fmt chunk gives nothing, as does a file with no data chunk
            // at all.
            if (!haveFormat)
                return std::nullopt;
            const bool integer = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == kFormatFloat && bits == 32;
            if ((!integer && !floating) || channels < 1 || channels > kMaxChannels || rate < 1 || rate > kMaxRate)
                return std::nullopt;
            const int sampleBytes = bits / 8;
            const qsizetype frameBytes = qsizetype(sampleBytes) * channels;
            // A trailing partial frame is dropped, and an empty data chunk gives an empty array
            // rather than nothing.
            const qsizetype frames = available / frameBytes;
            std::vector<double> mono(size_t(frames), 0.0);
            for (qsizetype f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += sampleAt(data + body + f * frameBytes + c * sampleBytes, format, sampleBytes);
                mono[size_t(f)] = sum / channels;
            }
            return resample(mono, int(rate));
        }
        // Chunks are padded to an even length.
        pos = body + qint64(length) + (length & 1);
    }
    return std::nullopt;
}

QByteArray toMono16k(const QByteArray &interleaved, int channels, int sampleRate)
{
    if (channels < 1 || sampleRate < 1)
        return {};
    // Trailing bytes that do not fill a whole frame are ignored: 10 bytes of 4 channels give 1
    // frame.
    const qsizetype frames = interleaved.size() / (2 * channels);
    std::vector<double> mono(size_t(frames), 0.0);
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += qFromLittleEndian<qint16>(interleaved.constData() + (f * channels + c) * 2) / 32768.0;
        mono[size_t(f)] = sum / channels;
    }
    return resample(mono, sampleRate);
}

} // namespace QXAudioFileReader
