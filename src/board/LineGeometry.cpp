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

Neighbourhood Scan(int side, int cell) {
    Neighbourhood around;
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

// Every cell's neighbourhood and windows for every board size, sides 1..10 one after the other.
class LineTable {
  public:
    struct Entry {
        Neighbourhood around;
        LineWindows windows;
    };

    LineTable() {
        for (int side = 1; side <= LineGeometry::kMaxSide; ++side) {
            first_[side] = static_cast<int>(cells_.size());
            for (int cell = 0; cell < side * side; ++cell) {
                const Neighbourhood around = Scan(side, cell);
                cells_.push_back({around, LineGeometry::Windows(around)});
            }
        }
    }

    const Entry& At(int side, int cell) const {
        static const Entry none{};
        const bool onBoard = side >= 1 && side <= LineGeometry::kMaxSide && cell >= 0 && cell < side * side;
        return onBoard ? cells_[static_cast<std::size_t>(first_[side] + cell)] : none;
    }

  private:
    std::array<int, LineGeometry::kMaxSide + 1> first_{};
    std::vector<Entry> cells_;
};

const LineTable& Table() {
    static const LineTable table;
    return table;
}

}  // namespace

const Neighbourhood& LineGeometry::Around(int side, int cell) {
    return Table().At(side, cell).around;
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
    return Table().At(side, cell).windows;
}
