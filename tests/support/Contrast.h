#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

// The relative luminance of a colour (channels 0..1), and the contrast of two luminances, as the web's
// guidelines define them.
inline double Luminance(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The luminance of a pixel 0xRRGGBB (any higher byte is ignored).
inline double PixelLuminance(std::uint32_t rgb) {
    return Luminance((rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

inline double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
