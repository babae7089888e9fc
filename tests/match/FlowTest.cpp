#include <gtest/gtest.h>

#include <functional>

#include "match/FlowManager.h"
#include "notakto/PlayFixture.h"
#include "platform/Animator.h"

namespace {

// Brings in the board sizes of Solitaire on the menu.
void ToBoards(PlayFixture& menu) {
    menu.Tap("FlowManager.OnPlaySelect");
    menu.Tap("FlowManager.SolitareSelected");
    menu.clock.Seconds(0.4);
}

struct MenuPlay : PlayFixture {
    MenuPlay() { engine.OpenFirstScene("StartScene"); }
};

struct FadeCase {
    const char* name;
    const char* firstScene;
    std::function<void(PlayFixture&)> trigger;  // makes the request in the frame it runs
    const char* scene;                          // the scene active once the cover falls
    Color color;
    int coverFrames;  // frames from the request to the opaque cover, when the scene loads
    int fadeFrames;   // frames from the request until the cover is gone
};

void PrintTo(const FadeCase& fadeCase, std::ostream* os) {
    *os << fadeCase.name;
}

class Fades : public ::testing::TestWithParam<FadeCase> {};

// Each fade covers the screen at its speed, loads its scene when opaque, and uncovers at the same speed.
TEST_P(Fades, CoverLoadAndUncoverInTheirFrames) {
    const FadeCase& f = GetParam();
    PlayFixture play;
    if (std::string(f.firstScene) == "GamePlay") {
        play.OpenAndStart(TwoUsers(3));
    } else {
        play.engine.OpenFirstScene(f.firstScene);
    }
    f.trigger(play);
    const long long requested = play.engine.frame();
    ASSERT_TRUE(play.engine.fade().running());
    EXPECT_EQ(play.engine.fade().color(), f.color);
    const Scene* before = play.engine.activeScene();
    long long opaque = -1, uncovered = -1;
    for (int i = 0; i < 200 && uncovered < 0; ++i) {
        play.clock.Step();
        if (opaque < 0 && play.engine.fade().opacity() >= 1) opaque = play.engine.frame() - requested;
        if (!play.engine.fade().running()) uncovered = play.engine.frame() - requested;
    }
    EXPECT_EQ(opaque, f.coverFrames);
    EXPECT_EQ(uncovered, f.fadeFrames);
    EXPECT_EQ(play.engine.ActiveSceneName(), f.scene);
    if (std::string(f.scene) == f.firstScene) {
        EXPECT_EQ(play.engine.activeScene(), before) << "not reloaded";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Fades,
    ::testing::Values(
        // The splash waits 2 s (frame 120), so the menu loads at 2.5 s and shows fully at 3 s.
        FadeCase{"Splash", "Splash", [](PlayFixture& p) { p.clock.Seconds(2); }, "StartScene", Color::Black(),
                 30, 60},
        FadeCase{"BoardSize", "StartScene",
                 [](PlayFixture& p) {
                     ToBoards(p);
                     p.Tap("FlowManager.GetBoardDetails", "4/4");
                 },
                 "GamePlay", Color::Black(), 30, 60},
        FadeCase{"Home", "GamePlay", [](PlayFixture& p) { p.Tap("GsmeController.GoToHome"); }, "StartScene",
                 Color::Black(), 30, 60},
        FadeCase{"DeviceInfo", "StartScene",
                 [](PlayFixture& p) {
                     p.Tap("FlowManager.ContributionSelect");
                     p.Tap("DemoScript.GoFade");
                 },
                 "DeviceInfo", Color::White(), 60, 120},
        FadeCase{"DeviceInfoBack", "DeviceInfo", [](PlayFixture& p) { p.Tap("DemoScript.GoFade"); },
                 "StartScene", Color::White(), 60, 120},
        FadeCase{"DeviceInfoBackKey", "DeviceInfo",
                 [](PlayFixture& p) {
                     p.engine.QueueKey(Key::Back);
                     p.clock.Step();
                 },
                 "StartScene", Color::White(), 60, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, IgnoresTheUserAndTheClockTicksOn) {
    PlayFixture play;
    play.engine.OpenFirstScene("Splash");
    play.engine.QueueKey(Key::Back);
    play.clock.Seconds(2.5);
    EXPECT_EQ(play.engine.ActiveSceneName(), "StartScene");
    EXPECT_EQ(play.engine.frame(), 150);
}

TEST(BoardSize, ASecondPressBeforeTheLoadWins) {
    MenuPlay menu;
    ToBoards(menu);
    menu.Tap("FlowManager.GetBoardDetails", "3/3");
    menu.Tap("FlowManager.GetBoardDetails", "8/8");
    EXPECT_EQ(FlowManager::BoardLevel, "8/8");
    EXPECT_EQ(menu.Count("sound: clickAud"), 4);
    menu.clock.Seconds(1);
    EXPECT_EQ(menu.Count("scene: GamePlay"), 1);
    EXPECT_EQ(*menu.controller().GameText->text, "SOLITAIRE [ 8 X 8 ]");
}

// Coming home, the menu is still uncovering: a board press sounds and is stored but starts nothing; once
// the cover is gone, the next one starts the game.
TEST(BoardSize, APressWhileTheMenuUncoversIsStoredButLeavesTheMenu) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    ASSERT_EQ(play.GoHome(), "StartScene");
    play.Tap("FlowManager.OnPlaySelect");
    play.Tap("FlowManager.SolitareSelected");
    play.Tap("FlowManager.GetBoardDetails", "6/6");
    EXPECT_EQ(FlowManager::BoardLevel, "6/6");
    EXPECT_EQ(play.Count("sound: clickAud"), 3);
    play.clock.Seconds(1);
    EXPECT_EQ(play.engine.ActiveSceneName(), "StartScene");
    play.Tap("FlowManager.GetBoardDetails", "5/5");
    play.clock.Seconds(0.5);
    EXPECT_EQ(play.engine.ActiveSceneName(), "GamePlay");
    EXPECT_EQ(*play.controller().GameText->text, "SOLITAIRE [ 5 X 5 ]");
}

// Frames the study panel takes to come fully in.
int StudySlideFrames(PlayFixture& menu) {
    Element& card = menu.Find("StudyPanel");
    const Animator& slides = *menu.Find("MainPanelAnim").GetComponent<Animator>();
    menu.Tap("FlowManager.OnStudySelect");
    int frames = 1;
    while (slides.Animating() && frames < 100) {
        menu.clock.Step();
        ++frames;
    }
    EXPECT_FLOAT_EQ(card.rect.y, 36);
    menu.Tap("FlowManager.OnStudyClose");
    menu.clock.Seconds(0.5);
    return frames;
}

// The Next button doubles the main panel's speed for the rest of that menu: the study panel then slides
// in twice as fast, until the menu is loaded again.
TEST(MainPanel, NextDoublesTheSpeedUntilTheMenuIsLoadedAgain) {
    MenuPlay menu;
    EXPECT_EQ(StudySlideFrames(menu), 24) << "0.4 s";
    menu.Tap("FlowManager.OnPlaySelect");
    menu.Tap("FlowManager.NotaktoeSelected");
    menu.Tap("FlowManager.GameDecided");
    EXPECT_EQ(FlowManager::flow->MainPanelAnim->speed, 2);
    menu.Tap("FlowManager.OnBackSelect");
    EXPECT_EQ(StudySlideFrames(menu), 12) << "0.2 s";

    menu.Tap("FlowManager.OnPlaySelect");
    menu.Tap("FlowManager.GetBoardDetails", "3/3");
    menu.clock.Seconds(1);
    menu.Tap("GsmeController.GoToHome");
    menu.clock.Seconds(1);
    ASSERT_EQ(menu.engine.ActiveSceneName(), "StartScene");
    EXPECT_EQ(FlowManager::flow->MainPanelAnim->speed, 1);
    EXPECT_EQ(StudySlideFrames(menu), 24);
}

}  // namespace
