#pragma once
#include <SDL.h>

class Mixer;

// The sound device, fed by the mixer from SDL's audio callback. When no device opens, ok() is false and
// the game plays silently.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;

    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool ok() const { return device_ != 0; }

  private:
    static void Callback(void* userdata, Uint8* stream, int length);

    Mixer& mixer_;
    bool audioStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
};
