/*
 * A factory for scripted media objects. Each object gets a back-pointer, media, to this factory
 * and appends its requests to the shared calls list. The factory also keeps non-owning pointers to
 * the most recent speech synthesizer, sound-file player, PCM output and recorder, plus every live
 * effect, so a test can reach them and play the engine's part. take() drains the log between
 * steps. Every object writes through media, including Effect in its destructor, so objects must be
 * destroyed before the factory.
 */
#pragma once

#include "platform/AudioMedia.h"

#include <QStringList>

// Scripted media objects: each records what it was asked ("speak <text>",
// "stop 0", "pause 1", "resume", "play <urls>", …) into the factory's shared
// call list, and the test plays the engine's part by calling its events.
class FakeAudioMedia : public AudioMedia {
  public:
    // speaking and paused change only through report(); speak, stop, pause and resume just log the
    // request.
    struct Speech : SpeechSynthesizer {
        FakeAudioMedia *media = nullptr;
        std::function<void(Event)> handler;
        bool speaking = false;
        bool paused = false;
        Voice lastVoice;
        void setEventHandler(std::function<void(Event)> h) override { handler = std::move(h); }
        bool isSpeaking() const override { return speaking; }
        bool isPaused() const override { return paused; }
        void speak(const QString &text, const Voice &voice) override
        {
            // The voice is kept so a test can check which voice the last speak used.
            lastVoice = voice;
            media->calls << QStringLiteral("speak ") + text;
        }
        // Like the engine: only something speaking or paused can be stopped,
        // only something speaking can be paused.
        bool stop(Boundary b) override
        {
            media->calls << QStringLiteral("stop %1").arg(int(b));
            return speaking || paused;
        }
        bool pause(Boundary b) override
        {
            media->calls << QStringLiteral("pause %1").arg(int(b));
            return speaking;
        }
        void resume() override { media->calls << QStringLiteral("resume"); }
        // The engine's reports.
        void report(Event e)
        {
            // Started or Resumed marks the synthesizer as speaking, and Paused marks it as paused.
            // Any other event clears both flags. For example, report(Paused) leaves speaking false
            // and paused true, so a later stop returns true and a later pause returns false.
            speaking = e == Event::Started || e == Event::Resumed;
            paused = e == Event::Paused;
            // An event reported with no handler set only updates the flags.
            if (handler)
                handler(e);
        }
    };
    // The factory keeps no pointer to a stream, and isPlaying always answers false.
    struct Stream : StreamPlayer {
        FakeAudioMedia *media = nullptr;
        void play(const QList<QUrl> &queue) override
        {
            QStringList urls;
            for (const QUrl &u : queue)
                urls << u.toString();
            // For example, a queue of two URLs a and b logs "play a b".
            media->calls << QStringLiteral("play ") + urls.join(QLatin1Char(' '));
        }
        void pause() override { media->calls << QStringLiteral("stream pause"); }
        bool isPlaying() const override { return false; }
    };
    struct SoundFile : SoundFilePlayer {
        FakeAudioMedia *media = nullptr;
        bool playing = false;
        std::function<void()> finished;
        bool load(const QString &path) override
        {
            media->calls << QStringLiteral("load ") + path;
            // Any path not listed in unloadable loads successfully. The player stores nothing
            // about what was loaded.
            return !media->unloadable.contains(path);
        }
        bool play(int count) override
        {
            media->calls << QStringLiteral("file play %1").arg(count);
            // play succeeds even after a failed load, and playing stays true until stop(). The
            // finished handler is only stored here, for something outside to call.
            playing = true;
            return true;
        }
        bool isPlaying() const override { return playing; }
        void pause() override { media->calls << QStringLiteral("file pause"); }
        void stop() override
        {
            media->calls << QStringLiteral("file stop");
            playing = false;
        }
        void setFinishedHandler(std::function<void()> h) override { finished = std::move(h); }
    };
    // Records "effect load|play|stop <file name>"; end() plays the engine's
    // report that a play was heard.
    struct Effect : SoundEffect {
        FakeAudioMedia *media = nullptr;
        QString path;
        std::function<void()> finished;
        // Removing itself from the factory's list keeps effect() from ever returning a destroyed
        // effect.
        ~Effect() override { media->effects.removeAll(this); }
        // The name is the text after the last '/', so "/a/b/click.wav" gives "click.wav". A path
        // without a slash is used whole.
        QString name() const { return path.section(QLatin1Char('/'), -1); }
        bool load(const QString &p) override
        {
            path = p;
            media->calls << QStringLiteral("effect load ") + name();
            // unloadable is matched against the full path, while the log shows only the file name.
            return !media->unloadable.contains(p);
        }
        void play() override { media->calls << QStringLiteral("effect play ") + name(); }
        void stop() override { media->calls << QStringLiteral("effect stop ") + name(); }
        void setFinishedHandler(std::function<void()> h) override { finished = std::move(h); }
        void end()
        {
            // The handler is copied before it is called, so the call stays valid even if the
            // handler replaces finished or destroys this effect.
            if (std::function<void()> f = finished)
                f();
        }
    };
    struct Output : PcmOutput {
        FakeAudioMedia *media = nullptr;
        // capacity is a byte budget that write() uses up and nothing refills. With 4000 bytes, two
        // writes of 3000 store 3000 and then 1000 bytes and return those counts. Every later write
        // returns 0.
        qsizetype capacity = 4000;
        bool active = true;
        QList<QByteArray> writes;
        // An inactive output reports no free space and accepts nothing.
        qsizetype bytesFree() const override { return active ? capacity : 0; }
        qsizetype write(const QByteArray &pcm) override
        {
            if (!active)
                return 0;
            const qsizetype n = std::min(pcm.size(), capacity);
            writes << pcm.left(n);
            capacity -= n;
            return n;
        }
        bool isActive() const override { return active; }
        // reset only logs. It leaves capacity and writes as they were.
        void reset() override { media->calls << QStringLiteral("output reset"); }
    };
    struct Recorder : WavRecorder {
        FakeAudioMedia *media = nullptr;
        bool recording = false;
        QString path;
        QByteArray wav; // what stop() leaves in the file
        bool start(const QString &p, qint64 maxMs) override
        {
            // For example, start("/tmp/a.wav", 5000) logs "record /tmp/a.wav 5000".
            media->calls << QStringLiteral("record %1 %2").arg(p).arg(maxMs);
            path = p;
            recording = true;
            return true;
        }
        bool isRecording() const override { return recording; }
        void stop() override;
    };
    struct Decoder : AudioFileDecoder {
        FakeAudioMedia *media = nullptr;
        void decode(const QString &path, Done done) override
        {
            media->calls << QStringLiteral("decode ") + path;
            // Only the latest completion callback is kept, so a second decode replaces one still
            // pending. The decode finishes only when pendingDecode is called from outside.
            media->pendingDecode = std::move(done);
        }
    };

    // Each creation points speech at the newest synthesizer and increments speechCreated. Older
    // synthesizers still log but can no longer be reached through speech.
    std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizer() override
    {
        auto s = std::make_unique<Speech>();
        s->media = this;
        speech = s.get();
        ++speechCreated;
        return s;
    }
    std::unique_ptr<StreamPlayer> createStreamPlayer() override
    {
        auto s = std::make_unique<Stream>();
        s->media = this;
        return s;
    }
    std::unique_ptr<SoundFilePlayer> createSoundFilePlayer() override
    {
        auto s = std::make_unique<SoundFile>();
        s->media = this;
        soundFile = s.get();
        return s;
    }
    std::unique_ptr<SoundEffect> createSoundEffect() override
    {
        auto e = std::make_unique<Effect>();
        e->media = this;
        effects << e.get();
        return e;
    }
    // The live effect playing a file of that name, or nullptr.
    Effect *effect(const QString &name) const
    {
        for (Effect *e : effects)
            if (e->name() == name)
                return e;
        return nullptr;
    }
    std::unique_ptr<PcmOutput> createPcmOutput(int sampleRate) override
    {
        // The sample rate is logged, for example "output 48000".
        calls << QStringLiteral("output %1").arg(sampleRate);
        auto o = std::make_unique<Output>();
        o->media = this;
        output = o.get();
        return o;
    }
    std::unique_ptr<WavRecorder> createWavRecorder() override
    {
        auto r = std::make_unique<Recorder>();
        r->media = this;
        recorder = r.get();
        return r;
    }
    std::unique_ptr<AudioFileDecoder> createAudioFileDecoder() override
    {
        auto d = std::make_unique<Decoder>();
        d->media = this;
        return d;
    }

    // Returns everything logged since the last take and empties the log, so each test step sees
    // only its own calls.
    QStringList take()
    {
        QStringList out = calls;
        calls.clear();
        return out;
    }

    QStringList calls;
    QStringList unloadable;
    int speechCreated = 0;
    // These pointers do not own their objects. Only effects is pruned when an object is destroyed,
    // so the others must not be followed once their object is gone.
    Speech *speech = nullptr;
    SoundFile *soundFile = nullptr;
    QList<Effect *> effects;
    Output *output = nullptr;
    Recorder *recorder = nullptr;
    AudioFileDecoder::Done pendingDecode;
};

// Stopping logs the request and clears recording. path and wav keep their values.
inline void FakeAudioMedia::Recorder::stop()
{
    media->calls << QStringLiteral("record stop");
    recording = false;
}
