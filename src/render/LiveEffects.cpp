#include "render/LiveEffects.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"

namespace {

bool BlinkAlive(const Element& element, const Catalogue& catalogue, Micros now) {
    if (!element.active) return false;
    if (!element.picture.empty()) {
        const PictureStyle* style = catalogue.Picture(element.picture);
        if (style && style->shape == PictureShape::Blink &&
            LiveEffects::BlinkFade(element.createdAt, now) > 0) {
            return true;
        }
    }
    for (const auto& child : element.children()) {
        if (BlinkAlive(*child, catalogue, now)) return true;
    }
    return false;
}

}  // namespace

float LiveEffects::BlinkFade(Micros createdAt, Micros now) {
    const Micros age = std::max<Micros>(0, now - createdAt);
    if (age >= kBlinkLife) return 0;
    return 1 - static_cast<float>(age) / static_cast<float>(kBlinkLife);
}

float LiveEffects::BurstProgress(const ParticleEffect& effect, Micros now) {
    if (effect.lastPlayedAt < 0 || effect.seconds <= 0) return -1;
    const Micros life = SecondsToMicros(effect.seconds);
    const Micros age = now - effect.lastPlayedAt;
    if (age < 0 || age >= life) return -1;
    return static_cast<float>(age) / static_cast<float>(life);
}

std::vector<LiveEffects::Burst> LiveEffects::RunningBursts(const Engine& engine) {
    std::vector<Burst> bursts;
    const Scene* scene = engine.activeScene();
    if (!scene) return bursts;
    for (const Component* component : scene->components()) {
        const auto* effect = dynamic_cast<const ParticleEffect*>(component);
        if (!effect || !effect->element().ActiveInHierarchy()) continue;
        const float progress = BurstProgress(*effect, engine.now());
        if (progress >= 0) bursts.push_back({effect, progress});
    }
    return bursts;
}

bool LiveEffects::AnyAlive(const Engine& engine) {
    const Scene* scene = engine.activeScene();
    if (!scene) return false;
    return !RunningBursts(engine).empty() || BlinkAlive(scene->root(), engine.catalogue(), engine.now());
}
