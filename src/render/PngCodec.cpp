#include "render/PngCodec.h"

#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

constexpr std::uint64_t kLargestFile = 512u << 20;
// What the ancillary chunks of a file may hold, the text and colour profiles libspng keeps on the way.
constexpr std::size_t kLargestChunk = 16u << 20;

using Context = std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>;

Context NewContext(int flags) {
    return Context(spng_ctx_new(flags), spng_ctx_free);
}

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(int width, int height, const std::vector<std::uint8_t>& rgb) {
    const std::size_t size = static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || rgb.size() < size) return {};
    Context context = NewContext(SPNG_CTX_ENCODER);
    if (!context) return {};
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Every row filtered against the one above, packed with zlib's default strategy: for the flat pictures
    // of an interface as small as libspng's row-by-row choice of filter, in half its time.
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_STRATEGY, Z_DEFAULT_STRATEGY);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_ihdr(context.get(), &header) ||
        spng_encode_image(context.get(), rgb.data(), size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return {};
    std::size_t length = 0;
    int error = 0;
    const std::unique_ptr<void, void (*)(void*)> buffer(spng_get_png_buffer(context.get(), &length, &error),
                                                        std::free);
    if (!buffer || error) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

std::optional<Bitmap> PngCodec::Decode(const std::vector<std::uint8_t>& file) {
    Context context = NewContext(0);
    if (!context || file.empty()) return std::nullopt;
    spng_set_image_limits(context.get(), kLargestSide, kLargestSide);
    spng_set_chunk_limits(context.get(), kLargestChunk, kLargestChunk);
    spng_ihdr header{};
    std::size_t size = 0;
    if (spng_set_png_buffer(context.get(), file.data(), file.size()) ||
        spng_get_ihdr(context.get(), &header) ||
        std::uint64_t(header.width) * header.height > kLargestPixels ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size))
        return std::nullopt;
    Bitmap bitmap{static_cast<int>(header.width), static_cast<int>(header.height),
                  std::vector<std::uint8_t>(size)};
    // The chunks after the picture are read too, up to the end: a file cut short is no picture.
    if (spng_decode_image(context.get(), bitmap.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) ||
        spng_decode_chunks(context.get()))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> PngCodec::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<std::uint64_t>(size) > kLargestFile) return std::nullopt;
    in.seekg(0);
    std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(file.data()), size)) return std::nullopt;
    return Decode(file);
}
