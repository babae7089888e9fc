#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "record/StatsLine.h"

// Counts finished and abandoned games into statistics lines, taken in the order they ended so that the
// streaks come out right.
class StatsTally {
  public:
    // One game: its settings' texts, "won", "lost" or "abandoned", the side that won (Notakto) and the
    // best count (Solitaire).
    void Add(const std::string& game, int size, const std::string& mode, const std::string& level,
             const std::string& result, const std::string& winner, int bestCount);
    // The lines: Notakto before Solitaire, by size; against the machine before two users, by level, First
    // before Second.
    std::vector<StatsLine> Lines() const;

  private:
    using Key = std::tuple<int, int, int, std::string, int>;
    StatsLine& LineFor(const Key& key, const std::string& game, int size, const std::string& mode,
                       const std::string& level, const std::string& player);
    static void Count(StatsLine& line, bool won, bool abandoned);

    std::map<Key, StatsLine> lines_;
};
