/*
 * Compares the fast random playout with a plain one written on the board's own rules, from the
 * same position, first mark and seeded draws. Prepare takes a position and a candidate list, the
 * playout then numbers the usable candidates by rank, and Run plays a game that starts with the
 * candidate of one rank. Both versions must agree on who makes the last mark and on the count
 * passed to every draw, which ties the fast one to the same order of candidates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/RandomPlayout.h"

namespace {

// Hands out seeded numbers and notes every count it was asked for.
struct Draws {
    explicit Draws(unsigned seed) : numbers(seed) {}
    int operator()(int count) {
        asked.push_back(count);
        return static_cast<int>(numbers() % static_cast<unsigned>(count));
    }
    std::mt19937 numbers;
    std::vector<int> asked;
};

// The same playout told plainly: the board's own line rule, the free candidates in a list from which a
// taken one is replaced by the last.
bool PlainPlayout(const LineBoard& board, const std::vector<int>& candidates, int first, Draws& draw) {
    std::vector<int> free;
    CellSet listed;
    for (int cell : candidates) {
        // A cell is listed once, at its first place in the list; the range test comes first
        // because off-board cells are allowed here.
        if (board.Contains(cell) && board.IsFree(cell) && !listed.Has(cell)) free.push_back(cell);
        if (board.Contains(cell)) listed.Add(cell);
    }
    // Free cells that are not candidates are passed as blocked, so Place never returns one of
    // them; take needs its cell to be in the list.
    CellSet others;
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (board.IsFree(cell) && std::find(free.begin(), free.end(), cell) == free.end()) others.Add(cell);
    }
    LineBoard position(board.side(), board.marked(), board.blocked().With(others));
    // Moving the last cell into the gap changes the order, and a draw is an index into that order,
    // so both versions must remove cells the same way.
    const auto take = [&free](int cell) {
        *std::find(free.begin(), free.end(), cell) = free.back();
        free.pop_back();
    };
    bool lastMark = false;
    for (int cell = first;;) {
        take(cell);
        // Flips with each mark, so it ends true when the side that made the first mark also makes
        // the last: three marks give true, false, true.
        lastMark = !lastMark;
        if (free.empty()) break;
        for (int blocked : position.Place(cell)) take(blocked);
        if (free.empty()) break;
        // A single remaining cell is taken without a draw, which keeps the recorded counts equal.
        cell = free[free.size() == 1 ? 0 : static_cast<std::size_t>(draw(static_cast<int>(free.size())))];
    }
    return lastMark;
}

// Positions of seeded random play on every size, from a few marks to nearly full boards, with candidate
// lists in a shuffled order that also hold marked, blocked, repeated and off-board cells.
TEST(RandomPlayout, PlaysTheVeryGamesOfThePlainRuleForTheSameDraws) {
    std::mt19937 pick(2024);
    int positions = 0, manyCandidates = 0;
    for (int side = 3; side <= 10; ++side) {
        for (int game = 0; game < 12; ++game) {
            LineBoard board(side);
            const int marks = std::uniform_int_distribution<int>(0, side * side / 2)(pick);
            for (int i = 0; i < marks; ++i) {
                std::vector<int> free;
                for (int cell = 0; cell < side * side; ++cell) {
                    if (board.IsFree(cell)) free.push_back(cell);
                }
                if (free.empty()) break;
                board.Place(free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(pick)]);
            }
            std::vector<int> candidates;
            for (int cell = 0; cell < side * side; ++cell) {
                if (board.IsFree(cell) || pick() % 8 == 0) candidates.push_back(cell);
            }
            if (candidates.empty()) continue;
            candidates.push_back(candidates.front());
            candidates.push_back(side * side);
            std::shuffle(candidates.begin(), candidates.end(), pick);

            RandomPlayout playouts;
            playouts.Prepare(board, candidates);
            ++positions;
            manyCandidates += playouts.count() > 16;
            for (int rank = 0; rank < playouts.count(); ++rank) {
                for (unsigned seed = 0; seed < 5; ++seed) {
                    Draws fast(seed), plain(seed);
                    const bool won = playouts.Run(rank, fast);
                    EXPECT_EQ(won, PlainPlayout(board, candidates, playouts.Candidate(rank), plain))
                        << side << " x " << side << ", game " << game << ", rank " << rank;
                    EXPECT_EQ(fast.asked, plain.asked);
                }
            }
        }
    }
    // Eight sides with twelve games make 96 positions at most; those without candidates are
    // skipped.
    EXPECT_GT(positions, 80);
    EXPECT_GT(manyCandidates, 10) << "the word-sized and the general sets are both played";
}

TEST(RandomPlayout, RanksTheFreeCandidatesInListOrderOnly) {
    // 3 x 3 with (0,0) marked and (0,1) blocked.
    LineBoard board(3);
    board.Mark(0);
    board.Block(1);
    RandomPlayout playouts;
    playouts.Prepare(board, {4, 0, 1, 8, 4, 9, -1, 2});
    EXPECT_EQ(playouts.count(), 3);
    EXPECT_EQ(playouts.Candidate(0), 4);
    EXPECT_EQ(playouts.Candidate(1), 8);
    EXPECT_EQ(playouts.Candidate(2), 2);
    EXPECT_EQ(playouts.RankOf(8), 1);
    // Cell 3 is free but was not listed, so it has no rank either.
    for (int cell : {0, 1, 3, 9, -1, 100}) EXPECT_EQ(playouts.RankOf(cell), -1) << cell;
}

TEST(RandomPlayout, ALoneCandidateIsTheLastMarkWithoutADraw) {
    RandomPlayout playouts;
    playouts.Prepare(LineBoard(3), {4});
    Draws draws(1);
    EXPECT_TRUE(playouts.Run(0, draws));
    EXPECT_TRUE(draws.asked.empty());
}

}  // namespace
