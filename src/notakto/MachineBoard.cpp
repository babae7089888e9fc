#include "notakto/MachineBoard.h"

#include <algorithm>

#include "platform/Element.h"

void MachineBoard::Take(const std::vector<std::vector<Element*>>& grid, int side,
                        const std::vector<Element*>& candidates, int totalAvailable) {
    taken_ = true;
    candidateList_ = &candidates;
    candidateCount_ = candidates.size();
    totalAvailable_ = totalAvailable;
    side_ = std::clamp(side, 0, kMaxSide);
    selected_ = CellSet{};
    playable_ = CellSet{};
    candidates_ = CellSet{};
    knownCandidates_ = 0;
    for (int r = 0; r < side_; ++r) {
        for (int c = 0; c < side_; ++c) {
            const int index = IndexAt(r, c);
            rows_[index] = r;
            columns_[index] = c;
            Element* cell = r < static_cast<int>(grid.size()) && c < static_cast<int>(grid[r].size())
                                ? grid[r][c]
                                : nullptr;
            cells_[index] = cell;
            if (!cell) continue;
            if (cell->tag == "Selected") {
                selected_.Add(index);
            } else if (cell->tag != "Blocked") {
                playable_.Add(index);
            }
        }
    }
    for (Element* candidate : candidates) {
        const int index = IndexOf(candidate);
        if (index == kNoCell || !playable_.Has(index) || candidates_.Has(index)) continue;
        candidates_.Add(index);
        candidateCells_[knownCandidates_] = candidate;
        candidateIndices_[knownCandidates_] = index;
        ++knownCandidates_;
    }
}

bool MachineBoard::Holds(const std::vector<Element*>& candidates, int totalAvailable) const {
    return taken_ && candidateList_ == &candidates && candidateCount_ == candidates.size() &&
           totalAvailable_ == totalAvailable;
}

int MachineBoard::IndexOf(const Element* cell) const {
    if (!cell) return kNoCell;
    for (int known = 0; known < knownCandidates_; ++known) {
        if (candidateCells_[known] == cell) return candidateIndices_[known];
    }
    for (int index = 0; index < side_ * side_; ++index) {
        if (cells_[index] == cell) return index;
    }
    return kNoCell;
}
