#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/BitLayout.h"
#include "board/GrundySolver.h"
#include "board/GrundyTable.h"
#include "board/LineBoard.h"
#include "board/SearchClock.h"

// The verdicts of a Notakto game played to its end, for its review: before each mark, was the position won
// for the side to move? A mark keeps the win when it leaves the opponent a lost position, loses it when it
// leaves a won one; a mark made in a lost position had no win to keep. Worked out by the exact search
// (the opening tables first), from the last position back so that the later ones' regions serve the earlier
// ones, in slices by a clock's deadline. Boards up to 6 x 6.
class GameVerdicts {
  public:
    enum class Verdict { kUnknown, kKeepsTheWin, kLosesTheWin, kNoWinToKeep };
    static constexpr int kLargestSide = 6;

    // The marks in the order they were made on an N x N board. A mark that does not fit the board (a cell
    // taken or blocked) ends the game there.
    GameVerdicts(int side, const std::vector<int>& marks, std::size_t tableBytes = std::size_t{2} << 20);
    ~GameVerdicts();
    GameVerdicts(const GameVerdicts&) = delete;
    GameVerdicts& operator=(const GameVerdicts&) = delete;

    // Can the game be judged at all (a board of 3 x 3 to 6 x 6)?
    bool judged() const { return judged_; }
    // Searches until the clock reads the deadline; true once every position is known.
    bool Step(const SearchClock& clock, std::int64_t deadline);
    bool Done() const { return left_ == 0; }

    // The marks that fit, and the positions before each (and after the last).
    std::size_t marks() const { return marks_.size(); }
    // Was the position before mark i (i = marks() after the last) won for the side to move; none while
    // not known.
    std::optional<bool> WonBefore(std::size_t i) const { return won_[i]; }
    Verdict Of(std::size_t mark) const;
    // The first mark of the side that lost the game (the one left without a move) that lost a win it had;
    // none while not known, or when that side never had a win to lose.
    std::optional<std::size_t> Slip() const;

  private:
    using Solver = GrundySolver<NarrowLayout>;

    bool judged_ = false;
    std::vector<int> marks_;
    std::vector<LineBoard> positions_;
    std::vector<std::optional<bool>> won_;
    std::size_t left_ = 0;  // positions not known yet, solved from the last back
    std::unique_ptr<GrundyTable> table_;
    std::unique_ptr<Solver> solver_;
};
