#include "record/StatsTally.h"

#include <algorithm>
#include <tuple>

#include "record/SolitaireBestKnown.h"

namespace {

int KindOrder(const StatsLine& line) {
    if (line.game == "Solitare") return 2;
    return line.mode == "machine" ? 0 : 1;
}

}  // namespace

std::size_t StatsTally::LevelIndex(const std::string& level) {
    const auto found = std::find(levels_.begin(), levels_.end(), level);
    if (found != levels_.end()) return static_cast<std::size_t>(found - levels_.begin());
    levels_.push_back(level);
    return levels_.size() - 1;
}

void StatsTally::Count(std::vector<Game>& games) {
    std::sort(games.begin(), games.end(), [](const Game& a, const Game& b) {
        return a.endedAt != b.endedAt ? a.endedAt < b.endedAt : a.id < b.id;
    });
    for (const Game& game : games) Add(game);
}

void StatsTally::Add(const Game& game) {
    const bool abandoned = game.outcome == Outcome::Abandoned;
    if (game.solitaire) {
        StatsLine& line = LineFor(2, game.size, 0, 0);
        Score(line, game.outcome == Outcome::Won, abandoned);
        line.bestCount = std::max(line.bestCount, game.bestCount);
    } else if (game.machine) {
        Score(LineFor(0, game.size, game.level, 0), game.outcome == Outcome::Won, abandoned);
    } else {
        Score(LineFor(1, game.size, 0, 0), game.winner == Winner::First, abandoned);
        Score(LineFor(1, game.size, 0, 1), game.winner == Winner::Second, abandoned);
    }
}

std::vector<StatsLine> StatsTally::Lines() const {
    std::vector<StatsLine> lines = lines_;
    std::sort(lines.begin(), lines.end(), [](const StatsLine& a, const StatsLine& b) {
        return std::make_tuple(KindOrder(a) / 2, a.size, KindOrder(a), a.level, a.player) <
               std::make_tuple(KindOrder(b) / 2, b.size, KindOrder(b), b.level, b.player);
    });
    return lines;
}

StatsLine& StatsTally::LineFor(int kind, int size, std::size_t level, int player) {
    const std::size_t key =
        ((level * 3 + static_cast<std::size_t>(kind)) * 11 + static_cast<std::size_t>(size)) * 2 +
        static_cast<std::size_t>(player);
    const auto [place, added] = index_.try_emplace(key, lines_.size());
    if (added) {
        StatsLine line;
        line.game = kind == 2 ? "Solitare" : "NoTak";
        line.size = size;
        line.mode = kind == 0 ? "machine" : kind == 1 ? "users" : "";
        line.level = kind == 0 ? levels_[level] : "";
        line.player = kind == 1 ? (player == 0 ? "First" : "Second") : "User";
        line.bestKnown = kind == 2 ? SolitaireBestKnown(size) : 0;
        lines_.push_back(line);
    }
    return lines_[place->second];
}

void StatsTally::Score(StatsLine& line, bool won, bool abandoned) {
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
