#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "record/GameSettings.h"
#include "record/RecordedMove.h"

// The game being played, whole in memory, and how much of it the file already holds. A move is taken only
// when it fits the game (a free cell to mark, a marked one to withdraw in Solitaire, a side of the game's
// mode), so that the moves always replay into a board. A Solitaire game that has ended goes on when a mark
// is taken back; its next end replaces the result and keeps the best count.
class CurrentGame {
  public:
    CurrentGame(const GameSettings& settings, std::int64_t startedAt);

    bool Mark(int cell, const std::string& side, std::int64_t at);
    bool Withdraw(int cell, std::int64_t at);
    // Ends the game: Notakto with the side that made the last mark, Solitaire with its count.
    bool Finish(const std::string& winner, std::int64_t at);
    bool SetNumbering(bool shown);
    // The game is left for another one: a game that never ended is recorded as abandoned.
    void Leave(std::int64_t at);

    const GameSettings& settings() const { return settings_; }
    std::int64_t startedAt() const { return startedAt_; }
    const std::vector<RecordedMove>& moves() const { return moves_; }
    bool numbering() const { return numbering_; }
    // Moves made and no end since the last of them: the game to resume.
    bool InPlay() const { return !moves_.empty() && !ended_; }
    // Has the game ended at least once?
    bool EverEnded() const { return everEnded_; }
    std::int64_t endedAt() const { return endedAt_; }
    const std::string& result() const { return result_; }
    const std::string& winner() const { return winner_; }
    int finalCount() const { return static_cast<int>(marked_.count()); }
    int bestCount() const { return bestCount_; }

    // Where the file stands: the game's row (0 before it has one), the moves it holds, and whether it
    // holds the latest end.
    std::int64_t id = 0;
    std::size_t storedMoves = 0;
    bool endStored = true;
    // The file holds nothing of the game (a new file took the place of a broken one).
    void ForgetStorage() {
        id = 0;
        storedMoves = 0;
        endStored = !everEnded_;
    }
    // Does the file lack something of the game?
    bool Unsaved() const { return !moves_.empty() && (id == 0 || storedMoves < moves_.size() || !endStored); }

    // A game read back from the file: its moves are taken again, each checked as a new one is. False when
    // one does not fit or there is none: the file's game cannot be played on.
    bool Restore(std::int64_t rowId, const std::vector<RecordedMove>& moves, bool numbering, bool everEnded,
                 int bestCount);

  private:
    void Take(const RecordedMove& move);

    GameSettings settings_;
    std::int64_t startedAt_ = 0;
    std::vector<RecordedMove> moves_;
    std::bitset<100> marked_;
    bool numbering_ = false;
    bool ended_ = false;
    bool everEnded_ = false;
    std::int64_t endedAt_ = 0;
    std::string result_;
    std::string winner_;
    int bestCount_ = 0;
};
