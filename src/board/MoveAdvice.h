#pragma once
#include "board/LineGeometry.h"

// What a search advises the side to move in Notakto: a move, and what is known of it.
struct MoveAdvice {
    // A proven win (the move wins against any defence), a proven loss (every move loses against perfect
    // play; the move leaves the fewest winning replies known), or open: the strongest move found, unproven.
    enum class Verdict { kWin, kLoss, kOpen };
    // Where the advice comes from.
    enum class Source { kNone, kOpeningTable, kReflection, kExact, kTree };

    Verdict verdict = Verdict::kOpen;
    // The move (the board model's cell index); kNoCell when the side to move has none.
    int cell = kNoCell;
    // In a proven loss, the opponent's winning replies after the move, when counted; otherwise -1.
    int winningReplies = -1;
    Source source = Source::kNone;
};
