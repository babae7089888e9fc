#pragma once
#include <array>

#include "board/BitBoard.h"

// The lines of three that can still take a cell out of play, for a set of playable cells and the marks:
// every cell of such a line is playable or marked, and at most one is marked. Two playable cells that
// share no live line, directly or through other playable cells, never affect each other, so the cells
// fall into regions that are played as independent games.
template <class Layout>
class LiveLines {
  public:
    using Board = BitBoard<Layout>;

    LiveLines(Board cells, Board marks);

    // The cells that share a live line with the seed, directly or through other cells.
    Board Region(Board seed) const;
    // The marks on live lines through the cells.
    Board MarksAround(Board cells) const;

  private:
    // The live lines through the cells, each as its three cells.
    Board Through(Board cells) const;

    Board cells_;
    Board marks_;
    // By direction (along a row, down a column, down to the right, down to the left), the first cell of
    // each live line; its others follow one and two steps on.
    std::array<Board, 4> starts_;
};
