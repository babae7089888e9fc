#pragma once
#include <string>

#include "board/LineGeometry.h"

// A hint for the player to move, as the driver prints it and as the screen words it.
//   Notakto: a winning move (win), the move that leaves the fewest winning replies when every move loses
//   against perfect play (loss), the strongest move found where nothing is proven (open); none when no
//   move is left.
//   Solitaire: the most marks reachable keeping every mark (reach K), with a free cell of such a board to
//   mark, a mark whose taking back lets more be reached, or neither.
struct Hint {
    enum class Kind { kNone, kWin, kLoss, kOpen, kMark, kWithdraw };

    Kind kind = Kind::kNone;
    bool solitaire = false;
    int side = 0;
    // The cell to mark or take back (row * side + column); kNoCell with none.
    int cell = kNoCell;
    // Solitaire: the most marks reachable keeping every mark, and after the withdrawal.
    int reachable = -1;
    int reachableAfter = -1;
    // Solitaire: the size's best known count.
    int target = 0;

    // "win R C", "loss R C", "open R C" or "none"; "reach K mark R C", "reach K withdraw R C", "reach K
    // none".
    std::string Line() const;
    // The line the screen shows with the glowing cell.
    std::string Words() const;
};
