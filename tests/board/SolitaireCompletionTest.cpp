#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RandomPlay.h"
#include "TickingClock.h"
#include "board/SolitaireCompletion.h"

namespace {

// The plainest search: every set of cells holding the marks, grown a cell at a time in index order, each
// cell added only when it completes no line with the cells before it.
class BruteForceCompletion {
  public:
    explicit BruteForceCompletion(int side) : side_(side) {}

    int Most(const std::vector<bool>& marks) {
        std::vector<bool> chosen(static_cast<std::size_t>(side_ * side_), false);
        return Grow(0, marks, chosen, 0);
    }

  private:
    bool Completes(const std::vector<bool>& chosen, int cell) const {
        const int row = cell / side_, column = cell % side_;
        const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
        for (const auto& step : steps) {
            for (int first = -2; first <= 0; ++first) {
                bool all = true;
                for (int k = first; k < first + 3 && all; ++k) {
                    const int r = row + k * step[0], c = column + k * step[1];
                    all = r >= 0 && c >= 0 && r < side_ && c < side_ &&
                          (k == 0 || chosen[static_cast<std::size_t>(r * side_ + c)]);
                }
                if (all) return true;
            }
        }
        return false;
    }

    int Grow(int cell, const std::vector<bool>& marks, std::vector<bool>& chosen, int count) {
        if (cell == side_ * side_) return count;
        const auto at = static_cast<std::size_t>(cell);
        int best = -1;
        if (!Completes(chosen, cell)) {
            chosen[at] = true;
            best = Grow(cell + 1, marks, chosen, count + 1);
            chosen[at] = false;
        }
        if (!marks[at]) best = std::max(best, Grow(cell + 1, marks, chosen, count));
        return best;
    }

    int side_;
};

std::vector<bool> MarksOf(const LineBoard& board) {
    std::vector<bool> marks;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) marks.push_back(board.IsMarked(cell));
    return marks;
}

// A best board holds every mark, has the count, and no line of three.
void ExpectABestBoard(const LineBoard& board, const CellSet& best, int count, const std::vector<bool>& keep) {
    const int side = board.side();
    LineBoard filled(side);
    int cells = 0;
    for (int cell = 0; cell < side * side; ++cell) {
        if (keep[static_cast<std::size_t>(cell)]) {
            EXPECT_TRUE(best.Has(cell));
        }
        if (!best.Has(cell)) continue;
        EXPECT_TRUE(filled.IsFree(cell)) << "the board holds no line";
        filled.Place(cell);
        ++cells;
    }
    EXPECT_EQ(cells, count);
}

TEST(SolitaireCompletion, ReachesTheBestKnownCountsFromEmptyBoards) {
    const int known[] = {6, 9, 16, 20, 26, 36, 42, 52};
    for (int side = 3; side <= 10; ++side) {
        const LineBoard board(side);
        const auto result = SolitaireCompletion::Analyse(board, 0);
        EXPECT_EQ(result.reachable, known[side - 3]) << side;
        ExpectABestBoard(board, result.best, result.reachable, MarksOf(board));
    }
}

TEST(SolitaireCompletion, AgreesWithBruteForceOnSampledBoards) {
    std::mt19937 random(8);
    for (int side : {3, 4, 5}) {
        BruteForceCompletion brute(side);
        for (int sample = 0; sample < 16; ++sample) {
            const LineBoard board = RandomPosition(side, side == 5 ? 5 + sample % 5 : sample % 5, random);
            const std::vector<bool> marks = MarksOf(board);
            const auto result = SolitaireCompletion::Analyse(board, side * side);
            ASSERT_EQ(result.reachable, brute.Most(marks));
            ExpectABestBoard(board, result.best, result.reachable, marks);
            // Taking back the mark it names reaches the most of any one mark taken back, and more than now.
            int mostAfter = result.reachable;
            for (int cell = 0; cell < side * side; ++cell) {
                if (!marks[static_cast<std::size_t>(cell)]) continue;
                std::vector<bool> fewer = marks;
                fewer[static_cast<std::size_t>(cell)] = false;
                mostAfter = std::max(mostAfter, brute.Most(fewer));
            }
            if (mostAfter == result.reachable) {
                EXPECT_EQ(result.withdraw, kNoCell);
                continue;
            }
            ASSERT_NE(result.withdraw, kNoCell);
            EXPECT_EQ(result.reachableAfterWithdraw, mostAfter);
            std::vector<bool> fewer = marks;
            fewer[static_cast<std::size_t>(result.withdraw)] = false;
            EXPECT_EQ(brute.Most(fewer), mostAfter);
            ExpectABestBoard(board, result.bestAfterWithdraw, mostAfter, fewer);
        }
    }
}

TEST(SolitaireCompletion, LooksForAWithdrawalOnlyBelowTheTarget) {
    // On 3 x 3, a mark in the centre leaves one of each pair of cells opposite it: 5 of the 6 reachable.
    LineBoard board(3);
    board.Place(4);
    const auto below = SolitaireCompletion::Analyse(board, 6);
    EXPECT_EQ(below.reachable, 5);
    EXPECT_EQ(below.withdraw, 4);
    EXPECT_EQ(below.reachableAfterWithdraw, 6);
    EXPECT_EQ(SolitaireCompletion::Analyse(board, 5).withdraw, kNoCell);
    // Marks that already hold a line, and boards of no known size, reach nothing.
    CellSet line;
    for (int cell : {0, 1, 2}) line.Add(cell);
    EXPECT_EQ(SolitaireCompletion::Analyse(LineBoard(3, line, CellSet()), 6).reachable, -1);
    EXPECT_EQ(SolitaireCompletion::Analyse(LineBoard(11), 0).reachable, -1);
    EXPECT_EQ(SolitaireCompletion::Analyse(LineBoard(), 0).reachable, -1);
}

TEST(SolitaireCompletion, ASlicedCompletionGivesTheOneGoResult) {
    std::mt19937 random(12);
    const LineBoard board = RandomPosition(10, 12, random);
    const auto once = SolitaireCompletion::Analyse(board, 52);
    ASSERT_LT(once.reachable, 52);
    TickingClock clock;
    SolitaireCompletion sliced;
    sliced.Start(board, 52);
    int slices = 1;
    while (!sliced.Step(clock, clock.now() + 20)) ++slices;
    EXPECT_GT(slices, 20);
    EXPECT_EQ(sliced.result().reachable, once.reachable);
    EXPECT_EQ(sliced.result().withdraw, once.withdraw);
    EXPECT_EQ(sliced.result().reachableAfterWithdraw, once.reachableAfterWithdraw);
}

}  // namespace
