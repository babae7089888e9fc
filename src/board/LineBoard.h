#pragma once
#include <array>

#include "board/CellSet.h"
#include "board/LineGeometry.h"

// The cells one line rule run blocks, in the order of the windows that found them.
struct BlockList {
    std::array<int, 12> cells;
    int count = 0;

    void Add(int cell) { cells[static_cast<std::size_t>(count++)] = cell; }
    const int* begin() const { return cells.data(); }
    const int* end() const { return cells.data() + count; }
};

// The board both games play on, as a plain value: each of the N x N cells (index row * N + column) is
// marked, blocked or free. A free cell that would complete three marks in a row, column or diagonal is
// blocked, so no line ever holds three marks. The game components hold one as the truth of their board
// and show it on their cells; the machine's playouts start from it.
class LineBoard {
  public:
    LineBoard() = default;
    explicit LineBoard(int side) : side_(side) {}
    LineBoard(int side, const CellSet& marked, const CellSet& blocked)
        : side_(side), marked_(marked), blocked_(blocked) {}

    int side() const { return side_; }
    int cellCount() const { return side_ * side_; }
    bool Contains(int cell) const { return cell >= 0 && cell < side_ * side_; }
    const CellSet& marked() const { return marked_; }
    const CellSet& blocked() const { return blocked_; }
    bool IsMarked(int cell) const { return marked_.Has(cell); }
    bool IsBlocked(int cell) const { return !marked_.Has(cell) && blocked_.Has(cell); }
    bool IsFree(int cell) const { return !marked_.Has(cell) && !blocked_.Has(cell); }
    bool operator==(const LineBoard& other) const = default;

    // Marks the cell, without looking at its lines.
    void Mark(int cell) {
        marked_.Add(cell);
        blocked_.Remove(cell);
    }
    // Blocks the cell unless it is marked.
    void Block(int cell) {
        if (!marked_.Has(cell)) blocked_.Add(cell);
    }
    // The cell becomes free, whatever it was.
    void Clear(int cell) {
        marked_.Remove(cell);
        blocked_.Remove(cell);
    }

    // The line rule after a mark, over the windows through the mark: in each window in turn, a free cell
    // whose partner is marked is blocked. A cell blocked by one window is no longer free for the later ones.
    BlockList Blocks(const LineWindows& windows) const;
    // The same windows examined against this board as it stands: a cell two windows find is listed twice.
    BlockList Threats(const LineWindows& windows) const;
    // Does a window hold two marked cells, so that a mark in the middle would complete a line?
    bool Completes(const LineWindows& windows) const;
    // Every cell that is not marked and lies in a line of three with two marked cells.
    CellSet Completing() const;

    // A whole mark on this board: the cell is marked and every free cell it makes complete a line is
    // blocked. Returns the cells blocked, in order.
    BlockList Place(int cell);
    // Takes a mark back: the cell is free again, and so is every blocked cell that no longer completes a
    // line. Returns the cells so freed (the withdrawn cell not among them).
    CellSet Withdraw(int cell);

  private:
    // Blocks with taken as the cells that are not free; each cell blocked is added to it.
    BlockList Blocks(const LineWindows& windows, CellSet& taken) const;

    int side_ = 0;
    CellSet marked_;
    CellSet blocked_;
};
