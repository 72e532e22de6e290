#pragma once

#include "device/ADPCMCodec.h"
#include "voice/QXAsrAudioFormat.h"

#include <QByteArray>

// Turns a session's audio, as its source delivers it, into what the offline
// engine expects: signed 16-bit little-endian mono PCM at 16 kHz. IMA ADPCM
// streams (low 4 bits first, the state carried from chunk to chunk) are
// decoded, and 8 kHz audio is brought to 16 kHz by linear interpolation. An
// odd byte of a PCM chunk waits for the next chunk.
class QXSpeechAudioConverter {
  public:
    static constexpr int kEngineRate = 16000;

    // Starts a new stream of the given format.
    void reset(const QXAsrAudioFormat &format);
    QByteArray convert(const QByteArray &chunk);

    const QXAsrAudioFormat &format() const { return m_format; }

  private:
    void appendSample(QByteArray &out, qint16 sample);

    QXAsrAudioFormat m_format = QXAsrAudioFormat::microphone();
    ADPCMState m_adpcm{0, 0};
    QByteArray m_oddByte;
    qint16 m_previous = 0;
    bool m_hasPrevious = false;
};
