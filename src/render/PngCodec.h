#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

// PNG through libspng: 8-bit RGB images encoded, and PNG files of any kind decoded to 8-bit RGBA. A file
// that is damaged, cut short, too large or not a PNG at all reads as nothing; no input can make it fail
// worse.
class PngCodec {
  public:
    // The largest side and pixel count read, so that a forged header cannot ask for huge memory.
    static constexpr int kLargestSide = 8192;
    static constexpr std::uint64_t kLargestPixels = 9u << 20;

    // rgb holds height rows of width * 3 bytes, top row first. Empty when the image cannot be encoded.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgb);
    static std::optional<Bitmap> Decode(const std::vector<std::uint8_t>& file);
    static std::optional<Bitmap> Load(const std::string& path);
};
