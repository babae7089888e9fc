#include "notakto/MachineBoard.h"

#include <algorithm>

#include "platform/Element.h"

void MachineBoard::Take(const std::vector<std::vector<Element*>>& grid, int side,
                        const std::vector<Element*>& candidates, int totalAvailable) {
    taken_ = true;
    takenList_.assign(candidates.begin(), candidates.end());
    totalAvailable_ = totalAvailable;
    side_ = std::clamp(side, 0, kMaxSide);
    grid_ = GridMirror(grid, side_);
    CellSet selected;
    candidates_ = CellSet{};
    candidateCount_ = 0;
    for (int index = 0; index < side_ * side_; ++index) {
        const Element* cell = grid_.At(index);
        if (cell && cell->tag == "Selected") selected.Add(index);
    }
    for (const Element* candidate : candidates) {
        const int index = IndexOf(candidate);
        if (index == kNoCell || candidates_.Has(index)) continue;
        if (candidate->tag == "Selected" || candidate->tag == "Blocked") continue;
        candidates_.Add(index);
        candidateCells_[candidateCount_] = candidate;
        candidateIndices_[candidateCount_] = index;
        ++candidateCount_;
    }
    CellSet unplayable;
    for (int index = 0; index < side_ * side_; ++index) {
        if (!selected.Has(index) && !candidates_.Has(index)) unplayable.Add(index);
    }
    start_ = LineBoard(side_, selected, unplayable);
    // A mark can block only through a window whose two other cells are marked or free, one of them free.
    canBlock_ = CellSet{};
    for (int rank = 0; rank < candidateCount_; ++rank) {
        const int cell = candidateIndices_[rank];
        for (const LineWindow& window : LineGeometry::WindowsAt(side_, cell)) {
            if (start_.IsBlocked(window.first) || start_.IsBlocked(window.second)) continue;
            if (start_.IsFree(window.first) || start_.IsFree(window.second)) canBlock_.Add(cell);
        }
    }
}

bool MachineBoard::TakenFor(const std::vector<Element*>& candidates, int totalAvailable) const {
    return taken_ && totalAvailable_ == totalAvailable &&
           std::equal(takenList_.begin(), takenList_.end(), candidates.begin(), candidates.end());
}

int MachineBoard::IndexOf(const Element* cell) const {
    if (!cell) return kNoCell;
    // Playouts ask for candidates only: look among them first.
    for (int rank = 0; rank < candidateCount_; ++rank) {
        if (candidateCells_[rank] == cell) return candidateIndices_[rank];
    }
    return grid_.Locate(cell);
}
