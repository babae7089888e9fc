#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/PngCodec.h"

// A PNG file decoded (through libspng), with its pixels as 0xRRGGBBAA for comparisons.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // False for anything that is not a whole, well-formed PNG (checksums included).
    static bool Load(const std::string& path, PngImage& image) {
        const std::optional<Bitmap> bitmap = PngCodec::Load(path);
        if (!bitmap) return false;
        image.width = bitmap->width;
        image.height = bitmap->height;
        image.pixels.resize(bitmap->rgba.size() / 4);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const std::uint8_t* p = &bitmap->rgba[i * 4];
            image.pixels[i] =
                std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        }
        return true;
    }
};
