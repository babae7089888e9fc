/*
 * Tests PngDecoder against three sources: pictures written by PngWriter, one encoded by libspng,
 * and files built by hand chunk by chunk. The hand-built ones fix the exact bytes of a row, so
 * each filter's arithmetic can be checked against known results. The parameterized cases at the
 * end hold damaged files and kinds of PNG the decoder turns down, such as palette, 16-bit and
 * interlaced ones; each must decode to an empty optional.
 */
#include <gtest/gtest.h>
#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "render/PngDecoder.h"
#include "render/PngWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Files are built in place, by index: g++ 12 at -O3 misreads a vector growing from empty as an overflow.
void PutU32(Bytes& out, std::size_t at, std::uint32_t value) {
    // Highest byte first, as PNG wants it: a length of 13 becomes 0, 0, 0, 13.
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A chunk with its length and a correct checksum, so that a case fails for what it means to test.
Bytes Chunk(const std::string& type, const Bytes& data) {
    // The data is framed by 8 bytes in front and 4 behind, so a chunk without data, such as IEND,
    // is 12 bytes long.
    Bytes chunk(12 + data.size());
    PutU32(chunk, 0, static_cast<std::uint32_t>(data.size()));
    std::copy(type.begin(), type.end(), chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    // Computed over type and data together; the length in front is not part of it.
    PutU32(chunk, 8 + data.size(),
           static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(data.size() + 4))));
    return chunk;
}

Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t type = 2,
             std::uint8_t interlace = 0) {
    // The two bytes not set here, compression and filter method, keep the 0 that PNG requires.
    Bytes data(13);
    PutU32(data, 0, width);
    PutU32(data, 4, height);
    data[8] = depth;
    data[9] = type;
    data[12] = interlace;
    return data;
}

// Makes the zlib stream that an IDAT chunk carries. The caller supplies the filter byte in front
// of each row.
Bytes Packed(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return packed;
}

// Chunks are joined in the order given and not checked, which lets the cases below leave out a
// header or write it twice.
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

// A 2 x 2 RGBA picture whose second row uses the given filter; the first row is stored as it is.
Bytes TwoByTwo(std::uint8_t secondFilter) {
    // Two rows of one filter byte and two 4-byte pixels, 18 bytes in all. The second row stores 1
    // to 8 whatever its filter, so the decoded row shows which prediction was added.
    const Bytes raw = {0, 10, 20, 30, 255, 40, 50, 60, 128, secondFilter, 1, 2, 3, 4, 5, 6, 7, 8};
    return Png({Chunk("IHDR", Header(2, 2, 8, 6)), Chunk("IDAT", Packed(raw)), Chunk("IEND", {})});
}

TEST(PngDecoder, ReadsBackWhatTheWriterWrote) {
    const int width = 37, height = 11;
    Bytes rgb(static_cast<std::size_t>(width) * height * 3);
    // A byte pattern without a short period, so a pixel or channel in the wrong place does not
    // pass by chance.
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 29 + i / 5);
    const std::optional<Bitmap> bitmap = PngDecoder::Decode(PngWriter::Encode(width, height, rgb));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, width);
    ASSERT_EQ(bitmap->height, height);
    for (std::size_t pixel = 0; pixel < std::size_t(width) * height; ++pixel) {
        for (int channel = 0; channel < 3; ++channel)
            ASSERT_EQ(bitmap->rgba[pixel * 4 + channel], rgb[pixel * 3 + channel]) << pixel;
        ASSERT_EQ(bitmap->rgba[pixel * 4 + 3], 255);
    }
}

// Each filter predicts from the left (1), from above (2), from their mean (3) or the Paeth choice (4).
TEST(PngDecoder, UndoesEveryRowFilterWithOpacity) {
    // Sums wrap at 256. Left: 5 + 1 = 6. Above: 4 + 255 = 259, stored as 3. Mean: the last byte is
    // 8 + (128 + 131) / 2 = 137, where the sum 259 must not wrap before it is halved. Paeth mostly
    // picks the byte above, 5 + 40 = 45, but for the last byte, with 3 to the left, 128 above and
    // 255 diagonally, it picks the left: 8 + 3 = 11.
    const std::pair<std::uint8_t, Bytes> cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                    {1, {1, 2, 3, 4, 6, 8, 10, 12}},
                                                    {2, {11, 22, 33, 259 - 256, 45, 56, 67, 136}},
                                                    {3,
                                                     {6, 12, 18, 131, 5 + (40 + 6) / 2, 6 + (50 + 12) / 2,
                                                      7 + (60 + 18) / 2, (8 + (128 + 131) / 2) & 255}},
                                                    {4, {11, 22, 33, 3, 45, 56, 67, 11}}};
    for (const auto& [filter, second] : cases) {
        const std::optional<Bitmap> bitmap = PngDecoder::Decode(TwoByTwo(filter));
        ASSERT_TRUE(bitmap) << int(filter);
        // A row is 8 bytes of RGBA, so the second one starts at byte 8; the first must come out as
        // stored, whatever filter follows it.
        EXPECT_EQ(Bytes(bitmap->rgba.begin() + 8, bitmap->rgba.end()), second) << "filter " << int(filter);
        EXPECT_EQ(Bytes(bitmap->rgba.begin(), bitmap->rgba.begin() + 8),
                  Bytes({10, 20, 30, 255, 40, 50, 60, 128}));
    }
}

// An RGBA picture encoded by libspng, which picks each row's filter for itself: a writer not our own.
Bytes EncodedBySpng(int width, int height, const Bytes& rgba) {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // Makes libspng keep the file in a buffer of its own; it has to be set before encoding starts.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // The braces zero the fields not set below, which means no interlacing.
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(context.get(), &header);
    // Any nonzero result is an error. The empty return value is caught by the caller's check.
    if (spng_encode_image(context.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return {};
    std::size_t size = 0;
    int error = 0;
    // libspng hands this buffer over to the caller, who has to release it with free; the context's
    // own deleter does not cover it.
    std::unique_ptr<void, void (*)(void*)> buffer(spng_get_png_buffer(context.get(), &size, &error),
                                                  std::free);
    if (!buffer || error) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    // Copied out before the two owners release their memory on return.
    return Bytes(bytes, bytes + size);
}

TEST(PngDecoder, ReadsAPictureAnotherWriterEncoded) {
    const int width = 23, height = 9;
    Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    // The pattern runs through the alpha bytes too, so the final comparison also shows that
    // colours are not changed by their opacity.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * i) / 3 + i % 7);
    const Bytes file = EncodedBySpng(width, height, rgba);
    ASSERT_FALSE(file.empty());
    const std::optional<Bitmap> bitmap = PngDecoder::Decode(file);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, width);
    EXPECT_EQ(bitmap->height, height);
    EXPECT_EQ(bitmap->rgba, rgba);
}

struct Broken {
    const char* name;
    Bytes file;
};

// Used by GoogleTest to name the failing case rather than list the file's bytes.
void PrintTo(const Broken& broken, std::ostream* os) {
    *os << broken.name;
}

class UnreadablePng : public ::testing::TestWithParam<Broken> {};

TEST_P(UnreadablePng, ReadsAsNothing) {
    EXPECT_FALSE(PngDecoder::Decode(GetParam().file));
}

// Cuts a valid file. After the 8-byte signature the header chunk fills bytes 8 to 32, so 20 ends
// inside it and 40 ends seven bytes into the next chunk.
Bytes Truncated(std::size_t keep) {
    Bytes file = PngWriter::Encode(4, 4, Bytes(48, 7));
    file.resize(std::min(keep, file.size()));
    return file;
}

// Flips one bit and leaves the rest alone, so the header chunk's data and checksum disagree at
// both offsets used below.
Bytes Flipped(std::size_t at) {
    Bytes file = PngWriter::Encode(4, 4, Bytes(48, 7));
    file[at] ^= 0x40;
    return file;
}

// The unpacked row of a 1 x 1 RGB picture: filter 0, then one pixel.
const Bytes kRow = Packed({0, 1, 2, 3});

// A 1 x 1 RGB picture unpacks to exactly 4 bytes. TooMuchData has 5, TooLittleData has 4 where 2 x
// 1 needs 7, and UnknownFilter has the right length but a filter of 5, beyond the defined 0 to 4.
// The function at the end turns each name into part of a test name, so names must be unique and
// alphanumeric.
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
        Broken{"SixteenBits", Png({Chunk("IHDR", Header(1, 1, 16)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"Palette", Png({Chunk("IHDR", Header(1, 1, 8, 3)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"Interlaced",
               Png({Chunk("IHDR", Header(1, 1, 8, 2, 1)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"TooLittleData", Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", kRow), Chunk("IEND", {})})},
        Broken{"TooMuchData",
               Png({Chunk("IHDR", Header(1, 1)), Chunk("IDAT", Packed({0, 1, 2, 3, 4})), Chunk("IEND", {})})},
        Broken{"NotDeflate",
               Png({Chunk("IHDR", Header(1, 1)), Chunk("IDAT", {1, 2, 3, 4}), Chunk("IEND", {})})},
        Broken{"UnknownFilter",
               Png({Chunk("IHDR", Header(1, 1)), Chunk("IDAT", Packed({5, 1, 2, 3})), Chunk("IEND", {})})}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers a path that does not exist and one that is a directory; both give an empty result.
TEST(PngDecoder, AFileThatIsMissingReadsAsNothing) {
    EXPECT_FALSE(PngDecoder::Load("/proc/no-such-folder/captured.png"));
    EXPECT_FALSE(PngDecoder::Load("/proc"));
}

}  // namespace
