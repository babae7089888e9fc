#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordFixture.h"

namespace {

using RecordedGame = RecordFixture;

RecordedMove MarkOf(int cell, const std::string& side, std::int64_t at) {
    return RecordedMove{MoveKind::Mark, cell, side, at};
}

// A game recorded move by move reads back whole after the app starts again: its settings, each move with
// its cell, side and time, the result, the final count and both times.
TEST_F(RecordedGame, AGameRecordedMoveByMoveReadsBackWhole) {
    const GameSettings settings{"NoTak", 4, "machine", "classic", "Second"};
    record().StartGame(settings);  // at clock + 1 s
    const std::int64_t started = clock;
    Play({5, 0, 15, 9, 3}, "Machine", "User");
    record().FinishGame("Machine");
    const int savesWhilePlaying = saves;
    Reopen();

    const std::vector<GameSummary> games = record().FinishedGames();
    ASSERT_EQ(games.size(), 1u);
    const GameSummary& game = games[0];
    EXPECT_EQ(game.settings, settings);
    EXPECT_EQ(game.startedAt, started);
    EXPECT_EQ(game.endedAt, started + 6000);
    EXPECT_EQ(game.result, "lost");
    EXPECT_EQ(game.winner, "Machine");
    EXPECT_EQ(game.finalCount, 5);
    EXPECT_EQ(game.moveCount, 5);
    const std::vector<RecordedMove> expected = {
        MarkOf(5, "Machine", started + 1000), MarkOf(0, "User", started + 2000),
        MarkOf(15, "Machine", started + 3000), MarkOf(9, "User", started + 4000),
        MarkOf(3, "Machine", started + 5000)};
    EXPECT_EQ(record().Moves(game.id), expected);
    EXPECT_FALSE(record().Unfinished());
    // Each move and the end were one change each, saved as it was made.
    EXPECT_EQ(savesWhilePlaying, 6);
    EXPECT_TRUE(logged.empty());
}

// The results of each kind of game: against the machine from the user's side, between users from User 1's
// side with the winner named, Solitaire against the best known count (with its withdrawals counted out).
TEST_F(RecordedGame, ResultsAndCountsOfEachKindOfGame) {
    struct Case {
        GameSettings settings;
        std::string side;
        std::string other;
        std::vector<int> cells;
        std::vector<int> withdrawn;
        std::string winner;
        std::string result;
        int finalCount;
    };
    const std::vector<Case> cases = {
        {{"NoTak", 3, "machine", "classic", "First"}, "User", "Machine", {4, 0, 8}, {}, "User", "won", 3},
        {{"NoTak", 5, "users", "classic", "First"}, "First", "Second", {0, 1, 2, 3}, {}, "Second", "lost", 4},
        {{"NoTak", 5, "users", "classic", "Second"}, "Second", "First", {0, 1, 2}, {}, "First", "won", 3},
        {{"Solitare", 3, "machine", "classic", "First"}, "", "", {0, 1, 3, 5, 7, 8, 2}, {2}, "", "won", 6},
        {{"Solitare", 4, "users", "classic", "First"}, "", "", {0, 1, 4}, {1}, "", "lost", 2},
    };
    for (const Case& c : cases) {
        record().StartGame(c.settings);
        Play(c.cells, c.side, c.other);
        for (const int cell : c.withdrawn) record().Withdraw(cell);
        record().FinishGame(c.winner);
    }
    Reopen();
    const std::vector<GameSummary> games = record().FinishedGames();
    ASSERT_EQ(games.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const GameSummary& game = games[cases.size() - 1 - i];  // newest first
        SCOPED_TRACE(cases[i].settings.game + " " + std::to_string(cases[i].settings.size));
        EXPECT_EQ(game.settings, cases[i].settings);
        EXPECT_EQ(game.result, cases[i].result);
        EXPECT_EQ(game.winner, cases[i].winner);
        EXPECT_EQ(game.finalCount, cases[i].finalCount);
    }
}

// A record kept in memory records and reads back like one in a file, within its run, and leaves no file.
TEST_F(RecordedGame, ARecordInMemoryWorksWithinItsRunAndLeavesNoFile) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    Close();
    std::filesystem::remove(DatabasePath());
    {
        PlayerRecord memory(Hooks());
        ASSERT_TRUE(memory.kept());
        memory.StartGame({"NoTak", 3, "users", "classic", "First"});
        memory.Mark(4, "First");
        memory.FinishGame("First");
        memory.StartGame({"Solitare", 5, "machine", "classic", "First"});
        memory.Mark(0, "");
        EXPECT_EQ(memory.FinishedGames().size(), 1u);
        EXPECT_EQ(memory.Statistics().size(), 2u);
        EXPECT_TRUE(memory.Unfinished());
    }
    PlayerRecord again(Hooks());
    EXPECT_TRUE(again.FinishedGames().empty());
    EXPECT_FALSE(again.Unfinished());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(logged.empty());
    std::filesystem::current_path(before);
}

}  // namespace
