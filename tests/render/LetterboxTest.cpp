#include <gtest/gtest.h>

#include <cmath>

#include "render/Letterbox.h"

TEST(Letterbox, FitsThePortraitScreenAndCentresIt) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 1, 0, 0},           // the reference size
        {1080, 1920, 2, 0, 0},         // twice as large
        {1920, 1080, 1.125f, 656, 0},  // landscape: bars left and right
        {540, 1200, 1, 0, 120},        // taller: bars above and below
        {270, 960, 0.5f, 0, 240},      // narrow
    };
    for (const Case& c : cases) {
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetX(), c.offsetX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetY(), c.offsetY) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.ToReferenceX(box.ToOutputX(123)), 123);
        EXPECT_FLOAT_EQ(box.ToReferenceY(box.ToOutputY(456)), 456);
    }
}

TEST(Letterbox, DegenerateOutputsStayUsable) {
    for (auto [width, height] : {std::pair{0, 0}, {-5, 10}, {1, 1}}) {
        const Letterbox box(width, height);
        EXPECT_GT(box.scale(), 0);
        EXPECT_TRUE(std::isfinite(box.ToReferenceX(0)));
    }
}
