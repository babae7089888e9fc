#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "record/StatsLine.h"

// Counts finished and abandoned games into statistics lines, taken in the order they ended so that the
// streaks come out right. A game is a few numbers, so that ten thousand of them are read and sorted in a
// moment.
class StatsTally {
  public:
    enum class Outcome { Lost, Won, Abandoned };  // for the user, User 1, or Solitaire's best known count
    enum class Winner { None, First, Second };    // between two users
    struct Game {
        std::int64_t endedAt = 0;
        std::int64_t id = 0;
        bool solitaire = false;
        bool machine = false;
        int size = 0;
        std::size_t level = 0;  // from LevelIndex
        Outcome outcome = Outcome::Lost;
        Winner winner = Winner::None;
        int bestCount = 0;
    };

    // The number that stands for the level's text in Game.
    std::size_t LevelIndex(const std::string& level);
    // The games, in any order.
    void Count(std::vector<Game>& games);
    // The lines: Notakto before Solitaire, by size; against the machine (by level) before two users, First
    // before Second.
    std::vector<StatsLine> Lines() const;

  private:
    void Add(const Game& game);
    // The line of a game's kind (0 Notakto against the machine, 1 between users, 2 Solitaire), size, level
    // and player (0 the user or User 1, 1 User 2).
    StatsLine& LineFor(int kind, int size, std::size_t level, int player);
    static void Score(StatsLine& line, bool won, bool abandoned);

    std::vector<std::string> levels_;
    std::unordered_map<std::size_t, std::size_t> index_;
    std::vector<StatsLine> lines_;
};
