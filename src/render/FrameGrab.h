#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

// The pixels a renderer has drawn so far, read back as 8-bit RGB rows (top first) for PNG writing.
struct FrameGrab {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // False (and an empty grab) when the renderer cannot be read.
    static bool Read(SDL_Renderer* renderer, FrameGrab& grab);
    // The same pixels as a picture, opaque.
    Bitmap ToBitmap() const;
};
