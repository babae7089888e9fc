#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "backends/sdl/ClipVoice.h"

class Element;
class SoundSource;

// The voices that are playing, mixed by the audio callback. The main thread starts voices and, once a
// frame, copies each source's live volume into its voice; a voice whose source is gone falls silent.
class Mixer {
  public:
    static constexpr std::size_t kMaxVoices = 24;

    explicit Mixer(int sampleRate);

    // Main thread. Like playing a source again on a phone engine: the source's previous voice is replaced.
    void Play(SoundSource& source, const SoundStyle& style);
    // Main thread, once a frame.
    void Refresh();
    // Main thread: does a voice play that can be heard (one that has not finished, at a volume above 0)?
    bool Audible();
    // Audio thread: writes frames mono samples into out.
    void Mix(float* out, int frames);

  private:
    struct Voice {
        ClipVoice clip;
        std::weak_ptr<Element> owner;
        const SoundSource* source;
        float volume;
    };

    static const SoundSource* LiveSource(const Voice& voice);

    int sampleRate_;
    std::mutex mutex_;
    std::vector<Voice> voices_;
};
