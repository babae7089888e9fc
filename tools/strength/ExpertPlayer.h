#pragma once
#include <cstdint>

#include "board/LineBoard.h"
#include "board/SteadySearchClock.h"
#include "notakto/ExpertSearch.h"

// The Expert's moves for the user's side of a game, made as the machine makes them: the Expert's search on
// the system's steady clock, seeded, kept through the game so that its tables carry from move to move.
class ExpertPlayer {
  public:
    explicit ExpertPlayer(std::uint64_t seed) : search_(clock_, seed) {}

    int Move(const LineBoard& board) { return search_.Decide(board).cell; }

  private:
    SteadySearchClock clock_;
    ExpertSearch search_;
};
