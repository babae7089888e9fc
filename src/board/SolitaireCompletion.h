#pragma once
#include "board/CellSet.h"
#include "board/LineBoard.h"

// The most marks a Solitaire board can hold while it keeps every mark it has now (no line of three in a
// row, column or diagonal), with one such board; and, when that is below a target, whether taking back one
// of the marks lets more be reached. Found row by row: a board is a sequence of rows, each without three
// in a row, in which every three rows in a row hold no line; the best count is carried over pairs of
// consecutive rows, each row restricted to patterns that hold the row's marks.
class SolitaireCompletion {
  public:
    struct Result {
        // The most marks reachable keeping every current mark; -1 when the marks themselves hold a line.
        int reachable = -1;
        // A board that reaches it, its current marks included.
        CellSet best;
        // A current mark whose taking back lets more be reached (when reachable is below the target), with
        // what is reachable then and a board that reaches it; kNoCell when none helps.
        int withdraw = kNoCell;
        int reachableAfterWithdraw = -1;
        CellSet bestAfterWithdraw;
    };

    // The marks are the board's; its blocked cells are taken as following from them.
    static Result Analyse(const LineBoard& board, int target);
};
