#include "backends/sdl/AudioOutput.h"

#include <dlfcn.h>

#include <string>

#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlLog.h"

namespace {

// ALSA writes its own complaints to standard error when it finds no sound card, eight lines of them. While
// SDL looks for a device they are silenced (if SDL's ALSA is loaded at all), so that a machine without
// sound gets the one line of ours below.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsaWhileOpening {
  public:
    QuietAlsaWhileOpening()
        : set_(reinterpret_cast<AlsaSetErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        if (set_) set_(&QuietAlsa);
    }
    ~QuietAlsaWhileOpening() {
        if (set_) set_(nullptr);
    }
    QuietAlsaWhileOpening(const QuietAlsaWhileOpening&) = delete;
    QuietAlsaWhileOpening& operator=(const QuietAlsaWhileOpening&) = delete;

  private:
    AlsaSetErrorHandler set_;
};

void NoSound() {
    SdlLog::Line(std::string("No sound device (") + SDL_GetError() + "): the game plays without sound");
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : mixer_(mixer) {
    const QuietAlsaWhileOpening quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoSound();
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        NoSound();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Callback(void* userdata, Uint8* stream, int length) {
    auto* self = static_cast<AudioOutput*>(userdata);
    self->mixer_.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}
