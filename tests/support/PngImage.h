#pragma once
#include <spng.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A PNG file decoded by libspng, a decoder independent of the app's own writer: 0xRRGGBBAA per pixel.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // False for anything libspng does not read as a whole, well-formed PNG (checksums included).
    static bool Decode(const std::vector<std::uint8_t>& file, PngImage& image) {
        std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
        spng_ihdr header{};
        std::size_t size = 0;
        if (!context || spng_set_png_buffer(context.get(), file.data(), file.size()) ||
            spng_get_ihdr(context.get(), &header) ||
            spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size)) {
            return false;
        }
        std::vector<std::uint8_t> rgba(size);
        if (spng_decode_image(context.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0)) return false;
        image.width = static_cast<int>(header.width);
        image.height = static_cast<int>(header.height);
        image.pixels.resize(rgba.size() / 4);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const std::uint8_t* p = &rgba[i * 4];
            image.pixels[i] =
                std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        }
        return true;
    }

    static bool Load(const std::string& path, PngImage& image) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
        return Decode(file, image);
    }
};
