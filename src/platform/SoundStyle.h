#pragma once
#include <vector>

// How the backend synthesises a named clip: a sequence of notes on one waveform.
enum class Waveform { Sine, Square, Triangle, Noise };

struct SoundStyle {
    Waveform wave = Waveform::Sine;
    std::vector<float> notesHz;  // 0 is a rest
    float noteSeconds = 0.1f;
    float gain = 0.5f;
};
