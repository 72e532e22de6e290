/*
 * Converts a session's audio chunks into the engine's PCM. reset stores the format and clears the
 * ADPCM state, the odd byte and the previous sample, so it must run before each new stream.
 * convert decodes a chunk into samples, and appendSample writes them out, adding an in-between
 * sample first when the rate is below 16 kHz.
 */
#include "voice/QXSpeechAudioConverter.h"

#include <QtEndian>

#include <vector>

void QXSpeechAudioConverter::reset(const QXAsrAudioFormat &format)
{
    m_format = format;
    ADPCMResetState(&m_adpcm);
    m_oddByte.clear();
    m_previous = 0;
    m_hasPrevious = false;
}

void QXSpeechAudioConverter::appendSample(QByteArray &out, qint16 sample)
{
    char bytes[2];
    if (m_format.sampleRate() < kEngineRate) {
        // One sample half-way to the previous one, then the sample itself.
        const qint16 between = m_hasPrevious ? qint16((int(m_previous) + int(sample)) / 2) : sample;
        qToLittleEndian<qint16>(between, bytes);
        out.append(bytes, 2);
    }
    qToLittleEndian<qint16>(sample, bytes);
    out.append(bytes, 2);
    m_previous = sample;
    m_hasPrevious = true;
}

QByteArray QXSpeechAudioConverter::convert(const QByteArray &chunk)
{
    std::vector<qint16> samples;
    if (m_format.isAdpcm()) {
        // Each ADPCM byte holds two 4-bit codes, so n bytes decode into 2n samples.
        samples.resize(size_t(chunk.size()) * 2);
        if (!samples.empty())
            ADPCMDecode(&m_adpcm, reinterpret_cast<const uint8_t *>(chunk.constData()), int(samples.size()),
                        samples.data());
    } else {
        const QByteArray bytes = m_oddByte + chunk;
        // Clearing the low bit keeps whole samples only: 5 bytes give 4 used bytes and 1 kept for
        // the next chunk.
        const qsizetype whole = bytes.size() & ~qsizetype(1);
        m_oddByte = bytes.mid(whole);
        samples.reserve(size_t(whole / 2));
        for (qsizetype i = 0; i < whole; i += 2)
            samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
    }
    QByteArray out;
    // Output needs four bytes per sample when each sample gets an in-between one, and two bytes
    // otherwise.
    out.reserve(qsizetype(samples.size()) * (m_format.sampleRate() < kEngineRate ? 4 : 2));
    for (qint16 s : samples)
        appendSample(out, s);
    return out;
}
