#pragma once
#include "board/BitBoard.h"

// One board size in a bit layout: which bits are cells, the conversion from the board model's cell index
// (row * N + column), the centre, and the lines of three as shifts of whole sets.
template <class Layout>
class BitGeometry {
  public:
    using Board = BitBoard<Layout>;
    static constexpr int kRow = 1, kColumn = Layout::kStride, kFalling = Layout::kStride + 1,
                         kRising = Layout::kStride - 1;

    // The geometry of the side (3 up to the layout's largest); any other side gives a board without cells.
    static const BitGeometry& For(int side);

    BitGeometry() = default;
    explicit BitGeometry(int side);

    int side() const { return side_; }
    Board cells() const { return cells_; }
    // The bit of the cell index, or -1 off the board; the cell index of a bit, or -1.
    int BitOf(int index) const;
    int IndexOf(int bit) const;
    // The centre cell of an odd board, -1 on an even one.
    int centre() const { return centre_; }
    // The cell mirrored through the board's centre, and a set of cells mirrored.
    int Reflect(int bit) const { return (side_ - 1) * (Layout::kStride + 1) - bit; }
    Board Reflect(Board set) const;

    // The cells that would complete a line of three with two of the marks.
    Board Completing(Board marks) const;
    // The cells that a mark on the bit makes complete a line with one of the marks. The result may hold
    // bits of the spare columns: meet it with a set on the board.
    static Board BlockedBy(int bit, Board marks);

  private:
    int side_ = 0;
    int centre_ = -1;
    Board cells_;
};
