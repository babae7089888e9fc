#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "render/OffscreenRenderer.h"
#include "support/FakePlatform.h"

namespace {

constexpr std::uint32_t kBackdrop = 0x1b1f3bff;

// A picture two pixels wide and four tall: its top half one colour, its bottom half the other.
Bitmap Halves(std::uint32_t top, std::uint32_t bottom) {
    Bitmap bitmap{2, 4, std::vector<std::uint8_t>(32)};
    for (int i = 0; i < 32; ++i) bitmap.rgba[i] = std::uint8_t((i < 16 ? top : bottom) >> (24 - 8 * (i % 4)));
    return bitmap;
}

// An element showing a picture read from a file draws it in its own proportions, centred in the element's
// box, and draws the new picture once another is stored under the same name.
TEST(BitmapDraw, ThePictureKeepsItsProportionsAndFollowsItsReplacement) {
    FakePlatform platform;
    Engine engine(platform, 1);
    engine.RegisterScene("S", [](Engine&, Scene& scene) {
        Element& shown = scene.root().AddChild("Shown");
        shown.rect = {100, 100, 200, 200};
        shown.picture = "captured";
    });
    ASSERT_TRUE(engine.OpenFirstScene("S"));
    OffscreenRenderer out(540, 960);
    ASSERT_TRUE(out.ok());

    const std::uint32_t red = 0xff0000ff, blue = 0x0000ffff;
    engine.catalogue().AddBitmap("captured", Halves(red, blue));
    ASSERT_TRUE(out.Render(engine));
    // A 2 x 4 picture in a 200 x 200 box is 100 wide, from x = 150 to 250.
    EXPECT_EQ(out.Pixel(200, 140), red);
    EXPECT_EQ(out.Pixel(200, 260), blue);
    EXPECT_EQ(out.Pixel(140, 200), kBackdrop);
    EXPECT_EQ(out.Pixel(260, 200), kBackdrop);
    EXPECT_EQ(out.Pixel(151, 200), blue);

    engine.catalogue().AddBitmap("captured", Halves(blue, red));
    ASSERT_TRUE(out.Render(engine));
    EXPECT_EQ(out.Pixel(200, 140), blue);
    EXPECT_EQ(out.Pixel(200, 260), red);
}

}  // namespace
