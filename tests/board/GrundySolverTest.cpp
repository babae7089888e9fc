#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BruteForceNotakto.h"
#include "RandomPlay.h"
#include "TickingClock.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"

namespace {

constexpr std::size_t kTableBytes = std::size_t{16} << 20;

std::vector<bool> MarksOf(const LineBoard& board) {
    std::vector<bool> marks;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) marks.push_back(board.IsMarked(cell));
    return marks;
}

// Every position reachable from the empty board, each once.
void Reachable(const LineBoard& board, std::set<std::vector<bool>>& seen, std::vector<LineBoard>& found) {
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

int FreeCells(const LineBoard& board) {
    int free = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) free += board.IsFree(cell);
    return free;
}

// The solver's analysis against the brute force: every move's outcome, in a lost position every move's
// number of winning replies, and a decision's move: a winning one, or one with the fewest replies.
template <class Layout>
void ExpectSameAsBruteForce(GrundySolver<Layout>& solver, BruteForceNotakto& brute, const LineBoard& board) {
    const auto position = BitPosition<Layout>::FromBoard(board);
    ExactAnalysis every, decision;
    ASSERT_TRUE(solver.Analyse(position, every));
    ASSERT_TRUE(solver.Analyse(position, decision, ExactAnalysis::Detail::kDecision, 7));
    ASSERT_TRUE(every.complete && every.settled && decision.complete);
    const std::vector<int> winning = brute.WinningMoves(board);
    ASSERT_EQ(every.wins, !winning.empty()) << Shown(board);
    ASSERT_EQ(decision.wins, every.wins) << Shown(board);
    ASSERT_EQ(every.count, FreeCells(board)) << Shown(board);
    std::vector<int> found;
    int fewest = board.side() * board.side();
    for (const ExactAnalysis::Move& move : every) {
        if (move.winningReplies == 0) found.push_back(move.cell);
        if (!every.wins) {
            ASSERT_EQ(move.winningReplies, brute.WinningReplies(board, move.cell)) << Shown(board);
            fewest = std::min(fewest, move.winningReplies);
        }
    }
    ASSERT_EQ(found, winning) << Shown(board);
    if (every.count == 0) {
        ASSERT_EQ(decision.BestCell(), kNoCell);
        return;
    }
    const ExactAnalysis::Move& chosen = decision.moves[static_cast<std::size_t>(decision.best)];
    if (every.wins) {
        ASSERT_TRUE(std::count(winning.begin(), winning.end(), chosen.cell) == 1) << Shown(board);
    } else {
        ASSERT_EQ(chosen.winningReplies, fewest) << Shown(board);
    }
}

template <class Layout>
void ExpectSampledPositionsSameAsBruteForce(int side, int fewestMarks, int samples, unsigned seed) {
    std::mt19937 random(seed);
    GrundyTable table(kTableBytes);
    GrundySolver<Layout> solver(table);
    BruteForceNotakto brute;
    for (int sample = 0; sample < samples; ++sample) {
        ExpectSameAsBruteForce(solver, brute, RandomPosition(side, fewestMarks + sample % 4, random));
    }
}

TEST(GrundySolver, AgreesWithBruteForceOnEveryReachablePositionOfThreeAndFour) {
    for (int side : {3, 4}) {
        std::set<std::vector<bool>> seen;
        std::vector<LineBoard> positions;
        Reachable(LineBoard(side), seen, positions);
        GrundyTable table(kTableBytes);
        GrundySolver<NarrowLayout> solver(table);
        BruteForceNotakto brute;
        for (const LineBoard& board : positions) ExpectSameAsBruteForce(solver, brute, board);
        EXPECT_GT(positions.size(), side == 3 ? 100u : 10000u);
    }
}

TEST(GrundySolver, AgreesWithBruteForceOnSampledPositionsOfBothLayouts) {
    ExpectSampledPositionsSameAsBruteForce<NarrowLayout>(5, 4, 40, 17);
    ExpectSampledPositionsSameAsBruteForce<NarrowLayout>(7, 15, 12, 5);
    // The 128-bit layout of the large boards, on endgames the brute force still reaches.
    ExpectSampledPositionsSameAsBruteForce<WideLayout>(8, 20, 12, 8);
    ExpectSampledPositionsSameAsBruteForce<WideLayout>(10, 36, 8, 10);
}

TEST(GrundySolver, KnownOpeningsOfTheSmallBoards) {
    GrundyTable table(kTableBytes);
    GrundySolver<NarrowLayout> solver(table);
    ExactAnalysis analysis;
    ASSERT_TRUE(solver.Analyse(BitPosition<NarrowLayout>::FromBoard(LineBoard(3)), analysis));
    EXPECT_EQ(analysis.WinningMoves(), 1) << "3 x 3: only the centre";
    EXPECT_EQ(analysis.moves[4].winningReplies, 0);
    ASSERT_TRUE(solver.Analyse(BitPosition<NarrowLayout>::FromBoard(LineBoard(4)), analysis));
    EXPECT_EQ(analysis.WinningMoves(), 4) << "4 x 4: only the corners";
    for (int corner : {0, 3, 12, 15}) EXPECT_EQ(analysis.moves[corner].winningReplies, 0);
    EXPECT_EQ(solver.Wins(BitPosition<NarrowLayout>::FromBoard(LineBoard(5))), 0)
        << "5 x 5: the second player wins";
}

TEST(GrundySolver, AStoppedSearchGoesOnWhereItStopped) {
    // Searches cut off every 10 reads of the clock.
    TickingClock clock;
    const auto position = BitPosition<NarrowLayout>::FromBoard(LineBoard(5));
    GrundyTable wholeTable(kTableBytes), slicedTable(kTableBytes);
    GrundySolver<NarrowLayout> whole(wholeTable), sliced(slicedTable);
    ExactAnalysis once, inSlices;
    ASSERT_TRUE(whole.Analyse(position, once, ExactAnalysis::Detail::kDecision, 3));
    int slices = 1;
    for (sliced.Limit(&clock, clock.now() + 10);
         !sliced.Analyse(position, inSlices, ExactAnalysis::Detail::kDecision, 3);
         sliced.Limit(&clock, clock.now() + 10)) {
        ++slices;
        EXPECT_FALSE(inSlices.complete);
    }
    EXPECT_GT(slices, 10);
    EXPECT_EQ(inSlices.wins, once.wins);
    EXPECT_EQ(inSlices.BestCell(), once.BestCell());
    for (int i = 0; i < once.count; ++i) {
        EXPECT_EQ(inSlices.moves[i].cell, once.moves[i].cell);
        EXPECT_EQ(inSlices.moves[i].winningReplies, once.moves[i].winningReplies);
    }
    // A search limited to a few regions stops, and a later unlimited one finishes from there.
    GrundySolver<NarrowLayout> limited(slicedTable);
    limited.Limit(nullptr, 0, 0);
    EXPECT_EQ(limited.Value(BitPosition<NarrowLayout>::FromBoard(LineBoard(6))),
              GrundySolver<NarrowLayout>::kStopped);
    EXPECT_TRUE(limited.stopped());
}

}  // namespace
