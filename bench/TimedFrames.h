#pragma once
#include <chrono>

#include "platform/Engine.h"

// Advances an engine at 60 frames a second, frame n at exactly round(n / 60) s of virtual time, and
// times each frame on the system's steady clock.
class TimedFrames {
  public:
    explicit TimedFrames(Engine& engine) : engine_(engine) {}

    // One frame; the milliseconds it took.
    double Step() {
        ++count_;
        const Micros next = (count_ * kMicrosPerSecond + kFps / 2) / kFps;
        const auto begin = std::chrono::steady_clock::now();
        engine_.Frame(next - engine_.now());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }

  private:
    static constexpr long long kFps = 60;

    Engine& engine_;
    long long count_ = 0;
};
