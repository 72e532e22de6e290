#pragma once

#include "voice/SpeechAsr.h"

#include <QString>

#include <memory>

// The offline engine behind the speech SDK layer: pocketsphinx with its US
// English model. It serves only US English ("en_us", "en-us", "EN_US"); a
// start in any other language fails. Decoding runs on a thread of its own,
// one session at a time, as the audio arrives: each pause after speech (the
// decoder's in-speech state going off) ends a stretch, which is finished at
// once and reported as a sentence result (status 1), and the next stretch
// begins. stop() leaves only the stretch since the last pause to finish.
// Every result carries the session's whole text so far: the finished
// stretches joined by single spaces, followed in a partial result by what
// the current stretch sounds like; the last result (status 2) carries the
// whole text. Results go back to the main thread, where those of a session
// that is no longer current are dropped. It reports only what the decoder
// recognised: a session without recognisable speech ends with an empty text.
class PocketSphinxAsr : public SpeechAsr {
  public:
    static constexpr int kNotServedLanguage = 10001;
    static constexpr int kModelMissing = 10002;
    static constexpr int kNotRunning = 10003;
    static constexpr int kDecoderFailed = 10004;
    // A partial result is looked for after every this many samples.
    static constexpr int kPartialEverySamples = 8000;

    // modelDir holds en-us/en-us (the acoustic model), en-us/en-us.lm.bin and
    // en-us/cmudict-en-us.dict; empty takes the user-defaults key
    // QX_SpeechModelDir_Key, else the folder the package installs.
    explicit PocketSphinxAsr(const QString &modelDir = {});
    ~PocketSphinxAsr() override;
    PocketSphinxAsr(const PocketSphinxAsr &) = delete;
    PocketSphinxAsr &operator=(const PocketSphinxAsr &) = delete;

    static inline const QString kModelDirKey = QStringLiteral("QX_SpeechModelDir_Key");
    static QString defaultModelDir();
    static bool servesLanguage(const QString &language);

    void cbs(AsrCallbacks *callbacks) override;
    void rlang(const QString &language) override;
    void vadEos(int milliseconds) override;
    void ptt(int on) override;
    void dwa(const QString &mode) override;
    int start(const AudioAttributes &attributes) override;
    int write(const QByteArray &pcm) override;
    int stop(bool immediate) override;
    // From stop(), or while written audio is still queued for the decoder,
    // until the session's last result (or its error) is delivered. Main
    // thread.
    bool isFinishing() const override;

    // Loads the model on the decoding thread now, so that the first session
    // does not wait for it; nothing happens when the model files are missing
    // or a load was already asked for. Main thread.
    void preload();

    QString language() const;
    bool isRunning() const;

  private:
    struct Worker;
    std::shared_ptr<Worker> d;
};
