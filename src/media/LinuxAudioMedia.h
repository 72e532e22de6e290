#pragma once

#include "platform/AudioMedia.h"

// Speech through Qt's text-to-speech engines (the flite one when present),
// players, output, recorder and decoder through Qt Multimedia. Everything
// that touches those libraries is in LinuxAudioMedia.cpp alone.
class LinuxAudioMedia : public AudioMedia {
  public:
    std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizer() override;
    std::unique_ptr<StreamPlayer> createStreamPlayer() override;
    std::unique_ptr<SoundFilePlayer> createSoundFilePlayer() override;
    std::unique_ptr<SoundEffect> createSoundEffect() override;
    std::unique_ptr<PcmOutput> createPcmOutput(int sampleRate) override;
    std::unique_ptr<WavRecorder> createWavRecorder() override;
    std::unique_ptr<AudioFileDecoder> createAudioFileDecoder() override;
};
