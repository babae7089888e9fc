#include "board/LineGeometry.h"

#include <vector>

namespace {

struct Step {
    int rows;
    int columns;
};

constexpr Step kSteps[kDirectionCount] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1},
                                          {-1, 0},  {1, 0},  {0, -1}, {0, 1}};

// The windows as pairs of (direction, slot); the order is the order of examination.
struct SlotRef {
    Direction direction;
    int slot;
};
constexpr SlotRef kWindowSlots[12][2] = {
    {{kDiagonalTopLeft, 0}, {kDiagonalTopLeft, 1}},
    {{kDiagonalBottomLeft, 0}, {kDiagonalBottomLeft, 1}},
    {{kDiagonalTopRight, 0}, {kDiagonalTopRight, 1}},
    {{kDiagonalBottomRight, 0}, {kDiagonalBottomRight, 1}},
    {{kHorizontalRight, 0}, {kHorizontalRight, 1}},
    {{kHorizontalLeft, 0}, {kHorizontalLeft, 1}},
    {{kVerticalTop, 0}, {kVerticalTop, 1}},
    {{kVerticalBottom, 0}, {kVerticalBottom, 1}},
    {{kVerticalTop, 0}, {kVerticalBottom, 0}},
    {{kHorizontalLeft, 0}, {kHorizontalRight, 0}},
    {{kDiagonalTopLeft, 0}, {kDiagonalBottomRight, 0}},
    {{kDiagonalTopRight, 0}, {kDiagonalBottomLeft, 0}},
};

// Every cell's windows for every board size, sides 1..10 one after the other.
struct WindowTable {
    WindowTable() {
        for (int side = 1; side <= LineGeometry::kMaxSide; ++side) {
            first[side] = static_cast<int>(cells.size());
            for (int cell = 0; cell < side * side; ++cell)
                cells.push_back(LineGeometry::Windows(LineGeometry::Around(side, cell)));
        }
    }
    std::array<int, LineGeometry::kMaxSide + 1> first{};
    std::vector<LineWindows> cells;
};

}  // namespace

Neighbourhood LineGeometry::Around(int side, int cell) {
    Neighbourhood around;
    if (side < 1 || side > kMaxSide || cell < 0 || cell >= side * side) return around;
    const int row = cell / side, column = cell % side;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const Step step = kSteps[direction];
        for (int slot = 0; slot < 2; ++slot) {
            const int r = row + step.rows * (slot + 1), c = column + step.columns * (slot + 1);
            if (r < 0 || c < 0 || r >= side || c >= side) break;
            around.slots[direction][slot] = r * side + c;
        }
    }
    return around;
}

LineWindows LineGeometry::Windows(const Neighbourhood& around) {
    LineWindows found;
    for (const auto& window : kWindowSlots) {
        const int first = around.slots[window[0].direction][window[0].slot];
        const int second = around.slots[window[1].direction][window[1].slot];
        if (first == kNoCell || second == kNoCell) continue;
        found.windows[found.count++] = LineWindow{first, second};
    }
    return found;
}

const LineWindows& LineGeometry::WindowsAt(int side, int cell) {
    static const WindowTable table;
    static const LineWindows none{};
    if (side < 1 || side > kMaxSide || cell < 0 || cell >= side * side) return none;
    return table.cells[static_cast<std::size_t>(table.first[side] + cell)];
}
