#pragma once
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

// Fits a picture read from a file into an element's box: the largest box of the picture's own proportions
// centred in it, and the picture resampled to that size by averaging the pixels each new pixel covers.
class BitmapScaler {
  public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };

    static Box Fit(const Bitmap& bitmap, Box box);
    // The picture at width x height as 0xAARRGGBB pixels, rows from the top; empty for an empty picture.
    static std::vector<std::uint32_t> Scale(const Bitmap& bitmap, int width, int height);
};
