#include "board/RegionKey.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kImages = 8;

// Up to 7 x 7, a region's box is packed into one word at 8 bits a row, where the square's symmetries are a
// few whole-word steps. Its keys are told apart from keys as regions lie by their stride, 8.
constexpr int kPackedStride = 8;

std::uint64_t SwapDelta(std::uint64_t x, std::uint64_t mask, int delta) {
    const std::uint64_t t = (x ^ (x >> delta)) & mask;
    return x ^ t ^ (t << delta);
}

// Row r, column c to row c, column r: the off-diagonal 4 x 4 blocks swap, then the 2 x 2 blocks within
// them, then single cells.
std::uint64_t Transpose(std::uint64_t x) {
    x = SwapDelta(x, 0x00000000f0f0f0f0ULL, 28);
    x = SwapDelta(x, 0x0000cccc0000ccccULL, 14);
    return SwapDelta(x, 0x00aa00aa00aa00aaULL, 7);
}

// The rows in the other order, for a box of the height.
std::uint64_t FlipRows(std::uint64_t x, int height) {
    return __builtin_bswap64(x) >> (8 * (8 - height));
}

// Each row's columns in the other order, for a box of the width.
std::uint64_t FlipColumns(std::uint64_t x, int width) {
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    x = ((x >> 4) & 0x0f0f0f0f0f0f0f0fULL) | ((x & 0x0f0f0f0f0f0f0f0fULL) << 4);
    return x >> (8 - width);
}

std::uint64_t Pack(std::uint64_t x, int rows) {
    std::uint64_t packed = 0;
    for (int row = 0; row < rows; ++row) {
        packed |= ((x >> (row * NarrowLayout::kStride)) & 0x7f) << (row * kPackedStride);
    }
    return packed;
}

struct Image {
    std::uint64_t cells;
    std::uint64_t marks;

    bool operator<(const Image& other) const {
        return cells < other.cells || (cells == other.cells && marks < other.marks);
    }
};

// The cell's bit in each image of a box of height h + 1 and width w + 1, at (a, b) within it.
void Images(int a, int b, int h, int w, std::array<int, kImages>& bits) {
    const int s = WideLayout::kStride;
    bits = {a * s + b, a * s + (w - b), (h - a) * s + b, (h - a) * s + (w - b),
            b * s + a, b * s + (h - a), (w - b) * s + a, (w - b) * s + (h - a)};
}

}  // namespace

template <>
GrundyTable::Key RegionKey<NarrowLayout>::Canonical(Board cells, Board marks) {
    constexpr int s = NarrowLayout::kStride;
    const std::uint64_t all = cells.Low() | marks.Low();
    std::uint64_t columns = all | all >> (4 * s);
    columns |= columns >> (2 * s);
    columns |= columns >> s;
    columns &= 0x1ff;
    const int top = __builtin_ctzll(all) / s, bottom = (63 - __builtin_clzll(all)) / s;
    const int left = __builtin_ctzll(columns), right = 63 - __builtin_clzll(columns);
    const int height = bottom - top + 1, width = right - left + 1, corner = top * s + left;
    const std::uint64_t c = Pack(cells.Low() >> corner, height), m = Pack(marks.Low() >> corner, height);
    const std::uint64_t tc = Transpose(c), tm = Transpose(m);
    const std::uint64_t vc = FlipRows(c, height), vm = FlipRows(m, height);
    const std::uint64_t tvc = FlipRows(tc, width), tvm = FlipRows(tm, width);
    const std::array<Image, kImages> images = {{{c, m},
                                                {FlipColumns(c, width), FlipColumns(m, width)},
                                                {vc, vm},
                                                {FlipColumns(vc, width), FlipColumns(vm, width)},
                                                {tc, tm},
                                                {FlipColumns(tc, height), FlipColumns(tm, height)},
                                                {tvc, tvm},
                                                {FlipColumns(tvc, height), FlipColumns(tvm, height)}}};
    const Image least = *std::min_element(images.begin(), images.end());
    return {{least.cells, 0}, {least.marks, 0}, kPackedStride};
}

template <>
GrundyTable::Key RegionKey<WideLayout>::Canonical(Board cells, Board marks) {
    constexpr int s = WideLayout::kStride;
    int top = s, left = s, bottom = 0, right = 0;
    for (Board rest = cells | marks; rest.Any(); rest = rest.WithoutLowest()) {
        const int bit = rest.Lowest(), row = bit / s, column = bit % s;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }
    const int h = bottom - top, w = right - left;
    std::array<Board, kImages> imageCells{}, imageMarks{};
    std::array<int, kImages> bits{};
    for (Board rest = cells; rest.Any(); rest = rest.WithoutLowest()) {
        Images(rest.Lowest() / s - top, rest.Lowest() % s - left, h, w, bits);
        for (int image = 0; image < kImages; ++image) imageCells[image] |= Board::Cell(bits[image]);
    }
    for (Board rest = marks; rest.Any(); rest = rest.WithoutLowest()) {
        Images(rest.Lowest() / s - top, rest.Lowest() % s - left, h, w, bits);
        for (int image = 0; image < kImages; ++image) imageMarks[image] |= Board::Cell(bits[image]);
    }
    int least = 0;
    for (int image = 1; image < kImages; ++image) {
        const bool fewer = imageCells[image] < imageCells[least] ||
                           (imageCells[image] == imageCells[least] && imageMarks[image] < imageMarks[least]);
        if (fewer) least = image;
    }
    return AsItLies(imageCells[least], imageMarks[least]);
}
