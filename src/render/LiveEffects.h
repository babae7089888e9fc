#pragma once
#include <vector>

#include "platform/Time.h"

class Engine;
class ParticleEffect;

// Drawn effects that change with time on their own: the blink laid over a marked cell and particle
// bursts. The window loop keeps drawing while one is alive, even when the engine has nothing pending.
class LiveEffects {
  public:
    static constexpr Micros kBlinkLife = kMicrosPerSecond;

    // Opacity factor of a blink built at createdAt: 1 when built, falling evenly to 0 at the end of its life.
    static float BlinkFade(Micros createdAt, Micros now);
    // How far a burst has run, 0..1; negative when the effect has not played or its burst is over.
    static float BurstProgress(const ParticleEffect& effect, Micros now);
    // A burst that is running: an effect on an element active in the hierarchy, and how far it has run.
    struct Burst {
        const ParticleEffect* effect;
        float progress;
    };
    // The bursts of the active scene that are running now, in scene order.
    static std::vector<Burst> RunningBursts(const Engine& engine);
    static bool AnyAlive(const Engine& engine);
};
