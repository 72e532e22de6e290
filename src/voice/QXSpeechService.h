#pragma once

#include "platform/AudioMedia.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// Records the microphone into "selfRecord.wav" in the application's cache
// folder (16 kHz mono 16-bit, at most 60 s) and hands the file's bytes to
// the caller's block when the recording stops.
class QXSpeechService {
  public:
    // (true, the WAV bytes) or (false, "录音失败").
    using Callback = std::function<void(bool ok, const QVariant &result)>;
    using MediaSource = std::function<AudioMedia *()>;
    static constexpr qint64 kMaxRecordMs = 60000;

    explicit QXSpeechService(MediaSource media);
    ~QXSpeechService();
    static QXSpeechService &sharedInstance();

    static QString recordPath();
    // Starts a recording; while one is running, stops it instead (its block
    // is not called) and starts nothing.
    void startRecordingCallback(Callback block);
    void stopRecording();
    void cancelRecording();
    bool isRecording() const;

  private:
    MediaSource m_media;
    std::unique_ptr<WavRecorder> m_audioRecorder;
    Callback m_callbackBlock;
};
