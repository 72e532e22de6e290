#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Sound in and out beyond the microphone capture: speech synthesis, players
// of files and streamed links, a raw PCM output, a recorder into a WAV file
// and the decoder of audio files. Every object is made by the factory below,
// so the media libraries behind them load only when one is first needed.
// All objects live on the main thread and call back there.

// The platform's text-to-speech engine, one utterance at a time.
class SpeechSynthesizer {
  public:
    enum class Boundary { Immediate, Word };
    // What the engine reports. It reports the end of an utterance the same
    // way whether it was spoken to the end or stopped.
    enum class Event { Started, Paused, Resumed, Ended };
    struct Voice {
        QString language; // BCP 47 code; empty: the system's language
        double rate = 0.0;   // -1 slow .. 1 fast, 0 normal
        double pitch = 0.0;  // -1 .. 1, 0 normal
        double volume = 1.0; // 0 .. 1
    };

    virtual ~SpeechSynthesizer() = default;
    virtual void setEventHandler(std::function<void(Event)> handler) = 0;
    virtual bool isSpeaking() const = 0;
    virtual bool isPaused() const = 0;
    virtual void speak(const QString &text, const Voice &voice) = 0;
    // False when the engine cannot do it (no engine, nothing to stop).
    virtual bool stop(Boundary boundary) = 0;
    virtual bool pause(Boundary boundary) = 0;
    virtual void resume() = 0;
};

// Plays links (files or http/https streams) one after the other.
class StreamPlayer {
  public:
    virtual ~StreamPlayer() = default;
    virtual void play(const QList<QUrl> &queue) = 0;
    virtual void pause() = 0;
    // True while a link of the queue is being heard.
    virtual bool isPlaying() const = 0;
};

// Plays one local sound file a given number of times.
class SoundFilePlayer {
  public:
    virtual ~SoundFilePlayer() = default;
    // False when the file cannot be opened. count is at least 1.
    virtual bool load(const QString &path) = 0;
    virtual bool play(int count) = 0;
    virtual bool isPlaying() const = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Called once each time every requested play has been heard.
    virtual void setFinishedHandler(std::function<void()> handler) = 0;
};

// A short event sound (a chime, a click) played whole, the way the desktop
// plays its own event sounds. Any audio file the media libraries read will
// do; it is made ready once and then played as often as asked.
class SoundEffect {
  public:
    virtual ~SoundEffect() = default;
    // False when the file cannot be read.
    virtual bool load(const QString &path) = 0;
    // Plays from the start (a play still heard starts again).
    virtual void play() = 0;
    virtual void stop() = 0;
    // Called each time a play has been heard to its end, not after stop().
    virtual void setFinishedHandler(std::function<void()> handler) = 0;
};

// Raw signed 16-bit mono PCM to the default output.
class PcmOutput {
  public:
    virtual ~PcmOutput() = default;
    // Bytes the output can take now without blocking.
    virtual qsizetype bytesFree() const = 0;
    // Writes what fits; returns how much was taken. Never blocks.
    virtual qsizetype write(const QByteArray &pcm) = 0;
    // False once the output has stopped or failed.
    virtual bool isActive() const = 0;
    virtual void reset() = 0;
};

// Records the microphone into a WAV file at 16 kHz mono 16-bit.
class WavRecorder {
  public:
    virtual ~WavRecorder() = default;
    // False when no input could be opened.
    virtual bool start(const QString &wavPath, qint64 maxDurationMs) = 0;
    virtual bool isRecording() const = 0;
    // Stops and completes the file.
    virtual void stop() = 0;
};

// Decodes an audio file of any format the media libraries read.
class AudioFileDecoder {
  public:
    // Interleaved signed 16-bit little-endian samples.
    struct Pcm {
        QByteArray samples;
        int sampleRate = 0;
        int channels = 0;
    };
    using Done = std::function<void(std::optional<Pcm>)>;

    virtual ~AudioFileDecoder() = default;
    // Calls done once, later on the main thread; nothing when the file
    // cannot be decoded. Destroying the decoder drops a pending call.
    virtual void decode(const QString &path, Done done) = 0;
};

class AudioMedia {
  public:
    virtual ~AudioMedia() = default;
    virtual std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizer() = 0;
    virtual std::unique_ptr<StreamPlayer> createStreamPlayer() = 0;
    virtual std::unique_ptr<SoundFilePlayer> createSoundFilePlayer() = 0;
    virtual std::unique_ptr<SoundEffect> createSoundEffect() = 0;
    // Null when no output device takes that rate.
    virtual std::unique_ptr<PcmOutput> createPcmOutput(int sampleRate) = 0;
    virtual std::unique_ptr<WavRecorder> createWavRecorder() = 0;
    virtual std::unique_ptr<AudioFileDecoder> createAudioFileDecoder() = 0;
};
