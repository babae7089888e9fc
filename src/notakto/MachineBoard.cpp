#include "notakto/MachineBoard.h"

#include <algorithm>

#include "platform/Element.h"

void MachineBoard::Take(const std::vector<std::vector<Element*>>& grid, int side,
                        const std::vector<Element*>& candidates, int totalAvailable) {
    taken_ = true;
    takenList_.assign(candidates.begin(), candidates.end());
    totalAvailable_ = totalAvailable;
    side_ = std::clamp(side, 0, kMaxSide);
    selected_ = CellSet{};
    candidates_ = CellSet{};
    candidateCount_ = 0;
    for (int r = 0; r < side_; ++r) {
        for (int c = 0; c < side_; ++c) {
            const int index = IndexAt(r, c);
            rows_[index] = r;
            columns_[index] = c;
            const bool inGrid = r < static_cast<int>(grid.size()) && c < static_cast<int>(grid[r].size());
            cells_[index] = inGrid ? grid[r][c] : nullptr;
            if (cells_[index] && cells_[index]->tag == "Selected") selected_.Add(index);
        }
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
    canBlock_ = CellSet{};
    // The lines of three through a cell, per axis: the two cells after it, the two before it, one on each
    // side.
    static constexpr int kAxes[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    static constexpr int kWindows[3][2] = {{1, 2}, {-1, -2}, {-1, 1}};
    for (int rank = 0; rank < candidateCount_; ++rank) {
        const int cell = candidateIndices_[rank];
        for (const auto& axis : kAxes) {
            for (const auto& window : kWindows) {
                const int r0 = rows_[cell] + window[0] * axis[0], c0 = columns_[cell] + window[0] * axis[1];
                const int r1 = rows_[cell] + window[1] * axis[0], c1 = columns_[cell] + window[1] * axis[1];
                if (!InLine(r0, c0) || !InLine(r1, c1)) continue;
                if (candidates_.Has(IndexAt(r0, c0)) || candidates_.Has(IndexAt(r1, c1))) canBlock_.Add(cell);
            }
        }
    }
}

bool MachineBoard::InLine(int r, int c) const {
    if (r < 0 || c < 0 || r >= side_ || c >= side_) return false;
    const int index = IndexAt(r, c);
    return candidates_.Has(index) || selected_.Has(index);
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
    for (int index = 0; index < side_ * side_; ++index) {
        if (cells_[index] == cell) return index;
    }
    return kNoCell;
}
