#include "platform/ScreenShape.h"

#include <algorithm>

ScreenShape ScreenShape::Of(int pixelWidth, int pixelHeight) {
    ScreenShape shape;
    if (pixelWidth <= 0 || pixelHeight <= 0) return shape;
    const float w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    const float upright = std::min(w / kUprightWidth, h / kUprightHeight);
    const float sideways = std::min(w / kSidewaysWidth, h / kSidewaysHeight);
    shape.sideways = sideways > upright;
    const float baseW = shape.baseWidth(), baseH = shape.baseHeight();
    // The side that limits the scale keeps the base length exactly; the other one grows.
    if (w / baseW <= h / baseH) {
        shape.width = baseW;
        shape.height = baseW * h / w;
    } else {
        shape.height = baseH;
        shape.width = baseH * w / h;
    }
    return shape;
}
