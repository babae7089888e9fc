#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/LineBoard.h"
#include "board/LineGeometry.h"
#include "record/PlayerRecord.h"
#include "support/CaseName.h"
#include "support/RecordedApp.h"
#include "support/TempFolder.h"

namespace {

// A game played on the game screen to its end, move by move, as a player would: each turn the first free
// cell, in Solitaire once taking a mark back and switching the numbers on on the way.
struct PlayedGame {
    const char* what;
    QuickStart quickStart;
    GameSettings settings;
};

void PrintTo(const PlayedGame& game, std::ostream* out) {
    *out << game.what;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

// The board's rows as the driver prints them: the lines of the output that are rows of n cells.
std::vector<std::string> BoardRows(const std::string& printed, int n) {
    std::vector<std::string> rows;
    for (const std::string& line : Lines(printed)) {
        if (static_cast<int>(line.size()) == n && line.find_first_not_of("X#.") == std::string::npos)
            rows.push_back(line);
    }
    return rows;
}

// The board the moves make, in the driver's rows.
std::vector<std::string> Replayed(int n, const std::vector<RecordedMove>& moves) {
    LineBoard board(n);
    for (const RecordedMove& move : moves) {
        if (move.kind == MoveKind::Mark) {
            board.Place(move.cell);
        } else {
            board.Withdraw(move.cell);
        }
    }
    std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
    for (int cell = 0; cell < n * n; ++cell) {
        char& shown = rows[static_cast<std::size_t>(cell / n)][static_cast<std::size_t>(cell % n)];
        shown = board.IsMarked(cell) ? 'X' : board.IsBlocked(cell) ? '#' : '.';
    }
    return rows;
}

int FirstFree(const std::vector<std::string>& rows) {
    for (std::size_t cell = 0; cell < rows.size() * rows.size(); ++cell) {
        if (rows[cell / rows.size()][cell % rows.size()] == '.') return static_cast<int>(cell);
    }
    return kNoCell;
}

class GameRecorder : public ::testing::TestWithParam<PlayedGame> {};

TEST_P(GameRecorder, RecordsEveryMoveOfAGamePlayedToItsEnd) {
    const PlayedGame& game = GetParam();
    const int n = game.settings.size;
    const TempFolder data;
    RecordedApp app(data.path().string(), game.quickStart);
    app.Run("wait 0.5");
    const bool solitaire = game.settings.IsSolitaire();
    for (int turn = 0; turn < n * n; ++turn) {
        const int cell = FirstFree(BoardRows(app.Run("board"), n));
        if (cell == kNoCell) break;
        const std::string tap = "cell " + std::to_string(cell / n) + " " + std::to_string(cell % n);
        app.Run(tap + "\nwait 0.2");
        // Solitaire takes its second mark back, marks it again and shows the numbers.
        if (solitaire && turn == 1) app.Run(tap + "\n" + tap + "\npress SolitaireLogic.SelectNumbering");
    }
    const std::string printed = app.Run("wait 1.5\nboard");
    const std::vector<std::string> shown = BoardRows(printed, n);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(n)) << printed;
    ASSERT_FALSE(app.failed()) << printed;
    app.Stop();

    PlayerRecord record(data.path().string(), {});
    EXPECT_FALSE(record.Unfinished());
    const std::vector<GameSummary> games = record.FinishedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].settings, game.settings);
    const std::vector<RecordedMove> moves = record.Moves(games[0].id);
    EXPECT_EQ(Replayed(n, moves), shown);
    int marks = 0;
    for (const std::string& row : shown) marks += static_cast<int>(std::count(row.begin(), row.end(), 'X'));
    EXPECT_EQ(games[0].finalCount, marks);
    if (solitaire) {
        ASSERT_GE(moves.size(), 4u);
        EXPECT_EQ(moves[2].kind, MoveKind::Withdrawal);
        EXPECT_EQ(moves[2].cell, moves[1].cell);
        EXPECT_EQ(games[0].winner, "");
        return;
    }
    // The sides take turns from the one that moved first, and the last mark's side won.
    const bool machine = game.settings.AgainstMachine();
    const std::string first =
        machine ? (game.settings.first == "First" ? "User" : "Machine") : game.settings.first;
    const std::string second =
        machine ? (first == "User" ? "Machine" : "User") : (first == "First" ? "Second" : "First");
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i].side, i % 2 == 0 ? first : second) << i;
    EXPECT_EQ(games[0].winner, moves.back().side);
    const bool userWon = games[0].winner == "User" || games[0].winner == "First";
    EXPECT_EQ(games[0].result, userWon ? "won" : "lost");
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, GameRecorder,
    ::testing::Values(
        PlayedGame{"NotaktoAgainstTheMachine",
                   {"NoTak", 4, true, "First"},
                   {"NoTak", 4, "machine", "classic", "First"}},
        PlayedGame{
            "TheMachineFirst", {"NoTak", 3, true, "Second"}, {"NoTak", 3, "machine", "classic", "Second"}},
        PlayedGame{"TwoUsers", {"NoTak", 5, false, "Second"}, {"NoTak", 5, "users", "classic", "Second"}},
        PlayedGame{
            "Solitaire", {"Solitare", 4, true, "First"}, {"Solitare", 4, "machine", "classic", "First"}}),
    CaseName<::testing::TestParamInfo<PlayedGame>>);

}  // namespace
