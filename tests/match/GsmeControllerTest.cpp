#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "notakto/PlayFixture.h"
#include "platform/Animator.h"
#include "platform/SoundSource.h"

namespace {

// The menu with its Notakto options shown.
struct Menu : PlayFixture {
    Menu() {
        engine.OpenFirstScene("StartScene");
        Tap("FlowManager.OnPlaySelect");
        Tap("FlowManager.NotaktoeSelected");
        clock.Seconds(0.4);
    }
    std::vector<std::string> Pictures() const {
        const GsmeController& c = controller();
        return {c.PlaywithUser->picture, c.PlaywithComp->picture, c.TurnUser->picture, c.TurnOther->picture};
    }
};

TEST(MenuStart, ResetsTheModeAndStopsTheBoardSetUp) {
    Menu menu;
    const GsmeController& controller = menu.controller();
    EXPECT_TRUE(menu.platform.Saw("log: Yess it is"));
    EXPECT_FALSE(controller.allowed);
    EXPECT_TRUE(GsmeController::SinglePlayer);
    EXPECT_EQ(GsmeController::FristPlayerName, "First");
    EXPECT_EQ(menu.Count("sound: TapAud"), 1) << "the mode reset";
    EXPECT_EQ(menu.Pictures(), (std::vector<std::string>{"normal", "selected", "selected", "normal"}));
    EXPECT_TRUE(controller.TurnStartWith->active);
    EXPECT_TRUE(controller.RulesText[1]->active) << "no game chosen yet: the Notakto rules";
    EXPECT_FALSE(controller.RulesText[0]->active);
}

struct ButtonCase {
    const char* what;
    std::vector<std::string> before;  // operations tapped first
    std::string operation;
    bool singlePlayer;
    const char* first;
    std::vector<std::string> pictures;  // PlaywithUser, PlaywithComp, TurnUser, TurnOther
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.what;
}

class ModeButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ModeButtons, WriteTheSettingAndThePictures) {
    const ButtonCase& b = GetParam();
    Menu menu;
    for (const auto& operation : b.before) menu.Tap(operation);
    const int taps = menu.Count("sound: TapAud");
    menu.Tap(b.operation);
    EXPECT_EQ(menu.Count("sound: TapAud"), taps + 1);
    EXPECT_EQ(GsmeController::SinglePlayer, b.singlePlayer);
    EXPECT_EQ(GsmeController::FristPlayerName, b.first);
    EXPECT_EQ(menu.Pictures(), b.pictures);
    EXPECT_TRUE(menu.controller().TurnStartWith->active);
}

TEST(ModeButtons, TwoUsersShowTheFirstMoverChoiceAndNothingHidesIt) {
    Menu menu;
    GsmeController& controller = menu.controller();
    controller.TurnStartWith->active = false;
    controller.ChangeToMultiPlayer();
    EXPECT_TRUE(controller.TurnStartWith->active);
    controller.ChangeToSinglePlayer();
    EXPECT_TRUE(controller.TurnStartWith->active);
}

INSTANTIATE_TEST_SUITE_P(Operations, ModeButtons,
                         ::testing::Values(ButtonCase{"TwoUsers",
                                                      {},
                                                      "GsmeController.ChangeToMultiPlayer",
                                                      false,
                                                      "First",
                                                      {"selected", "normal", "selected", "normal"}},
                                           ButtonCase{"BackToTheMachine",
                                                      {"GsmeController.ChangeToMultiPlayer"},
                                                      "GsmeController.ChangeToSinglePlayer",
                                                      true,
                                                      "First",
                                                      {"normal", "selected", "selected", "normal"}},
                                           ButtonCase{"OtherSideFirst",
                                                      {},
                                                      "GsmeController.SelectSecTurn",
                                                      true,
                                                      "Second",
                                                      {"normal", "selected", "normal", "selected"}},
                                           ButtonCase{"UserFirstAgain",
                                                      {"GsmeController.SelectSecTurn"},
                                                      "GsmeController.SelectFirstTurn",
                                                      true,
                                                      "First",
                                                      {"normal", "selected", "selected", "normal"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Home, TheMenuComesBackWithPlayAgainstTheMachine) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3, "Second"));
    ASSERT_EQ(play.GoHome(), "StartScene");
    EXPECT_TRUE(GsmeController::SinglePlayer);
    EXPECT_EQ(GsmeController::FristPlayerName, "First");
    EXPECT_EQ(play.controller().PlaywithComp->picture, "selected");
    EXPECT_EQ(play.controller().PlaywithUser->picture, "normal");
}

std::vector<float> Volumes(const GsmeController& controller) {
    const AudioManager& audio = *controller.audioManager;
    return {audio.BackAud->volume, audio.WinAud->volume, audio.LossAud->volume, audio.TapAud->volume};
}

// The switch's state carries from screen to screen; each new screen brings its volumes into line.
TEST(Sound, TheSwitchCarriesAcrossScenes) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    const int taps = play.Count("sound: TapAud");
    play.Tap("GsmeController.soundOnOff");
    EXPECT_FALSE(GsmeController::SoundAllowed);
    EXPECT_EQ(Volumes(play.controller()), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(play.controller().AudImage->picture, "audOff");
    EXPECT_EQ(play.Count("sound: TapAud"), taps) << "the switch plays no tap";

    ASSERT_EQ(play.GoHome(), "StartScene");
    EXPECT_FALSE(play.controller().audIsOn);
    EXPECT_FALSE(GsmeController::SoundAllowed);
    EXPECT_EQ(Volumes(play.controller()), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(play.controller().AudImage->picture, "audOff");

    play.clock.Seconds(0.5);
    play.Tap("GsmeController.soundOnOff");
    EXPECT_TRUE(GsmeController::SoundAllowed);
    play.Tap("FlowManager.OnPlaySelect");
    play.Tap("FlowManager.SolitareSelected");
    play.Tap("FlowManager.GetBoardDetails", "4/4");
    play.clock.Seconds(0.5);
    ASSERT_EQ(play.engine.ActiveSceneName(), "GamePlay");
    EXPECT_TRUE(play.controller().audIsOn);
    EXPECT_EQ(Volumes(play.controller()), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(play.controller().AudImage->picture, "audOn");
}

TEST(Sound, SwitchingOnAgainRestoresFullVolume) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    play.controller().audioManager->BackAud->volume = 0.1f;
    play.Tap("GsmeController.soundOnOff");
    play.Tap("GsmeController.soundOnOff");
    EXPECT_EQ(Volumes(play.controller()), (std::vector<float>{1, 1, 1, 1}));
}

TEST(BackKey, ClosesTheRulesFirstThenGoesHomeOnce) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    GsmeController& controller = play.controller();
    play.Tap("GsmeController.ShowRules");
    EXPECT_TRUE(controller.RulesSelect);
    EXPECT_FALSE(controller.Header->active);
    EXPECT_TRUE(controller.Rules->GetBool("Rule"));

    play.engine.QueueKey(Key::Back);
    play.clock.Step();
    EXPECT_FALSE(controller.RulesSelect);
    EXPECT_FALSE(controller.Rules->GetBool("Rule"));
    EXPECT_TRUE(controller.Header->active);
    EXPECT_FALSE(play.engine.fade().running());

    play.engine.QueueKey(Key::Back);
    play.clock.Step();
    EXPECT_TRUE(play.engine.fade().running());
    EXPECT_EQ(play.engine.fade().scene(), "StartScene");
    play.engine.QueueKey(Key::Back);
    play.clock.Step();
    play.clock.Seconds(2);
    EXPECT_EQ(play.Count("scene: StartScene"), 1);
}

// On the menu the rules panel moves but the header stays; the back key closes the panel, and the menu's
// own back handling takes its step back on the same press.
TEST(Rules, OnTheMenuNeverTouchTheHeaderAndTheBackKeyAlsoStepsBack) {
    Menu menu;
    GsmeController& controller = menu.controller();
    ASSERT_NE(controller.Header, nullptr);
    menu.Tap("GsmeController.ShowRules");
    EXPECT_TRUE(controller.Rules->GetBool("Rule"));
    EXPECT_TRUE(controller.Header->active);
    menu.engine.QueueKey(Key::Back);
    menu.clock.Step();
    EXPECT_FALSE(controller.RulesSelect);
    EXPECT_FALSE(controller.Rules->GetBool("Rule"));
    EXPECT_TRUE(controller.Header->active);
    EXPECT_EQ(FlowManager::flow->State, "") << "the Notakto options closed by the same press";
    EXPECT_FALSE(menu.engine.fade().running());
    EXPECT_EQ(menu.Count("sound: TapAud"), 3) << "menu start, show, hide";
}

// The switch silences the music, win and loss only: a tap, a menu click and a cell press still sound.
TEST(Sound, SwitchedOffTheTapsClicksAndCellPressesStillSound) {
    Menu menu;
    menu.Tap("GsmeController.soundOnOff");
    const int taps = menu.Count("sound: TapAud"), clicks = menu.Count("sound: clickAud");
    menu.Tap("GsmeController.SelectSecTurn");
    menu.Tap("FlowManager.GameDecided");
    EXPECT_EQ(menu.Count("sound: TapAud"), taps + 1);
    EXPECT_EQ(menu.Count("sound: clickAud"), clicks + 1);
    EXPECT_EQ(menu.scene().Find("TapAud")->GetComponent<SoundSource>()->volume, 1);
    EXPECT_EQ(menu.scene().Find("clickAud")->GetComponent<SoundSource>()->volume, 1);

    menu.Tap("FlowManager.GetBoardDetails", "3/3");
    menu.clock.Seconds(1.5);
    ASSERT_EQ(menu.engine.ActiveSceneName(), "GamePlay");
    EXPECT_EQ(Volumes(menu.controller()), (std::vector<float>{0, 0, 0, 1}));
    const int cellClicks = menu.Count("sound: ClickAud");
    menu.Press(0, 0);
    EXPECT_EQ(menu.Count("sound: ClickAud"), cellClicks + 1);
    EXPECT_EQ(menu.scene().Find("ClickAud")->GetComponent<SoundSource>()->volume, 1);
}

TEST(Rules, TheGameScreenShowsTheRulesOfItsGame) {
    for (const char* game : {"NoTak", "Solitare"}) {
        PlayFixture play;
        play.Open({game, 5, false, "First"});
        const bool solitaire = std::string(game) == "Solitare";
        EXPECT_EQ(play.controller().RulesText[0]->active, solitaire) << game;
        EXPECT_EQ(play.controller().RulesText[1]->active, !solitaire) << game;
    }
}

}  // namespace
