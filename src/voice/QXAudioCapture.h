#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The computer's own microphone as the recognizer uses it: blocks of exactly
// 1280 bytes (40 ms) of 16 kHz signed 16-bit mono PCM, handed to one consumer
// on the main thread. After stopRecord() exactly one more block reaches the
// consumer, with isRecording() already false: that is how the consumer learns
// that the source has ended.
//
// A microphone that cannot start, or stops with an error while recording,
// delivers nothing more until it is stopped, and tells the failure handler
// why; the voice session shows it.
class QXAudioCapture {
  public:
    using Block = std::function<void(const QByteArray &pcm)>;
    using FailureHandler = std::function<void(const QString &reason)>;
    static constexpr int kBlockBytes = 1280;
    static constexpr int kSampleRate = 16000;

    virtual ~QXAudioCapture() = default;
    // A capture that is running is stopped first.
    virtual void startRecordWithBlock(Block block) = 0;
    virtual void stopRecord() = 0;
    virtual bool isRecording() const = 0;

    void setFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }

  protected:
    void reportFailure(const QString &reason)
    {
        if (m_failureHandler)
            m_failureHandler(reason);
    }

  private:
    FailureHandler m_failureHandler;
};
