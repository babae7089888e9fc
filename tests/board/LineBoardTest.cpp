#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/LineBoard.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs Listed(const LineWindows& windows) {
    Pairs pairs;
    for (const LineWindow& window : windows) pairs.emplace_back(window.first, window.second);
    return pairs;
}

std::vector<int> Listed(const BlockList& cells) {
    return {cells.begin(), cells.end()};
}

// The board from rows of 'X' (marked), '#' (blocked) and '.' (free).
LineBoard Board(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    CellSet marked, blocked;
    for (int i = 0; i < n * n; ++i) {
        if (rows[i / n][i % n] == 'X') marked.Add(i);
        if (rows[i / n][i % n] == '#') blocked.Add(i);
    }
    return LineBoard(n, marked, blocked);
}

TEST(LineGeometry, TheTwelveWindowsOfACellInTheirFixedOrder) {
    // The centre of 5 x 5 (cell 12): every window lies on the board.
    EXPECT_EQ(Listed(LineGeometry::WindowsAt(5, 12)), (Pairs{{6, 0},
                                                             {16, 20},
                                                             {8, 4},
                                                             {18, 24},
                                                             {13, 14},
                                                             {11, 10},
                                                             {7, 2},
                                                             {17, 22},
                                                             {7, 17},
                                                             {11, 13},
                                                             {6, 18},
                                                             {8, 16}}));
    // A corner keeps its three end windows, a cell next to it the middle windows along the edge.
    EXPECT_EQ(Listed(LineGeometry::WindowsAt(5, 0)), (Pairs{{6, 12}, {1, 2}, {5, 10}}));
    EXPECT_EQ(Listed(LineGeometry::WindowsAt(5, 1)), (Pairs{{7, 13}, {2, 3}, {6, 11}, {0, 2}}));
    EXPECT_EQ(LineGeometry::WindowsAt(3, 9).count, 0) << "off the board";
    EXPECT_EQ(LineGeometry::WindowsAt(11, 0).count, 0) << "no such board";
}

TEST(LineBoard, AMarkBlocksEachCompletingCellOnceWhileThreatsListEveryWindow) {
    // With (2,1) and (2,4) marked, a mark on (2,2) makes (2,3) complete two lines and (2,0) one.
    LineBoard board = Board({".....", ".....", ".X..X", ".....", "....."});
    LineBoard marked = board;
    marked.Mark(12);
    const LineWindows& windows = LineGeometry::WindowsAt(5, 12);
    EXPECT_EQ(Listed(marked.Threats(windows)), (std::vector<int>{13, 10, 13}));
    EXPECT_EQ(Listed(marked.Blocks(windows)), (std::vector<int>{13, 10}));
    EXPECT_TRUE(marked.IsFree(13)) << "naming the blocks changes nothing";
    EXPECT_EQ(Listed(board.Place(12)), (std::vector<int>{13, 10}));
    EXPECT_TRUE(board.IsMarked(12));
    EXPECT_TRUE(board.IsBlocked(13));
    EXPECT_TRUE(board.IsBlocked(10));
    EXPECT_TRUE(board.IsFree(7));
}

TEST(LineBoard, ABlockedCellIsNeverBlockedAgainAndTwoMarksMakeALine) {
    const LineBoard board = Board({".....", ".....", "#X.X.", ".....", "....."});
    const LineWindows& windows = LineGeometry::WindowsAt(5, 12);
    LineBoard marked = board;
    marked.Mark(12);
    EXPECT_EQ(Listed(marked.Blocks(windows)), (std::vector<int>{14}));
    EXPECT_TRUE(board.Completes(windows)) << "(2,2) lies between two marks";
    EXPECT_FALSE(board.Completes(LineGeometry::WindowsAt(5, 7)));
}

}  // namespace
