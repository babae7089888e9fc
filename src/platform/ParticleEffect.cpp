#include "platform/ParticleEffect.h"

#include "platform/Engine.h"

void ParticleEffect::Play() {
    ++playCount;
    lastPlayedAt = engine().now();
    engine().platform().ParticlesStarted(*this);
}
