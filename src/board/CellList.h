#pragma once
#include <array>

#include "board/CellSet.h"

// A list of board cells (by index) in the order they were appended, with a set beside it for quick
// membership tests. Sized for a whole 10 x 10 board; a cell is appended at most once.
class CellList {
  public:
    static constexpr int kCapacity = 100;

    void Add(int cell) {
        if (count_ == kCapacity || members_.Has(cell)) return;
        entries_[count_++] = cell;
        members_.Add(cell);
    }
    bool Has(int cell) const { return members_.Has(cell); }
    int Count() const { return count_; }
    int operator[](int index) const { return entries_[index]; }
    const CellSet& members() const { return members_; }

  private:
    std::array<int, kCapacity> entries_;
    int count_ = 0;
    CellSet members_;
};
