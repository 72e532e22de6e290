/*
 * Feeds queued PCM bytes to a platform PCM output. playWithData appends and drains at once. While
 * bytes remain, a repeating 20 ms scheduler timer keeps draining until the queue is empty, the
 * output goes inactive or resetPlay clears everything.
 */
#include "voice/AudioQueuePlay.h"

#include "foundation/QXToolManager.h"

AudioQueuePlay::AudioQueuePlay(float sampleRate, AudioMedia *media, Scheduler &scheduler)
    : m_sampleRate(sampleRate > 0 ? int(sampleRate) : 8000), m_scheduler(scheduler)
{
    if (media)
        m_audioQueue = media->createPcmOutput(m_sampleRate);
    if (!m_audioQueue)
        QXToolManager::writeLog(QStringLiteral("AudioQueueStart Error"));
}

AudioQueuePlay::~AudioQueuePlay()
{
    // The drain timer captures this, so it must not fire after the player is gone.
    m_scheduler.cancel(m_drainTimer);
}

void AudioQueuePlay::playWithData(const QByteArray &data)
{
    if (!m_audioQueue || !m_audioQueue->isActive()) {
        m_tempData.clear();
        return;
    }
    m_tempData.append(data);
    drain();
}

void AudioQueuePlay::drain()
{
    if (!m_audioQueue || !m_audioQueue->isActive()) {
        m_tempData.clear();
    } else {
        while (!m_tempData.isEmpty()) {
            const qsizetype room = std::min(m_audioQueue->bytesFree(), kBufferBytes);
            // Whole samples only.
            const qsizetype chunk = std::min(m_tempData.size(), room) & ~qsizetype(1);
            if (chunk <= 0)
                break;
            const qsizetype taken = m_audioQueue->write(m_tempData.left(chunk));
            if (taken <= 0)
                break;
            // Logs the byte count of each accepted write.
            QXToolManager::writeLog(QStringLiteral("本次播放数据大小: %1").arg(taken));
            m_tempData.remove(0, taken);
        }
        // A lone trailing byte cannot be played.
        if (m_tempData.size() == 1)
            m_tempData.clear();
    }
    if (m_tempData.isEmpty()) {
        m_scheduler.cancel(m_drainTimer);
        m_drainTimer = 0;
    } else if (!m_scheduler.isActive(m_drainTimer)) {
        // Started only once; later drains while it runs keep the same timer.
        m_drainTimer = m_scheduler.every(kDrainIntervalMs, [this] { drain(); });
    }
}

void AudioQueuePlay::resetPlay()
{
    m_tempData.clear();
    m_scheduler.cancel(m_drainTimer);
    m_drainTimer = 0;
    if (m_audioQueue)
        m_audioQueue->reset();
}
