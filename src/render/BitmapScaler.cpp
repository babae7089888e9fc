#include "render/BitmapScaler.h"

#include <algorithm>

BitmapScaler::Box BitmapScaler::Fit(const Bitmap& bitmap, Box box) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || box.w <= 0 || box.h <= 0) return {box.x, box.y, 0, 0};
    // Compare box.w / box.h with width / height without dividing.
    const long long wide = static_cast<long long>(box.w) * bitmap.height;
    const long long tall = static_cast<long long>(box.h) * bitmap.width;
    Box fitted = box;
    if (wide > tall) {
        fitted.w = static_cast<int>(tall / bitmap.height);
        fitted.x += (box.w - fitted.w) / 2;
    } else {
        fitted.h = static_cast<int>(wide / bitmap.width);
        fitted.y += (box.h - fitted.h) / 2;
    }
    return fitted;
}

std::vector<std::uint32_t> BitmapScaler::Scale(const Bitmap& bitmap, int width, int height) {
    const std::size_t expected = static_cast<std::size_t>(std::max(bitmap.width, 0)) *
                                 static_cast<std::size_t>(std::max(bitmap.height, 0)) * 4;
    if (width <= 0 || height <= 0 || expected == 0 || bitmap.rgba.size() != expected) return {};
    // The source columns [first, last) that each new column covers; at least one, even when enlarging.
    auto span = [](int index, int from, int to) {
        const long long first = static_cast<long long>(index) * from / to;
        const long long last = std::max(first + 1, static_cast<long long>(index + 1) * from / to);
        return std::pair<int, int>(static_cast<int>(first),
                                   static_cast<int>(std::min<long long>(last, from)));
    };
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, bitmap.height, height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, bitmap.width, width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* row =
                    &bitmap.rgba[(static_cast<std::size_t>(sy) * bitmap.width + left) * 4];
                for (int sx = left; sx < right; ++sx, row += 4) {
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += row[channel];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            auto mean = [&](int channel) {
                return static_cast<std::uint32_t>((sum[channel] + count / 2) / count);
            };
            pixels[static_cast<std::size_t>(y) * width + x] =
                mean(3) << 24 | mean(0) << 16 | mean(1) << 8 | mean(2);
        }
    }
    return pixels;
}
