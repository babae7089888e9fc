#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "BruteForceNotakto.h"
#include "RandomPlay.h"
#include "TickingClock.h"
#include "board/GameVerdicts.h"

namespace {

using Verdict = GameVerdicts::Verdict;

void Solve(GameVerdicts& verdicts) {
    TickingClock clock;
    ASSERT_TRUE(verdicts.Step(clock, std::numeric_limits<std::int64_t>::max()));
}

TEST(GameVerdicts, KnownLostGameOnThreeByThree) {
    // The centre wins; the reply in the corner has no win to keep; the first side's mark beside it hands
    // the win over, and the second side's last mark keeps it.
    GameVerdicts verdicts(3, {4, 0, 1, 3});
    Solve(verdicts);
    ASSERT_TRUE(verdicts.Done());
    const std::vector<Verdict> expected = {Verdict::kKeepsTheWin, Verdict::kNoWinToKeep,
                                           Verdict::kLosesTheWin, Verdict::kKeepsTheWin};
    for (std::size_t mark = 0; mark < expected.size(); ++mark)
        EXPECT_EQ(verdicts.Of(mark), expected[mark]) << "mark " << mark;
    EXPECT_EQ(verdicts.Slip(), std::optional<std::size_t>(2));
}

TEST(GameVerdicts, AgreeWithBruteForceOnRandomGames) {
    std::mt19937 random(21);
    for (int side : {3, 4}) {
        BruteForceNotakto brute;
        for (int game = 0; game < 40; ++game) {
            const std::vector<int> marks = RandomGame(side, random);
            GameVerdicts verdicts(side, marks);
            Solve(verdicts);
            ASSERT_EQ(verdicts.marks(), marks.size());
            LineBoard board(side);
            std::vector<bool> won;
            for (int cell : marks) {
                won.push_back(brute.Wins(board));
                board.Place(cell);
            }
            won.push_back(false);
            std::optional<std::size_t> slip;
            const std::size_t loser = marks.size() % 2;
            for (std::size_t mark = 0; mark < marks.size(); ++mark) {
                ASSERT_EQ(verdicts.WonBefore(mark), std::optional<bool>(won[mark]))
                    << side << " mark " << mark;
                const Verdict expected = !won[mark]      ? Verdict::kNoWinToKeep
                                         : won[mark + 1] ? Verdict::kLosesTheWin
                                                         : Verdict::kKeepsTheWin;
                EXPECT_EQ(verdicts.Of(mark), expected);
                if (!slip && mark % 2 == loser && expected == Verdict::kLosesTheWin) slip = mark;
            }
            EXPECT_EQ(verdicts.Slip(), slip);
        }
    }
}

TEST(GameVerdicts, SlicedSearchEndsWithTheSameVerdicts) {
    std::mt19937 random(6);
    for (int side : {5, 6}) {
        const std::vector<int> marks = RandomGame(side, random);
        GameVerdicts whole(side, marks);
        Solve(whole);
        GameVerdicts sliced(side, marks);
        TickingClock clock;
        int slices = 1;
        while (!sliced.Step(clock, clock.now() + 5)) {
            ++slices;
            EXPECT_FALSE(sliced.Done());
            ASSERT_LT(slices, 1'000'000);
        }
        EXPECT_GT(slices, 1) << side;
        for (std::size_t mark = 0; mark < marks.size(); ++mark) EXPECT_EQ(sliced.Of(mark), whole.Of(mark));
        EXPECT_EQ(sliced.Slip(), whole.Slip());
    }
}

TEST(GameVerdicts, UnjudgedBoardsAndMarksThatDoNotFit) {
    GameVerdicts large(7, {0, 1, 2});
    EXPECT_FALSE(large.judged());
    EXPECT_EQ(large.Of(0), Verdict::kUnknown);
    EXPECT_EQ(large.Slip(), std::nullopt);

    // Cell 2 is blocked by 0 and 1, cell 4 was taken, 9 is off the board: the game stops at the first.
    for (const std::vector<int>& marks : {std::vector<int>{0, 1, 2, 4}, std::vector<int>{4, 4, 0},
                                          std::vector<int>{4, 9}, std::vector<int>{4, -1}}) {
        GameVerdicts verdicts(3, marks);
        Solve(verdicts);
        EXPECT_TRUE(verdicts.judged());
        const std::size_t fit = marks[1] == 1 ? 2 : 1;
        EXPECT_EQ(verdicts.marks(), fit);
        EXPECT_EQ(verdicts.Of(fit), Verdict::kUnknown);
    }
}

}  // namespace
