#include "render/FrameSignature.h"

#include <cstring>
#include <string>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "render/LiveEffects.h"

namespace {

// FNV-1a over the bytes of what is drawn.
class Hash {
  public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    void Add(const std::string& text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    void Add(const Color& color) {
        for (float channel : {color.r, color.g, color.b, color.a}) Add(channel);
    }
    void Add(const Rect& rect) {
        for (float value : {rect.x, rect.y, rect.w, rect.h}) Add(value);
    }
    std::uint64_t value() const { return value_; }

  private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void AddElement(Hash& hash, const Engine& engine, const Element& element) {
    if (!element.active) return;
    hash.Add(element.rect);
    hash.Add(element.scale);
    hash.Add(element.picture);
    if (!element.picture.empty()) {
        hash.Add(element.color);
        const PictureStyle* style = engine.catalogue().Picture(element.picture);
        if (style && style->shape == PictureShape::Blink)
            hash.Add(LiveEffects::BlinkFade(element.createdAt, engine.now()));
        // A picture read from a file may be replaced under the same name.
        if (const Catalogue::StoredBitmap* stored =
                style ? nullptr : engine.catalogue().BitmapNamed(element.picture))
            hash.Add(stored->revision);
    }
    hash.Add(element.text.has_value());
    if (element.text) {
        hash.Add(*element.text);
        hash.Add(element.textSize);
        hash.Add(element.textColor);
        hash.Add(element.textBold);
        hash.Add(element.textDisplay);
        hash.Add(element.textAlign);
    }
    // The child count closes the subtree, so that moving an element to another parent changes the print.
    for (const auto& child : element.children()) AddElement(hash, engine, *child);
    hash.Add(element.childCount());
}

}  // namespace

std::uint64_t FrameSignature::Of(const Engine& engine) {
    Hash hash;
    const Scene* scene = engine.activeScene();
    hash.Add(scene != nullptr);
    if (scene) {
        AddElement(hash, engine, scene->root());
        for (const LiveEffects::Burst& burst : LiveEffects::RunningBursts(engine)) {
            hash.Add(burst.effect->playCount);
            hash.Add(burst.progress);
        }
        const Element* ring = engine.FocusRingElement();
        hash.Add(ring != nullptr);
        if (ring) hash.Add(ring->WorldRect());
    }
    const SceneFade& fade = engine.fade();
    hash.Add(fade.running());
    if (fade.running()) {
        hash.Add(fade.opacity());
        hash.Add(fade.color());
    }
    return hash.value();
}
