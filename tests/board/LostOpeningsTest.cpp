#include <gtest/gtest.h>

#include <random>

#include "RandomPlay.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/LostOpenings.h"

namespace {

// Sampled positions of two and three marks on 6 x 6 against the live search (the whole list takes it
// about 13 s), and two other images of each under the square's symmetries.
TEST(LostOpenings, SampledPositionsAgreeWithTheLiveSearch) {
    GrundyTable table(std::size_t{16} << 20);
    GrundySolver<NarrowLayout> solver(table);
    std::mt19937 random(62);
    for (int sample = 0; sample < 4; ++sample) {
        const LineBoard board = RandomPosition(6, 2 + sample % 2, random);
        const std::optional<bool> lost = LostOpenings::Lost(board);
        ASSERT_TRUE(lost.has_value());
        EXPECT_EQ(*lost, solver.Wins(BitPosition<NarrowLayout>::FromBoard(board)) == 0) << sample;
        for (int flip = 0; flip < 2; ++flip) {
            LineBoard image(6);
            board.marked().ForEach([&](int cell) {
                const int row = cell / 6, column = cell % 6;
                image.Place(flip ? column * 6 + row : row * 6 + (5 - column));
            });
            EXPECT_EQ(LostOpenings::Lost(image), lost) << sample << " " << flip;
        }
    }
}

TEST(LostOpenings, CoverOnlyTwoOrThreeMarksOnSixBySix) {
    LineBoard five(5);
    five.Place(0);
    five.Place(7);
    LineBoard four(6);
    for (int cell : {0, 7, 20, 33}) four.Place(cell);
    LineBoard unblocked(6);
    unblocked.Mark(0);
    unblocked.Mark(1);
    for (const LineBoard& board : {LineBoard(6), five, four, unblocked})
        EXPECT_EQ(LostOpenings::Lost(board), std::nullopt);
}

}  // namespace
