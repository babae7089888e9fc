#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BruteForceNotakto.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"

namespace {

constexpr std::size_t kTableBytes = std::size_t{16} << 20;
using Solver = GrundySolver<NarrowLayout>;
using Position = BitPosition<NarrowLayout>;

std::uint64_t MarksOf(const LineBoard& board) {
    std::uint64_t marks = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (board.IsMarked(cell)) marks |= std::uint64_t{1} << cell;
    }
    return marks;
}

// Every position reachable from the empty board, each once.
void Reachable(const LineBoard& board, std::set<std::uint64_t>& seen, std::vector<LineBoard>& found) {
    if (!seen.insert(MarksOf(board)).second) return;
    found.push_back(board);
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        Reachable(next, seen, found);
    }
}

std::string Shown(const LineBoard& board) {
    std::string shown;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        shown += board.IsMarked(cell) ? 'X' : board.IsBlocked(cell) ? '#' : '.';
        if (cell % board.side() == board.side() - 1) shown += '/';
    }
    return shown;
}

// The solver's analysis against the brute force: the outcome, the winning moves and, in a lost position,
// every move's number of winning replies.
void ExpectSameAsBruteForce(Solver& solver, BruteForceNotakto& brute, const LineBoard& board) {
    ExactAnalysis analysis;
    ASSERT_TRUE(solver.Analyse(Position::FromBoard(board), analysis));
    const std::vector<int> winning = brute.WinningMoves(board);
    ASSERT_EQ(analysis.wins, !winning.empty()) << Shown(board);
    std::vector<int> found;
    for (const ExactAnalysis::Move& move : analysis) {
        const int cell = move.cell;
        ASSERT_TRUE(board.IsFree(cell)) << Shown(board);
        if (move.winningReplies == 0) found.push_back(cell);
        if (!analysis.wins) {
            ASSERT_EQ(move.winningReplies, brute.WinningReplies(board, cell)) << Shown(board);
        }
    }
    int free = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) free += board.IsFree(cell);
    ASSERT_EQ(analysis.count, free) << Shown(board);
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, winning) << Shown(board);
}

TEST(GrundySolver, AgreesWithBruteForceOnEveryReachablePositionOfThreeAndFour) {
    for (int side : {3, 4}) {
        std::set<std::uint64_t> seen;
        std::vector<LineBoard> positions;
        Reachable(LineBoard(side), seen, positions);
        GrundyTable table(kTableBytes);
        Solver solver(table);
        BruteForceNotakto brute;
        for (const LineBoard& board : positions) ExpectSameAsBruteForce(solver, brute, board);
        EXPECT_GT(positions.size(), side == 3 ? 100u : 10000u);
    }
}

TEST(GrundySolver, AgreesWithBruteForceOnSampledFiveByFivePositions) {
    std::mt19937 random(17);
    GrundyTable table(kTableBytes);
    Solver solver(table);
    BruteForceNotakto brute;
    for (int sample = 0; sample < 40; ++sample) {
        LineBoard board(5);
        const int marks = 6 + sample % 5;
        for (int made = 0; made < marks; ++made) {
            std::vector<int> free;
            for (int cell = 0; cell < 25; ++cell) {
                if (board.IsFree(cell)) free.push_back(cell);
            }
            if (free.empty()) break;
            board.Place(free[random() % free.size()]);
        }
        ExpectSameAsBruteForce(solver, brute, board);
    }
}

TEST(GrundySolver, KnownOpeningsOfTheSmallBoards) {
    GrundyTable table(kTableBytes);
    Solver solver(table);
    ExactAnalysis analysis;
    ASSERT_TRUE(solver.Analyse(Position::FromBoard(LineBoard(3)), analysis));
    EXPECT_TRUE(analysis.wins);
    EXPECT_EQ(analysis.WinningMoves(), 1) << "3 x 3: only the centre";
    ASSERT_TRUE(solver.Analyse(Position::FromBoard(LineBoard(4)), analysis));
    EXPECT_EQ(analysis.WinningMoves(), 4) << "4 x 4: only the corners";
    ASSERT_TRUE(solver.Analyse(Position::FromBoard(LineBoard(5)), analysis));
    EXPECT_FALSE(analysis.wins) << "5 x 5: the second player wins";
}

}  // namespace
