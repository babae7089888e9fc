#pragma once

// Red, green, blue and opacity, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    bool operator==(const Color&) const = default;
};
