/*
 * Keeps a flat, square copy of a component's cell grid and translates between elements and
 * indices. A scan sets two positions: the held one outlives Empty and stands in for a cell that is
 * not found, while the scanned one is cleared by Empty and decides which line windows are
 * reported.
 */
#include "match/GridMirror.h"

#include <algorithm>

// The side is clamped to the array's room before copying; entries missing from a short or ragged
// grid stay null.
GridMirror::GridMirror(const Grid& grid, int side) : side_(std::clamp(side, 0, LineGeometry::kMaxSide)) {
    const auto count = static_cast<std::size_t>(side_);
    for (std::size_t r = 0; r < std::min(count, grid.size()); ++r) {
        for (std::size_t c = 0; c < std::min(count, grid[r].size()); ++c) cells_[r * count + c] = grid[r][c];
    }
}

int GridMirror::Locate(const Element* cell) const {
    if (!cell) return kNoCell;
    for (int index = 0; index < side_ * side_; ++index) {
        if (cells_[static_cast<std::size_t>(index)] == cell) return index;
    }
    return kNoCell;
}

Element* GridMirror::At(int index) const {
    return index >= 0 && index < side_ * side_ ? cells_[static_cast<std::size_t>(index)] : nullptr;
}

void GridMirror::Scan(const Element* cell, const ScanFields& fields) {
    const int located = Locate(cell);
    ScanAt(located != kNoCell ? located : held_, fields);
}

void GridMirror::ScanAt(int index, const ScanFields& fields) {
    held_ = index;
    scanned_ = index;
    const Neighbourhood& around = LineGeometry::Around(side_, index);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        for (int slot = 0; slot < 2; ++slot) {
            const int cell = around.slots[direction][slot];
            if (cell != kNoCell) (*fields.arrays[direction])[slot] = At(cell);
        }
    }
    fields.k = 0;
    // On a side of 5, index 13 gives row 2, column 3. A side of 0 gives 0 and avoids the division.
    fields.posRow = fields.holdRow = side_ > 0 ? index / side_ : 0;
    fields.posCol = fields.holdColumn = side_ > 0 ? index % side_ : 0;
}

void GridMirror::Empty(const ScanFields& fields) {
    for (Slots* slots : fields.arrays) (*slots)[0] = nullptr;
    for (Slots* slots : fields.arrays) (*slots)[1] = nullptr;
    scanned_ = kNoCell;
}

const LineWindows& GridMirror::ScannedWindows() const {
    return LineGeometry::WindowsAt(side_, scanned_);
}
