#include "record/CurrentGame.h"

#include <algorithm>

#include "record/SolitaireBestKnown.h"

CurrentGame::CurrentGame(const GameSettings& settings, std::int64_t startedAt)
    : settings_(settings), startedAt_(startedAt) {}

bool CurrentGame::Mark(int cell, const std::string& side, std::int64_t at) {
    if (cell < 0 || cell >= settings_.size * settings_.size || marked_.test(static_cast<std::size_t>(cell)))
        return false;
    if (!settings_.TakesSide(side)) return false;
    // A Notakto game is over for good at its end; Solitaire goes on only after a withdrawal.
    if (ended_) return false;
    Take(RecordedMove{MoveKind::Mark, cell, side, at});
    return true;
}

bool CurrentGame::Withdraw(int cell, std::int64_t at) {
    if (!settings_.IsSolitaire() || cell < 0 || cell >= settings_.size * settings_.size ||
        !marked_.test(static_cast<std::size_t>(cell)))
        return false;
    Take(RecordedMove{MoveKind::Withdrawal, cell, "", at});
    return true;
}

void CurrentGame::Take(const RecordedMove& move) {
    marked_.set(static_cast<std::size_t>(move.cell), move.kind == MoveKind::Mark);
    moves_.push_back(move);
    ended_ = false;
}

bool CurrentGame::Finish(const std::string& winner, std::int64_t at) {
    if (!InPlay()) return false;
    if (settings_.IsSolitaire()) {
        if (!winner.empty()) return false;
        bestCount_ = std::max(bestCount_, finalCount());
        result_ = bestCount_ >= SolitaireBestKnown(settings_.size) ? "won" : "lost";
    } else {
        if (!settings_.TakesSide(winner)) return false;
        bestCount_ = finalCount();
        result_ = winner == "User" || winner == "First" ? "won" : "lost";
    }
    winner_ = winner;
    endedAt_ = at;
    ended_ = true;
    everEnded_ = true;
    endStored = false;
    return true;
}

void CurrentGame::Leave(std::int64_t at) {
    if (everEnded_ || moves_.empty()) return;
    result_ = "abandoned";
    endedAt_ = at;
    ended_ = true;
    everEnded_ = true;
    endStored = false;
}

bool CurrentGame::SetNumbering(bool shown) {
    if (numbering_ == shown) return false;
    numbering_ = shown;
    return true;
}

bool CurrentGame::Restore(std::int64_t rowId, const std::vector<RecordedMove>& moves, bool numbering,
                          bool everEnded, int bestCount) {
    for (const RecordedMove& move : moves) {
        const bool taken = move.kind == MoveKind::Mark ? Mark(move.cell, move.side, move.playedAt)
                                                       : Withdraw(move.cell, move.playedAt);
        if (!taken) return false;
    }
    id = rowId;
    storedMoves = moves_.size();
    numbering_ = numbering;
    everEnded_ = everEnded;
    bestCount_ = bestCount;
    return !moves_.empty();
}
