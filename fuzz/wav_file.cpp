// Fuzz target for the audio-file reader of file transcription: any bytes go
// through the WAV reader. Checks that hold for any input: what it gives is
// whole 16-bit samples, and a file it reads yields at most the audio its
// data chunk can hold at 16 kHz (bounded by the resampling ratio).
#include "voice/QXAudioFileReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<QByteArray> pcm = QXAudioFileReader::pcmFromWav(bytes)) {
        if (pcm->size() % 2 != 0)
            __builtin_trap();
        // At least 1 Hz in, 16 kHz out: at most 16000 output samples per input byte.
        if (pcm->size() / 2 > qsizetype(size) * 16000)
            __builtin_trap();
    }
    // Any stream of 16-bit samples resamples without fault.
    const QByteArray mixed = QXAudioFileReader::toMono16k(bytes, int(size % 3), 8000 + int(size % 5) * 11025);
    if (mixed.size() % 2 != 0)
        __builtin_trap();
    return 0;
}
