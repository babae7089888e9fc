#include <gtest/gtest.h>

#include <map>
#include <string>

#include "notakto/PlayFixture.h"

namespace {

// "r,c" of a grid cell, "-" for an empty slot.
std::string Where(const NoTakToLogic& logic, const Element* cell) {
    if (!cell) return "-";
    for (int r = 0; r < logic.Height; ++r) {
        for (int c = 0; c < logic.width; ++c) {
            if (logic.GridMatrix[r][c] == cell) return std::to_string(r) + "," + std::to_string(c);
        }
    }
    return "?";
}

std::map<std::string, std::string> Arrays(const NoTakToLogic& logic) {
    const std::pair<const char*, const NoTakToLogic::Slots*> all[] = {
        {"DiagonalTopLeft", &logic.DiagonalTopLeft},
        {"DiagonalTopRight", &logic.DiagonalTopRight},
        {"DiagonalBottomLeft", &logic.DiagonalBottomLeft},
        {"DiagonalBottomRight", &logic.DiagonalBottomRight},
        {"VerticalTop", &logic.VerticalTop},
        {"VerticalBottom", &logic.VerticalBottom},
        {"HorizontalLeft", &logic.HorizontalLeft},
        {"HorizontalRight", &logic.HorizontalRight}};
    std::map<std::string, std::string> out;
    for (const auto& [name, slots] : all) {
        const std::string text = Where(logic, (*slots)[0]) + " " + Where(logic, (*slots)[1]);
        if (text != "- -") out[name] = text;
    }
    return out;
}

struct ScanCase {
    const char* what;
    int n, r, c;
    std::map<std::string, std::string> filled;  // every array not listed stays empty
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Scan, FillsTheSlotsTheBoardReaches) {
    const ScanCase& s = GetParam();
    PlayFixture play;
    play.OpenAndStart(TwoUsers(s.n));
    NoTakToLogic& logic = play.logic();
    logic.FindAdjacent(&play.Cell(s.r, s.c));
    EXPECT_EQ(Arrays(logic), s.filled);
    EXPECT_EQ(logic.k, 0);
    EXPECT_EQ(logic.posRow, s.r);
    EXPECT_EQ(logic.posCol, s.c);
    EXPECT_EQ(logic.HoldInstanceRow, s.r);
    EXPECT_EQ(logic.HoldInstanceCol, s.c);
}

INSTANTIATE_TEST_SUITE_P(Positions, Scan,
                         ::testing::Values(ScanCase{"Corner3",
                                                    3,
                                                    0,
                                                    0,
                                                    {{"DiagonalBottomRight", "1,1 2,2"},
                                                     {"HorizontalRight", "0,1 0,2"},
                                                     {"VerticalBottom", "1,0 2,0"}}},
                                           ScanCase{"Centre3",
                                                    3,
                                                    1,
                                                    1,
                                                    {{"DiagonalTopLeft", "0,0 -"},
                                                     {"DiagonalTopRight", "0,2 -"},
                                                     {"DiagonalBottomLeft", "2,0 -"},
                                                     {"DiagonalBottomRight", "2,2 -"},
                                                     {"VerticalTop", "0,1 -"},
                                                     {"VerticalBottom", "2,1 -"},
                                                     {"HorizontalLeft", "1,0 -"},
                                                     {"HorizontalRight", "1,2 -"}}},
                                           ScanCase{"LeftEdge4",
                                                    4,
                                                    1,
                                                    0,
                                                    {{"DiagonalTopRight", "0,1 -"},
                                                     {"DiagonalBottomRight", "2,1 3,2"},
                                                     {"HorizontalRight", "1,1 1,2"},
                                                     {"VerticalTop", "0,0 -"},
                                                     {"VerticalBottom", "2,0 3,0"}}},
                                           ScanCase{"FarCorner10",
                                                    10,
                                                    9,
                                                    9,
                                                    {{"DiagonalTopLeft", "8,8 7,7"},
                                                     {"HorizontalLeft", "9,8 9,7"},
                                                     {"VerticalTop", "8,9 7,9"}}},
                                           ScanCase{"TopEdge5",
                                                    5,
                                                    0,
                                                    2,
                                                    {{"DiagonalBottomLeft", "1,1 2,0"},
                                                     {"DiagonalBottomRight", "1,3 2,4"},
                                                     {"VerticalBottom", "1,2 2,2"},
                                                     {"HorizontalLeft", "0,1 0,0"},
                                                     {"HorizontalRight", "0,3 0,4"}}},
                                           ScanCase{"OneInFromTheEdge6",
                                                    6,
                                                    4,
                                                    1,
                                                    {{"DiagonalTopLeft", "3,0 -"},
                                                     {"DiagonalTopRight", "3,2 2,3"},
                                                     {"DiagonalBottomLeft", "5,0 -"},
                                                     {"DiagonalBottomRight", "5,2 -"},
                                                     {"VerticalTop", "3,1 2,1"},
                                                     {"VerticalBottom", "5,1 -"},
                                                     {"HorizontalLeft", "4,0 -"},
                                                     {"HorizontalRight", "4,2 4,3"}}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Grid, IsFilledRowByRowFromTheBoardPanel) {
    for (int n : {3, 10}) {
        PlayFixture play;
        play.OpenAndStart(TwoUsers(n));
        const NoTakToLogic& logic = play.logic();
        ASSERT_EQ(logic.Height, n);
        ASSERT_EQ(logic.width, n);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c)
                EXPECT_EQ(logic.GridMatrix[r][c], &play.Cell(r, c)) << n << ": " << r << "," << c;
        }
        EXPECT_EQ(logic.GridMatrix[n - 1][0]->name, "Cell" + std::to_string((n - 1) * n));
        EXPECT_EQ(logic.k, n * n);
    }
}

}  // namespace
