#pragma once
#include "platform/Engine.h"

// Advances an engine at a fixed frame rate, keeping frame n at exactly round(n / fps) seconds.
class FrameClock {
  public:
    FrameClock(Engine& engine, int fps = 60) : engine_(engine), fps_(fps) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++count_;
            const Micros next = (count_ * kMicrosPerSecond + fps_ / 2) / fps_;
            engine_.Frame(next - engine_.now());
        }
    }
    void Seconds(double seconds) {
        const Micros until = engine_.now() + SecondsToMicros(seconds);
        while (engine_.now() < until) Step();
    }

  private:
    Engine& engine_;
    long long fps_;
    long long count_ = 0;
};
