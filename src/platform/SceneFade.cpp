#include "platform/SceneFade.h"

#include <algorithm>

namespace {
constexpr float kEpsilon = 1e-6f;
}

bool SceneFade::Request(const std::string& scene, Color color, float speed, Micros now) {
    if (running() || !(speed > 0)) return false;
    phase_ = Phase::Covering;
    scene_ = scene;
    color_ = color;
    speed_ = speed;
    opacity_ = 0;
    phaseStart_ = now;
    return true;
}

float SceneFade::Elapsed(Micros now) const {
    return speed_ * static_cast<float>(MicrosToSeconds(now - phaseStart_));
}

std::optional<std::string> SceneFade::Advance(Micros now) {
    switch (phase_) {
        case Phase::Covering:
            opacity_ = std::min(1.0f, Elapsed(now));
            if (opacity_ + kEpsilon >= 1.0f) {
                opacity_ = 1;
                phase_ = Phase::Opaque;
                return scene_;
            }
            return std::nullopt;
        case Phase::Uncovering:
            opacity_ = std::max(0.0f, 1.0f - Elapsed(now));
            if (opacity_ <= kEpsilon) {
                opacity_ = 0;
                phase_ = Phase::Idle;
            }
            return std::nullopt;
        case Phase::Opaque:
        case Phase::Idle:
            return std::nullopt;
    }
    return std::nullopt;
}

void SceneFade::SceneLoaded(Micros now) {
    if (phase_ != Phase::Opaque) return;
    phase_ = Phase::Uncovering;
    phaseStart_ = now;
}
