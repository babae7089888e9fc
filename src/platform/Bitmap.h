#pragma once
#include <cstdint>
#include <vector>

// A picture read from a file: 8-bit red, green, blue and opacity per pixel, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
