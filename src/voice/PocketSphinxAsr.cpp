/*
 * Runs offline recognition on a worker that the wrapper and its own thread share. Main-thread
 * calls check language, model files and audio format, raise a session number and queue Start,
 * Audio, Stop or Load jobs. One decoding thread, started with the first job, takes them in order,
 * splits the audio into stretches at pauses and posts results back. Posted results hold only a
 * weak reference to the worker and are dropped once a newer session has begun.
 */
#include "voice/PocketSphinxAsr.h"

#include "foundation/QXToolManager.h"
#include "mmkit/MainThread.h"
#include "mmkit/UserDefaults.h"
#include "platform/LazyLibrary.h"

#include <QFileInfo>

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#ifndef QUELLIX_POCKETSPHINX_MODELDIR
// Used only when neither the constructor's folder nor the user-defaults key names one.
#define QUELLIX_POCKETSPHINX_MODELDIR "/usr/share/pocketsphinx/model"
#endif

namespace {

// The decoder's functions, from its library opened on first use: it and the
// numeric libraries it needs are not mapped at start-up.
struct Decoder {
    decltype(&::cmd_ln_init) cmd_ln_init;
    decltype(&::cmd_ln_free_r) cmd_ln_free_r;
    decltype(&::ps_args) ps_args;
    decltype(&::ps_init) ps_init;
    decltype(&::ps_free) ps_free;
    decltype(&::ps_get_feat) ps_get_feat;
    decltype(&::ps_start_utt) ps_start_utt;
    decltype(&::ps_process_raw) ps_process_raw;
    decltype(&::ps_get_in_speech) ps_get_in_speech;
    decltype(&::ps_end_utt) ps_end_utt;
    decltype(&::ps_get_hyp) ps_get_hyp;
    decltype(&::cmn_live_get) cmn_live_get;
    decltype(&::cmn_live_set) cmn_live_set;
    QString error; // why the table is empty
};

// Resolved once, on the first call, through the function-local static. Every later caller sees the
// same table, a stored error included, so a missing library is never retried.
const Decoder &decoder()
{
    static const Decoder table = [] {
        Decoder t{};
        t.error = LazyLibrary::resolve(
            QUELLIX_POCKETSPHINX_SONAME,
            {QX_LAZY_SYMBOL(t, cmd_ln_init), QX_LAZY_SYMBOL(t, cmd_ln_free_r), QX_LAZY_SYMBOL(t, ps_args),
             QX_LAZY_SYMBOL(t, ps_init), QX_LAZY_SYMBOL(t, ps_free), QX_LAZY_SYMBOL(t, ps_get_feat),
             QX_LAZY_SYMBOL(t, ps_start_utt), QX_LAZY_SYMBOL(t, ps_process_raw), QX_LAZY_SYMBOL(t, ps_get_in_speech),
             QX_LAZY_SYMBOL(t, ps_end_utt), QX_LAZY_SYMBOL(t, ps_get_hyp), QX_LAZY_SYMBOL(t, cmn_live_get),
             QX_LAZY_SYMBOL(t, cmn_live_set)});
        return t;
    }();
    return table;
}

struct ModelFiles {
    QString acoustic;
    QString languageModel;
    QString dictionary;

    explicit ModelFiles(const QString &dir)
        : acoustic(dir + QStringLiteral("/en-us/en-us")), languageModel(dir + QStringLiteral("/en-us/en-us.lm.bin")),
          dictionary(dir + QStringLiteral("/en-us/cmudict-en-us.dict"))
    {
    }
    // The acoustic model must be a folder and the other two regular files; start() and preload()
    // check this before any job is queued.
    bool present() const
    {
        return QFileInfo(acoustic).isDir() && QFileInfo(languageModel).isFile() && QFileInfo(dictionary).isFile();
    }
};

} // namespace

struct PocketSphinxAsr::Worker : std::enable_shared_from_this<Worker> {
    struct Job {
        enum Kind { Load, Start, Audio, Stop, Quit } kind;
        quint64 session = 0;
        QByteArray pcm; // the audio, or the model folder of Load and Start
    };

    // Main thread.
    QString modelDir;
    QString language = QStringLiteral("zh-cn");
    AsrCallbacks *callbacks = nullptr;
    // Raised by each start(); results carry their session's number and are dropped unless it still
    // matches.
    quint64 session = 0;
    bool running = false;
    bool stopping = false; // stop() came; the last result is not delivered yet
    // start() sets this too, so preload() does nothing once a session has begun loading the model.
    bool preloadAsked = false;

    // Shared.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::thread thread;
    std::atomic<int> undecodedBlocks{0}; // written blocks the decoder has not yet taken

    // Decoding thread.
    ps_decoder_t *ps = nullptr;
    // Stays set after a failure, so each later Start fails at once with the same loadError.
    bool loadFailed = false;
    QString loadError;                  // why loading failed
    std::vector<mfcc_t> initialChannel; // the model's own cepstral mean, before any audio
    bool inUtterance = false;
    bool heardSpeech = false; // the decoder's in-speech state was on in this stretch
    // The session the decoder works for; Audio and Stop jobs of any other session are ignored.
    quint64 decoding = 0;
    QStringList stretches; // finished stretches of the session being decoded
    int samplesSincePartial = 0;
    QString lastPartial;

    void enqueue(Job job)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The thread is created with the first job, under the same lock as the push, so two
            // enqueues cannot both start one.
            if (!thread.joinable())
                thread = std::thread([self = shared_from_this()] { self->run(); });
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void quit()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!thread.joinable())
                return;
            jobs.push_back({Job::Quit, 0, {}});
        }
        wake.notify_one();
        // Blocks until the thread has run every job queued before Quit and freed the decoder.
        thread.join();
    }

    // Hands a result to the main thread; it reaches the callbacks only while
    // its session is still the current one.
    void post(quint64 forSession, AsrResult result)
    {
        // Weak, so a queued result neither keeps the worker alive nor touches it once it is gone.
        std::weak_ptr<Worker> weak = weak_from_this();
        MainThread::post([weak, forSession, result] {
            auto self = weak.lock();
            if (!self || self->session != forSession)
                return;
            // Status 2 is the last result: the session stops running before the callback sees it,
            // so isFinishing() is already false there.
            if (result.status == 2) {
                self->running = false;
                self->stopping = false;
            }
            if (self->callbacks)
                self->callbacks->onResult(result, QVariant());
        });
    }

    void postError(quint64 forSession, qint64 code, const QString &message)
    {
        std::weak_ptr<Worker> weak = weak_from_this();
        MainThread::post([weak, forSession, code, message] {
            auto self = weak.lock();
            if (!self || self->session != forSession)
                return;
            // An error ends the session, so write() and stop() return kNotRunning afterwards.
            self->running = false;
            self->stopping = false;
            if (self->callbacks)
                self->callbacks->onError(code, message, QVariant());
        });
    }

    bool load(const QString &dir)
    {
        // Loaded at most once; the decoder is reused for every later session, whatever folder its
        // job names.
        if (ps)
            return true;
        if (loadFailed)
            return false;
        const Decoder &api = decoder();
        if (!api.error.isEmpty()) {
            QXToolManager::writeLog(QStringLiteral("offline speech: %1").arg(api.error));
            loadError = QStringLiteral("the speech library is missing: %1").arg(api.error);
            loadFailed = true;
            return false;
        }
        const ModelFiles files(dir);
        const QByteArray hmm = files.acoustic.toLocal8Bit();
        const QByteArray lm = files.languageModel.toLocal8Bit();
        const QByteArray dict = files.dictionary.toLocal8Bit();
        cmd_ln_t *config =
            decoder().cmd_ln_init(nullptr, decoder().ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(),
                                  "-dict", dict.constData(), "-logfn", "/dev/null", nullptr);
        if (config) {
            ps = decoder().ps_init(config);
            decoder().cmd_ln_free_r(config);
        }
        // The model's starting cepstral mean is saved once so that each Start can restore it.
        if (cmn_t *channel = ps ? decoder().ps_get_feat(ps)->cmn_struct : nullptr) {
            initialChannel.resize(size_t(channel->veclen));
            decoder().cmn_live_get(channel, initialChannel.data());
        }
        loadFailed = ps == nullptr;
        if (loadFailed)
            loadError = QStringLiteral("the speech model could not be loaded");
        return ps != nullptr;
    }

    QString hypothesis()
    {
        int32 score = 0;
        // A null hypothesis becomes an empty string; simplified() trims the text and collapses
        // runs of whitespace to single spaces.
        const char *hyp = decoder().ps_get_hyp(ps, &score);
        return hyp ? QString::fromUtf8(hyp).simplified() : QString();
    }

    // The session's text: the finished stretches and what follows them,
    // joined by single spaces.
    QString joinedWith(const QString &tail) const
    {
        // Stretches "hello" and "world" with tail "there" give "hello world there"; an empty tail
        // leaves no trailing space.
        QStringList all = stretches;
        if (!tail.isEmpty())
            all << tail;
        return all.join(QLatin1Char(' '));
    }

    // Ends the decoder's utterance and keeps what it heard as a stretch.
    void finishStretch()
    {
        decoder().ps_end_utt(ps);
        inUtterance = false;
        heardSpeech = false;
        samplesSincePartial = 0;
        lastPartial.clear();
        const QString heard = hypothesis();
        if (!heard.isEmpty())
            stretches << heard;
    }

    void decode(const Job &job)
    {
        // Two bytes per sample; a 3-byte block is decoded as one sample, its last byte left out.
        const int samples = int(job.pcm.size() / 2);
        // Skips audio of an older session, audio after Stop or after a failed start, and empty
        // blocks.
        if (!inUtterance || job.session != decoding || samples == 0)
            return;
        decoder().ps_process_raw(ps, reinterpret_cast<const int16 *>(job.pcm.constData()), size_t(samples), FALSE,
                                 FALSE);
        const bool inSpeech = decoder().ps_get_in_speech(ps) != 0;
        if (inSpeech) {
            heardSpeech = true;
        } else if (heardSpeech) {
            // A pause after speech: finish this stretch now, while the user
            // goes on, so that the release leaves only the last one to do.
            const qsizetype before = stretches.size();
            finishStretch();
            inUtterance = decoder().ps_start_utt(ps) == 0;
            // A sentence result goes out only when the stretch added words, carrying the session's
            // text with no partial tail.
            if (stretches.size() > before)
                post(job.session, {1, joinedWith({})});
            if (!inUtterance)
                postError(job.session, kDecoderFailed, QStringLiteral("the decoder could not start an utterance"));
            // Returning here keeps the pause block's samples out of the next partial count.
            return;
        }
        samplesSincePartial += samples;
        // At 16 kHz this checks twice a second; with 3200-sample blocks the check comes on the
        // third (9600), and the count restarts at zero, not at the 1600 over.
        if (samplesSincePartial >= kPartialEverySamples) {
            samplesSincePartial = 0;
            const QString partial = hypothesis();
            if (!partial.isEmpty() && partial != lastPartial) {
                lastPartial = partial;
                post(job.session, {0, joinedWith(partial)});
            }
        }
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return !jobs.empty(); });
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            switch (job.kind) {
            case Job::Quit:
                // The decoder is freed on the thread that made it, an open utterance ended first.
                if (ps) {
                    if (inUtterance)
                        decoder().ps_end_utt(ps);
                    decoder().ps_free(ps);
                    ps = nullptr;
                }
                return;
            case Job::Load:
                load(QString::fromUtf8(job.pcm));
                break;
            case Job::Start:
                // Session state is reset before loading, so even a failed Start keeps no text of
                // the previous session.
                decoding = job.session;
                stretches.clear();
                samplesSincePartial = 0;
                lastPartial.clear();
                heardSpeech = false;
                if (!load(QString::fromUtf8(job.pcm))) {
                    postError(job.session, kModelMissing, loadError);
                    break;
                }
                // An utterance left open by an earlier session that was never stopped is ended
                // here without reading its text.
                if (inUtterance)
                    decoder().ps_end_utt(ps);
                // The decoder keeps adapting its estimate of the channel
                // from utterance to utterance: within a session that helps
                // each stretch, but a session starts from the model's own,
                // so that its text depends on its audio alone.
                if (!initialChannel.empty())
                    decoder().cmn_live_set(decoder().ps_get_feat(ps)->cmn_struct, initialChannel.data());
                inUtterance = decoder().ps_start_utt(ps) == 0;
                if (!inUtterance)
                    postError(job.session, kDecoderFailed, QStringLiteral("the decoder could not start an utterance"));
                break;
            case Job::Audio:
                decode(job);
                // Decremented for skipped blocks as well, so isFinishing() stays true until every
                // written block has been through decode().
                undecodedBlocks.fetch_sub(1);
                break;
            case Job::Stop:
                // Only the stretch since the last pause is left to finish.
                if (!inUtterance || job.session != decoding)
                    break;
                // The final result is posted even when empty, so a session without recognisable
                // speech still ends with status 2.
                finishStretch();
                post(job.session, {2, joinedWith({})});
                break;
            }
        }
    }
};

PocketSphinxAsr::PocketSphinxAsr(const QString &modelDir) : d(std::make_shared<Worker>())
{
    d->modelDir = modelDir;
}

PocketSphinxAsr::~PocketSphinxAsr()
{
    // Cleared before the join, so results still on their way to the main thread reach no caller.
    d->callbacks = nullptr;
    d->quit();
}

QString PocketSphinxAsr::defaultModelDir()
{
    const QString configured = UserDefaults::standard().stringForKey(kModelDirKey).trimmed();
    return configured.isEmpty() ? QStringLiteral(QUELLIX_POCKETSPHINX_MODELDIR) : configured;
}

bool PocketSphinxAsr::servesLanguage(const QString &language)
{
    // " EN-us " and "en_US" both come out as "en_us" and are served.
    QString code = language.trimmed().toLower();
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return code == QLatin1String("en_us");
}

void PocketSphinxAsr::cbs(AsrCallbacks *callbacks)
{
    d->callbacks = callbacks;
}

void PocketSphinxAsr::rlang(const QString &language)
{
    d->language = language;
}

// The engine has no tunable end-of-speech detection, punctuation or dynamic
// correction: its own voice activity detection ends each stretch, the
// session ends at stop() and the text comes without marks.
void PocketSphinxAsr::vadEos(int) {}
void PocketSphinxAsr::ptt(int) {}
void PocketSphinxAsr::dwa(const QString &) {}

QString PocketSphinxAsr::language() const
{
    return d->language;
}

bool PocketSphinxAsr::isRunning() const
{
    return d->running;
}

int PocketSphinxAsr::start(const AudioAttributes &attributes)
{
    if (!servesLanguage(d->language)) {
        QXToolManager::writeLog(QStringLiteral("offline speech: language %1 is not served").arg(d->language));
        return kNotServedLanguage;
    }
    // Resolved at each start, so a changed setting applies to the next session when no folder was
    // given.
    const QString dir = d->modelDir.isEmpty() ? defaultModelDir() : d->modelDir;
    // Any audio other than 16 kHz mono 16-bit gets the same kModelMissing code as missing files.
    if (!ModelFiles(dir).present() || attributes.sampleRate != 16000 || attributes.channels != 1 ||
        attributes.bitDepth != 16) {
        QXToolManager::writeLog(QStringLiteral("offline speech: no usable US English model in %1").arg(dir));
        return kModelMissing;
    }
    // Results still in flight from the previous session no longer match and are dropped on
    // arrival.
    ++d->session;
    d->running = true;
    d->stopping = false;
    d->preloadAsked = true;
    // The folder travels as UTF-8 in the job's pcm field and is read back with fromUtf8.
    d->enqueue({Worker::Job::Start, d->session, dir.toUtf8()});
    return 0;
}

int PocketSphinxAsr::write(const QByteArray &pcm)
{
    if (!d->running)
        return kNotRunning;
    // Counted before queuing, so isFinishing() cannot miss a block between enqueue and decode.
    d->undecodedBlocks.fetch_add(1);
    d->enqueue({Worker::Job::Audio, d->session, pcm});
    return 0;
}

int PocketSphinxAsr::stop(bool)
{
    if (!d->running)
        return kNotRunning;
    if (!d->stopping) {
        d->stopping = true;
        d->enqueue({Worker::Job::Stop, d->session, {}});
    }
    return 0;
}

bool PocketSphinxAsr::isFinishing() const
{
    // Once the last result or an error clears running, this is false even with blocks still
    // counted.
    return d->running && (d->stopping || d->undecodedBlocks.load() > 0);
}

void PocketSphinxAsr::preload()
{
    if (d->preloadAsked)
        return;
    const QString dir = d->modelDir.isEmpty() ? defaultModelDir() : d->modelDir;
    // Missing files leave preloadAsked unset, so a later call tries again once they exist.
    if (!ModelFiles(dir).present())
        return;
    d->preloadAsked = true;
    QXToolManager::writeLog(QStringLiteral("offline speech: loading the model in the background"));
    d->enqueue({Worker::Job::Load, 0, dir.toUtf8()});
}
