/*
 * An AudioPlayer whose playLooping logs "play <path>" and returns a Playback tied back to this
 * player. A playback counts as playing from creation until its first stop. Only that first stop,
 * whether called directly or from the destructor, logs "stop <path>".
 */
#pragma once

#include "platform/AudioPlayer.h"

#include <QStringList>

// Records "play <path>" and "stop <path>"; a playback plays until it is
// stopped or destroyed. Paths in `unplayable` give no playback.
class FakeAudioPlayer : public AudioPlayer {
  public:
    QStringList calls;
    QStringList unplayable;

    std::unique_ptr<AudioPlayback> playLooping(const QString &path) override
    {
        calls << QStringLiteral("play ") + path;
        // The request is logged before the unplayable check, so a refused path still appears in
        // calls.
        if (unplayable.contains(path))
            return nullptr;
        return std::make_unique<Playback>(this, path);
    }

  private:
    class Playback : public AudioPlayback {
      public:
        Playback(FakeAudioPlayer *owner, QString path) : m_owner(owner), m_path(std::move(path)) {}
        // Destroying a playback that is still playing logs a stop. Stopping first and then
        // destroying logs only once, because stop() returns early when not playing.
        ~Playback() override { stop(); }
        QString path() const override { return m_path; }
        bool isPlaying() const override { return m_playing; }
        void stop() override
        {
            if (!m_playing)
                return;
            m_playing = false;
            m_owner->calls << QStringLiteral("stop ") + m_path;
        }

      private:
        FakeAudioPlayer *m_owner;
        QString m_path;
        bool m_playing = true;
    };
};
