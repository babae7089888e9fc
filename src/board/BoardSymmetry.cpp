#include "board/BoardSymmetry.h"

int BoardSymmetry::Image(int symmetry, int side, int cell) {
    const int row = cell / side, column = cell % side, last = side - 1;
    // Symmetries 0-3 keep rows as rows (as they are, mirrored left to right, upside down, both); 4-7 are
    // the same after a transposition.
    int r = row, c = column;
    if (symmetry >= 4) {
        r = column;
        c = row;
    }
    if (symmetry & 1) c = last - c;
    if (symmetry & 2) r = last - r;
    return r * side + c;
}

int BoardSymmetry::Preimage(int symmetry, int side, int cell) {
    for (int candidate = 0; candidate < side * side; ++candidate) {
        if (Image(symmetry, side, candidate) == cell) return candidate;
    }
    return -1;
}

std::uint64_t BoardSymmetry::Image(int symmetry, int side, std::uint64_t cells) {
    std::uint64_t image = 0;
    for (; cells != 0; cells &= cells - 1) {
        image |= std::uint64_t{1} << Image(symmetry, side, __builtin_ctzll(cells));
    }
    return image;
}

BoardSymmetry::Canonical BoardSymmetry::Least(int side, std::uint64_t marks) {
    Canonical least{marks, 0};
    for (int symmetry = 1; symmetry < kCount; ++symmetry) {
        const std::uint64_t image = Image(symmetry, side, marks);
        if (image < least.marks) least = {image, symmetry};
    }
    return least;
}
