#pragma once
#include <cstdint>

// The eight symmetries of the square on the board model's cell indices (row * N + column), and the
// canonical form of a set of marks under them, for boards up to 8 x 8 (a set as a 64-bit mask).
class BoardSymmetry {
  public:
    static constexpr int kCount = 8;
    static constexpr int kMaxSide = 8;

    // The cell's image under the symmetry, and the cell whose image it is.
    static int Image(int symmetry, int side, int cell);
    static int Preimage(int symmetry, int side, int cell);
    static std::uint64_t Image(int symmetry, int side, std::uint64_t cells);

    // The least image of the marks, and a symmetry that gives it.
    struct Canonical {
        std::uint64_t marks;
        int symmetry;
    };
    static Canonical Least(int side, std::uint64_t marks);
};
