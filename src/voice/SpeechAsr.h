#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The speech SDK layer: a streaming recognizer with the session calls the
// voice feature relies on. A session is start(), write() for every block of
// 16-bit PCM, stop(); results reach the callbacks on the main thread, the
// one with status 2 last.

// What start() is told about the audio that will be written.
struct AudioAttributes {
    int sampleRate = 16000;
    int channels = 1;
    int bitDepth = 16;
    QString encoding = QStringLiteral("raw");
};

struct AsrResult {
    qint64 status = 0; // 0 partial, 1 sentence final, 2 last result of the session
    QString bestMatchText;
};

class AsrCallbacks {
  public:
    virtual ~AsrCallbacks() = default;
    virtual void onResult(const AsrResult &result, const QVariant &usrTag) = 0;
    virtual void onError(qint64 code, const QString &message, const QVariant &usrTag) = 0;
};

class SpeechAsr {
  public:
    virtual ~SpeechAsr() = default;

    virtual void cbs(AsrCallbacks *callbacks) = 0;
    // Recognition parameters, kept for the next start: language ("en_us",
    // "zh-cn", ...), end-of-speech silence in ms, punctuation (1 on, 0 off),
    // dynamic correction mode.
    virtual void rlang(const QString &language) = 0;
    virtual void vadEos(int milliseconds) = 0;
    virtual void ptt(int on) = 0;
    virtual void dwa(const QString &mode) = 0;
    // 0 on success; another value when no session could start (for example a
    // language the engine does not serve).
    virtual int start(const AudioAttributes &attributes) = 0;
    // Queues one block for the running session; 0 when it was queued.
    virtual int write(const QByteArray &pcm) = 0;
    // Ends the session's audio; 0 when a session was running.
    virtual int stop(bool immediate) = 0;
    // True while the engine still owes the running session's last result for
    // audio it has already been given (decoding behind the audio, or the
    // end-of-utterance pass after stop()). An engine that answers at once
    // never says so.
    virtual bool isFinishing() const { return false; }
};
