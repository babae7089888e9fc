#pragma once
#include <cstdint>

#include "platform/SoundStyle.h"

// One playing clip: synthesises the style's notes one after the other on its waveform, each note shaped
// by a short attack and a decay so that notes neither click nor run into each other.
class ClipVoice {
  public:
    ClipVoice(SoundStyle style, bool loop, int sampleRate);

    // Adds the next frames of the clip, scaled by volume, onto out (mono).
    void MixInto(float* out, int frames, float volume);
    // A clip that does not loop has finished after its last note; an empty clip is finished at once.
    bool finished() const { return finished_; }

  private:
    float NextSample();

    SoundStyle style_;
    bool loop_;
    float rate_;
    long noteSamples_;
    long position_ = 0;
    double phase_ = 0;
    std::uint32_t noise_ = 0x9e3779b9u;
    bool finished_;
};
