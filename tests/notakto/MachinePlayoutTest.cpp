#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "notakto/MachineTestBoard.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells Listed(const CellList& list, const MachineTestBoard& board) {
    Cells cells;
    for (int i = 0; i < list.Count(); ++i) cells.emplace_back(list[i] / board.side, list[i] % board.side);
    return cells;
}

// One simulated mark S on a board. Besides the tags ('X', '#'), 'O' is a cell already in the playout's
// OccupiedList, 'b' one already in its blockedList; S is appended to OccupiedList before the scan.
struct ScanCase {
    const char* what;
    std::vector<std::string> rows;
    Cells blocked;  // blockedList after the scan, in order
};

void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.what;
}

class MachineScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MachineScan, AppendsEveryFreeCellInALineWithTheMarkAndAnOccupiedCell) {
    const ScanCase& scan = GetParam();
    MachineTestBoard board(scan.rows);
    CellList occupied;
    CellList blocked;
    int mark = -1;
    for (int r = 0; r < board.side; ++r) {
        for (int c = 0; c < board.side; ++c) {
            const char kind = scan.rows[r][c];
            if (kind == 'O') occupied.Add(board.Index(r, c));
            if (kind == 'b') blocked.Add(board.Index(r, c));
            if (kind == 'S') mark = board.Index(r, c);
        }
    }
    occupied.Add(mark);
    board.logic->FindAdjacentForMachine(mark, occupied, blocked);
    EXPECT_EQ(Listed(blocked, board), scan.blocked) << scan.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MachineScan,
    ::testing::Values(
        ScanCase{
            "3x3 right end window; the column's far end is a real block", {"X#X", "SX.", "#X#"}, {{1, 2}}},
        ScanCase{"3x3 nothing to block next to the bottom edge", {"XX#", "X#X", "#S."}, {}},
        ScanCase{"left edge: no window wraps into the row above",
                 {".....", "....X", "S....", ".....", "....."},
                 {}},
        ScanCase{"right edge: no window wraps into the row below",
                 {".....", ".....", "....S", "X....", "....."},
                 {}},
        ScanCase{"left edge, right end window", {".....", ".....", "SX...", ".....", "....."}, {{2, 2}}},
        ScanCase{"column 1: right end window and horizontal middle window",
                 {".....", ".....", ".SX..", ".....", "....."},
                 {{2, 3}, {2, 0}}},
        ScanCase{"column 1: falling middle window", {".....", "X....", ".S...", ".....", "....."}, {{3, 2}}},
        ScanCase{"column 1: rising middle window", {".....", ".....", ".S...", "X....", "....."}, {{1, 2}}},
        ScanCase{"top edge: down end window only", {"..S..", "..X..", ".....", ".....", "....."}, {{2, 2}}},
        ScanCase{"corner: upper left end window", {".....", ".....", ".....", "...X.", "....S"}, {{2, 2}}},
        ScanCase{"end window with the free cell next to the mark",
                 {"X....", ".....", "..S..", ".....", "....."},
                 {{1, 1}}},
        ScanCase{"a real block is never listed", {".....", ".....", ".#SX#", ".....", "....."}, {}},
        ScanCase{"a cell in two windows is listed once",
                 {".....", ".....", "X.SX.", ".....", "....."},
                 {{2, 4}, {2, 1}}},
        ScanCase{"a cell of OccupiedList counts as marked",
                 {"..O..", ".....", "..S..", ".....", "....."},
                 {{1, 2}}},
        ScanCase{
            "a cell of blockedList is not free", {".....", ".....", "XbS..", ".....", "....."}, {{2, 1}}},
        ScanCase{"both ends free: nothing", {".....", ".....", "..S..", ".....", "....."}, {}}));

// Runs many playouts of one candidate of the board and returns how many the machine won.
int Wins(MachineTestBoard& board, int r, int c, int playouts) {
    int wins = 0;
    for (int i = 0; i < playouts; ++i) wins += board.logic->Playout(&board.At(r, c), board.playable) ? 1 : 0;
    return wins;
}

TEST(MachinePlayout, FixedPositionsGiveFixedResults) {
    struct Case {
        std::vector<std::string> rows;
        Cells candidates;
        bool machineWins;
    };
    const std::vector<Case> cases = {
        // The candidate's mark blocks the other one: no draw, the machine made the last mark.
        {{"X#X", ".X.", "#X#"}, {{1, 0}, {1, 2}}, true},
        // The candidate blocks nothing: the user takes the other cell.
        {{"XX#", "X#X", "#.."}, {{2, 1}, {2, 2}}, false},
        // A single playable cell: the candidate is the last mark.
        {{"XX#", "X#X", "#X."}, {{2, 2}}, true},
    };
    for (const Case& position : cases) {
        MachineTestBoard board(position.rows, 7);
        for (const auto& [r, c] : position.candidates) {
            EXPECT_EQ(Wins(board, r, c, 100), position.machineWins ? 100 : 0) << r << "," << c;
        }
    }
}

TEST(MachinePlayout, LeavesTheRealBoardAsItIs) {
    MachineTestBoard board({"X...", ".#..", "....", "..X."}, 3);
    Wins(board, 0, 1, 200);
    std::string tags;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) tags += board.At(r, c).tag.substr(0, 1);
    }
    EXPECT_EQ(tags, "SUUUUBUUUUUUUUSU");
    EXPECT_EQ(board.logic->TotalAvailableCell, 13);
}

TEST(MachinePlayout, WinRatesMatchUniformDrawsAmongTheFreeCells) {
    // Exact chances that the machine makes the last mark from the empty 3 x 3 board when both sides
    // then mark uniformly random free cells, found by enumerating every game.
    struct Case {
        int r, c;
        double chance;
    };
    const std::vector<Case> cases = {{0, 0, 0.6801587}, {0, 1, 0.5215278}, {1, 1, 0.8472222}};
    MachineTestBoard board({"...", "...", "..."}, 11);
    const int playouts = 20000;
    for (const Case& start : cases) {
        const double rate = static_cast<double>(Wins(board, start.r, start.c, playouts)) / playouts;
        EXPECT_NEAR(rate, start.chance, 0.015) << start.r << "," << start.c;
    }
}

TEST(MachinePlayout, CellOutsideTheGridWinsNothing) {
    MachineTestBoard board({"...", "...", "..."});
    Element stranger("Stranger");
    EXPECT_FALSE(board.logic->Playout(&stranger, board.playable));
    EXPECT_FALSE(board.logic->Playout(nullptr, board.playable));
}

// The same list object with other entries is another list: the playouts take the board afresh.
TEST(MachinePlayout, AListChangedInPlaceIsTakenAfresh) {
    MachineTestBoard board({"...", "...", "..."});
    std::vector<Element*> candidates = {&board.At(0, 0)};
    EXPECT_TRUE(board.logic->Playout(&board.At(0, 0), candidates));
    candidates[0] = &board.At(1, 1);
    EXPECT_TRUE(board.logic->Playout(&board.At(1, 1), candidates));
    EXPECT_FALSE(board.logic->Playout(&board.At(0, 0), candidates));
}

}  // namespace
