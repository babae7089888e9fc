#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFixture.h"

namespace {

class Statistics : public RecordFixture {
  protected:
    // A Notakto game of one mark by the side, which wins.
    void Notakto(int size, const std::string& mode, const std::string& level, const std::string& winner) {
        record().StartGame({"NoTak", size, mode, level, "First"});
        record().Mark(0, winner);
        record().FinishGame(winner);
    }
    void Solitaire(int size, int count) {
        record().StartGame({"Solitare", size, "machine", "classic", "First"});
        for (int cell = 0; cell < count; ++cell) record().Mark(cell, "");
        record().FinishGame("");
    }
};

StatsLine Line(const std::string& game, int size, const std::string& mode, const std::string& level,
               const std::string& player, std::vector<int> counts, int bestCount = 0, int bestKnown = 0) {
    return StatsLine{game,      size,      mode,      level,     player,    counts[0], counts[1],
                     counts[2], counts[3], counts[4], counts[5], bestCount, bestKnown};
}

// Per game and size: against the machine per level, between users per player, Solitaire with its best
// count; the streaks run in the order the games ended, and a game left unended breaks them.
TEST_F(Statistics, CountsAndStreaksPerGameSizeLevelAndPlayer) {
    for (const char* winner : {"User", "User", "Machine", "User", "User", "User"})
        Notakto(3, "machine", "classic", winner);
    Notakto(3, "machine", "expert", "User");
    record().StartGame({"NoTak", 3, "machine", "expert", "First"});
    record().Mark(4, "User");
    Notakto(3, "machine", "expert", "User");
    for (const char* winner : {"First", "First", "Second"}) Notakto(4, "users", "classic", winner);
    Solitaire(3, 5);
    Solitaire(3, 6);
    Solitaire(10, 30);
    Reopen();

    // played, won, lost, abandoned, current streak, best streak
    const std::vector<StatsLine> expected = {
        Line("NoTak", 3, "machine", "classic", "User", {6, 5, 1, 0, 3, 3}),
        Line("NoTak", 3, "machine", "expert", "User", {3, 2, 0, 1, 1, 1}),
        Line("NoTak", 4, "users", "", "First", {3, 2, 1, 0, 0, 2}),
        Line("NoTak", 4, "users", "", "Second", {3, 1, 2, 0, 1, 1}),
        Line("Solitare", 3, "", "", "User", {2, 1, 1, 0, 1, 1}, 6, 6),
        Line("Solitare", 10, "", "", "User", {1, 0, 1, 0, 0, 0}, 30, 52),
    };
    EXPECT_EQ(record().Statistics(), expected);
}

// The review's list, newest first, of one game and size or of all, page by page; abandoned games are not in
// it.
TEST_F(Statistics, TheReviewListsFinishedGamesNewestFirst) {
    Notakto(3, "machine", "classic", "User");
    Solitaire(4, 3);
    Notakto(3, "users", "classic", "Second");
    record().StartGame({"NoTak", 3, "machine", "classic", "First"});
    record().Mark(4, "User");
    Notakto(5, "machine", "classic", "Machine");

    const auto winners = [](const std::vector<GameSummary>& games) {
        std::vector<std::string> found;
        for (const GameSummary& game : games) found.push_back(game.settings.game + game.winner);
        return found;
    };
    EXPECT_EQ(winners(record().FinishedGames()),
              (std::vector<std::string>{"NoTakMachine", "NoTakSecond", "Solitare", "NoTakUser"}));
    EXPECT_EQ(winners(record().FinishedGames({"NoTak", 3, 50, 0})),
              (std::vector<std::string>{"NoTakSecond", "NoTakUser"}));
    EXPECT_EQ(winners(record().FinishedGames({"", 0, 2, 1})),
              (std::vector<std::string>{"NoTakSecond", "Solitare"}));
    EXPECT_TRUE(record().FinishedGames({"Solitare", 3, 50, 0}).empty());
    EXPECT_TRUE(record().Moves(12345).empty());
}

}  // namespace
