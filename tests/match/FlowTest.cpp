#include <gtest/gtest.h>

#include "match/FlowManager.h"
#include "notakto/PlayFixture.h"

namespace {

TEST(Splash, GivesWayToTheMenuAfterTwoSecondsAndTheCover) {
    PlayFixture play;
    play.engine.OpenFirstScene("Splash");
    play.clock.Seconds(2);
    EXPECT_TRUE(play.engine.fade().running());
    EXPECT_EQ(play.engine.fade().color(), Color::Black());
    play.clock.Step(29);
    EXPECT_EQ(play.engine.ActiveSceneName(), "Splash") << "half a second of covering at speed 2";
    play.clock.Step();
    EXPECT_EQ(play.engine.ActiveSceneName(), "StartScene");
}

struct MenuPlay : PlayFixture {
    MenuPlay() {
        engine.OpenFirstScene("StartScene");
        clock.Step();
    }
    // The cover rises and falls in half a second each.
    void Enter() { clock.Seconds(1); }
};

TEST(BoardSize, StartsNotaktoWhenNoGameWasChosen) {
    MenuPlay menu;
    menu.Tap("FlowManager.GetBoardDetails", "5/5");
    EXPECT_EQ(FlowManager::BoardLevel, "5/5");
    EXPECT_EQ(FlowManager::GameName, "NoTak");
    EXPECT_EQ(menu.Count("sound: clickAud"), 1);
    EXPECT_EQ(menu.engine.fade().scene(), "GamePlay");
    menu.Enter();
    ASSERT_EQ(menu.engine.ActiveSceneName(), "GamePlay");
    EXPECT_EQ(*menu.controller().GameText->text, "NOTAKTO [ 5 X 5 ]");
    menu.clock.Seconds(0.4);
    EXPECT_TRUE(GsmeController::SinglePlayer);
    EXPECT_EQ(menu.logic().TotalAvailableCell, 25);
}

TEST(BoardSize, KeepsTheChosenGame) {
    MenuPlay menu;
    menu.Tap("FlowManager.SolitareSelected");
    EXPECT_EQ(FlowManager::GameName, "Solitare");
    menu.Tap("FlowManager.GetBoardDetails", "9/9");
    menu.Enter();
    EXPECT_EQ(*menu.controller().GameText->text, "SOLITAIRE [ 9 X 9 ]");
    EXPECT_EQ(*menu.controller().MaxSelection->text, "Max Known Selection 42");

    menu.Tap("GsmeController.GoToHome");
    menu.Enter();
    menu.Tap("FlowManager.GameDecided");
    EXPECT_EQ(FlowManager::GameName, "NoTak");
}

TEST(BoardSize, ASecondPressBeforeTheLoadWins) {
    MenuPlay menu;
    menu.Tap("FlowManager.GetBoardDetails", "3/3");
    menu.Tap("FlowManager.GetBoardDetails", "8/8");
    menu.Enter();
    EXPECT_EQ(menu.Count("scene: GamePlay"), 1);
    EXPECT_EQ(*menu.controller().GameText->text, "NOTAKTO [ 8 X 8 ]");
}

}  // namespace
