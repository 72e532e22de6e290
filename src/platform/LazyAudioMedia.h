#pragma once

#include "platform/AudioMedia.h"

// The media objects of the media module (see MediaBackend.h), which opens
// when the first one is asked for. When the module cannot be opened, every
// factory gives null and the reason is logged once.
class LazyAudioMedia : public AudioMedia {
  public:
    std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizer() override;
    std::unique_ptr<StreamPlayer> createStreamPlayer() override;
    std::unique_ptr<SoundFilePlayer> createSoundFilePlayer() override;
    std::unique_ptr<SoundEffect> createSoundEffect() override;
    std::unique_ptr<PcmOutput> createPcmOutput(int sampleRate) override;
    std::unique_ptr<WavRecorder> createWavRecorder() override;
    std::unique_ptr<AudioFileDecoder> createAudioFileDecoder() override;
};
