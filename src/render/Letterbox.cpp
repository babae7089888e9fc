#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLargestPixel = 1e6f;

}  // namespace

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : Letterbox(outputWidth, outputHeight, ScreenShape::Of(outputWidth, outputHeight).width,
                ScreenShape::Of(outputWidth, outputHeight).height) {}

Letterbox::Letterbox(int outputWidth, int outputHeight, float canvasWidth, float canvasHeight)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {
    const float width = static_cast<float>(std::max(1, outputWidth));
    const float height = static_cast<float>(std::max(1, outputHeight));
    scale_ = std::min(width / canvasWidth_, height / canvasHeight_);
    // A canvas of the output's own proportions fills it: a rounding below zero is no bar.
    offsetX_ = std::floor(std::max(0.0f, (width - canvasWidth_ * scale_) / 2));
    offsetY_ = std::floor(std::max(0.0f, (height - canvasHeight_ * scale_) / 2));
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
