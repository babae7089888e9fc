// Writes the page's home-screen icons, drawn by the game's own icon painter, as PNG files. Each argument
// is SIZE:FILE (the tile filling the icon) or SIZE:FILE:maskable (the tile inside the safe zone of a
// full-bleed ground, for launchers that cut icons to a shape of their own). Built for node.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/AppIcon.h"
#include "render/PngWriter.h"

namespace {

// The page's colour, under the tile's rounded corners.
constexpr int kGround[3] = {27, 31, 59};
// The largest square whose corners stay inside the safe circle (80% of the icon) of a maskable icon.
constexpr float kMaskableTile = 0.56f;

std::vector<std::uint8_t> Icon(int size, bool maskable) {
    const int tile = maskable ? static_cast<int>(size * kMaskableTile) : size;
    const int offset = (size - tile) / 2;
    const std::vector<std::uint32_t> argb = AppIcon::Draw(tile);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int tx = x - offset, ty = y - offset;
            const std::uint32_t pixel = tx >= 0 && ty >= 0 && tx < tile && ty < tile
                                            ? argb[static_cast<std::size_t>(ty) * tile + tx]
                                            : 0;
            const unsigned alpha = pixel >> 24;
            for (int channel = 0; channel < 3; ++channel) {
                const unsigned value = (pixel >> (16 - 8 * channel)) & 0xff;
                rgb[(static_cast<std::size_t>(y) * size + x) * 3 + channel] =
                    static_cast<std::uint8_t>((value * alpha + kGround[channel] * (255 - alpha) + 127) / 255);
            }
        }
    }
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t colon = argument.find(':');
        const int size = std::atoi(argument.substr(0, colon).c_str());
        if (colon == std::string::npos || size < 16 || size > 4096) {
            std::fprintf(stderr, "make-icons: expected SIZE:FILE[:maskable], got %s\n", argv[i]);
            return 2;
        }
        std::string file = argument.substr(colon + 1);
        const bool maskable = file.size() > 9 && file.compare(file.size() - 9, 9, ":maskable") == 0;
        if (maskable) file.resize(file.size() - 9);
        std::string error;
        if (!PngWriter::Write(file, size, size, Icon(size, maskable), &error)) {
            std::fprintf(stderr, "make-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
