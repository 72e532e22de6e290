#pragma once

#include <QString>

class QXTransferAudioModel;

// A listener of the recognizer. Every message is optional: a listener
// overrides the ones it wants and the others do nothing. Listeners are held
// without ownership and must remove themselves before they go away.
class QXSpeechManagerRecognitionStatusChangeProtocol {
  public:
    virtual ~QXSpeechManagerRecognitionStatusChangeProtocol() = default;

    // The whole text recognised so far.
    virtual void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &text) { Q_UNUSED(text) }
    // The whole text, the text this reply added, and the status: 0 partial,
    // 1 sentence final, 2 last result of the session.
    virtual void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &allText, const QString &newText,
                                                                    qint64 status)
    {
        Q_UNUSED(allText)
        Q_UNUSED(newText)
        Q_UNUSED(status)
    }
    // Once per session at its end; success is false when it was cancelled.
    virtual void speechManagerRecognitionStatusChangeEndAsr(const QString &finalText, bool success)
    {
        Q_UNUSED(finalText)
        Q_UNUSED(success)
    }
    // Progress (0 to 1) of the audio-file transcription job.
    virtual void speechManagerRecognitionUpdateTransferProgress(double progress, QXTransferAudioModel *job)
    {
        Q_UNUSED(progress)
        Q_UNUSED(job)
    }
};
