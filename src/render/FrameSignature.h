#pragma once
#include <cstdint>

class Engine;

// A fingerprint of everything the renderer draws for the engine's current frame: the active elements'
// places, pictures, tints and texts, how far each blink has faded and each burst has run, and the
// scene-fade's cover. Two frames with the same fingerprint look the same, so the window draws only the
// first of them.
class FrameSignature {
  public:
    static std::uint64_t Of(const Engine& engine);
};
