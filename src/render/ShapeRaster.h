#pragma once
#include <cstdint>
#include <vector>

#include "platform/PictureStyle.h"

// Draws the app's pictures procedurally, anti-aliased, into straight-alpha 0xAARRGGBB pixels of the exact
// size they are shown at. Sizes are proportions of the picture's shorter side, so every size looks alike.
class ShapeRaster {
  public:
    static std::vector<std::uint32_t> Draw(const PictureStyle& style, int width, int height);
    // A white four-pointed sparkle for particle bursts, size x size.
    static std::vector<std::uint32_t> Sparkle(int size);
    // A black, soft-edged rounded rectangle inset by blur on every side: the shadow under a panel.
    static std::vector<std::uint32_t> Shadow(int width, int height, float radius, float blur);
};
