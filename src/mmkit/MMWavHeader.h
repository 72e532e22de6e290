#pragma once

// The 44-byte RIFF/WAVE header of 16-bit PCM. Header-only, so that the media
// module, which links none of the application's libraries, shares it.

#include <QByteArray>
#include <QtEndian>

#include <cstring>

inline QByteArray mm_wavHeader(quint32 dataBytes, quint32 sampleRate, quint16 channels = 1)
{
    QByteArray header(44, '\0');
    char *h = header.data();
    const auto put32 = [h](int at, quint32 v) { qToLittleEndian<quint32>(v, h + at); };
    const auto put16 = [h](int at, quint16 v) { qToLittleEndian<quint16>(v, h + at); };
    std::memcpy(h, "RIFF", 4);
    put32(4, dataBytes + 36);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16); // size of the format chunk
    put16(20, 1);  // PCM
    put16(22, channels);
    put32(24, sampleRate);
    put32(28, sampleRate * channels * 2); // bytes per second at 16 bits
    put16(32, quint16(channels * 2));     // bytes per frame
    put16(34, 16);                        // bits per sample
    std::memcpy(h + 36, "data", 4);
    put32(40, dataBytes);
    return header;
}
