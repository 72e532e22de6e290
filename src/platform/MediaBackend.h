#pragma once
// The sound and media classes of the Qt multimedia library, reached through a
// module that opens on first use. Linking that library maps the sound-server
// client and a dozen codec libraries at every launch, although most runs
// never record, play or speak; so only the module (src/media) links it, and
// the rest of the application talks to it through these interfaces.
//
// Every object is used on the main thread.
#include "platform/AudioMedia.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One recording from an input device in 16-bit mono samples.
class AudioInputStream {
  public:
    virtual ~AudioInputStream() = default;
    // Starts the input. onReady runs when recorded bytes wait to be read;
    // onError(code) when the input stops by itself with an error. Returns the
    // error code (0: started).
    virtual int start(int bufferBytes, std::function<void()> onReady, std::function<void(int)> onError) = 0;
    virtual QByteArray readAll() = 0;
    // Stops and returns the error code the input ended with (0: none).
    virtual int stop() = 0;
    virtual QString description() const = 0;
};

class MediaBackend {
  public:
    virtual ~MediaBackend() = default;
    // The system's default input, recording at sampleRate; null with a reason
    // in failure when there is none or it cannot record that format.
    virtual std::unique_ptr<AudioInputStream> openDefaultInput(int sampleRate, QString *failure) = 0;
    // Speech, players, output, recorder and decoder.
    virtual AudioMedia &audioMedia() = 0;

    // The module's backend, opened on the first call; null when the module
    // cannot be opened, with the reason in loadError().
    static MediaBackend *shared();
    static QString loadError();
};

// The entry point the module exports.
extern "C" {
using QuellixMediaBackendEntry = MediaBackend *(*)();
}
#define QUELLIX_MEDIA_ENTRY "quellix_media_backend"
