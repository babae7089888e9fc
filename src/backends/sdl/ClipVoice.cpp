#include "backends/sdl/ClipVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

ClipVoice::ClipVoice(SoundStyle style, bool loop, int sampleRate)
    : style_(std::move(style)),
      loop_(loop),
      rate_(static_cast<float>(std::max(1, sampleRate))),
      // A note lasts at most a minute, so that a clip's length in samples always fits.
      noteSamples_(std::isfinite(style_.noteSeconds)
                       ? std::lround(std::clamp(style_.noteSeconds, 0.0f, 60.0f) * rate_)
                       : 0),
      finished_(style_.notesHz.empty() || noteSamples_ <= 0) {}

float ClipVoice::NextSample() {
    const long total = noteSamples_ * static_cast<long>(style_.notesHz.size());
    if (position_ >= total) {
        if (!loop_) {
            finished_ = true;
            return 0;
        }
        position_ = 0;
    }
    const std::size_t note = static_cast<std::size_t>(position_ / noteSamples_);
    const float hz = style_.notesHz[note];
    const float t = static_cast<float>(position_ % noteSamples_) / rate_;
    if (position_ % noteSamples_ == 0) phase_ = 0;
    ++position_;
    if (!(hz > 0) || !std::isfinite(hz)) return 0;

    const float length = static_cast<float>(noteSamples_) / rate_;
    const float attack = std::min(0.005f, length * 0.1f), release = std::min(0.012f, length * 0.2f);
    float envelope = t < attack ? t / attack : std::exp(-3.0f * (t - attack) / length);
    envelope *= std::clamp((length - t) / release, 0.0f, 1.0f);

    phase_ += hz / rate_;
    phase_ -= std::floor(phase_);
    const float p = static_cast<float>(phase_);
    float wave = 0;
    switch (style_.wave) {
        case Waveform::Sine:
            wave = std::sin(6.2831853f * p);
            break;
        case Waveform::Square:
            wave = p < 0.5f ? 0.5f : -0.5f;
            break;
        case Waveform::Triangle:
            wave = 4 * std::fabs(p - 0.5f) - 1;
            break;
        case Waveform::Noise:
            noise_ = noise_ * 1664525u + 1013904223u;
            wave = 0.6f * (static_cast<float>(noise_ >> 8) / 8388608.0f - 1);
            break;
    }
    return wave * envelope;
}

void ClipVoice::MixInto(float* out, int frames, float volume) {
    const float gain = std::clamp(style_.gain, 0.0f, 1.0f) * std::clamp(volume, 0.0f, 1.0f);
    for (int i = 0; i < frames && !finished_; ++i) out[i] += NextSample() * gain;
}
