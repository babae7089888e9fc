#include "board/GridMirror.h"

#include "platform/Element.h"

int GridMirror::Locate(const Element* cell) const {
    if (!cell) return kNoCell;
    for (int r = 0; r < side_; ++r) {
        for (int c = 0; c < side_; ++c) {
            if (At(r * side_ + c) == cell) return r * side_ + c;
        }
    }
    return kNoCell;
}

Element* GridMirror::At(int index) const {
    if (side_ < 1 || index < 0 || index >= side_ * side_) return nullptr;
    const auto r = static_cast<std::size_t>(index / side_), c = static_cast<std::size_t>(index % side_);
    if (r >= grid_.size() || c >= grid_[r].size()) return nullptr;
    return grid_[r][c];
}

void GridMirror::Scan(const Element* cell, const ScanFields& fields) const {
    const int located = Locate(cell);
    if (located != kNoCell) {
        fields.holdRow = located / side_;
        fields.holdColumn = located % side_;
    }
    const Neighbourhood around = LineGeometry::Around(side_, fields.holdRow * side_ + fields.holdColumn);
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

Neighbourhood GridMirror::Read(const ScanFields& fields) const {
    // The arrays normally hold exactly the scan's cells; only a cell found elsewhere is searched for.
    const Neighbourhood expected = LineGeometry::Around(side_, fields.holdRow * side_ + fields.holdColumn);
    Neighbourhood read;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        for (int slot = 0; slot < 2; ++slot) {
            const Element* cell = (*fields.arrays[direction])[slot];
            if (!cell) continue;
            const int guess = expected.slots[direction][slot];
            read.slots[direction][slot] = guess != kNoCell && At(guess) == cell ? guess : Locate(cell);
        }
    }
    return read;
}

LineBoard GridMirror::Tags(const Neighbourhood& around) const {
    CellSet marked, blocked;
    for (const auto& slots : around.slots) {
        for (int index : slots) {
            const Element* cell = At(index);
            if (!cell) continue;
            if (cell->tag == "Selected") marked.Add(index);
            if (cell->tag == "Blocked") blocked.Add(index);
        }
    }
    return LineBoard(side_, marked, blocked);
}
