#include <gtest/gtest.h>

#include <cmath>

#include "render/Letterbox.h"

// The game's canvas has the output's own proportions: it fills any output, upright or sideways.
TEST(Letterbox, FillsTheOutputWithTheCanvasOfItsShape) {
    struct Case {
        int width, height;
        float scale, canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {540, 960, 1, 540, 960},                                 // the reference size
        {1080, 1920, 2, 540, 960},                               // twice as large
        {1170, 2532, 1170 / 540.0f, 540, 2532 * 540 / 1170.0f},  // a 9:19.5 phone: a taller canvas
        {1920, 1080, 1080 / 760.0f, 760 * 1920 / 1080.0f, 760},  // sideways: the sideways arrangement
        {270, 960, 0.5f, 540, 1920},                             // narrow
    };
    for (const Case& c : cases) {
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.canvasWidth(), c.canvasWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.canvasHeight(), c.canvasHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetX(), 0) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetY(), 0) << c.width << "x" << c.height;
    }
}

// The advert keeps the reference screen's proportions, centred, with bars on the sides that do not match.
TEST(Letterbox, FitsAFixedCanvasAndCentresIt) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 1, 0, 0},           // the reference size
        {1920, 1080, 1.125f, 656, 0},  // landscape: bars left and right
        {540, 1200, 1, 0, 120},        // taller: bars above and below
    };
    for (const Case& c : cases) {
        const Letterbox box(c.width, c.height, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight);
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
