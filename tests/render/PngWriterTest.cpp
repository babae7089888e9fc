#include <gtest/gtest.h>

#include <filesystem>

#include "render/PngWriter.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::uint8_t> Pattern(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
    return rgb;
}

}  // namespace

TEST(PngWriter, DecodesBackToTheSamePixels) {
    for (auto [width, height] : {std::pair{1, 1}, {3, 2}, {17, 5}, {540, 4}}) {
        const std::vector<std::uint8_t> rgb = Pattern(width, height);
        PngImage image;
        ASSERT_TRUE(PngImage::Decode(PngWriter::Encode(width, height, rgb), image)) << width << "x" << height;
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                EXPECT_EQ(image.At(x, y), std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | 0xff);
            }
        }
    }
}

TEST(PngWriter, RefusesImagesItCannotEncode) {
    EXPECT_TRUE(PngWriter::Encode(0, 4, {}).empty());
    EXPECT_TRUE(PngWriter::Encode(4, -1, {}).empty());
    EXPECT_TRUE(PngWriter::Encode(4, 4, std::vector<std::uint8_t>(10)).empty());
    EXPECT_FALSE(PngWriter::Write("", 1, 1, {1, 2, 3}));
    EXPECT_FALSE(PngWriter::Write("/proc/no-such-folder/x.png", 1, 1, {1, 2, 3}));
}

TEST(PngWriter, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    const TempFolder temp;
    const std::filesystem::path folder = temp.path() / "nested";
    const std::string path = (folder / "captured.png").string();

    ASSERT_TRUE(PngWriter::Write(path, 2, 1, {255, 0, 0, 0, 255, 0}));
    ASSERT_TRUE(PngWriter::Write(path, 1, 1, {0, 0, 255}));
    PngImage image;
    ASSERT_TRUE(PngImage::Load(path, image));
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.At(0, 0), 0x0000ffffu);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename(), "captured.png");
        ++files;
    }
    EXPECT_EQ(files, 1);
}
