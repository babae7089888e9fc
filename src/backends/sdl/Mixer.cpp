#include "backends/sdl/Mixer.h"

#include <algorithm>

#include "platform/Element.h"
#include "platform/SoundSource.h"

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

const SoundSource* Mixer::LiveSource(const Voice& voice) {
    const std::shared_ptr<Element> owner = voice.owner.lock();
    if (!owner) return nullptr;
    for (const auto& component : owner->components()) {
        if (component.get() == voice.source) return voice.source;
    }
    return nullptr;
}

void Mixer::Play(SoundSource& source, const SoundStyle& style) {
    Voice voice{ClipVoice(style, source.loop, sampleRate_), source.element().handle(), &source,
                source.volume};
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&source](const Voice& playing) { return playing.source == &source; }),
                  voices_.end());
    if (voice.clip.finished()) return;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(std::move(voice));
}

void Mixer::Refresh() {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](Voice& voice) {
                                     const SoundSource* source = LiveSource(voice);
                                     if (source) voice.volume = source->volume;
                                     return !source || voice.clip.finished();
                                 }),
                  voices_.end());
}

bool Mixer::Audible() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& voice) { return voice.volume > 0 && !voice.clip.finished(); });
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + std::max(0, frames), 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& voice : voices_) voice.clip.MixInto(out, frames, voice.volume);
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
