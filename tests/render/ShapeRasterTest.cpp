#include <gtest/gtest.h>

#include <cstdlib>

#include "render/ShapeRaster.h"

namespace {

constexpr int kSize = 64;
const Color kFill = {0.2f, 0.4f, 0.8f, 1};
const Color kStroke = {0.9f, 0.2f, 0.3f, 1};

struct Argb {
    int a, r, g, b;
    explicit Argb(std::uint32_t pixel)
        : a(int(pixel >> 24)), r(int(pixel >> 16 & 0xff)), g(int(pixel >> 8 & 0xff)), b(int(pixel & 0xff)) {}
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

bool Near(Argb pixel, Color color, int tolerance) {
    return pixel.a > 250 && std::abs(pixel.r - int(color.r * 255)) <= tolerance &&
           std::abs(pixel.g - int(color.g * 255)) <= tolerance &&
           std::abs(pixel.b - int(color.b * 255)) <= tolerance;
}

std::vector<std::uint32_t> Draw(PictureShape shape, int width = kSize, int height = kSize) {
    return ShapeRaster::Draw(PictureStyle{shape, kFill, kStroke, 0.2f, 0.12f}, width, height);
}

Argb At(const std::vector<std::uint32_t>& pixels, int x, int y, int width = kSize) {
    return Argb(pixels[static_cast<std::size_t>(y) * width + x]);
}

}  // namespace

TEST(ShapeRaster, EachShapeShowsItsColoursWhereExpected) {
    struct Case {
        PictureShape shape;
        Color centre;  // colour at the centre of the picture
    };
    const Case cases[] = {
        {PictureShape::Panel, kFill},
        {PictureShape::FreeCell, kFill},
        {PictureShape::Cross, kStroke},  // the X crosses the middle
        {PictureShape::Circle, kFill},
    };
    for (const Case& c : cases) {
        const auto pixels = Draw(c.shape);
        ASSERT_EQ(pixels.size(), std::size_t(kSize * kSize));
        EXPECT_TRUE(Near(At(pixels, kSize / 2, kSize / 2 - 3), c.centre, 40)) << int(c.shape);
        EXPECT_EQ(At(pixels, 0, 0).a, 0) << int(c.shape);  // rounded: the square's corners stay clear
    }
}

TEST(ShapeRaster, BlockedCellIsHatchedAndDarkerThanAFreeCell) {
    const auto free = Draw(PictureShape::FreeCell);
    const auto blocked = Draw(PictureShape::BlockedCell);
    bool stripe = false, ground = false;
    for (int x = 16; x < 48; ++x) {
        const Argb pixel = At(blocked, x, kSize / 2);
        if (Near(pixel, kStroke, 25)) {
            stripe = true;
        } else if (!Near(pixel, kStroke, 120)) {
            ground = true;
            EXPECT_LT(pixel.Luma() * 100, At(free, x, kSize / 2).Luma() * 85) << x;  // clearly dimmed
        }
    }
    EXPECT_TRUE(stripe && ground);  // both the hatching and the tile between its stripes show
}

TEST(ShapeRaster, GlowAndBlinkFallOffFromTheirBrightParts) {
    const auto glow = Draw(PictureShape::Glow);
    EXPECT_GT(At(glow, kSize / 2, kSize / 2).a, 200);
    EXPECT_LT(At(glow, kSize / 2, 4).a, 80);
    EXPECT_EQ(At(glow, 0, 0).a, 0);

    const auto blink = Draw(PictureShape::Blink);  // a glowing rim around a fainter middle
    EXPECT_GT(At(blink, kSize / 2, 1).a, At(blink, kSize / 2, kSize / 2).a + 60);
}

TEST(ShapeRaster, SoundIconsDifferAndOddSizesAreSafe) {
    EXPECT_NE(Draw(PictureShape::SoundOn), Draw(PictureShape::SoundOff));
    EXPECT_TRUE(Draw(PictureShape::Panel, 0, 10).empty());
    EXPECT_TRUE(Draw(PictureShape::Cross, -3, -3).empty());
    for (int shape = 0; shape <= int(PictureShape::Glow); ++shape) {
        EXPECT_EQ(Draw(PictureShape(shape), 1, 1).size(), 1u);
        EXPECT_EQ(Draw(PictureShape(shape), 300, 2).size(), 600u);
    }
    EXPECT_EQ(ShapeRaster::Sparkle(9).size(), 81u);
}

// The muted speaker is the same whole speaker as the sounding one; only its right side differs, a cross
// in the stroke colour where the waves were.
TEST(ShapeRaster, TheMutedSpeakerStaysWhole) {
    const auto on = Draw(PictureShape::SoundOn), off = Draw(PictureShape::SoundOff);
    int speaker = 0, cross = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (x < kSize / 2) {
                EXPECT_EQ(on[std::size_t(y * kSize + x)], off[std::size_t(y * kSize + x)]) << x << "," << y;
                speaker += Near(At(off, x, y), kFill, 10);
            } else {
                cross += Near(At(off, x, y), kStroke, 10);
            }
        }
    }
    EXPECT_GT(speaker, 150);
    EXPECT_GT(cross, 40);
}
