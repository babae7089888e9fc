#include "record/StatsTally.h"

#include <algorithm>

#include "record/SolitaireBestKnown.h"

void StatsTally::Add(const std::string& game, int size, const std::string& mode, const std::string& level,
                     const std::string& result, const std::string& winner, int bestCount) {
    const bool abandoned = result == "abandoned";
    if (game == "Solitare") {
        StatsLine& line = LineFor(Key{1, size, 0, "", 0}, game, size, "", "", "User");
        Count(line, result == "won", abandoned);
        line.bestCount = std::max(line.bestCount, bestCount);
        line.bestKnown = SolitaireBestKnown(size);
    } else if (mode == "machine") {
        Count(LineFor(Key{0, size, 0, level, 0}, game, size, mode, level, "User"), result == "won",
              abandoned);
    } else {
        Count(LineFor(Key{0, size, 1, "", 0}, game, size, mode, "", "First"), winner == "First", abandoned);
        Count(LineFor(Key{0, size, 1, "", 1}, game, size, mode, "", "Second"), winner == "Second", abandoned);
    }
}

std::vector<StatsLine> StatsTally::Lines() const {
    std::vector<StatsLine> lines;
    lines.reserve(lines_.size());
    for (const auto& entry : lines_) lines.push_back(entry.second);
    return lines;
}

StatsLine& StatsTally::LineFor(const Key& key, const std::string& game, int size, const std::string& mode,
                               const std::string& level, const std::string& player) {
    const auto [place, added] = lines_.try_emplace(key);
    if (added) {
        StatsLine& line = place->second;
        line.game = game;
        line.size = size;
        line.mode = mode;
        line.level = level;
        line.player = player;
    }
    return place->second;
}

void StatsTally::Count(StatsLine& line, bool won, bool abandoned) {
    ++line.played;
    if (abandoned) {
        ++line.abandoned;
        line.currentStreak = 0;
    } else if (won) {
        ++line.won;
        line.bestStreak = std::max(line.bestStreak, ++line.currentStreak);
    } else {
        ++line.lost;
        line.currentStreak = 0;
    }
}
