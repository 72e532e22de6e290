#pragma once

#include "voice/SpeechAsr.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The voice session's adapter to the speech SDK layer: configures the
// recognizer once, starts and stops its sessions, writes audio blocks to it
// and hands every result to one result block.
class IFlyASRManager : public AsrCallbacks {
  public:
    using RecognitionResultBlock = std::function<void(qint64 status, const QString &text)>;

    explicit IFlyASRManager(SpeechAsr &asr);
    ~IFlyASRManager() override;
    IFlyASRManager(const IFlyASRManager &) = delete;
    IFlyASRManager &operator=(const IFlyASRManager &) = delete;

    static IFlyASRManager &sharedInstance();

    // True when the recognizer started a session.
    bool startAsr();
    // True when a running session was told to end.
    bool stopAsr();
    void sendPcmData(const QByteArray &pcm);
    // The recognizer still owes the running session's last result for audio
    // it was already given.
    bool isFinishing() const { return m_asr.isFinishing(); }

    // The recognizer, on which the language and punctuation are set before
    // each start.
    SpeechAsr &asr() { return m_asr; }

    void setRecognitionResultBlock(RecognitionResultBlock block) { m_recognitionResultBlock = std::move(block); }
    const RecognitionResultBlock &recognitionResultBlock() const { return m_recognitionResultBlock; }

    void onResult(const AsrResult &result, const QVariant &usrTag) override;
    // Errors end in no result; the session ends through the controller's
    // time-out.
    void onError(qint64 code, const QString &message, const QVariant &usrTag) override;

  private:
    SpeechAsr &m_asr;
    RecognitionResultBlock m_recognitionResultBlock;
};
