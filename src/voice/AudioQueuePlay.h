#pragma once

#include "mmkit/Scheduler.h"
#include "platform/AudioMedia.h"

#include <QByteArray>

#include <memory>

// A player of raw signed 16-bit mono PCM blocks on the default output.
// Blocks are played in order in chunks of at most 2000 bytes; what the
// output cannot take yet waits in a queue that drains as the output frees
// room, so playWithData never blocks. Once the output has stopped or failed,
// queued and new audio is dropped.
class AudioQueuePlay {
  public:
    static constexpr qsizetype kBufferBytes = 2000;
    static constexpr qint64 kDrainIntervalMs = 20;

    // A rate of 0 or less plays at 8000 Hz.
    AudioQueuePlay(float sampleRate, AudioMedia *media, Scheduler &scheduler);
    ~AudioQueuePlay();
    AudioQueuePlay(const AudioQueuePlay &) = delete;
    AudioQueuePlay &operator=(const AudioQueuePlay &) = delete;

    int sampleRate() const { return m_sampleRate; }
    bool hasOutput() const { return bool(m_audioQueue); }
    qsizetype queuedBytes() const { return m_tempData.size(); }

    void playWithData(const QByteArray &data);
    // Drops what is queued and empties the output.
    void resetPlay();

  private:
    void drain();

    int m_sampleRate;
    Scheduler &m_scheduler;
    std::unique_ptr<PcmOutput> m_audioQueue;
    QByteArray m_tempData;
    Scheduler::TimerId m_drainTimer = 0;
};
