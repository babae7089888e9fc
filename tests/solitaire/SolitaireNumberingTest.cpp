#include <gtest/gtest.h>

#include "solitaire/SolitairePlay.h"

namespace {

// The numbers the cells show, row by row: "." for a cell without one.
std::string Numbers(const SolitairePlay& play) {
    std::string numbers;
    for (int r = 0; r < play.Side(); ++r) {
        if (r) numbers += '/';
        for (int c = 0; c < play.Side(); ++c) numbers += play.Cell(r, c).text.value_or(".");
    }
    return numbers;
}

TEST(Numbering, TheToggleTwiceBringsBackItsFirstPictureAndLeavesTheBoard) {
    SolitairePlay play(3);
    Element& toggle = play.Find("Numbered");
    EXPECT_EQ(toggle.picture, "NumberingOff");
    play.Tap("SolitaireLogic.SelectNumbering");
    EXPECT_EQ(play.Label(), "Your Selection: 0") << "no selection yet: the label keeps its text";
    EXPECT_EQ(play.solitaire().MainCount, 0);
    play.TapCells({{0, 0}, {0, 1}});
    play.solitaire().NumberText->text = "stale";

    play.Tap("SolitaireLogic.SelectNumbering");
    EXPECT_FALSE(play.solitaire().useNum);
    EXPECT_EQ(toggle.picture, "NumberingOff");
    EXPECT_EQ(play.Label(), "Your Selection: 2") << "each press recounts the label";
    play.Tap("SolitaireLogic.SelectNumbering");
    EXPECT_TRUE(play.solitaire().useNum);
    EXPECT_EQ(toggle.picture, "NumberingOn");
    EXPECT_EQ(play.Picture(), "XX#/.../...");
    EXPECT_EQ(play.BlockedCells(), "0,2");
    EXPECT_EQ(play.solitaire().TotalAvailableCell, 6);
}

TEST(Numbering, SelectedCellsShowTheirNumbersInTheOrderOfSelection) {
    SolitairePlay play(3);
    play.TapCells({{2, 2}, {0, 0}, {1, 0}});
    EXPECT_EQ(Numbers(play), ".../.../...") << "off: only the marks";
    play.Tap("SolitaireLogic.SelectNumbering");
    EXPECT_EQ(Numbers(play), "2../3../..1");
    play.TapCells({{0, 2}});
    EXPECT_EQ(Numbers(play), "2.4/3../..1");
    play.TapCells({{2, 2}});
    EXPECT_EQ(Numbers(play), "1.3/2../...") << "a withdrawal renumbers";
    EXPECT_EQ(play.Cell(0, 0).textSize, 50) << "half the 3 x 3 board's font size";
    play.Tap("SolitaireLogic.SelectNumbering");
    EXPECT_EQ(Numbers(play), ".../.../...");
}

// The toggle's choice stays for the next board of the run: Replay brings a new board with the numbers on,
// and marks made there show theirs; switched off again, the next board starts without.
TEST(Numbering, TheChoiceCarriesOverToTheNextBoard) {
    SolitairePlay play(3);
    play.Tap("SolitaireLogic.SelectNumbering");
    play.Tap("NoTakToLogic.Reset");
    play.clock.Seconds(0.4);
    EXPECT_TRUE(play.solitaire().useNum);
    EXPECT_EQ(play.Find("Numbered").picture, "NumberingOn");
    play.TapCells({{1, 1}});
    EXPECT_EQ(Numbers(play), ".../.1./...");
    EXPECT_EQ(play.Label(), "Your Selection: 1");
    play.Tap("SolitaireLogic.SelectNumbering");
    play.Tap("NoTakToLogic.Reset");
    play.clock.Seconds(0.4);
    EXPECT_FALSE(play.solitaire().useNum);
    EXPECT_EQ(play.Find("Numbered").picture, "NumberingOff");
}

TEST(Numbering, TheFontSizeFollowsTheBoardSize) {
    const int sizes[] = {100, 90, 80, 70, 60, 55, 50, 50};
    for (int n = 3; n <= 10; ++n) EXPECT_EQ(SolitairePlay(n).solitaire().fontSize, sizes[n - 3]) << n;
}

}  // namespace
