/*
 * Builds the Linux objects of the AudioMedia factory on Qt: text to speech, a URL queue player, a
 * file player, short sound effects, a raw PCM output, a WAV recorder and a file decoder. Each
 * class wraps Qt objects it owns and turns their signals into the callbacks the interface expects.
 * Connections use the wrapped object as their context, so they end with it. Decoders are released
 * with deleteLater because they are dropped from inside their own signals. The factory functions
 * at the end only construct; createPcmOutput alone can return null.
 */
#include "media/LinuxAudioMedia.h"

#include "mmkit/MMWavHeader.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QFile>
#include <QLocale>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTextToSpeech>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

namespace {

// Signed 16-bit mono at the given rate. The recorder and the file decoder use it at 16000 Hz.
QAudioFormat pcm16Mono(int rate)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QTextToSpeech::BoundaryHint hint(SpeechSynthesizer::Boundary boundary)
{
    // Word waits for the current word to end; anything else acts immediately.
    return boundary == SpeechSynthesizer::Boundary::Word ? QTextToSpeech::BoundaryHint::Word
                                                         : QTextToSpeech::BoundaryHint::Immediate;
}

class QtSpeechSynthesizer : public SpeechSynthesizer {
  public:
    QtSpeechSynthesizer()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        // The flite engine is used when installed; an empty name lets Qt pick its default engine.
        m_tts = new QTextToSpeech(engines.contains(QLatin1String("flite")) ? QStringLiteral("flite") : QString());
        QObject::connect(m_tts, &QTextToSpeech::stateChanged, m_tts, [this](QTextToSpeech::State state) {
            // The signal carries only the new state, so m_state keeps the previous one. That lets
            // Speaking after Paused be reported as Resumed instead of Started, and any move out of
            // Speaking or Paused to another state be reported as Ended.
            const QTextToSpeech::State before = m_state;
            m_state = state;
            if (!m_handler)
                return;
            if (state == QTextToSpeech::Speaking)
                m_handler(before == QTextToSpeech::Paused ? Event::Resumed : Event::Started);
            else if (state == QTextToSpeech::Paused)
                m_handler(Event::Paused);
            else if (before == QTextToSpeech::Speaking || before == QTextToSpeech::Paused)
                m_handler(Event::Ended);
        });
    }
    ~QtSpeechSynthesizer() override
    {
        // Disconnecting first keeps a state change emitted while the engine is deleted from
        // reaching the lambda, which captures this.
        QObject::disconnect(m_tts, nullptr, nullptr, nullptr);
        delete m_tts;
    }
    void setEventHandler(std::function<void(Event)> handler) override { m_handler = std::move(handler); }
    bool isSpeaking() const override { return m_tts->state() == QTextToSpeech::Speaking; }
    bool isPaused() const override { return m_tts->state() == QTextToSpeech::Paused; }
    void speak(const QString &text, const Voice &voice) override
    {
        // An empty language means the system locale. The voice is applied before each say, so each
        // utterance uses the voice passed with it.
        m_tts->setLocale(voice.language.isEmpty() ? QLocale::system() : QLocale(voice.language));
        m_tts->setRate(voice.rate);
        m_tts->setPitch(voice.pitch);
        m_tts->setVolume(voice.volume);
        m_tts->say(text);
    }
    // Only an utterance being spoken (or paused) can be stopped, only one
    // being spoken paused; the answer tells the caller whether anything did.
    bool stop(Boundary boundary) override
    {
        if (!isSpeaking() && !isPaused())
            return false;
        m_tts->stop(hint(boundary));
        return true;
    }
    bool pause(Boundary boundary) override
    {
        if (!isSpeaking())
            return false;
        m_tts->pause(hint(boundary));
        return true;
    }
    void resume() override { m_tts->resume(); }

  private:
    QTextToSpeech *m_tts = nullptr;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    std::function<void(Event)> m_handler;
};

class QtStreamPlayer : public StreamPlayer {
  public:
    QtStreamPlayer()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
            // Both a finished track and one that cannot be played move on to the next URL, so one
            // bad URL does not halt the queue.
            if ((s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) && !m_queue.isEmpty())
                playNext();
        });
    }
    void play(const QList<QUrl> &queue) override
    {
        // A new queue replaces whatever was left of the old one and starts its first URL at once.
        m_queue = queue;
        playNext();
    }
    void pause() override
    {
        // Clearing the queue means nothing queued plays after this pause.
        m_queue.clear();
        m_player.pause();
    }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

  private:
    void playNext()
    {
        if (m_queue.isEmpty())
            return;
        // takeFirst removes the URL, so the queue holds only what is still to play.
        m_player.setSource(m_queue.takeFirst());
        m_player.play();
    }
    QAudioOutput m_output; // outlives the player that plays into it
    QMediaPlayer m_player;
    QList<QUrl> m_queue;
};

class QtSoundFilePlayer : public SoundFilePlayer {
  public:
    QtSoundFilePlayer()
    {
        m_player.setAudioOutput(&m_output);
        // The output level is fixed at full volume.
        m_output.setVolume(1.0f);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
            // Only a natural end calls the handler; stop and pause do not.
            if (s == QMediaPlayer::EndOfMedia && m_finished)
                m_finished();
        });
    }
    bool load(const QString &path) override
    {
        // A missing file fails at once. Otherwise success only means setSource reported no error
        // straight away.
        if (!QFile::exists(path))
            return false;
        m_player.setSource(QUrl::fromLocalFile(path));
        return m_player.error() == QMediaPlayer::NoError;
    }
    bool play(int count) override
    {
        // A count below 1, such as 0, still plays once.
        m_player.setLoops(std::max(1, count));
        m_player.play();
        return m_player.error() == QMediaPlayer::NoError;
    }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setFinishedHandler(std::function<void()> handler) override { m_finished = std::move(handler); }

  private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::function<void()> m_finished;
};

// QSoundEffect plays WAV alone; the desktop's sound theme ships Ogg files,
// so anything else is decoded once into a private WAV copy first. A play
// asked for while that runs starts when it is ready.
class QtSoundEffect : public SoundEffect {
  public:
    QtSoundEffect()
    {
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_effect, [this] {
            // m_heard is set only by play and cleared by stop, so the handler runs after an effect
            // actually played out and not after an explicit stop.
            if (!m_effect.isPlaying() && m_heard && m_finished) {
                m_heard = false;
                // A copy: the handler may replace itself.
                if (std::function<void()> finished = m_finished)
                    finished();
            }
        });
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, &m_effect, [this] {
            // Starts a play that was asked for before the source was ready.
            if (m_effect.status() == QSoundEffect::Ready && m_playWhenReady) {
                m_playWhenReady = false;
                play();
            }
        });
    }
    ~QtSoundEffect() override { QObject::disconnect(&m_effect, nullptr, nullptr, nullptr); }
    bool load(const QString &path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray head = file.read(12);
        // A RIFF header with WAVE at bytes 8 to 11 is a WAV file, which QSoundEffect reads
        // directly.
        if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") {
            m_effect.setSource(QUrl::fromLocalFile(path));
            return true;
        }
        // Decoding runs in the background. True here only means it started; a decode error leaves
        // the effect without a source.
        decode(path);
        return true;
    }
    void play() override
    {
        // Not ready yet, so the request is stored, and the statusChanged handler plays once the
        // source reports Ready.
        if (m_effect.status() != QSoundEffect::Ready) {
            m_playWhenReady = true;
            return;
        }
        m_heard = true;
        // Stopping first restarts an effect that is still playing from its beginning.
        m_effect.stop();
        m_effect.play();
    }
    void stop() override
    {
        // Clearing both flags stops a pending start from running and keeps the finished handler
        // from firing.
        m_playWhenReady = false;
        m_heard = false;
        m_effect.stop();
    }
    void setFinishedHandler(std::function<void()> handler) override { m_finished = std::move(handler); }

  private:
    void decode(const QString &path)
    {
        m_decoder = std::make_unique<QAudioDecoder>();
        QAudioFormat wanted;
        // Asks for 44.1 kHz stereo 16-bit. The rate and channel count actually delivered are read
        // from each buffer anyway.
        wanted.setSampleRate(44100);
        wanted.setChannelCount(2);
        wanted.setSampleFormat(QAudioFormat::Int16);
        m_decoder->setAudioFormat(wanted);
        QObject::connect(m_decoder.get(), &QAudioDecoder::bufferReady, m_decoder.get(), [this] {
            const QAudioBuffer buffer = m_decoder->read();
            // Buffers that are not 16-bit are dropped. The header gets the rate and channel count
            // of the last buffer kept.
            if (buffer.format().sampleFormat() != QAudioFormat::Int16)
                return;
            m_rate = buffer.format().sampleRate();
            m_channels = buffer.format().channelCount();
            m_samples.append(buffer.constData<char>(), buffer.byteCount());
        });
        QObject::connect(m_decoder.get(), &QAudioDecoder::finished, m_decoder.get(), [this] {
            // The decoder is dropped first, so it is released whatever happens below.
            dropDecoder();
            // Nothing decoded, an unknown layout or a temporary file that will not open all leave
            // the effect without a source.
            if (m_samples.isEmpty() || m_rate <= 0 || m_channels <= 0 || !m_wav.open())
                return;
            // The header gets the sample byte count, rate and channels. For example, one second at
            // 44100 Hz stereo 16-bit is 176400 bytes.
            m_wav.write(mm_wavHeader(quint32(m_samples.size()), quint32(m_rate), quint16(m_channels)) + m_samples);
            // Flushing ensures the whole file is written before QSoundEffect reads it.
            m_wav.flush();
            m_samples.clear();
            // The effect reaching Ready after this runs any play that is waiting.
            m_effect.setSource(QUrl::fromLocalFile(m_wav.fileName()));
        });
        QObject::connect(m_decoder.get(), QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error), m_decoder.get(),
                         [this] {
                             // A failed decode also cancels any play that was waiting for it.
                             m_playWhenReady = false;
                             dropDecoder();
                         });
        m_decoder->setSource(QUrl::fromLocalFile(path));
        m_decoder->start();
    }

    // Inside the decoder's own signal: it goes once that has returned.
    void dropDecoder()
    {
        // release empties m_decoder at once, so a second call, for example an error after
        // finished, does nothing.
        if (QAudioDecoder *decoder = m_decoder.release()) {
            QObject::disconnect(decoder, nullptr, nullptr, nullptr);
            decoder->deleteLater();
        }
    }

    QSoundEffect m_effect;
    std::unique_ptr<QAudioDecoder> m_decoder;
    // Holds the decoded WAV copy. QTemporaryFile removes the file when the effect is destroyed.
    QTemporaryFile m_wav;
    QByteArray m_samples;
    int m_rate = 0;
    int m_channels = 0;
    bool m_playWhenReady = false;
    bool m_heard = false;
    std::function<void()> m_finished;
};

class QtPcmOutput : public PcmOutput {
  public:
    // The sink starts in push mode here. m_device is the device to write into and is null if
    // starting failed.
    explicit QtPcmOutput(int rate) : m_sink(QMediaDevices::defaultAudioOutput(), pcm16Mono(rate))
    {
        m_sink.setVolume(1.0);
        m_device = m_sink.start();
    }
    // The factory checks this, so it never hands out an output whose sink failed at construction.
    bool started() const { return m_device && m_sink.error() == QAudio::NoError; }
    qsizetype bytesFree() const override { return isActive() ? m_sink.bytesFree() : 0; }
    qsizetype write(const QByteArray &pcm) override
    {
        if (!isActive())
            return 0;
        // Writes no more than the sink has room for, and the caller keeps the rest. With 4000
        // bytes and 1500 free, only 1500 are offered and the count the device accepted is
        // returned.
        const qsizetype n = std::min<qsizetype>(pcm.size(), m_sink.bytesFree());
        return n > 0 ? qsizetype(m_device->write(pcm.constData(), n)) : 0;
    }
    bool isActive() const override
    {
        // A sink that stopped, by error or otherwise, no longer takes data, so writes return 0 and
        // bytesFree reports 0.
        return m_device && m_sink.error() == QAudio::NoError && m_sink.state() != QAudio::StoppedState;
    }
    void reset() override { m_sink.reset(); }

  private:
    QAudioSink m_sink;
    QIODevice *m_device = nullptr;
};

class QtWavRecorder : public WavRecorder {
  public:
    bool start(const QString &wavPath, qint64 maxDurationMs) override
    {
        // Ends and finalises any earlier recording first.
        stop();
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull())
            return false;
        m_file.setFileName(wavPath);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        m_file.write(QByteArray(44, '\0')); // the header is written with the sizes at the end
        m_source = std::make_unique<QAudioSource>(input, pcm16Mono(16000));
        // The source writes raw 16 kHz mono samples straight into the file, after the 44
        // placeholder bytes.
        m_source->start(&m_file);
        if (m_source->error() != QAudio::NoError) {
            stop();
            return false;
        }
        m_timer.setSingleShot(true);
        // Removes the previous recording's connection, so a restart does not add a second timeout
        // handler.
        QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { stop(); });
        // The single-shot timer ends the recording after maxDurationMs.
        m_timer.start(int(maxDurationMs));
        return true;
    }
    bool isRecording() const override { return m_source && m_source->state() != QAudio::StoppedState; }
    void stop() override
    {
        m_timer.stop();
        // The source stops before the sizes are measured, so no samples arrive after the header is
        // written.
        if (m_source) {
            m_source->stop();
            m_source.reset();
        }
        // A recorder that was never started or is already stopped has no open file, so a second
        // stop does nothing.
        if (!m_file.isOpen())
            return;
        // The data size is the file length minus the 44-byte header. For example, 32044 bytes
        // gives 32000, one second at 16 kHz 16-bit mono; it is never negative.
        const quint32 data = quint32(std::max<qint64>(0, m_file.size() - 44));
        m_file.seek(0);
        m_file.write(mm_wavHeader(data, 16000));
        m_file.close();
    }
    ~QtWavRecorder() override { stop(); }

  private:
    QFile m_file;
    std::unique_ptr<QAudioSource> m_source;
    QTimer m_timer;
};

class QtAudioFileDecoder : public AudioFileDecoder {
  public:
    void decode(const QString &path, Done done) override
    {
        // A new decode replaces the previous completion and drops the samples collected so far.
        m_done = std::move(done);
        m_samples.clear();
        m_decoder = std::make_unique<QAudioDecoder>();
        QAudioFormat wanted = pcm16Mono(16000);
        m_decoder->setAudioFormat(wanted);
        QObject::connect(m_decoder.get(), &QAudioDecoder::bufferReady, m_decoder.get(), [this] {
            const QAudioBuffer buffer = m_decoder->read();
            const QAudioFormat f = buffer.format();
            if (f.sampleFormat() != QAudioFormat::Int16) {
                finish(false); // asked for 16-bit; a backend that cannot convert fails the job
                return;
            }
            m_rate = f.sampleRate();
            m_channels = f.channelCount();
            m_samples.append(buffer.constData<char>(), buffer.byteCount());
        });
        // The end of the stream reports success; the error signal reports failure.
        QObject::connect(m_decoder.get(), &QAudioDecoder::finished, m_decoder.get(), [this] { finish(true); });
        QObject::connect(m_decoder.get(), QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error), m_decoder.get(),
                         [this] { finish(false); });
        m_decoder->setSource(QUrl::fromLocalFile(path));
        m_decoder->start();
    }

  private:
    void finish(bool ok)
    {
        // m_done is emptied on first use, so only the first of finished, error or a bad buffer
        // reports, and later signals return here.
        if (!m_done)
            return;
        // Taken out before it is called, so the callback may start a new decode on this object
        // without its completion being cleared.
        Done done = std::move(m_done);
        m_done = nullptr;
        QAudioDecoder *decoder = m_decoder.release();
        QObject::disconnect(decoder, nullptr, nullptr, nullptr);
        // Deleted later because finish runs inside one of the decoder's own signals.
        decoder->deleteLater();
        // Success also needs at least one accepted buffer to have set a format; otherwise the
        // result is nullopt.
        if (ok && m_rate > 0 && m_channels > 0)
            done(Pcm{m_samples, m_rate, m_channels});
        else
            done(std::nullopt);
    }
    std::unique_ptr<QAudioDecoder> m_decoder;
    Done m_done;
    QByteArray m_samples;
    int m_rate = 0;
    int m_channels = 0;
};

} // namespace

std::unique_ptr<SpeechSynthesizer> LinuxAudioMedia::createSpeechSynthesizer()
{
    return std::make_unique<QtSpeechSynthesizer>();
}

std::unique_ptr<StreamPlayer> LinuxAudioMedia::createStreamPlayer()
{
    return std::make_unique<QtStreamPlayer>();
}

std::unique_ptr<SoundFilePlayer> LinuxAudioMedia::createSoundFilePlayer()
{
    return std::make_unique<QtSoundFilePlayer>();
}

std::unique_ptr<SoundEffect> LinuxAudioMedia::createSoundEffect()
{
    return std::make_unique<QtSoundEffect>();
}

std::unique_ptr<PcmOutput> LinuxAudioMedia::createPcmOutput(int sampleRate)
{
    auto output = std::make_unique<QtPcmOutput>(sampleRate);
    // A sink that failed to start gives null instead of an output that would never play.
    if (!output->started())
        return nullptr;
    return output;
}

std::unique_ptr<WavRecorder> LinuxAudioMedia::createWavRecorder()
{
    return std::make_unique<QtWavRecorder>();
}

std::unique_ptr<AudioFileDecoder> LinuxAudioMedia::createAudioFileDecoder()
{
    return std::make_unique<QtAudioFileDecoder>();
}
