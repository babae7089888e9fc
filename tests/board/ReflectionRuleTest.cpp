/*
 * Checks the rule that answers a mark with its reflection through the centre of an odd board.
 * MirroredPosition builds positions that equal their own reflection with the centre blocked;
 * random games then follow the rule to the end, and on 5 x 5 the exact solver confirms that such
 * positions are lost for the player to move. The last test covers positions where the rule must
 * not apply.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RandomPlay.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/ReflectionRule.h"

namespace {

template <class Layout>
using Rule = ReflectionRule<Layout>;

// Reflects a cell through the centre by counting from the other end: on side 5, cell 7, which is
// (1,2), becomes 17, which is (3,2), and the centre 12 stays itself.
int Mirror(int side, int cell) {
    return side * side - 1 - cell;
}

std::vector<int> FreeCells(const LineBoard& board) {
    std::vector<int> free;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (board.IsFree(cell)) free.push_back(cell);
    }
    return free;
}

// The centre blocked by the marks on either side of it, then pairs of mirrored marks.
LineBoard MirroredPosition(int side, int pairs, std::mt19937& random) {
    LineBoard board(side);
    const int centre = side / 2 * side + side / 2;
    board.Place(centre - 1);
    board.Place(centre + 1);
    for (int pair = 0; pair < pairs; ++pair) {
        const std::vector<int> free = FreeCells(board);
        if (free.empty()) break;
        const int cell = free[random() % free.size()];
        board.Place(cell);
        // The mirror can be placed without a check: a cell and its mirror share a line of three
        // only with the centre between them, and the centre is blocked, so marking the cell cannot
        // block its mirror.
        board.Place(Mirror(side, cell));
    }
    return board;
}

// On every odd board, games in which one side answers each mark with its mirror: the mirror is always
// free, the rule names it, and the answering side makes the last mark.
template <class Layout>
void ExpectTheMirrorAlwaysAnswers(int side, int games) {
    std::mt19937 random(static_cast<unsigned>(side));
    for (int game = 0; game < games; ++game) {
        LineBoard board = MirroredPosition(side, game % 3, random);
        for (;;) {
            auto position = BitPosition<Layout>::FromBoard(board);
            ASSERT_TRUE(Rule<Layout>::Mirrored(position));
            const std::vector<int> free = FreeCells(board);
            // With no free cell here, the side that starts each round cannot move, so the
            // answering side made the last mark.
            if (free.empty()) break;
            const int cell = free[random() % free.size()];
            board.Place(cell);
            const int reply = Rule<Layout>::Reply(BitPosition<Layout>::FromBoard(board));
            ASSERT_EQ(position.geometry().IndexOf(reply), Mirror(side, cell));
            ASSERT_TRUE(board.IsFree(Mirror(side, cell)));
            board.Place(Mirror(side, cell));
        }
    }
}

TEST(ReflectionRule, TheMirroredReplyIsAlwaysFreeOnOddBoards) {
    ExpectTheMirrorAlwaysAnswers<NarrowLayout>(3, 5);
    ExpectTheMirrorAlwaysAnswers<NarrowLayout>(5, 40);
    ExpectTheMirrorAlwaysAnswers<NarrowLayout>(7, 40);
    ExpectTheMirrorAlwaysAnswers<WideLayout>(9, 40);
}

TEST(ReflectionRule, TheExactSearchAgreesThatTheMirrorWins) {
    using Position = BitPosition<NarrowLayout>;
    std::mt19937 random(11);
    GrundyTable table(std::size_t{16} << 20);
    GrundySolver<NarrowLayout> solver(table);
    for (int sample = 0; sample < 12; ++sample) {
        LineBoard board = MirroredPosition(5, sample % 3, random);
        EXPECT_EQ(solver.Wins(Position::FromBoard(board)), 0) << "a mirrored position is lost";
        const std::vector<int> free = FreeCells(board);
        if (free.empty()) continue;
        board.Place(free[random() % free.size()]);
        const Position answered = Position::FromBoard(board);
        const int reply = Rule<NarrowLayout>::Reply(answered);
        ASSERT_GE(reply, 0);
        // Reply already gives a bit of the layout, so After takes it unconverted; the opponent is
        // then to move in a lost position.
        EXPECT_EQ(solver.Wins(answered.After(reply)), 0) << "the mirrored reply wins";
    }
}

TEST(ReflectionRule, NeedsAnOddBoardAndABlockedUnmarkedCentre) {
    using Position = BitPosition<NarrowLayout>;
    // Symmetric, but the centre is free, then marked.
    LineBoard free(5);
    // Marks at 0 and 24 mirror each other but lie too far apart to block 12.
    free.Place(0);
    free.Place(24);
    EXPECT_FALSE(Rule<NarrowLayout>::Mirrored(Position::FromBoard(free)));
    LineBoard marked(5);
    marked.Place(12);
    EXPECT_FALSE(Rule<NarrowLayout>::Mirrored(Position::FromBoard(marked)));
    marked.Place(0);
    EXPECT_EQ(Rule<NarrowLayout>::Reply(Position::FromBoard(marked)), -1);
    // An even board has no centre cell.
    LineBoard even(6);
    even.Place(0);
    EXPECT_EQ(Rule<NarrowLayout>::Reply(Position::FromBoard(even)), -1);
    EXPECT_FALSE(Rule<NarrowLayout>::Mirrored(Position::FromBoard(LineBoard(6))));
    // Two marks without a mirror leave no reply.
    std::mt19937 random(2);
    LineBoard two = MirroredPosition(7, 1, random);
    // The fixed seed has to leave 0 and 1 free; their mirrors, 48 and 47, are then unmarked, so
    // one reply cannot restore the symmetry.
    for (int cell : {0, 1}) {
        ASSERT_TRUE(two.IsFree(cell));
        two.Place(cell);
    }
    EXPECT_EQ(Rule<NarrowLayout>::Reply(Position::FromBoard(two)), -1);
}

}  // namespace
