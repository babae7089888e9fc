#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/OffscreenRenderer.h"
#include "support/PngImage.h"

// Compares the last rendered frame with tests/golden/NAME.png (of the frame's own size), allowing a
// difference of 2 in any channel. After a deliberate change of the look, run once with
// NOTAKTO_UPDATE_GOLDEN=1 and look at the new picture. On a mismatch the frame is left in the working folder
// as NAME.actual.png.
inline void ExpectMatchesGolden(const OffscreenRenderer& out, const std::string& name) {
    const std::string golden = std::string(NOTAKTO_TEST_DATA) + "/golden/" + name + ".png";
    if (const char* update = std::getenv("NOTAKTO_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_TRUE(out.WritePng(golden));
    }
    PngImage expected;
    ASSERT_TRUE(PngImage::Load(golden, expected)) << golden;
    ASSERT_EQ(expected.width, out.width());
    ASSERT_EQ(expected.height, out.height());
    int worst = 0, x0 = -1, y0 = -1;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const std::uint32_t a = expected.At(x, y), b = out.Pixel(x, y);
            for (int shift = 8; shift < 32; shift += 8) {
                const int d = std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff));
                if (d > worst) worst = d, x0 = x, y0 = y;
            }
        }
    }
    const std::filesystem::path actual = std::filesystem::current_path() / (name + ".actual.png");
    if (worst > 2) out.WritePng(actual.string());
    EXPECT_LE(worst, 2) << "first largest difference at " << x0 << "," << y0 << "; the frame is in "
                        << actual;
}
