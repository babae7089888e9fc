#include "render/Canvas.h"

#include <algorithm>

namespace {

std::uint32_t Byte(float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Canvas::Over(Premultiplied& under, const Color& top) {
    const float alpha = std::clamp(top.a, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const float keep = 1 - alpha;
    under.r = top.r * alpha + under.r * keep;
    under.g = top.g * alpha + under.g * keep;
    under.b = top.b * alpha + under.b * keep;
    under.a = alpha + under.a * keep;
}

std::vector<std::uint32_t> Canvas::ToArgb() const {
    std::vector<std::uint32_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Premultiplied& pixel = pixels_[i];
        if (pixel.a <= 0) continue;
        const float unmultiply = 1 / pixel.a;
        out[i] = Byte(pixel.a) << 24 | Byte(pixel.r * unmultiply) << 16 | Byte(pixel.g * unmultiply) << 8 |
                 Byte(pixel.b * unmultiply);
    }
    return out;
}
