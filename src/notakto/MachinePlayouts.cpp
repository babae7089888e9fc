#include "notakto/MachinePlayouts.h"

#include "match/GridMirror.h"

void MachinePlayouts::Prepare(const GridMirror& grid, const LineBoard& board,
                              const std::vector<Element*>& candidates) {
    prepared_ = true;
    board_ = board;
    list_.assign(candidates.begin(), candidates.end());
    std::vector<int> cells;
    cells.reserve(candidates.size());
    for (const Element* candidate : candidates) cells.push_back(grid.Locate(candidate));
    playouts_.Prepare(board, cells);
    for (int rank = 0; rank < playouts_.count(); ++rank)
        rankCells_[rank] = grid.At(playouts_.Candidate(rank));
}

int MachinePlayouts::RankOf(const Element* candidate) const {
    if (!candidate) return -1;
    for (int rank = 0; rank < playouts_.count(); ++rank) {
        if (rankCells_[rank] == candidate) return rank;
    }
    return -1;
}
