#pragma once
#include <cstdint>
#include <vector>

// The app's icon: the game's X on a tile, drawn like the board's pictures. The window shows it, and the
// browser build's home-screen icons are made from it.
class AppIcon {
  public:
    // size x size straight-alpha 0xAARRGGBB pixels; the tile's rounded corners are transparent.
    static std::vector<std::uint32_t> Draw(int size);
};
