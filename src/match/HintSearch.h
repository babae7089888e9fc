#pragma once
#include <cstdint>
#include <memory>

#include "board/LineBoard.h"
#include "board/SearchClock.h"
#include "board/SolitaireCompletion.h"
#include "match/Hint.h"
#include "notakto/ExpertSearch.h"

// Works out a hint, by the clock in as many Steps as wanted: in Notakto the Expert's search for the side to
// move (with a search of its own, so that a hint never changes the machine's play), in Solitaire the best
// completion of the marks. Its seed is fixed, so that a hint asked of the same board twice is the same.
class HintSearch {
  public:
    explicit HintSearch(const SearchClock& clock);

    void StartNotakto(const LineBoard& board);
    // target: the size's best known count.
    void StartSolitaire(const LineBoard& board, int target);
    // Searches until the clock reads the deadline; true once the hint is there.
    bool Step(std::int64_t deadline);
    bool StepSlice() { return Step(clock_.NowMicros() + ExpertSearch::kSliceMicros); }
    const Hint& hint() const { return hint_; }

  private:
    void TakeMove();
    void TakeCompletion();

    const SearchClock& clock_;
    // Made at the first Notakto hint: it holds the move search's tables.
    std::unique_ptr<ExpertSearch> moves_;
    SolitaireCompletion completion_;
    LineBoard board_;
    Hint hint_;
    bool done_ = true;
};
