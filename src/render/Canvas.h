#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"

// A small floating-point picture that shapes are painted into, layer over layer; read out as 8-bit ARGB.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Lays shade(x, y) over every pixel; x and y are the pixel centre, the colour's opacity already holds
    // the shape's coverage of that pixel.
    template <class Shade>
    void Paint(Shade shade) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Over(pixels_[static_cast<std::size_t>(y) * width_ + x], shade(x + 0.5f, y + 0.5f));
            }
        }
    }

    // Straight-alpha 0xAARRGGBB pixels, rows top first.
    std::vector<std::uint32_t> ToArgb() const;

  private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    static void Over(Premultiplied& under, const Color& top);

    int width_;
    int height_;
    std::vector<Premultiplied> pixels_;
};
