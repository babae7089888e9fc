#pragma once
#include <cstdint>

#include "board/LineBoard.h"
#include "board/MoveAdvice.h"
#include "board/MoveSearch.h"
#include "board/SearchClock.h"

// The Expert's search of one Notakto move, in slices: the move search with its budget of 48 ms, except that
// an exact search the budget cut short is taken up again, round after round (its table keeps what each
// round found), until it proves the answer. So wherever the exact search reaches (every position up to
// 5 x 5, 6 x 6 from six marks on, a few playable cells on any board) the move is proven, however slow the
// machine; elsewhere it is the strongest move found in the budget.
class ExpertSearch {
  public:
    // The rounds an exact search is given at most: a second and a half of search.
    static constexpr int kMostRounds = 32;
    // The search time of one frame's slice, well within the 8 ms a frame may spend.
    static constexpr std::int64_t kSliceMicros = 6000;

    ExpertSearch(const SearchClock& clock, std::uint64_t seed);

    void Start(const LineBoard& board);
    // Searches until the clock reads the deadline; true once the advice is final.
    bool Step(std::int64_t deadline);
    // One frame's slice: Step with the deadline a slice from now.
    bool StepSlice() { return Step(clock_.NowMicros() + kSliceMicros); }
    const MoveAdvice& Advice() const { return search_.Advice(); }
    // The advice for the board, searched to the end at once.
    MoveAdvice Decide(const LineBoard& board);

  private:
    static MoveSearch::Options OptionsWith(std::uint64_t seed);
    // Did the budget cut the exact search short, before it proved anything?
    bool CutShort() const;

    const SearchClock& clock_;
    MoveSearch search_;
    LineBoard board_;
    int rounds_ = 0;
    bool done_ = true;
};
