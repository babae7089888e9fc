#include <gtest/gtest.h>

#include <random>

#include "RandomPlay.h"
#include "TickingClock.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/ReflectionRule.h"
#include "board/UctSearch.h"

namespace {

using Position = BitPosition<WideLayout>;
using Tree = UctSearch<WideLayout>;

// Endgames of 8 x 8 within the exact tries' reach: the tree proves each as the exact search does, and
// its move in a won one wins.
TEST(UctSearch, ProvesEndgamesAsTheExactSearchDoes) {
    std::mt19937 random(21);
    GrundyTable table(std::size_t{16} << 20), check(std::size_t{16} << 20);
    GrundySolver<WideLayout> exact(table), judge(check);
    Tree tree(exact, Tree::Limits{});
    TickingClock clock;
    int proven = 0;
    for (int sample = 0; sample < 10; ++sample) {
        const Position position = Position::FromBoard(RandomPosition(8, 16 + sample % 3, random));
        if (position.playable().Empty()) continue;
        tree.Start(position, static_cast<std::uint64_t>(sample));
        tree.Run(clock, clock.now() + 2000000);
        ASSERT_NE(tree.proof(), Tree::kOpen);
        const int wins = judge.Wins(position);
        EXPECT_EQ(tree.proof() == Tree::kWon, wins == 1);
        const int move = tree.BestMove();
        ASSERT_TRUE(position.playable().Has(move));
        if (wins) {
            EXPECT_EQ(judge.Wins(position.After(move)), 0) << "the tree's move wins";
        }
        ++proven;
    }
    EXPECT_GT(proven, 5);
}

TEST(UctSearch, StopsAtTheDeadlineAndGoesOnFromItsTree) {
    GrundyTable table(std::size_t{16} << 20);
    GrundySolver<WideLayout> exact(table);
    Tree tree(exact, Tree::Limits{});
    TickingClock clock;
    tree.Start(Position::FromBoard(LineBoard(10)), 5);
    std::int64_t iterations = 0;
    for (int slice = 0; slice < 20; ++slice) {
        const std::int64_t deadline = clock.now() + 300;
        tree.Run(clock, deadline);
        EXPECT_LE(clock.now(), deadline + 20) << "a slice ends by its deadline";
        EXPECT_GT(tree.iterations(), iterations) << "each slice grows the same tree";
        iterations = tree.iterations();
    }
    EXPECT_EQ(tree.proof(), Tree::kOpen);
    EXPECT_TRUE(Position::FromBoard(LineBoard(10)).playable().Has(tree.BestMove()));
    EXPECT_LE(tree.bytes(), Tree::Limits{}.treeBytes);
}

TEST(UctSearch, AMirroredRootIsLostAtOnce) {
    LineBoard board(9);
    board.Place(39);
    board.Place(41);
    GrundyTable table(std::size_t{1} << 20);
    GrundySolver<WideLayout> exact(table);
    Tree tree(exact, Tree::Limits{});
    TickingClock clock;
    tree.Start(Position::FromBoard(board), 1);
    tree.Run(clock, clock.now() + 1000);
    EXPECT_EQ(tree.proof(), Tree::kLost);
    EXPECT_EQ(tree.iterations(), 0);
}

}  // namespace
