/*
 * Records the microphone through AudioMedia's WAV recorder and reads the file back.
 * startRecordingCallback stores the block, removes the old file and starts the recorder, which is
 * created on first use and then reused. stopRecording stops the recorder and hands the stored
 * block either the file's bytes or a failure text.
 */
#include "voice/QXSpeechService.h"

#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"
#include "platform/Service.h"

#include <QFile>

QXSpeechService::QXSpeechService(MediaSource media) : m_media(std::move(media)) {}

QXSpeechService::~QXSpeechService() = default;

QXSpeechService &QXSpeechService::sharedInstance()
{
    // Kept for the whole process, like the players.
    static QXSpeechService *service = new QXSpeechService([]() -> AudioMedia * {
        // When no AudioMedia service is installed, the source returns null and
        // startRecordingCallback starts nothing.
        return Service<AudioMedia>::isInstalled() ? &Service<AudioMedia>::get() : nullptr;
    });
    return *service;
}

QString QXSpeechService::recordPath()
{
    return AppPaths::cacheDirectory() + QStringLiteral("/selfRecord.wav");
}

bool QXSpeechService::isRecording() const
{
    return m_audioRecorder && m_audioRecorder->isRecording();
}

void QXSpeechService::startRecordingCallback(Callback block)
{
    // The block is stored even when this call only stops a running recording, so the next
    // stopRecording reports to it.
    m_callbackBlock = std::move(block);
    if (isRecording()) {
        m_audioRecorder->stop();
        return;
    }
    // The old file is removed first, so a recording that never starts makes stopRecording fail
    // instead of returning stale audio.
    QXToolManager::deleteFileWithPath(recordPath());
    AudioMedia *media = m_media ? m_media() : nullptr;
    if (!media)
        return;
    if (!m_audioRecorder)
        m_audioRecorder = media->createWavRecorder();
    if (!m_audioRecorder)
        return;
    m_audioRecorder->start(recordPath(), kMaxRecordMs);
}

void QXSpeechService::stopRecording()
{
    if (m_audioRecorder)
        m_audioRecorder->stop();
    if (!m_callbackBlock)
        return;
    QFile file(recordPath());
    // A missing or unreadable file is reported as (false, "录音失败").
    if (file.open(QIODevice::ReadOnly))
        m_callbackBlock(true, file.readAll());
    else
        m_callbackBlock(false, QStringLiteral("录音失败"));
}

void QXSpeechService::cancelRecording()
{
    // Only stops the recorder; the stored block is not called.
    if (m_audioRecorder)
        m_audioRecorder->stop();
}
