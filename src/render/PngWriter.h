#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Encodes 8-bit RGB images as PNG (zlib for the compressed stream and the checksums).
class PngWriter {
  public:
    // rgb holds height rows of width * 3 bytes, top row first.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgb);
    // Writes the image to a temporary file beside path, then renames it over path, so that a reader never
    // sees a half-written file. Creates the folder when it is missing. False when anything fails.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
};
