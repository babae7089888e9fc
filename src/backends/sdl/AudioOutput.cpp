#include "backends/sdl/AudioOutput.h"

#include "backends/sdl/Mixer.h"

AudioOutput::AudioOutput(Mixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Callback(void* userdata, Uint8* stream, int length) {
    auto* self = static_cast<AudioOutput*>(userdata);
    self->mixer_.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}
