#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Decodes the 8-bit RGB and RGBA PNG files the app writes, for the image tests: 0xRRGGBBAA per pixel.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    static std::uint32_t Be32(const std::uint8_t* p) {
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }

    // False for anything that is not a well-formed 8-bit RGB(A) PNG with correct checksums.
    static bool Decode(const std::vector<std::uint8_t>& file, PngImage& image) {
        static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return false;
        std::vector<std::uint8_t> packed;
        int channels = 0;
        for (std::size_t at = 8; at + 12 <= file.size();) {
            const std::uint32_t length = Be32(&file[at]);
            if (at + 12 + length > file.size()) return false;
            const std::string type(file.begin() + at + 4, file.begin() + at + 8);
            const std::uint8_t* data = &file[at + 8];
            if (crc32(crc32(0, Z_NULL, 0), &file[at + 4], length + 4) != Be32(data + length)) return false;
            if (type == "IHDR") {
                image.width = static_cast<int>(Be32(data));
                image.height = static_cast<int>(Be32(data + 4));
                if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) return false;
                channels = data[9] == 2 ? 3 : 4;
            } else if (type == "IDAT") {
                packed.insert(packed.end(), data, data + length);
            } else if (type == "IEND") {
                return Unfilter(packed, channels, image);
            }
            at += 12 + length;
        }
        return false;
    }

    static bool Load(const std::string& path, PngImage& image) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
        return Decode(file, image);
    }

  private:
    static bool Unfilter(const std::vector<std::uint8_t>& packed, int channels, PngImage& image) {
        if (channels == 0 || image.width <= 0 || image.height <= 0) return false;
        const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
        std::vector<std::uint8_t> raw((stride + 1) * image.height);
        uLongf size = raw.size();
        if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size())
            return false;
        std::vector<std::uint8_t> rows(stride * image.height);
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t filter = raw[y * (stride + 1)];
            const std::uint8_t* in = &raw[y * (stride + 1) + 1];
            std::uint8_t* out = &rows[y * stride];
            const std::uint8_t* up = y > 0 ? out - stride : nullptr;
            for (std::size_t i = 0; i < stride; ++i) {
                const int a = i >= std::size_t(channels) ? out[i - channels] : 0, b = up ? up[i] : 0;
                const int c = up && i >= std::size_t(channels) ? up[i - channels] : 0;
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                const int predictor[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
                if (filter > 4) return false;
                out[i] = static_cast<std::uint8_t>(in[i] + predictor[filter]);
            }
        }
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const std::uint8_t* p = &rows[i * channels];
            image.pixels[i] = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                              std::uint32_t(p[2]) << 8 | (channels == 4 ? p[3] : 0xff);
        }
        return true;
    }
};
