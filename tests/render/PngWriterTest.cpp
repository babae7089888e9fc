#include <gtest/gtest.h>

#include <filesystem>

#include "render/PngWriter.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

TEST(PngWriter, RefusesWhatItCannotWrite) {
    EXPECT_FALSE(PngWriter::Write("", 1, 1, {1, 2, 3}));
    EXPECT_FALSE(PngWriter::Write("/proc/no-such-folder/x.png", 1, 1, {1, 2, 3}));
    const TempFolder temp;
    EXPECT_FALSE(PngWriter::Write(temp / "short.png", 4, 4, std::vector<std::uint8_t>(10)));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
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
