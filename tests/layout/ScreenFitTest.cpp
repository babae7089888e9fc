#include <gtest/gtest.h>

#include "backends/sdl/HitTest.h"
#include "notakto/PlayFixture.h"
#include "platform/ScreenShape.h"

namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.w <= outer.x + outer.w + 0.01f && inner.y + inner.h <= outer.y + outer.h + 0.01f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Canvas(const PlayFixture& play) {
    const ScreenShape shape = ScreenShape::Of(play.platform.screenWidth, play.platform.screenHeight);
    return {0, 0, shape.width, shape.height};
}

PlayFixture& OnScreen(PlayFixture& play, int width, int height, const QuickStart& start) {
    play.platform.screenWidth = width;
    play.platform.screenHeight = height;
    play.OpenAndStart(start);
    return play;
}

// Upright on a 9:19.5 phone: the background fills the taller canvas, the header keeps to its top and Home
// and Replay to its bottom, as far from the edges as on the reference screen; the board, with its toolbar,
// lies in the middle between them.
TEST(ScreenFit, ATallerScreenSpreadsTheBandsFromTopToBottom) {
    PlayFixture play;
    OnScreen(play, 390, 844, TwoUsers(5));
    const Rect canvas = Canvas(play);
    ASSERT_GT(canvas.h, 1100);
    EXPECT_EQ(play.Find("Background").WorldRect(), canvas);
    EXPECT_FLOAT_EQ(play.Find("Header").WorldRect().y, 24);
    const Rect home = play.Find("HomeButton").WorldRect();
    EXPECT_FLOAT_EQ(canvas.h - (home.y + home.h), 960 - 940);
    const Rect board = play.Find("GamePanel").WorldRect();
    EXPECT_FLOAT_EQ(board.y, 236 + (canvas.h - 960) / 2) << "in the middle";
    const Rect toolbar = play.Find("QuitButton").WorldRect();
    EXPECT_FLOAT_EQ(board.y - (toolbar.y + toolbar.h), 16) << "the toolbar keeps to the board";
    EXPECT_GT(home.y - (board.y + board.h), 200);
    EXPECT_TRUE(Inside(board, canvas));
}

// Sideways the board stands beside the controls, larger than upright, every control on the canvas; a press
// at a cell's centre reaches the cell. The game-over card waits below the canvas and comes in beside the
// board, which it leaves in view.
TEST(ScreenFit, SidewaysTheBoardStandsBesideTheControls) {
    PlayFixture play;
    OnScreen(play, 960, 540, TwoUsers(3));
    const Rect canvas = Canvas(play);
    const Rect board = play.Find("GamePanel").WorldRect();
    EXPECT_GT(board.w, 600);
    EXPECT_TRUE(Inside(board, canvas));
    for (const char* control :
         {"Header", "QuitButton", "RulesButton", "HomeButton", "ReplayButton", "AvailableCellCount"}) {
        const Rect rect = play.Find(control).WorldRect();
        EXPECT_GT(rect.x, board.x + board.w) << control;
        EXPECT_TRUE(Inside(rect, canvas)) << control;
    }
    const Rect cell = play.Cell(1, 1).WorldRect();
    EXPECT_EQ(HitTest::Find(play.scene().root(), cell.x + cell.w / 2, cell.y + cell.h / 2), &play.Cell(1, 1));

    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) play.Press(r, c);
    const Rect waiting = play.Find("GameOverPanel").WorldRect();
    EXPECT_GE(waiting.y, canvas.h);
    play.clock.Seconds(2);
    const Rect card = play.Find("GameOverPanel").WorldRect();
    EXPECT_TRUE(Inside(card, canvas));
    EXPECT_FALSE(Overlap(card, board));
    EXPECT_TRUE(Inside(play.Find("PlayersResult").WorldRect(), card));
}

// The keyboard's stops lie on the canvas of the screen's shape: on a tall phone the result card's Replay,
// whose centre lies below the reference screen's bottom, still takes the focus when the card comes in.
TEST(ScreenFit, TheFocusReachesControlsAllOverATallCanvas) {
    PlayFixture play;
    OnScreen(play, 390, 844, TwoUsers(3));
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) play.Press(r, c);
    play.clock.Seconds(2);
    const Rect replay = play.Find("GameOverReplay").WorldRect();
    ASSERT_GT(replay.y + replay.h / 2, 960);
    EXPECT_EQ(play.engine.FocusedElement(), &play.Find("GameOverReplay"));
}

// The window turned from upright to sideways: the next frame arranges the screen anew.
TEST(ScreenFit, FollowsTheScreenWhenItChangesItsShape) {
    PlayFixture play;
    OnScreen(play, 540, 960, TwoUsers(4));
    const Rect upright = play.Find("GamePanel").WorldRect();
    EXPECT_EQ(upright, (Rect{20, 236, 500, 500}));
    play.platform.screenWidth = 960;
    play.platform.screenHeight = 540;
    play.clock.Step();
    const Rect sideways = play.Find("GamePanel").WorldRect();
    EXPECT_LT(sideways.x + sideways.w, play.Find("Header").WorldRect().x);
    play.platform.screenWidth = 540;
    play.platform.screenHeight = 960;
    play.clock.Step();
    EXPECT_EQ(play.Find("GamePanel").WorldRect(), upright);
}

// On the menu sideways the panels that come in from the right wait beyond the canvas's right edge.
TEST(ScreenFit, SidewaysMenuPanelsComeInFromBeyondTheEdge) {
    PlayFixture play;
    play.platform.screenWidth = 960;
    play.platform.screenHeight = 540;
    play.engine.OpenFirstScene("StartScene");
    play.clock.Seconds(0.5);
    const Rect canvas = Canvas(play);
    play.Tap("FlowManager.OnPlaySelect");
    EXPECT_GE(play.Find("NotaktoOptions").WorldRect().x, canvas.w);
    play.Tap("FlowManager.NotaktoeSelected");
    play.clock.Seconds(0.5);
    EXPECT_TRUE(Inside(play.Find("NotaktoOptions").WorldRect(), canvas));
    EXPECT_FALSE(Overlap(play.Find("NotaktoOptions").WorldRect(), play.Find("Header").WorldRect()));
    play.Tap("FlowManager.OnStudySelect");
    play.clock.Seconds(0.5);
    EXPECT_TRUE(Inside(play.Find("StudyPanel").WorldRect(), canvas)) << "the tall card, smaller";
}

}  // namespace
