#include <gtest/gtest.h>

#include <ostream>

#include "solitaire/SolitairePlay.h"

namespace {

struct AnalysisCase {
    const char* what;
    Taps taps;
    const char* board;
    const char* blocked;  // blockedCell in order
    int free;
};

void PrintTo(const AnalysisCase& c, std::ostream* out) {
    *out << c.what;
}

class Analysis : public ::testing::TestWithParam<AnalysisCase> {};

// Selections on 3 x 3: the windows through each new selection block exactly the free cells that would
// complete a line, once each, appended to blockedCell in window order.
TEST_P(Analysis, BlocksTheCellsThatWouldCompleteALine) {
    const AnalysisCase& c = GetParam();
    SolitairePlay play(3);
    play.TapCells(c.taps);
    SolitaireLogic& solitaire = play.solitaire();
    EXPECT_EQ(play.Picture(), c.board);
    EXPECT_EQ(play.BlockedCells(), c.blocked);
    EXPECT_EQ(solitaire.TotalAvailableCell, c.free);
    EXPECT_EQ(solitaire.MainCount, static_cast<int>(c.taps.size()));
    EXPECT_EQ(play.Label(), "Your Selection: " + std::to_string(c.taps.size()));
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const std::string& tag = play.Cell(r, col).tag;
            const char* picture = tag == "Selected"  ? "UserSprite"
                                  : tag == "Blocked" ? "MachineSprite"
                                                     : "unSelectedSprite";
            EXPECT_EQ(play.Cell(r, col).picture, picture) << r << "," << col;
        }
    }
    EXPECT_EQ(solitaire.HorizontalRight[0], nullptr) << "the direction arrays are emptied";
    EXPECT_EQ(solitaire.HoldInstanceRow, c.taps.back().first) << "the last scan was the last selection's";
    EXPECT_EQ(solitaire.HoldInstanceCol, c.taps.back().second);
    EXPECT_EQ(solitaire.posCol, c.taps.back().second);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Analysis,
    ::testing::Values(AnalysisCase{"centre first blocks nothing", {{1, 1}}, ".../.X./...", "", 8},
                      AnalysisCase{"horizontal middle window", {{0, 0}, {0, 1}}, "XX#/.../...", "0,2", 6},
                      AnalysisCase{"left end window", {{0, 0}, {0, 2}}, "X#X/.../...", "0,1", 6},
                      AnalysisCase{"falling middle window", {{0, 0}, {1, 1}}, "X../.X./..#", "2,2", 6},
                      AnalysisCase{"rising middle window", {{0, 2}, {1, 1}}, "..X/.X./#..", "2,0", 6},
                      AnalysisCase{"up end window", {{0, 0}, {2, 0}}, "X../#../X..", "1,0", 6},
                      AnalysisCase{"far apart", {{0, 0}, {1, 2}}, "X../..X/...", "", 7},
                      AnalysisCase{"two windows at once, in window order",
                                   {{0, 0}, {0, 1}, {1, 1}},
                                   "XX#/.X./.##",
                                   "0,2 2,1 2,2",
                                   3},
                      AnalysisCase{"a blocked cell in the rising window stays as it is",
                                   {{0, 0}, {0, 1}, {2, 0}, {1, 1}},
                                   "XX#/#X./X##",
                                   "0,2 1,0 2,1 2,2",
                                   1}),
    [](const auto& info) { return CaseName(info); });

TEST(Analysis, ABlockBlinksOnceForASecondAndAnEarlierBlockIsNotBlockedAgain) {
    SolitairePlay play(3);
    play.TapCells({{0, 0}, {0, 1}});
    EXPECT_EQ(play.Blinks(0, 2), 1);
    EXPECT_EQ(play.Blinks(0, 1), 0) << "a selection does not blink";
    play.TapCells({{2, 0}, {1, 1}});
    EXPECT_EQ(play.Blinks(0, 2), 1) << "the rising window finds (0,2) blocked already";
    EXPECT_EQ(play.Blinks(2, 2), 1);
    play.clock.Seconds(1.0);
    EXPECT_EQ(play.Blinks(2, 2), 0);
}

TEST(Tap, OnABlockedCellChangesNothing) {
    SolitairePlay play(3);
    play.TapCells({{0, 0}, {0, 1}});
    play.clock.Seconds(1.0);
    const std::size_t events = play.platform.events.size();
    play.Press(0, 2);
    EXPECT_EQ(play.Picture(), "XX#/.../...");
    EXPECT_EQ(play.Cell(0, 2).picture, "MachineSprite");
    EXPECT_EQ(play.BlockedCells(), "0,2");
    EXPECT_EQ(play.solitaire().TotalAvailableCell, 6);
    EXPECT_EQ(play.solitaire().MainCount, 2);
    EXPECT_EQ(play.Label(), "Your Selection: 2");
    EXPECT_EQ(play.Blinks(0, 2), 0);
    ASSERT_EQ(play.platform.events.size(), events + 1);
    EXPECT_EQ(play.platform.events.back(), "sound: ClickAud");
}

TEST(Tap, BeforeTheStartRoutineHasRunIsIgnored) {
    PlayFixture play;
    play.Open({"Solitare", 3, false, "First"});
    play.Press(1, 1);
    play.clock.Seconds(0.2);
    SolitaireLogic& solitaire = *play.scene().FindComponent<SolitaireLogic>();
    ASSERT_TRUE(solitaire.StartIsClear);
    EXPECT_EQ(play.Picture(), ".../.../...");
    EXPECT_EQ(solitaire.TotalAvailableCell, 9);
    EXPECT_EQ(solitaire.MainCount, 0);
    EXPECT_EQ(play.Count("sound: ClickAud"), 1) << "the press sound still plays";
}

}  // namespace
