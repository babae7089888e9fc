#include "render/FrameGrab.h"

#include <algorithm>

bool FrameGrab::Read(SDL_Renderer* renderer, FrameGrab& grab) {
    grab = FrameGrab{};
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0)
        return false;
    grab.width = width;
    grab.height = height;
    grab.rgb = std::move(rgb);
    return true;
}

Bitmap FrameGrab::ToBitmap() const {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(rgb.size() / 3 * 4, 0xff)};
    for (std::size_t pixel = 0; pixel < rgb.size() / 3; ++pixel)
        std::copy_n(&rgb[pixel * 3], 3, &bitmap.rgba[pixel * 4]);
    return bitmap;
}
