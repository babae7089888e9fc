#pragma once
#include <array>
#include <vector>

#include "board/LineBoard.h"
#include "board/RandomPlayout.h"

class Element;
class GridMirror;

// The machine's playouts of one analysis: prepared from the board model and the candidate list as they
// were handed in, and reused for as long as both stay the same. Candidates are cells of the grid; a
// candidate that is not a free cell of the board, or is listed again, is left out.
class MachinePlayouts {
  public:
    void Prepare(const GridMirror& grid, const LineBoard& board, const std::vector<Element*>& candidates);
    // Were the playouts prepared on this very board for a list with these very entries, in this order?
    // Compared by content, so that another list at the same address is never taken for it.
    // Asked before every playout, so kept to a few comparisons.
    bool PreparedFor(const LineBoard& board, const std::vector<Element*>& candidates) const {
        if (!prepared_ || candidates.size() != list_.size() || !(board == board_)) return false;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (candidates[i] != list_[i]) return false;
        }
        return true;
    }

    // The candidate's rank in the prepared list, or -1 when it is none.
    int RankOf(const Element* candidate) const;
    const RandomPlayout& playouts() const { return playouts_; }

  private:
    bool prepared_ = false;
    LineBoard board_;
    std::vector<Element*> list_;
    std::array<const Element*, RandomPlayout::kMaxCells> rankCells_{};
    RandomPlayout playouts_;
};
