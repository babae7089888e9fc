#include <gtest/gtest.h>

#include "platform/ScreenShape.h"

// Each screen gets the arrangement that shows it at the larger scale, on a canvas of its own proportions
// that keeps the arrangement's base length on the side that limits the scale.
TEST(ScreenShape, PicksTheArrangementThatShowsTheScreenLargest) {
    struct Case {
        int width, height;
        bool sideways;
        float canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {540, 960, false, 540, 960},                   // the reference screen is its own canvas
        {1080, 1920, false, 540, 960},                 // the same shape, larger
        {390, 844, false, 540, 844 * 540 / 390.0f},    // a 9:19.5 phone: taller
        {768, 1024, false, 960 * 768 / 1024.0f, 960},  // a tablet upright: wider
        {960, 540, true, 760 * 960 / 540.0f, 760},     // 16:9 on its side
        {844, 390, true, 760 * 844 / 390.0f, 760},     // the phone on its side
        {1024, 768, false, 960 * 1024 / 768.0f, 960},  // 4:3 on its side shows larger upright
        {0, 0, false, 540, 960},                       // no screen: the reference
    };
    for (const Case& c : cases) {
        const ScreenShape shape = ScreenShape::Of(c.width, c.height);
        EXPECT_EQ(shape.sideways, c.sideways) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(shape.width, c.canvasWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(shape.height, c.canvasHeight) << c.width << "x" << c.height;
        EXPECT_GE(shape.extraWidth(), 0);
        EXPECT_GE(shape.extraHeight(), 0);
    }
}
