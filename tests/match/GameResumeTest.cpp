#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "record/PlayerRecord.h"
#include "support/CaseName.h"
#include "support/DriverLines.h"
#include "support/RecordedApp.h"
#include "support/TempFolder.h"

namespace {

// A game left in the middle, and what the game screen shows of it.
struct LeftGame {
    const char* what;
    QuickStart quickStart;
    std::string moves;  // driver commands
};

void PrintTo(const LeftGame& game, std::ostream* out) {
    *out << game.what;
}

// Everything the game screen shows of a game and its turn.
std::string Screen(RecordedApp& app, int n) {
    std::string probe =
        "board\ntext GameText\ntext AvailableCellCount\nactive TurnIndicator\ntext TurnIndicator\n"
        "text NumberText\npicture Numbered\nget SolitaireLogic.useNum\nget NoTakToLogic.FirstUserTurn\n"
        "get NoTakToLogic.ComputerHasNotGiven\nget SolitaireLogic.MainCount\nactive MachineMark\n"
        "get GsmeController.MachineLevel\n";
    for (int cell = 0; cell < n * n; ++cell) probe += "text Cell" + std::to_string(cell) + "\n";
    return app.Run(probe);
}

// From the splash to the menu, and from there back into the game left unfinished.
constexpr const char* kResume = "wait 3.1\nresume\nwait 1";

class GameResume : public ::testing::TestWithParam<LeftGame> {};

TEST_P(GameResume, BringsBackTheGameLeftAsItWasAfterARestart) {
    const LeftGame& game = GetParam();
    const int n = game.quickStart.size;
    const TempFolder data;
    RecordedApp app(data.path().string(), game.quickStart);
    app.Run("wait 0.5\n" + game.moves + "\nwait 0.5");
    const std::string left = Screen(app, n);
    ASSERT_FALSE(app.failed()) << left;

    app.Restart();
    app.Run("wait 3.1");
    EXPECT_EQ(app.Run("active ResumeButton\ntext ResumeButton"), "true\nResume\n");
    app.Run("resume\nwait 1");
    EXPECT_EQ(Screen(app, n), left);
    EXPECT_EQ(app.engine().ActiveSceneName(), "GamePlay");
    EXPECT_FALSE(app.failed());
    app.Stop();

    // The resumed game is the same game: its moves were not recorded a second time.
    PlayerRecord record(data.path().string(), {});
    ASSERT_TRUE(record.Unfinished());
    EXPECT_EQ(record.Unfinished()->settings.level,
              game.quickStart.againstMachine && game.quickStart.game == "NoTak" ? game.quickStart.level
                                                                                : "classic");
    EXPECT_TRUE(record.FinishedGames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, GameResume,
    ::testing::Values(
        LeftGame{"TwoUsers", {"NoTak", 5, false, "First"}, "cell 0 0\ncell 1 2\ncell 4 4"},
        LeftGame{"AgainstTheMachine", {"NoTak", 4, true, "Second"}, "cell 3 3\nwait 0.3\ncell 0 1"},
        LeftGame{
            "AgainstTheExpert", {"NoTak", 5, true, "First", "expert"}, "cell 2 2\nwait 1\ncell 0 0\nwait 1"},
        LeftGame{"SolitaireNumbered",
                 {"Solitare", 5, true, "First"},
                 "cell 0 0\ncell 0 1\ncell 2 2\ncell 0 1\ncell 4 3\n"
                 "press SolitaireLogic.SelectNumbering"}),
    CaseName<::testing::TestParamInfo<LeftGame>>);

// Left just after the player's mark, before the machine's answer: resumed, the machine answers.
TEST(GameResumeTurn, TheMachineMovesWhenItWasToMove) {
    const TempFolder data;
    {
        PlayerRecord record(data.path().string(), {});
        record.StartGame({"NoTak", 4, "machine", "classic", "First"});
        record.Mark(5, "User");
    }
    RecordedApp app(data.path().string());
    // What the commands said: the events' lines hold the data folder's name, which may hold an X.
    const std::string printed =
        DriverLines(app.Run(std::string(kResume) + "\nboard\ntext TurnIndicator")).said;
    EXPECT_NE(printed.find("\n.X..\n"), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 'X'), 2) << printed;
    EXPECT_NE(printed.find("Your turn\n"), std::string::npos) << printed;
    app.Stop();
    PlayerRecord record(data.path().string(), {});
    ASSERT_TRUE(record.Unfinished());
    const std::vector<RecordedMove> moves = record.Unfinished()->moves;
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].side, "Machine");
}

// The game resumed is over once played to its end, and another game started leaves nothing to resume.
TEST(GameResumeTurn, EndingTheGameOrStartingAnotherLeavesNothingToResume) {
    const TempFolder data;
    RecordedApp app(data.path().string(), QuickStart{"NoTak", 3, false, "First"});
    app.Run("wait 0.5\ncell 0 0");
    app.Restart();
    app.Run(std::string(kResume) + "\ncell 0 1\ncell 1 0\ncell 1 1\ncell 2 2\nwait 1.5");
    EXPECT_EQ(app.Run("get NoTakToLogic.GameOver"), "true\n");
    app.Restart();
    app.Run("wait 3.1");
    EXPECT_EQ(app.Run("resume"), "error: nothing to resume\n");

    app.Restart(QuickStart{"Solitare", 4, true, "First"});
    app.Run("wait 0.5\ncell 0 0");
    app.Restart(QuickStart{"NoTak", 6, true, "First"});
    app.Restart();
    app.Run("wait 3.1");
    EXPECT_EQ(app.Run("resume"), "error: nothing to resume\n");
    app.Stop();
    PlayerRecord record(data.path().string(), {});
    const std::vector<GameSummary> games = record.FinishedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].winner, "Second");
    const std::vector<StatsLine> lines = record.Statistics();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].game, "Solitare");
    EXPECT_EQ(lines[2].abandoned, 1);
}

}  // namespace
