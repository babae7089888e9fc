#pragma once
#include <array>

#include "board/LineGeometry.h"

// What the exact search found of the moves of a Notakto position: for each playable cell (by the board
// model's index), how many of the opponent's replies then win. A move wins when it leaves the opponent
// none; the position is won when one of its moves wins.
struct ExactAnalysis {
    // What is asked: every move's outcome, and in a lost position every move's count; or only what a
    // decision needs: one winning move of a won position, and the moves with the fewest winning replies of
    // a lost one.
    enum class Detail { kEveryMove, kDecision };
    // A losing move whose winning replies were not counted (a decision stops counting once a move has more
    // than the fewest).
    static constexpr int kLosing = -1;
    // A move a decision did not look at, having found a winning one.
    static constexpr int kUnsearched = -2;

    struct Move {
        int cell;
        // The opponent's winning replies after the move (0: the move wins), kLosing or kUnsearched.
        int winningReplies;
    };

    // Whether the outcome is known (a search stopped early may not know it), and whether all that was asked
    // is known.
    bool settled = false;
    bool complete = false;
    bool wins = false;
    // The move to play: a winning move, or one with the fewest winning replies; -1 without a move.
    int best = -1;
    int count = 0;
    std::array<Move, LineGeometry::kMaxSide * LineGeometry::kMaxSide> moves{};

    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }
    int WinningMoves() const {
        int winning = 0;
        for (const Move& move : *this) winning += move.winningReplies == 0;
        return winning;
    }
    int BestCell() const { return best < 0 ? kNoCell : moves[static_cast<std::size_t>(best)].cell; }
};
