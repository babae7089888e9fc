#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

// Reads back 8-bit RGB and RGBA PNG files without interlacing, the kind the app writes. Anything else, or
// a file that is damaged, too large or not a PNG at all, reads as nothing; no input can make it fail worse.
class PngDecoder {
  public:
    // The largest side and pixel count accepted, so that a forged header cannot ask for huge memory.
    static constexpr int kLargestSide = 8192;
    static constexpr std::uint64_t kLargestPixels = 9u << 20;

    static std::optional<Bitmap> Decode(const std::vector<std::uint8_t>& file);
    static std::optional<Bitmap> Load(const std::string& path);
};
