#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class AudioFileDecoder;

// Turns the audio file a user picked (WAV or anything the media decoder
// reads, MP3 above all) into what the recognizer streams: a WAV file of
// 16 kHz mono 16-bit samples. Reading, converting and writing run off the
// main thread; the media decoder works asynchronously on it. A file that
// cannot be read, is not audio or holds no samples gives no WAV at all: the
// caller is told why, and no job runs on nothing.
class QXTransferAudioWavWriter : public QObject {
    Q_OBJECT
  public:
    // Why the chosen file gave no WAV (for the log, with the path); empty
    // when the WAV was written.
    using Done = std::function<void(const QString &failure)>;
    using DecoderFactory = std::function<std::unique_ptr<AudioFileDecoder>()>;

    explicit QXTransferAudioWavWriter(QObject *parent = nullptr);
    ~QXTransferAudioWavWriter() override;

    // The platform's media decoder when not set.
    void setDecoderFactory(DecoderFactory factory) { m_factory = std::move(factory); }

    // Writes wavPath (atomically, its folder made) from audioPath and then
    // calls done on the main thread. One conversion at a time: a call while
    // one runs is refused (false). Destroying the writer drops the call.
    bool write(const QString &audioPath, const QString &wavPath, Done done);
    bool isBusy() const { return bool(m_done); }

    // A WAV file of 16 kHz mono 16-bit samples.
    static bool writeWavFile(const QString &wavPath, const QByteArray &pcm16k);

  private:
    void decodeOnMainThread(const QString &audioPath, const QString &wavPath);
    void writeInBackground(const QString &wavPath, std::function<QByteArray()> samples);
    // Writes the samples; the failure, or empty.
    static QString writeSamples(const QString &wavPath, const QByteArray &pcm16k);
    void finish(const QString &failure);

    DecoderFactory m_factory;
    std::unique_ptr<AudioFileDecoder> m_decoder;
    Done m_done;
};
