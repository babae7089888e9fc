#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLargestPixel = 1e6f;

}  // namespace

Letterbox::Letterbox(int outputWidth, int outputHeight) {
    const float width = static_cast<float>(std::max(1, outputWidth));
    const float height = static_cast<float>(std::max(1, outputHeight));
    scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight);
    offsetX_ = std::floor((width - kReferenceWidth * scale_) / 2);
    offsetY_ = std::floor((height - kReferenceHeight * scale_) / 2);
}

SDL_Rect Letterbox::ToPixels(float x, float y, float w, float h) const {
    auto pixel = [](float value) {
        return std::isfinite(value) && std::fabs(value) < kLargestPixel ? static_cast<int>(std::lround(value))
                                                                        : 0;
    };
    const int left = pixel(ToOutputX(x)), top = pixel(ToOutputY(y));
    const int right = pixel(ToOutputX(x + w)), bottom = pixel(ToOutputY(y + h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
