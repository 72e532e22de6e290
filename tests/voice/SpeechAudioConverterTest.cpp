/*
 * Checks that QXSpeechAudioConverter turns device speech into 16 kHz little-endian 16-bit PCM and
 * keeps its state between convert calls. Each stream is set up by reset with a rate and coding
 * pair before any convert. A 16 kHz PCM stream comes out unchanged, 8 kHz input gains an
 * interpolated sample before each real one, and ADPCM is decoded at two samples per byte.
 */
#include "device/ADPCMCodec.h"
#include "voice/QXSpeechAudioConverter.h"

#include <QtEndian>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<qint16> samplesOf(const QByteArray &pcm)
{
    std::vector<qint16> out;
    // Stops at the last whole pair, so a trailing odd byte is dropped.
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        out.push_back(qFromLittleEndian<qint16>(pcm.constData() + i));
    return out;
}

QByteArray pcmOf(const std::vector<qint16> &samples)
{
    QByteArray out(qsizetype(samples.size()) * 2, '\0');
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], out.data() + i * 2);
    return out;
}

TEST(SpeechAudioConverter, SixteenKilohertzPcmPassesThroughAcrossOddChunkBoundaries)
{
    QXSpeechAudioConverter converter;
    converter.reset({"16k", "pcm"});
    const QByteArray pcm = pcmOf({1, -2, 300, -32768, 32767});
    // Cutting at byte 3 leaves half of the second sample in the first call, so the converter must
    // hold that byte until the next chunk completes it.
    QByteArray out = converter.convert(pcm.left(3));
    out += converter.convert(pcm.mid(3));
    EXPECT_EQ(out, pcm);
}

TEST(SpeechAudioConverter, EightKilohertzPcmIsDoubledByInterpolation)
{
    QXSpeechAudioConverter converter;
    converter.reset({"8k", "pcm"});
    QByteArray pcm = converter.convert(pcmOf({100, 200}));
    pcm += converter.convert(pcmOf({-200}));
    const auto out = samplesOf(pcm);
    // Each input sample gives the midpoint with the previous sample, then itself, and the first
    // sample just repeats: 100,100, then (100+200)/2=150,200, then from the second call
    // (200-200)/2=0,-200.
    EXPECT_EQ(out, (std::vector<qint16>{100, 100, 150, 200, 0, -200}));
}

TEST(SpeechAudioConverter, AdpcmIsDecodedWithItsStateCarriedAcrossChunks)
{
    std::vector<qint16> tone(800);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = qint16(8000 * std::sin(double(i) * 0.2));
    ADPCMState encoder{0, 0};
    QByteArray adpcm(400, '\0');
    ADPCMEncode(&encoder, tone.data(), int(tone.size()), reinterpret_cast<uint8_t *>(adpcm.data()));

    ADPCMState decoder{0, 0};
    std::vector<qint16> expected(800);
    ADPCMDecode(&decoder, reinterpret_cast<const uint8_t *>(adpcm.constData()), 800, expected.data());

    QXSpeechAudioConverter converter;
    converter.reset({"", "adpcm"}); // a stream that names no rate is 16 kHz
    QByteArray pcm = converter.convert(adpcm.left(150));
    pcm += converter.convert(adpcm.mid(150));
    const auto out = samplesOf(pcm);
    EXPECT_EQ(out, expected);

    converter.reset({"8k", "adpcm"});
    const auto doubled = samplesOf(converter.convert(adpcm));
    ASSERT_EQ(doubled.size(), 1600u);
    EXPECT_EQ(doubled[1], expected[0]);
    EXPECT_EQ(doubled[3], expected[1]);
    EXPECT_EQ(doubled[2], qint16((int(expected[0]) + int(expected[1])) / 2));
}

} // namespace
