#pragma once
#include <optional>

#include "board/LineBoard.h"

// The early positions a game's review would take longest to search, worked out beforehand: every position
// of two or three marks on 6 x 6 (see LostOpeningsData.h), whether the side to move has lost it. The opening
// tables hold only the positions the Expert meets on its turn; a player's own openings are found here.
class LostOpenings {
  public:
    // Whether the side to move has lost the position; none for a position the list does not cover (another
    // size or number of marks, or blocked cells other than those its marks block).
    static std::optional<bool> Lost(const LineBoard& board);
};
