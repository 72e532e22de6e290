#pragma once

#include <QString>

#include <memory>

// One sound file being played. Destroying it stops the sound.
class AudioPlayback {
  public:
    virtual ~AudioPlayback() = default;

    virtual QString path() const = 0;
    // False once stopped, or once the sound could no longer be played.
    virtual bool isPlaying() const = 0;
    virtual void stop() = 0;
};

// Plays local sound files on the default output.
class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;

    // Starts the file playing over and over until the playback is stopped or
    // destroyed. Null when the file is missing or empty or nothing here can
    // play sound.
    virtual std::unique_ptr<AudioPlayback> playLooping(const QString &path) = 0;
};
