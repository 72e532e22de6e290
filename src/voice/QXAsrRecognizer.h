#pragma once

#include <QString>

#include <functional>

class QXSpeechManagerRecognitionStatusChangeProtocol;

// What the voice session controller asks of the recognizer front: start,
// end and cancel a session, results through the session's block and the
// listeners, and whether the service connection is open.
class QXAsrRecognizer {
  public:
    // (ok, text so far or final text, this is the session's final result)
    using AudioResultBlock = std::function<void(bool ok, const QString &text, bool isLast)>;

    virtual ~QXAsrRecognizer() = default;
    virtual void beginAsrIsTransferAudio(bool transfer, AudioResultBlock callback) = 0;
    virtual void endAsr() = 0;
    virtual void cancelAsr() = 0;
    virtual void addStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener) = 0;
    virtual void removeStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener) = 0;
    // The session's websocket exists and is open.
    virtual bool isWebSocketOpen() const = 0;
    // The session runs on the offline engine and that engine is still
    // computing the final result for audio it already has; the websocket
    // path never says so.
    virtual bool isOfflineEngineFinishing() const { return false; }
};
