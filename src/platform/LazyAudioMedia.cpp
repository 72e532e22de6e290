/*
 * Forwards every media factory to the shared backend of the media module, which is loaded on the
 * first call. When the load failed, each factory returns null and the load error is logged once
 * per process.
 */
#include "platform/LazyAudioMedia.h"

#include "platform/MediaBackend.h"

#include <QDebug>

namespace {

AudioMedia *media()
{
    MediaBackend *backend = MediaBackend::shared();
    if (!backend) {
        // The function-local static runs the lambda, and so the warning, exactly once and
        // thread-safely, however many factory calls find no backend.
        static const bool logged = [] {
            qWarning().noquote() << MediaBackend::loadError();
            return true;
        }();
        Q_UNUSED(logged);
        return nullptr;
    }
    return &backend->audioMedia();
}

} // namespace

// Nothing is cached here. Each call asks media() again, which only reads the load result that
// MediaBackend keeps after the first attempt.
std::unique_ptr<SpeechSynthesizer> LazyAudioMedia::createSpeechSynthesizer()
{
    AudioMedia *m = media();
    return m ? m->createSpeechSynthesizer() : nullptr;
}

std::unique_ptr<StreamPlayer> LazyAudioMedia::createStreamPlayer()
{
    AudioMedia *m = media();
    return m ? m->createStreamPlayer() : nullptr;
}

std::unique_ptr<SoundFilePlayer> LazyAudioMedia::createSoundFilePlayer()
{
    AudioMedia *m = media();
    return m ? m->createSoundFilePlayer() : nullptr;
}

std::unique_ptr<SoundEffect> LazyAudioMedia::createSoundEffect()
{
    AudioMedia *m = media();
    return m ? m->createSoundEffect() : nullptr;
}

std::unique_ptr<PcmOutput> LazyAudioMedia::createPcmOutput(int sampleRate)
{
    AudioMedia *m = media();
    return m ? m->createPcmOutput(sampleRate) : nullptr;
}

std::unique_ptr<WavRecorder> LazyAudioMedia::createWavRecorder()
{
    AudioMedia *m = media();
    return m ? m->createWavRecorder() : nullptr;
}

std::unique_ptr<AudioFileDecoder> LazyAudioMedia::createAudioFileDecoder()
{
    AudioMedia *m = media();
    return m ? m->createAudioFileDecoder() : nullptr;
}
