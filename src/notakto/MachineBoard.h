#pragma once
#include <array>
#include <vector>

#include "board/CellSet.h"
#include "board/GridMirror.h"
#include "board/LineBoard.h"

class Element;

// What the machine's playouts read of the real board, taken once per analysis: the board model with the
// "Selected" cells marked and every cell that is not a playable candidate blocked, and the candidates.
// Playouts refer to cells by index (row * N + column); the board does not change while an analysis runs.
class MachineBoard {
  public:
    static constexpr int kMaxSide = LineGeometry::kMaxSide;
    static constexpr int kMaxCells = kMaxSide * kMaxSide;

    // side is the grid's row count; cells are read row by row, missing entries count as absent.
    void Take(const std::vector<std::vector<Element*>>& grid, int side,
              const std::vector<Element*>& candidates, int totalAvailable);
    void Forget() { taken_ = false; }
    // Was the board taken for a list with these very entries, in this order, and this count, and not
    // forgotten since? Compared by content, so that another list at the same address is never taken for it.
    bool TakenFor(const std::vector<Element*>& candidates, int totalAvailable) const;

    int side() const { return side_; }
    bool Contains(int cell) const { return cell >= 0 && cell < side_ * side_; }

    // Index of the cell in the grid, first match row by row; kNoCell when it is not in the grid.
    int IndexOf(const Element* cell) const;

    // The board a playout starts from: the free cells are exactly the candidates.
    const LineBoard& start() const { return start_; }
    // The candidates whose tag is neither "Selected" nor "Blocked", each once, in list order. They are the
    // cells a playout may mark; after a recount they are every playable cell of the board.
    const CellSet& candidates() const { return candidates_; }
    int candidateCount() const { return candidateCount_; }
    int Candidate(int rank) const { return candidateIndices_[rank]; }
    // Could a mark on this candidate make another cell unplayable? Only when a line of three through it
    // holds nothing but candidates and "Selected" cells, and at least one more candidate.
    bool CanBlock(int cell) const { return canBlock_.Has(cell); }

  private:
    bool taken_ = false;
    std::vector<const Element*> takenList_;  // the candidate list as it was handed in
    int totalAvailable_ = 0;
    int side_ = 0;
    GridMirror grid_;
    LineBoard start_;
    CellSet candidates_;
    std::array<const Element*, kMaxCells> candidateCells_{};
    std::array<int, kMaxCells> candidateIndices_{};
    int candidateCount_ = 0;
    CellSet canBlock_;
};
