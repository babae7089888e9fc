#include "board/GridMirror.h"

#include <algorithm>
#include <string>

#include "platform/Element.h"

namespace {

// Compared as strings, so that a tag of another length is told apart without reading its characters.
const std::string kSelected = "Selected";
const std::string kBlocked = "Blocked";

}  // namespace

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

void GridMirror::Scan(const Element* cell, const ScanFields& fields) const {
    const int located = Locate(cell);
    if (located != kNoCell) {
        fields.holdRow = located / side_;
        fields.holdColumn = located % side_;
    }
    const Neighbourhood& around = LineGeometry::Around(side_, fields.holdRow * side_ + fields.holdColumn);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        for (int slot = 0; slot < 2; ++slot) {
            const int index = around.slots[direction][slot];
            if (index != kNoCell) (*fields.arrays[direction])[slot] = At(index);
        }
    }
    fields.k = 0;
    fields.posRow = fields.holdRow;
    fields.posCol = fields.holdColumn;
}

GridMirror::Reading GridMirror::Read(const ScanFields& fields) const {
    // The arrays normally hold exactly the scan's cells; only a cell found elsewhere is searched for.
    const int centre = fields.holdRow * side_ + fields.holdColumn;
    const Neighbourhood& expected = LineGeometry::Around(side_, centre);
    Neighbourhood read;
    CellSet marked, blocked;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        for (int slot = 0; slot < 2; ++slot) {
            const Element* cell = (*fields.arrays[direction])[slot];
            if (!cell) continue;
            const int guess = expected.slots[direction][slot];
            const int index = guess != kNoCell && At(guess) == cell ? guess : Locate(cell);
            read.slots[direction][slot] = index;
            if (index == kNoCell) continue;
            if (cell->tag == kSelected) marked.Add(index);
            if (cell->tag == kBlocked) blocked.Add(index);
        }
    }
    const LineBoard board(side_, marked, blocked);
    if (read.slots == expected.slots) return {LineGeometry::WindowsAt(side_, centre), board};
    return {LineGeometry::Windows(read), board};
}

void GridMirror::Empty(const ScanFields& fields) {
    for (Slots* slots : fields.arrays) (*slots)[0] = nullptr;
    for (Slots* slots : fields.arrays) (*slots)[1] = nullptr;
}
