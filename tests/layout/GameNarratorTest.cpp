#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notakto/PlayFixture.h"

namespace {

// The lines said since the last call.
std::vector<std::string> Said(PlayFixture& play) {
    std::vector<std::string> lines = std::move(play.platform.announced);
    play.platform.announced.clear();
    return lines;
}

// Against the machine each mark is said with the count and the turn, the machine's reply after it, a refused
// press with its reason, and the result with the end.
TEST(GameNarrator, AgainstTheMachineSaysEachMarkTheTurnAndTheResult) {
    PlayFixture play;
    play.OpenAndStart({"NoTak", 3, true, "First"});
    play.Press(0, 0);
    EXPECT_EQ(Said(play),
              std::vector<std::string>{"You marked row 1, column 1. 8 cells free. Machine to move."});
    play.Press(2, 2);
    EXPECT_EQ(Said(play), std::vector<std::string>{"The machine is to move."});
    play.clock.Seconds(0.5);
    const std::vector<std::string> reply = Said(play);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0].rfind("The machine marked row ", 0), 0u) << reply[0];
    EXPECT_EQ(reply[0].substr(reply[0].size() - 26), ". 6 cells free. Your turn.") << reply[0];
    play.Press(0, 0);
    EXPECT_EQ(Said(play), std::vector<std::string>{"Row 1, column 1 is already marked."});
    for (int cell = 0; cell < 9 && !play.logic().GameOver; ++cell) {
        if (play.Cell(cell / 3, cell % 3).tag != "Untagged" || play.logic().ComputerHasNotGiven) continue;
        play.Press(cell / 3, cell % 3);
        play.clock.Seconds(0.5);
    }
    play.clock.Seconds(0.5);
    const std::vector<std::string> end = Said(play);
    ASSERT_FALSE(end.empty());
    ASSERT_GE(end.size(), 2u);
    const bool won = play.Find("NotakToWin").active;
    EXPECT_EQ(end.back(),
              won ? "You win: you made the last mark." : "You lose: the machine made the last mark.");
    const std::string& last = end[end.size() - 2];
    EXPECT_EQ(last.substr(last.size() - 16), "No cell is free.") << last;
}

// Between two users the lines name them, a blocked cell's refusal says why, and the winner is the user of
// the last mark.
TEST(GameNarrator, BetweenTwoUsersNamesThemAndTheWinner) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    play.Press(0, 0);
    play.Press(0, 1);
    EXPECT_EQ(Said(play),
              (std::vector<std::string>{"User 1 marked row 1, column 1. 8 cells free. User 2 to move.",
                                        "User 2 marked row 1, column 2. 6 cells free. User 1 to move."}));
    play.Press(0, 2);
    EXPECT_EQ(Said(play), std::vector<std::string>{
                              "Row 1, column 3 is blocked: a mark there would make three in a row."});
    for (int cell : {3, 5, 7, 8}) play.Press(cell / 3, cell % 3);
    play.clock.Seconds(0.2);
    const std::vector<std::string> lines = Said(play);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "User 2 marked row 3, column 3. No cell is free.");
    EXPECT_EQ(lines[4], "User 2 wins: User 2 made the last mark.");
    play.Press(1, 1);
    EXPECT_EQ(Said(play), std::vector<std::string>{
                              "Row 2, column 2 is blocked: a mark there would make three in a row."});
}

// In Solitaire each mark and withdrawal is said with the count, and the full board's count is judged
// against the best known one, again when a board played on is full once more.
TEST(GameNarrator, InSolitaireSaysTheCountAndJudgesItAtTheEnd) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 3, true, "First"});
    play.Press(0, 0);
    play.Press(0, 0);
    EXPECT_EQ(Said(play),
              (std::vector<std::string>{"You marked row 1, column 1. Your selection: 1. 8 cells free.",
                                        "You took back row 1, column 1. Your selection: 0. 9 cells free."}));
    for (int cell : {0, 1, 3, 4}) play.Press(cell / 3, cell % 3);
    play.clock.Seconds(1.5);
    EXPECT_EQ(Said(play).back(), "Nice try! Your selection: 4; the best known count is 6.");
    play.Tap("SolitaireLogic.RePlay");
    for (int cell : {4, 5, 7, 8}) play.Press(cell / 3, cell % 3);
    play.clock.Seconds(0.5);
    const std::vector<std::string> lines = Said(play);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Congrats! Your selection: 6, the best known count.");
}

}  // namespace
