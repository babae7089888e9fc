/*
 * Checks how a board of square cells finds its lines of three, on small hand-drawn positions whose
 * answers can be worked out by eye. Cells are numbered row by row, so (2,1) on a side of 5 is 11.
 * The geometry gives the windows of a cell, each holding the two other cells of a line through it,
 * and the board reads its marks through them to name blocks and completed lines. Results are
 * flattened into vectors by the Listed overloads, so the comparisons cover order and repeats as
 * well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/LineBoard.h"
#include "support/BoardRows.h"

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
    // Cell 1 is (0,1): it ends lines running down-right, right and down, then comes {0, 2} because
    // it is the middle of the top row's first line.
    EXPECT_EQ(Listed(LineGeometry::WindowsAt(5, 1)), (Pairs{{7, 13}, {2, 3}, {6, 11}, {0, 2}}));
    EXPECT_EQ(LineGeometry::WindowsAt(3, 9).count, 0) << "off the board";
    EXPECT_EQ(LineGeometry::WindowsAt(11, 0).count, 0) << "no such board";
}

TEST(LineBoard, AMarkBlocksEachCompletingCellOnceWhileThreatsListEveryWindow) {
    // With (2,1) and (2,4) marked, a mark on (2,2) makes (2,3) complete two lines and (2,0) one.
    LineBoard board = BoardFromRows({".....", ".....", ".X..X", ".....", "....."});
    // The copy is only marked while the original is placed later, which shows that Place gives the
    // same blocks as Mark followed by Blocks, and carries them out too.
    LineBoard marked = board;
    marked.Mark(12);
    const LineWindows& windows = LineGeometry::WindowsAt(5, 12);
    // Window order decides the list: {13, 14} gives 13, {11, 10} gives 10, and {11, 13} gives 13
    // again.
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
    const LineBoard board = BoardFromRows({".....", ".....", "#X.X.", ".....", "....."});
    const LineWindows& windows = LineGeometry::WindowsAt(5, 12);
    LineBoard marked = board;
    marked.Mark(12);
    // Of the windows with a mark, {13, 14} leaves 14 free, {11, 10} ends at the cell already
    // blocked, and {11, 13} has no cell left to block.
    EXPECT_EQ(Listed(marked.Blocks(windows)), (std::vector<int>{14}));
    EXPECT_TRUE(board.Completes(windows)) << "(2,2) lies between two marks";
    // Cell 7 is diagonal to both marks, but no window of it holds the two together.
    EXPECT_FALSE(board.Completes(LineGeometry::WindowsAt(5, 7)));
}

std::vector<int> Listed(const CellSet& cells) {
    std::vector<int> listed;
    cells.ForEach([&listed](int cell) { listed.push_back(cell); });
    return listed;
}

TEST(LineBoard, CompletingCellsLieInALineWithTwoMarks) {
    // (0,0) and (0,1) make (0,2) complete; (1,1) with (0,0) makes (2,2), with (0,1) makes (2,1).
    const LineBoard board = BoardFromRows({"XX.", ".X.", "..."});
    EXPECT_EQ(Listed(board.Completing()), (std::vector<int>{2, 7, 8}));
    EXPECT_TRUE(LineBoard(4).Completing().Empty());
}

TEST(LineBoard, AWithdrawalFreesTheBlocksThatNoLongerCompleteALine) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int withdrawn;
        std::vector<int> freed;
        std::vector<std::string> after;
    };
    // In the second case cell 2 stays blocked by 5 and 8 after 0 goes, while cell 4 needed 0 and 8
    // and is freed.
    const Case cases[] = {
        {"the block goes with its line", {"XX#", "...", "..."}, 1, {2}, {"X..", "...", "..."}},
        {"a block still in another line stays", {"XX#", ".#X", "..X"}, 0, {4}, {".X#", "..X", "..X"}},
        {"no blocks", {"X..", "...", "..."}, 0, {}, {"...", "...", "..."}},
        {"two blocks of one mark",
         {"X#X#X", ".....", ".....", ".....", "....."},
         2,
         {1, 3},
         {"X...X", ".....", ".....", ".....", "....."}},
    };
    for (const Case& withdrawal : cases) {
        LineBoard board = BoardFromRows(withdrawal.before);
        EXPECT_EQ(Listed(board.Withdraw(withdrawal.withdrawn)), withdrawal.freed) << withdrawal.what;
        // Comparing whole boards also shows that the withdrawn cell is free again and that no
        // other cell changed.
        EXPECT_EQ(board, BoardFromRows(withdrawal.after)) << withdrawal.what;
    }
}

TEST(LineBoard, ABlockNeverCoversAMarkAndAClearedCellIsFree) {
    LineBoard board(3);
    board.Mark(4);
    board.Block(4);
    board.Block(5);
    EXPECT_TRUE(board.IsMarked(4));
    EXPECT_TRUE(board.IsBlocked(5));
    board.Clear(4);
    board.Clear(5);
    EXPECT_EQ(board, LineBoard(3));
}

}  // namespace
