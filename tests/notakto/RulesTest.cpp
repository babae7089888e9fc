#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "notakto/PlayFixture.h"
#include "support/CaseName.h"

namespace {

using Marks = std::vector<std::pair<int, int>>;

struct MarkingCase {
    const char* what;
    Marks marks;
    const char* board;
    int playable;
};

void PrintTo(const MarkingCase& c, std::ostream* os) {
    *os << c.what;
}

class Marking : public ::testing::TestWithParam<MarkingCase> {};

// Two users mark cells in turn on 3 x 3; the board and the count show what the marking blocked.
TEST_P(Marking, BlocksEveryCellThatWouldCompleteALine) {
    const MarkingCase& c = GetParam();
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    for (const auto& [r, col] : c.marks) play.Press(r, col);
    EXPECT_EQ(play.Picture(), c.board);
    EXPECT_EQ(play.logic().TotalAvailableCell, c.playable);
    EXPECT_EQ(*play.logic().AvailableCellCount->text, "Available Cell: " + std::to_string(c.playable));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Marking,
    ::testing::Values(MarkingCase{"one mark blocks nothing", {{1, 1}}, ".../.X./...", 8},
                      MarkingCase{"middle window, row", {{0, 0}, {0, 1}}, "XX#/.../...", 6},
                      MarkingCase{"end window, row", {{0, 0}, {0, 2}}, "X#X/.../...", 6},
                      MarkingCase{"middle window, diagonal", {{0, 0}, {1, 1}}, "X../.X./..#", 6},
                      MarkingCase{"middle window, anti-diagonal", {{0, 2}, {1, 1}}, "..X/.X./#..", 6},
                      MarkingCase{"end window, column", {{0, 0}, {2, 0}}, "X../#../X..", 6},
                      MarkingCase{"double threat", {{0, 0}, {0, 1}, {1, 1}}, "XX#/.X./.##", 3},
                      MarkingCase{"far apart", {{0, 0}, {1, 2}}, "X../..X/...", 7}),
    [](const auto& info) { return CaseName(info); });

}  // namespace
