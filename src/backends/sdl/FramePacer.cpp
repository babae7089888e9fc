#include "backends/sdl/FramePacer.h"

#include <algorithm>
#include <climits>

#include "platform/Engine.h"
#include "render/LiveEffects.h"

namespace {

int CeilMillis(Micros micros) {
    if (micros <= 0) return 0;
    return static_cast<int>(std::min<Micros>((micros + 999) / 1000, INT_MAX));
}

bool WorkDue(const Engine& engine, Micros at) {
    const auto wake = engine.NextWake();
    return wake && *wake <= at;
}

}  // namespace

bool FramePacer::Moving(const Engine& engine) const {
    return stillFrames_ < kSettleFrames || WorkDue(engine, engine.now()) || LiveEffects::AnyAlive(engine);
}

int FramePacer::WaitMillis(const Engine& engine, Micros sinceLastFrame) const {
    if (Moving(engine)) return CeilMillis(kFramePeriod - sinceLastFrame);
    const auto wake = engine.NextWake();
    if (!wake) return -1;
    return CeilMillis(*wake - engine.now() - sinceLastFrame);
}

Micros FramePacer::CatchUp(Engine& engine, Micros elapsed) {
    const auto wake = engine.NextWake();
    if (!wake || *wake <= engine.now()) return elapsed;
    while (elapsed > kLongestFrame && engine.now() + kLongestFrame < *wake) {
        engine.Frame(kLongestFrame);
        elapsed -= kLongestFrame;
    }
    return elapsed;
}

bool FramePacer::FrameDue(const Engine& engine, Micros elapsed, bool input) const {
    if (input) return true;
    if (Moving(engine)) return elapsed >= kFramePeriod;
    return WorkDue(engine, engine.now() + elapsed);
}

void FramePacer::Frame(Engine& engine, Micros elapsed, bool input) {
    const Micros dt = std::clamp<Micros>(elapsed, 1, kLongestFrame);
    const bool woken = WorkDue(engine, engine.now() + dt);
    engine.Frame(dt);
    const bool busy = input || woken || WorkDue(engine, engine.now()) || LiveEffects::AnyAlive(engine);
    stillFrames_ = busy ? 0 : std::min(stillFrames_ + 1, kSettleFrames);
}
