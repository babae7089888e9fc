#pragma once
#include "platform/Component.h"
#include "platform/Time.h"

// A particle effect on an element (the glow at a win); the backend draws a burst after each play.
class ParticleEffect : public Component {
  public:
    const char* ClassName() const override { return "ParticleEffect"; }
    void Play();

    float seconds = 1.5f;
    int playCount = 0;
    Micros lastPlayedAt = -1;
};
