#include <gtest/gtest.h>

#include <ostream>

#include "solitaire/SolitairePlay.h"

namespace {

struct WithdrawalCase {
    const char* what;
    Taps selections;
    std::pair<int, int> withdrawn;
    const char* board;
    const char* blocked;  // blockedCell afterwards, in order
    int free;
    int count;
    // Where the scan position ends: on the last blocked cell a rescan of blockedCell looked at.
    std::pair<int, int> held;
};

void PrintTo(const WithdrawalCase& c, std::ostream* out) {
    *out << c.what;
}

class Withdrawal : public ::testing::TestWithParam<WithdrawalCase> {};

// A second tap on a selected cell frees it and every block that no longer completes a line; the count,
// the label and the free count follow in single steps, and a game end is taken back.
TEST_P(Withdrawal, FreesTheCellAndTheBlocksThatNoLongerCompleteALine) {
    const WithdrawalCase& c = GetParam();
    SolitairePlay play(3);
    play.TapCells(c.selections);
    SolitaireLogic& solitaire = play.solitaire();
    solitaire.GameOver = true;
    play.Press(c.withdrawn.first, c.withdrawn.second);
    EXPECT_EQ(play.Picture(), c.board);
    EXPECT_EQ(play.BlockedCells(), c.blocked);
    EXPECT_EQ(solitaire.TotalAvailableCell, c.free);
    EXPECT_EQ(solitaire.MainCount, c.count);
    EXPECT_EQ(play.Label(), "Your Selection: " + std::to_string(c.count));
    EXPECT_FALSE(solitaire.GameOver);
    EXPECT_EQ(play.Cell(c.withdrawn.first, c.withdrawn.second).picture, "FreedCell");
    EXPECT_EQ(solitaire.VerticalBottom[0], nullptr) << "the direction arrays are emptied";
    EXPECT_EQ(solitaire.k, 0);
    EXPECT_EQ(std::pair(solitaire.HoldInstanceRow, solitaire.HoldInstanceCol), c.held);
    EXPECT_EQ(std::pair(solitaire.posRow, solitaire.posCol), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Withdrawal,
    ::testing::Values(
        WithdrawalCase{
            "the block goes with its line", {{0, 0}, {0, 1}}, {0, 1}, "X../.../...", "", 8, 1, {0, 2}},
        WithdrawalCase{"a block still in a line stays",
                       {{0, 0}, {0, 1}, {1, 2}, {2, 2}},
                       {0, 0},
                       ".X#/..X/..X",
                       "0,2",
                       5,
                       3,
                       {0, 2}},
        WithdrawalCase{"no blocks", {{0, 0}, {1, 2}}, {1, 2}, "X../.../...", "", 8, 1, {1, 2}},
        WithdrawalCase{"the only selection", {{1, 1}}, {1, 1}, ".../.../...", "", 9, 0, {1, 1}}),
    [](const auto& info) { return CaseName(info); });

TEST(Withdrawal, AFreedBlockShowsTheFreeCellPictureAndCanBeSelectedAgain) {
    SolitairePlay play(3);
    play.TapCells({{0, 0}, {0, 1}, {0, 1}});
    EXPECT_EQ(play.Cell(0, 2).picture, "FreedCell");
    EXPECT_EQ(play.Cell(0, 2).tag, "Untagged");
    play.Press(0, 2);
    EXPECT_EQ(play.Picture(), "X#X/.../...");
    EXPECT_EQ(play.BlockedCells(), "0,1");
}

// On 5 x 5, withdrawing (2,2) frees six of eight blocks; the two still in a line with two other selections
// stay, in their order.
TEST(Withdrawal, KeepsTheOrderOfTheBlocksThatStay) {
    SolitairePlay play(5);
    play.TapCells({{2, 1}, {2, 2}, {1, 2}, {3, 3}});
    ASSERT_EQ(play.BlockedCells(), "2,0 2,3 3,0 3,2 0,2 0,3 1,1 4,4");
    play.Press(2, 2);
    EXPECT_EQ(play.BlockedCells(), "3,0 0,3");
    EXPECT_EQ(play.Picture(), "...#./..X../.X.../#..X./.....");
    EXPECT_EQ(play.solitaire().TotalAvailableCell, 20);
    EXPECT_EQ(std::pair(play.solitaire().HoldInstanceRow, play.solitaire().HoldInstanceCol), std::pair(0, 3));
}

}  // namespace
