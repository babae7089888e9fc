#pragma once
#include <cstdint>
#include <memory>

#include "board/CellSet.h"
#include "board/LineBoard.h"
#include "board/SearchClock.h"

class SolitaireRows;

// The most marks a Solitaire board can hold while it keeps every mark it has now (no line of three in a
// row, column or diagonal), with one such board; and, when that is below a target (the size's best known
// count), whether taking back one of the marks lets more be reached. Worked out row by row
// (SolitaireRows), by the clock in as many Steps as wanted, or in one go by Analyse.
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

    SolitaireCompletion();
    ~SolitaireCompletion();

    // The marks are the board's; its blocked cells are taken as following from them.
    void Start(const LineBoard& board, int target);
    // Works until the clock reads the deadline; true once the result is there.
    bool Step(const SearchClock& clock, std::int64_t deadline);
    bool Done() const { return done_; }
    const Result& result() const { return result_; }

    static Result Analyse(const LineBoard& board, int target);

  private:
    bool Advance(const SearchClock* clock, std::int64_t deadline);

    LineBoard board_;
    int target_ = 0;
    std::unique_ptr<SolitaireRows> kept_;
    std::unique_ptr<SolitaireRows> dropping_;
    Result result_;
    bool done_ = true;
};
