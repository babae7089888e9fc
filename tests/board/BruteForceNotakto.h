#pragma once
#include <map>
#include <vector>

#include "board/LineBoard.h"

// The plainest search of Notakto there is, to check the solver against: a position is won when some free
// cell leads to a lost one, every position reached by marking cells one by one on the board model, each
// remembered by its marks.
class BruteForceNotakto {
  public:
    bool Wins(const LineBoard& board);
    // The free cells that lead to a lost position.
    std::vector<int> WinningMoves(const LineBoard& board);
    // The opponent's winning moves after the cell is marked.
    int WinningReplies(const LineBoard& board, int cell);

  private:
    static std::vector<bool> Key(const LineBoard& board);

    std::map<std::vector<bool>, bool> known_;
};
