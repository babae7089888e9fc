/*
 * Tests PngCodec in both directions: pixels it encodes must come back unchanged, and files that
 * are damaged or malformed must give no picture at all. Most malformed files are put together by
 * hand: Header and Packed make the contents, Chunk wraps them with a length and checksum, and Png
 * joins the chunks behind the signature. The rest are the codec's own output, cut short or with
 * one bit flipped.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/PngCodec.h"
#include "render/PngWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Files are built in place, by index: g++ 12 at -O3 misreads a vector growing from empty as an overflow.
void PutU32(Bytes& out, std::size_t at, std::uint32_t value) {
    // PNG stores numbers with the highest byte first: 540 is 0x21c and becomes 0, 0, 2, 0x1c.
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A chunk with its length and a correct checksum, so that a case fails for what it means to test.
Bytes Chunk(const std::string& type, const Bytes& data) {
    // Four bytes each for length, type and checksum surround the data. The type must have exactly
    // four letters, since the data is placed at byte 8.
    Bytes chunk(12 + data.size());
    PutU32(chunk, 0, static_cast<std::uint32_t>(data.size()));
    std::copy(type.begin(), type.end(), chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    // The checksum covers the type and the data but not the length, so it starts at byte 4.
    PutU32(chunk, 8 + data.size(),
           static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(data.size() + 4))));
    return chunk;
}

Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t type = 2,
             std::uint8_t interlace = 0) {
    // Bytes 10 and 11, the compression and filter methods, stay 0, the only value PNG defines for
    // them.
    Bytes data(13);
    PutU32(data, 0, width);
    PutU32(data, 4, height);
    data[8] = depth;
    data[9] = type;
    data[12] = interlace;
    return data;
}

Bytes Packed(const Bytes& raw) {
    // Room for the worst case; compress then sets size to the bytes really used, and the buffer is
    // cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return packed;
}

Bytes Png(const std::vector<Bytes>& chunks) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::size_t size = 8;
    for (const Bytes& chunk : chunks) size += chunk.size();
    Bytes file(size);
    std::copy(kSignature, kSignature + 8, file.begin());
    std::size_t at = 8;
    for (const Bytes& chunk : chunks) {
        std::copy(chunk.begin(), chunk.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        at += chunk.size();
    }
    return file;
}

TEST(PngCodec, DecodesWhatItEncodedToTheSamePixels) {
    for (auto [width, height] : {std::pair{1, 1}, {3, 2}, {37, 11}, {540, 4}}) {
        Bytes rgb(static_cast<std::size_t>(width) * height * 3);
        // Wraps around in a byte and has no short period, so swapped channels or shifted rows show
        // up: 0, 29, 58 at the start, 146 at index 5.
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 29 + i / 5);
        const std::optional<Bitmap> bitmap = PngCodec::Decode(PngCodec::Encode(width, height, rgb));
        ASSERT_TRUE(bitmap) << width << "x" << height;
        ASSERT_EQ(bitmap->width, width);
        ASSERT_EQ(bitmap->height, height);
        for (std::size_t pixel = 0; pixel < std::size_t(width) * height; ++pixel) {
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_EQ(bitmap->rgba[pixel * 4 + channel], rgb[pixel * 3 + channel]) << pixel;
            ASSERT_EQ(bitmap->rgba[pixel * 4 + 3], 255);
        }
    }
}

TEST(PngCodec, RefusesImagesItCannotEncode) {
    EXPECT_TRUE(PngCodec::Encode(0, 4, {}).empty());
    EXPECT_TRUE(PngCodec::Encode(4, -1, {}).empty());
    // A 4 x 4 picture needs 4 * 4 * 3 = 48 bytes, not 10.
    EXPECT_TRUE(PngCodec::Encode(4, 4, Bytes(10)).empty());
}

// Pictures of other kinds than the app writes read as 8-bit RGBA too: here two palette entries, the second
// made half transparent by the file's transparency chunk.
TEST(PngCodec, ReadsAPalettePictureWithTransparency) {
    // In the picture data the first 0 is the row's filter and 0, 1 are the palette indices of the
    // two pixels.
    const Bytes file = Png({Chunk("IHDR", Header(2, 1, 8, 3)), Chunk("PLTE", {10, 20, 30, 40, 50, 60}),
                            Chunk("tRNS", {255, 128}), Chunk("IDAT", Packed({0, 0, 1})), Chunk("IEND", {})});
    const std::optional<Bitmap> bitmap = PngCodec::Decode(file);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->rgba, Bytes({10, 20, 30, 255, 40, 50, 60, 128}));
}

struct Broken {
    const char* name;
    Bytes file;
};

// GoogleTest calls this to show a parameter, so a failure prints the case's name instead of its
// bytes.
void PrintTo(const Broken& broken, std::ostream* os) {
    *os << broken.name;
}

class UnreadablePng : public ::testing::TestWithParam<Broken> {};

TEST_P(UnreadablePng, ReadsAsNothing) {
    EXPECT_FALSE(PngCodec::Decode(GetParam().file));
}

// A keep beyond the file's length returns the whole file, which is how the list below learns its
// full size.
Bytes Truncated(std::size_t keep) {
    Bytes file = PngCodec::Encode(4, 4, Bytes(48, 7));
    file.resize(std::min(keep, file.size()));
    return file;
}

// The header's data starts at byte 16 and its checksum at 29. Byte 18 belongs to the width,
// turning 4 into 16388 under a checksum that no longer fits; byte 31 damages the checksum itself.
Bytes Flipped(std::size_t at) {
    Bytes file = PngCodec::Encode(4, 4, Bytes(48, 7));
    file[at] ^= 0x40;
    return file;
}

// Filter 0 and one RGB pixel: exactly right for a 1 x 1 picture, but short for 2 x 1, which needs
// 1 + 2 * 3 = 7 bytes.
const Bytes kRow = Packed({0, 1, 2, 3});

// Taking 12 bytes off the full file removes just the empty end chunk. The names become parts of
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePng,
    ::testing::Values(
        Broken{"Empty", {}}, Broken{"NotAPng", Bytes({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0})},
        Broken{"SignatureOnly", Truncated(8)}, Broken{"CutInTheHeader", Truncated(20)},
        Broken{"CutInThePictureData", Truncated(40)},
        Broken{"WithoutItsEnd", Truncated(Truncated(999).size() - 12)}, Broken{"DamagedHeader", Flipped(18)},
        Broken{"DamagedChecksum", Flipped(31)},
        Broken{"NoHeader", Png({Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"TwoHeaders", Png({Chunk("IHDR", Header(1, 1)), Chunk("IHDR", Header(1, 1)),
                                  Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"ZeroWidth", Png({Chunk("IHDR", Header(0, 1)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"HugeSides",
               Png({Chunk("IHDR", Header(60000, 60000)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"TooManyPixels",
               Png({Chunk("IHDR", Header(8000, 8000)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"BadDepth", Png({Chunk("IHDR", Header(1, 1, 7)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"TooLittleData", Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"NotDeflate",
               Png({Chunk("IHDR", Header(1, 1)), Chunk("IDAT", {1, 2, 3, 4}), Chunk("IEND", {})})},
        Broken{"UnknownFilter",
               Png({Chunk("IHDR", Header(1, 1)), Chunk("IDAT", Packed({5, 1, 2, 3})), Chunk("IEND", {})})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngCodec, AFileThatIsMissingReadsAsNothing) {
    EXPECT_FALSE(PngCodec::Load("/proc/no-such-folder/captured.png"));
    // A directory can be opened on Linux but not read as a file, so this fails at a later step
    // than the missing path.
    EXPECT_FALSE(PngCodec::Load("/proc"));
}

}  // namespace
