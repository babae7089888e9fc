#pragma once
#include <array>

// Where the lines of three run on an N x N board (N up to 10), by cell index row * N + column.
//
// The neighbourhood of a cell is what the neighbour scan collects: in each of eight directions the cell one
// step away (slot 0) and the cell two steps away (slot 1), or no cell where the board ends. The directions
// are numbered in the order in which the game components declare their direction arrays.
enum Direction {
    kDiagonalTopLeft,
    kDiagonalTopRight,
    kDiagonalBottomLeft,
    kDiagonalBottomRight,
    kVerticalTop,
    kVerticalBottom,
    kHorizontalLeft,
    kHorizontalRight,
    kDirectionCount
};

constexpr int kNoCell = -1;

struct Neighbourhood {
    using Slots = std::array<int, 2>;
    std::array<Slots, kDirectionCount> slots{{{kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell},
                                              {kNoCell, kNoCell}}};
};

// The two other cells of a line of three through a cell.
struct LineWindow {
    int first;
    int second;
};

// The line windows through one cell that lie wholly on the board, in the fixed order of examination: the
// eight end windows (upper left, lower left, upper right, lower right, right, left, up, down), then the
// vertical, horizontal, falling and rising middle windows.
struct LineWindows {
    std::array<LineWindow, 12> windows;
    int count = 0;

    const LineWindow* begin() const { return windows.data(); }
    const LineWindow* end() const { return windows.data() + count; }
};

class LineGeometry {
  public:
    static constexpr int kMaxSide = 10;

    // The neighbour scan of the cell on a board of the side, worked out once per board size; a side outside
    // 1..10 or a cell off the board gives an empty neighbourhood.
    static const Neighbourhood& Around(int side, int cell);
    // The windows whose two cells are both in the neighbourhood, in the fixed order.
    static LineWindows Windows(const Neighbourhood& around);
    // Windows(Around(side, cell)), worked out once per board size.
    static const LineWindows& WindowsAt(int side, int cell);
};
