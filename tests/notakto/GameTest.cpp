#include <gtest/gtest.h>

#include "notakto/PlayFixture.h"

namespace {

// A whole two-user game on 3 x 3. User 1's last mark fills the last playable cell itself, so the
// marking returns at once; the end-of-game check of the next frame ends the game and empties the slots
// a second later.
TEST(Game, TwoUsersPlayToTheEnd) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    NoTakToLogic& logic = play.logic();
    const std::pair<int, int> marks[] = {{0, 0}, {0, 1}, {1, 1}, {1, 2}};
    const char* boards[] = {"X../.../...", "XX#/.../...", "XX#/.X./.##", "XX#/#XX/.##"};
    for (int i = 0; i < 4; ++i) {
        play.Press(marks[i].first, marks[i].second);
        EXPECT_EQ(play.Picture(), boards[i]);
        play.clock.Step();
        EXPECT_FALSE(logic.GameOver) << i;
        EXPECT_EQ(logic.DiagonalTopLeft[0], nullptr);
    }
    play.Press(2, 0);
    EXPECT_EQ(play.Picture(), "XX#/#XX/X##");
    EXPECT_EQ(logic.TotalAvailableCell, 0);
    EXPECT_EQ(logic.VerticalTop[0], &play.Cell(1, 0)) << "the slots wait for the end-of-game check";
    EXPECT_FALSE(logic.InputIsNotAllowed);
    EXPECT_FALSE(logic.FirstUserTurn) << "user 1 made the last mark";

    play.clock.Step();
    EXPECT_TRUE(logic.GameOver);
    EXPECT_TRUE(logic.InputIsNotAllowed);
    EXPECT_EQ(logic.VerticalTop[0], &play.Cell(1, 0)) << "the slots are kept for the second after the end";
    play.clock.Seconds(1);
    EXPECT_EQ(logic.VerticalTop[0], nullptr);
    EXPECT_EQ(logic.VerticalTop[1], nullptr);
}

// The last mark leaves two cells playable, and the marking blocks both.
TEST(Game, EndsWhenTheMarkingBlocksTheLastCells) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) play.Press(r, c);
    EXPECT_EQ(play.Picture(), "XX#/XX#/###");
    EXPECT_TRUE(play.logic().FirstUserTurn) << "user 2 made the last mark";
    play.clock.Step();
    EXPECT_TRUE(play.logic().GameOver);
    EXPECT_TRUE(play.logic().InputIsNotAllowed);
}

TEST(Game, ReplayReloadsTheScreenAtOnceWithTheSameMatch) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(4, "Second"));
    play.Press(0, 0);
    play.Press(0, 1);
    play.engine.QueuePress(play.Find("ReplayButton"));
    play.clock.Step();

    EXPECT_EQ(play.Count("scene: GamePlay"), 2);
    EXPECT_FALSE(play.engine.fade().running());
    NoTakToLogic& logic = play.logic();
    EXPECT_EQ(play.Picture(), "..../..../..../....");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(play.Board().child(i)->picture, "unSelectedSprite");
    EXPECT_EQ(logic.TotalAvailableCell, 0);
    EXPECT_FALSE(logic.StartIsClear);
    play.clock.Seconds(0.4);
    EXPECT_EQ(logic.TotalAvailableCell, 16);
    EXPECT_FALSE(logic.FirstUserTurn) << "user 2 still moves first";
    EXPECT_EQ(*play.controller().GameText->text, "NOTAKTO [ 4 X 4 ]");
    play.Press(3, 3);
    EXPECT_EQ(play.Picture(), "..../..../..../...X");
}

TEST(Game, ATapOnTheBoardOfAnotherSizeIsNotAMove) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    Element& foreign = *play.Find("GamePanel").child(1)->child(0);
    play.logic().UserTurn(&foreign);
    play.logic().UserTurn(nullptr);
    EXPECT_EQ(foreign.tag, "Untagged");
    EXPECT_EQ(play.logic().TotalAvailableCell, 9);
}

// The board model is the game's state: the cells show it, and it keeps the order of both sides' marks.
TEST(Game, TheModelHoldsTheBoardTheCellsShowAndTheOrderOfTheMarks) {
    PlayFixture play(4);
    play.OpenAndStart({"NoTak", 4, true, "First"});
    play.Press(0, 0);
    play.Press(3, 3);
    const NoTakToLogic& logic = play.logic();
    ASSERT_EQ(logic.moves().size(), 4u) << "two marks of the user, each answered at once at random";
    EXPECT_EQ(logic.moves()[0], 0);
    EXPECT_EQ(logic.moves()[2], 15);
    std::string shown;
    for (int cell = 0; cell < 16; ++cell) {
        if (cell && cell % 4 == 0) shown += '/';
        shown += logic.board().IsMarked(cell) ? 'X' : logic.board().IsBlocked(cell) ? '#' : '.';
    }
    EXPECT_EQ(shown, play.Picture());
}

}  // namespace
