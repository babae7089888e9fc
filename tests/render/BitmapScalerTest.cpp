#include <gtest/gtest.h>

#include "render/BitmapScaler.h"

namespace {

// A picture whose pixel (x, y) is opaque with red x, green y and blue 7.
Bitmap Ramp(int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = std::uint8_t(x);
            pixel[1] = std::uint8_t(y);
            pixel[2] = 7;
            pixel[3] = 255;
        }
    }
    return bitmap;
}

TEST(BitmapScaler, FitsThePictureCentredInItsOwnProportions) {
    const Bitmap screen = Ramp(540, 960);
    struct Case {
        BitmapScaler::Box box, fitted;
    };
    const Case cases[] = {
        {{10, 20, 54, 96}, {10, 20, 54, 96}},  // the same proportions
        {{0, 0, 200, 96}, {73, 0, 54, 96}},    // a wide box: bars left and right
        {{0, 0, 54, 300}, {0, 102, 54, 96}},   // a tall box: bars above and below
        {{5, 5, 0, 40}, {5, 5, 0, 0}},         // nothing to fit into
    };
    for (const Case& c : cases) {
        const BitmapScaler::Box fitted = BitmapScaler::Fit(screen, c.box);
        EXPECT_EQ((std::vector<int>{fitted.x, fitted.y, fitted.w, fitted.h}),
                  (std::vector<int>{c.fitted.x, c.fitted.y, c.fitted.w, c.fitted.h}));
    }
}

TEST(BitmapScaler, EachNewPixelIsTheMeanOfThePixelsItCovers) {
    const std::vector<std::uint32_t> half = BitmapScaler::Scale(Ramp(4, 6), 2, 3);
    // Pixel (1, 2) covers columns 2..3 and rows 4..5: red 2.5 and green 4.5, rounded half up.
    ASSERT_EQ(half.size(), 6u);
    EXPECT_EQ(half[0], 0xff000007u | 1u << 16 | 1u << 8);
    EXPECT_EQ(half[5], 0xff000007u | 3u << 16 | 5u << 8);

    const std::vector<std::uint32_t> twice = BitmapScaler::Scale(Ramp(2, 1), 4, 2);
    EXPECT_EQ(twice, (std::vector<std::uint32_t>{0xff000007u, 0xff000007u, 0xff010007u, 0xff010007u,
                                                 0xff000007u, 0xff000007u, 0xff010007u, 0xff010007u}))
        << "enlarging repeats the pixels";
}

TEST(BitmapScaler, APictureThatDoesNotHoldItsPixelsScalesToNothing) {
    Bitmap broken = Ramp(4, 4);
    broken.rgba.resize(10);
    EXPECT_TRUE(BitmapScaler::Scale(broken, 2, 2).empty());
    EXPECT_TRUE(BitmapScaler::Scale(Ramp(4, 4), 0, 2).empty());
    EXPECT_TRUE(BitmapScaler::Scale(Bitmap{}, 2, 2).empty());
}

}  // namespace
