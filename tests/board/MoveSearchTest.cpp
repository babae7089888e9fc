/*
 * Runs the move search on a test clock and checks its verdict, its cell and the source of the
 * answer. Decide answers in one call, while a search object needs Start and then Step with a
 * deadline until it returns true, after which Advice is read; both ways are compared on the same
 * positions. The remaining tests hold the search to its time budget and memory limit, and cover
 * positions answered by the mirror or with no move at all.
 */
#include <gtest/gtest.h>

#include <random>

#include "RandomPlay.h"
#include "TickingClock.h"
#include "board/MoveSearch.h"

namespace {

using Verdict = MoveAdvice::Verdict;
using Source = MoveAdvice::Source;

MoveSearch::Options Options(std::int64_t budget) {
    MoveSearch::Options options;
    options.budgetMicros = budget;
    return options;
}

TEST(MoveSearch, PlaysTheKnownOpeningsOfTheSmallBoards) {
    TickingClock clock;
    const MoveAdvice three = MoveSearch::Decide(LineBoard(3), clock, Options(1000000));
    EXPECT_EQ(three.verdict, Verdict::kWin);
    EXPECT_EQ(three.cell, 4) << "the centre";
    EXPECT_EQ(three.source, Source::kExact);
    const MoveAdvice four = MoveSearch::Decide(LineBoard(4), clock, Options(1000000));
    EXPECT_EQ(four.verdict, Verdict::kWin);
    EXPECT_TRUE(four.cell == 0 || four.cell == 3 || four.cell == 12 || four.cell == 15) << four.cell;
    const MoveAdvice five = MoveSearch::Decide(LineBoard(5), clock, Options(10000000));
    EXPECT_EQ(five.verdict, Verdict::kLoss);
    EXPECT_GE(five.winningReplies, 1);
    // A budget of 1000 is enough here because the answer is looked up in the opening table, not
    // searched for.
    const MoveAdvice six = MoveSearch::Decide(LineBoard(6), clock, Options(1000));
    EXPECT_EQ(six.verdict, Verdict::kLoss);
    EXPECT_EQ(six.source, Source::kOpeningTable);
}

TEST(MoveSearch, ASlicedSearchGivesTheAnswerOfAOneShotSearch) {
    std::mt19937 random(4);
    for (int sample = 0; sample < 4; ++sample) {
        const LineBoard board = RandomPosition(5, 1 + sample % 2, random);
        TickingClock clock;
        MoveSearch::Options options = Options(100000000);
        options.seed = 9;
        // The exact search itself, not the opening table.
        options.openings = false;
        const MoveAdvice once = MoveSearch::Decide(board, clock, options);
        MoveSearch sliced(clock, options);
        sliced.Start(board);
        // Starts at 1 because the Step that returns true ends the loop uncounted.
        int slices = 1;
        while (!sliced.Step(clock.now() + 10)) ++slices;
        EXPECT_GT(slices, 1);
        EXPECT_EQ(sliced.Advice().verdict, once.verdict);
        EXPECT_EQ(sliced.Advice().cell, once.cell);
        EXPECT_EQ(sliced.Advice().winningReplies, once.winningReplies);
    }
}

TEST(MoveSearch, KeepsToItsSlicesAndItsBudgetOnALargeBoard) {
    TickingClock clock;
    MoveSearch search(clock, Options(4000));
    const LineBoard board(10);
    search.Start(board);
    const std::int64_t started = clock.now();
    int slices = 0;
    while (!search.Step(clock.now() + 100)) {
        ++slices;
        ASSERT_LT(slices, 1000);
    }
    EXPECT_GE(slices, 30);
    // The search may overrun its budget by at most one slice of 100.
    EXPECT_LE(clock.now() - started, 4000 + 100);
    EXPECT_EQ(search.Advice().verdict, Verdict::kOpen);
    EXPECT_EQ(search.Advice().source, Source::kTree);
    EXPECT_TRUE(board.IsFree(search.Advice().cell));
    EXPECT_LE(search.bytes(), std::size_t{64} << 20);
}

TEST(MoveSearch, AnswersOddBoardsByTheMirrorAndEndsWithoutMoves) {
    TickingClock clock;
    LineBoard board(7);
    board.Place(23);
    board.Place(25);
    board.Place(0);
    // Marks at 23 and 25 block the centre, 24; the mirror of 0 is 49 - 1 - 0 = 48.
    const MoveAdvice mirrored = MoveSearch::Decide(board, clock, Options(1000));
    EXPECT_EQ(mirrored.verdict, Verdict::kWin);
    EXPECT_EQ(mirrored.cell, 48);
    EXPECT_EQ(mirrored.source, Source::kReflection);
    // No free cell, no board, or a board of no known size: no move.
    LineBoard full(3);
    // These six marks block 2, 4 and 6, so all nine cells are taken.
    for (int cell : {0, 1, 3, 5, 7, 8}) full.Place(cell);
    for (const LineBoard& none : {full, LineBoard(), LineBoard(11), LineBoard(-4)}) {
        MoveSearch search(clock, Options(1000));
        search.Start(none);
        EXPECT_TRUE(search.Done());
        EXPECT_EQ(search.Advice().cell, kNoCell);
        // The full 3 x 3 board is lost for the player to move, since the last mark wins; the
        // others have no position to judge and stay open.
        EXPECT_EQ(search.Advice().verdict, none.side() == 3 ? Verdict::kLoss : Verdict::kOpen);
    }
}

}  // namespace
