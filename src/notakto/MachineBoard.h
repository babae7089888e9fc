#pragma once
#include <array>
#include <vector>

#include "notakto/CellSet.h"

class Element;

// What the machine's playouts read of the real board, taken once per analysis: the side length, each
// cell's row and column, which cells carry "Selected" or "Blocked", and the candidate cells. Playouts
// refer to cells by index (row * N + column); the board does not change while an analysis runs.
class MachineBoard {
  public:
    static constexpr int kNoCell = -1;
    static constexpr int kMaxSide = 10;

    // side is the grid's row count; cells are read row by row, missing entries count as absent.
    void Take(const std::vector<std::vector<Element*>>& grid, int side,
              const std::vector<Element*>& candidates, int totalAvailable);
    void Forget() { taken_ = false; }
    // Was the board taken for this candidate list and count, and not forgotten since?
    bool Holds(const std::vector<Element*>& candidates, int totalAvailable) const;

    int side() const { return side_; }
    int Row(int cell) const { return rows_[cell]; }
    int Column(int cell) const { return columns_[cell]; }
    int IndexAt(int r, int c) const { return r * side_ + c; }
    bool Contains(int cell) const { return cell >= 0 && cell < side_ * side_; }

    // Index of the cell in the grid, first match row by row; kNoCell when it is not in the grid.
    int IndexOf(const Element* cell) const;
    Element* CellAt(int cell) const { return Contains(cell) ? cells_[cell] : nullptr; }

    // Cells whose tag is "Selected".
    const CellSet& selected() const { return selected_; }
    // Cells whose tag is neither "Selected" nor "Blocked".
    const CellSet& playable() const { return playable_; }
    // The playable cells among the candidates.
    const CellSet& candidates() const { return candidates_; }

  private:
    bool taken_ = false;
    const std::vector<Element*>* candidateList_ = nullptr;
    std::size_t candidateCount_ = 0;
    int totalAvailable_ = 0;
    int side_ = 0;
    std::array<Element*, kMaxSide * kMaxSide> cells_{};
    std::array<int, kMaxSide * kMaxSide> rows_{};
    std::array<int, kMaxSide * kMaxSide> columns_{};
    CellSet selected_;
    CellSet playable_;
    CellSet candidates_;
    // The candidates' own indices, looked up first: playouts ask for candidates only.
    std::array<const Element*, kMaxSide * kMaxSide> candidateCells_{};
    std::array<int, kMaxSide * kMaxSide> candidateIndices_{};
    int knownCandidates_ = 0;
};
