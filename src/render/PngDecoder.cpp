#include "render/PngDecoder.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint64_t kLargestFile = 512u << 20;

std::uint32_t Be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

bool ReadHeader(const std::uint8_t* data, std::uint32_t length, Header& header) {
    if (length != 13) return false;
    const std::uint32_t width = Be32(data), height = Be32(data + 4);
    const int depth = data[8], type = data[9], compression = data[10], filter = data[11],
              interlace = data[12];
    if (depth != 8 || (type != 2 && type != 6) || compression != 0 || filter != 0 || interlace != 0)
        return false;
    if (width == 0 || height == 0 || width > PngDecoder::kLargestSide || height > PngDecoder::kLargestSide)
        return false;
    if (std::uint64_t(width) * height > PngDecoder::kLargestPixels) return false;
    header = {static_cast<int>(width), static_cast<int>(height), type == 2 ? 3 : 4};
    return true;
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the row filters in place; raw holds each row's filter byte followed by its bytes.
bool Unfilter(std::vector<std::uint8_t>& raw, const Header& header, Bitmap& bitmap) {
    const std::size_t stride = static_cast<std::size_t>(header.width) * header.channels;
    const std::size_t bpp = static_cast<std::size_t>(header.channels);
    std::vector<std::uint8_t> previous(stride, 0), row(stride);
    bitmap.width = header.width;
    bitmap.height = header.height;
    bitmap.rgba.resize(static_cast<std::size_t>(header.width) * header.height * 4);
    for (int y = 0; y < header.height; ++y) {
        const std::uint8_t* in = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t filter = in[0];
        if (filter > 4) return false;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
            const int predictor[5] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
            row[i] = static_cast<std::uint8_t>(in[1 + i] + predictor[filter]);
        }
        std::uint8_t* out = &bitmap.rgba[static_cast<std::size_t>(y) * header.width * 4];
        for (int x = 0; x < header.width; ++x) {
            const std::uint8_t* pixel = &row[static_cast<std::size_t>(x) * bpp];
            out[x * 4] = pixel[0];
            out[x * 4 + 1] = pixel[1];
            out[x * 4 + 2] = pixel[2];
            out[x * 4 + 3] = header.channels == 4 ? pixel[3] : 0xff;
        }
        previous.swap(row);
    }
    return true;
}

}  // namespace

std::optional<Bitmap> PngDecoder::Decode(const std::vector<std::uint8_t>& file) {
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) return std::nullopt;
    Header header;
    std::vector<std::uint8_t> packed;
    for (std::size_t at = 8; file.size() - at >= 12;) {
        const std::uint32_t length = Be32(&file[at]);
        if (length > file.size() - at - 12) return std::nullopt;
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(crc32(0, Z_NULL, 0), type, length + 4) != Be32(data + length)) return std::nullopt;
        const std::string name(type, type + 4);
        if (name == "IHDR") {
            if (header.channels != 0 || !ReadHeader(data, length, header)) return std::nullopt;
        } else if (header.channels == 0) {
            return std::nullopt;  // the header must come first
        } else if (name == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            const std::size_t stride = static_cast<std::size_t>(header.width) * header.channels;
            std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(header.height));
            uLongf size = static_cast<uLongf>(raw.size());
            if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
                size != raw.size())
                return std::nullopt;
            Bitmap bitmap;
            if (!Unfilter(raw, header, bitmap)) return std::nullopt;
            return bitmap;
        }
        at += 12 + std::size_t(length);
    }
    return std::nullopt;
}

std::optional<Bitmap> PngDecoder::Load(const std::string& path) {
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
