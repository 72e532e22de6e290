#pragma once

#include "platform/AudioPlayer.h"

#include <QStringList>

// Plays sound files with the sound server's command-line player (paplay, the
// PipeWire player or ALSA's aplay, the first one installed), started again
// each time it finishes the file. A player that fails (exits with an error or
// crashes) ends the playback instead of being restarted.
class LinuxAudioPlayer : public AudioPlayer {
  public:
    // programs: the players to look for, in order of preference; each is run
    // as `<program> <file>`.
    explicit LinuxAudioPlayer(QStringList programs = {QStringLiteral("paplay"), QStringLiteral("pw-play"),
                                                      QStringLiteral("aplay")});

    std::unique_ptr<AudioPlayback> playLooping(const QString &path) override;

    // The installed player that playLooping uses, or empty.
    QString program() const;

  private:
    QStringList m_programs;
};
