#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordFixture.h"

namespace {

using Resume = RecordFixture;

std::vector<int> CellsOf(const std::vector<RecordedMove>& moves) {
    std::vector<int> cells;
    for (const RecordedMove& move : moves) cells.push_back(move.cell);
    return cells;
}

// A game left in progress comes back at the next start with its settings, moves and numbering toggle, and
// goes on from there into one whole game.
TEST_F(Resume, TheGameInProgressComesBackAndGoesOn) {
    const GameSettings settings{"Solitare", 6, "users", "classic", "Second"};
    record().StartGame(settings);
    Play({0, 7, 14}, "", "");
    record().Withdraw(7);
    record().SetNumbering(true);
    Reopen();

    const std::optional<UnfinishedGame> left = record().Unfinished();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->settings, settings);
    EXPECT_EQ(CellsOf(left->moves), (std::vector<int>{0, 7, 14, 7}));
    EXPECT_EQ(left->moves[3].kind, MoveKind::Withdrawal);
    EXPECT_TRUE(left->numbering);

    Play({21, 28}, "", "");
    record().SetNumbering(false);
    record().FinishGame("");
    EXPECT_FALSE(record().Unfinished());
    Reopen();
    EXPECT_FALSE(record().Unfinished());
    const std::vector<GameSummary> games = record().FinishedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(CellsOf(record().Moves(games[0].id)), (std::vector<int>{0, 7, 14, 7, 21, 28}));
    EXPECT_EQ(games[0].finalCount, 4);
}

// Starting another game clears what there was to resume at once, before the new game has a move; the game
// left unended counts as abandoned. A game without a move is not kept at all.
TEST_F(Resume, AnotherGameClearsItAndTheLeftGameIsAbandoned) {
    record().StartGame({"NoTak", 5, "machine", "classic", "First"});
    Play({12, 0}, "User", "Machine");
    record().StartGame({"NoTak", 3, "users", "classic", "First"});
    Reopen();
    EXPECT_FALSE(record().Unfinished());
    EXPECT_TRUE(record().FinishedGames().empty());
    const std::vector<StatsLine> lines = record().Statistics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size, 5);
    EXPECT_EQ(lines[0].played, 1);
    EXPECT_EQ(lines[0].abandoned, 1);
}

// A Solitaire board goes on after its end when a mark is taken back: it is the game to resume again, and its
// next end keeps the best count and the result it reached.
TEST_F(Resume, SolitaireGoesOnAfterItsEnd) {
    record().StartGame({"Solitare", 3, "machine", "classic", "First"});
    Play({0, 1, 3, 5, 7, 8}, "", "");
    record().FinishGame("");
    EXPECT_FALSE(record().Unfinished());
    record().Withdraw(8);
    ASSERT_TRUE(record().Unfinished());
    Reopen();
    ASSERT_TRUE(record().Unfinished());
    EXPECT_EQ(record().Unfinished()->moves.size(), 7u);
    record().FinishGame("");
    Reopen();
    const std::vector<GameSummary> games = record().FinishedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].finalCount, 5);
    EXPECT_EQ(games[0].bestCount, 6);
    EXPECT_EQ(games[0].result, "won");
    EXPECT_FALSE(record().Unfinished());
}

// Calls that do not fit the game change nothing, in memory or in the file.
TEST_F(Resume, CallsThatDoNotFitTheGameChangeNothing) {
    const std::vector<std::pair<std::string, std::function<void(PlayerRecord&)>>> cases = {
        {"a cell beyond the board", [](PlayerRecord& r) { r.Mark(16, "User"); }},
        {"a negative cell", [](PlayerRecord& r) { r.Mark(-1, "User"); }},
        {"a cell marked twice", [](PlayerRecord& r) { r.Mark(5, "Machine"); }},
        {"a side of the other mode", [](PlayerRecord& r) { r.Mark(6, "First"); }},
        {"no side", [](PlayerRecord& r) { r.Mark(6, ""); }},
        {"a withdrawal in Notakto", [](PlayerRecord& r) { r.Withdraw(5); }},
        {"a winner of the other mode", [](PlayerRecord& r) { r.FinishGame("Second"); }},
        {"no winner", [](PlayerRecord& r) { r.FinishGame(""); }},
        {"an empty setting key", [](PlayerRecord& r) { r.SetSetting("", "x"); }},
        {"a setting too long", [](PlayerRecord& r) { r.SetSetting("level", std::string(4097, 'x')); }},
    };
    record().StartGame({"NoTak", 4, "machine", "classic", "First"});
    record().Mark(5, "User");
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        const int savesBefore = saves;
        call(record());
        EXPECT_EQ(saves, savesBefore);
        ASSERT_TRUE(record().Unfinished());
        EXPECT_EQ(CellsOf(record().Unfinished()->moves), std::vector<int>{5});
    }
    EXPECT_FALSE(record().Setting(""));
    EXPECT_FALSE(record().Setting("level"));
}

// Settings outside the known ones start no game: the marks that follow are not taken.
TEST_F(Resume, UnknownSettingsStartNoGame) {
    const std::vector<GameSettings> cases = {
        {"Chess", 4, "machine", "classic", "First"}, {"NoTak", 11, "machine", "classic", "First"},
        {"NoTak", 2, "machine", "classic", "First"}, {"NoTak", 4, "robot", "classic", "First"},
        {"NoTak", 4, "machine", "classic", "Third"}, {"NoTak", 4, "machine", "x'y", "First"},
        {"NoTak", 4, "machine", "", "First"},
    };
    for (const GameSettings& settings : cases) {
        SCOPED_TRACE(settings.game + " " + std::to_string(settings.size) + " " + settings.mode + " " +
                     settings.level + " " + settings.first);
        record().StartGame(settings);
        record().Mark(0, "User");
        record().FinishGame("User");
        EXPECT_FALSE(record().Unfinished());
    }
    Reopen();
    EXPECT_FALSE(record().Unfinished());
    EXPECT_TRUE(record().Statistics().empty());
}

// The settings kept across starts.
TEST_F(Resume, SettingsAreKeptAcrossStarts) {
    record().SetSetting("level", "expert");
    record().SetSetting("sound", "off");
    record().SetSetting("level", "classic");
    Reopen();
    EXPECT_EQ(record().Setting("level"), "classic");
    EXPECT_EQ(record().Setting("sound"), "off");
    EXPECT_FALSE(record().Setting("missing"));
}

}  // namespace
