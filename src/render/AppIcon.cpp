#include "render/AppIcon.h"

#include "platform/PictureStyle.h"
#include "render/ShapeRaster.h"

std::vector<std::uint32_t> AppIcon::Draw(int size) {
    const PictureStyle cross = {
        PictureShape::Cross, {0.93f, 0.94f, 0.97f, 1}, {0.89f, 0.27f, 0.33f, 1}, 0.18f, 0.16f};
    return ShapeRaster::Draw(cross, size, size);
}
