#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox::Letterbox(int outputWidth, int outputHeight) {
    const float width = static_cast<float>(std::max(1, outputWidth));
    const float height = static_cast<float>(std::max(1, outputHeight));
    scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight);
    offsetX_ = std::floor((width - kReferenceWidth * scale_) / 2);
    offsetY_ = std::floor((height - kReferenceHeight * scale_) / 2);
}
