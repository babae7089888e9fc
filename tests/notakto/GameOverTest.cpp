#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GsmeController.h"
#include "notakto/PlayFixture.h"
#include "platform/Animator.h"
#include "platform/ParticleEffect.h"
#include "sharing/SocialRedirects.h"
#include "support/HeadlessGame.h"
#include "support/ShareLinks.h"
#include "support/TempFolder.h"

namespace {

const std::string kWon = "I%20Won%20In%20NoTakTo,Can%20You?";
const std::string kLost = "I%20Lose%20In%20NoTakTo,but%20Can%20You%20Win?";

// One row of the outcome table on 3 x 3. With seed 3 the machine answers the centre with (0, 1); the
// user then wins with (2, 0) and (1, 2), or loses at once with (0, 0), the machine's reply filling the board.
struct Outcome {
    const char* name;
    bool againstMachine;
    std::vector<std::pair<int, int>> moves;
    bool sound;
    const char* shown;  // the banner that comes up, or "" for none
    const char* user1;
    const char* user2;
    const char* clip;  // the sound that plays with sound on, or "" for none
    const std::string* result;
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.name;
}

std::string Cell(std::pair<int, int> move) {
    return "cell " + std::to_string(move.first) + " " + std::to_string(move.second);
}

class GameOverOutcome : public ::testing::TestWithParam<Outcome> {};

// From the last mark: one frame later the capture, the banner or the lines and the sound; exactly one
// second after that the panel and the links; presses are refused from the end on and the machine is still.
TEST_P(GameOverOutcome, ShowsTheOutcomeThenThePanelASecondLater) {
    const Outcome& row = GetParam();
    const TempFolder temp;
    const std::string folder = temp.path().string();
    HeadlessGame game({"NoTak", 3, row.againstMachine, "First"}, folder);
    if (!row.sound) game.Run("press GsmeController.soundOnOff");
    game.Run("wait 0.5");
    NoTakToLogic& logic = game.logic();

    for (std::size_t i = 0; i < row.moves.size(); ++i) {
        std::string printed = game.Run(Cell(row.moves[i]));
        // The machine's reply, when it owes one, comes a few frames later.
        for (int frames = 0; logic.ComputerHasNotGiven && logic.TotalAvailableCell > 0 && frames < 30;
             ++frames)
            printed += game.Run("frame");
        if (logic.TotalAvailableCell == 0) break;
        printed += game.Run("frame");
        EXPECT_EQ(printed.find("capture:"), std::string::npos) << printed;
        EXPECT_EQ(
            game.Run("active NotakToWin\nactive NoTakToLose\ntext yourSelection\ntext machineSelection"),
            "false\nfalse\n\n\n")
            << "a move that leaves playable cells shows nothing";
    }
    ASSERT_EQ(logic.TotalAvailableCell, 0);
    const std::string finalBoard = game.Run("board");

    std::string expected = "capture: " + folder + "/captured.png\n";
    if (row.sound && *row.clip) expected += std::string("sound: ") + row.clip + "\n";
    EXPECT_EQ(game.Run("frame"), expected);
    const std::string win = std::string(row.shown) == "NotakToWin" ? "true" : "false";
    const std::string lose = std::string(row.shown) == "NoTakToLose" ? "true" : "false";
    EXPECT_EQ(
        game.Run("active NotakToWin\nactive NoTakToLose\ntext yourSelection\ntext machineSelection\n"
                 "get NoTakToLogic.GameOver\nget NoTakToLogic.InputIsNotAllowed\n"
                 "anim GameOverPanel GameOver\nget SocialRedirects.FbShare\nget SocialRedirects.TwShare"),
        win + "\n" + lose + "\n" + row.user1 + "\n" + row.user2 + "\ntrue\ntrue\nfalse\n\n\n");
    const ParticleEffect& glow = *game.engine().activeScene()->FindComponent<GsmeController>()->GlowParticle;
    EXPECT_EQ(glow.playCount, win == "true" ? 1 : 0);
    EXPECT_EQ(game.Run("cell 0 0\ncell 2 2"), "sound: ClickAud\nsound: ClickAud\n")
        << "refused after the end";

    EXPECT_EQ(game.Run("frame 57\nanim GameOverPanel GameOver\nget SocialRedirects.FbShare"), "false\n\n");
    EXPECT_EQ(game.Run("frame\nanim GameOverPanel GameOver\nactive GameOverPanel"), "true\ntrue\n");
    EXPECT_EQ(game.Run("get SocialRedirects.FbShare"), FacebookLink(*row.result) + "\n");
    EXPECT_EQ(game.Run("get SocialRedirects.TwShare"), TwitterLink() + "\n");
    EXPECT_EQ(game.Run("press SocialRedirects.FacebookShare\npress SocialRedirects.TwitterShare"),
              "link: " + FacebookLink(*row.result) + "\nlink: " + TwitterLink() + "\n");

    EXPECT_EQ(game.Run("wait 2\nboard"), finalBoard) << "nobody marks after the end";
    EXPECT_EQ(game.Run("get NoTakToLogic.TotalAvailableCell"), "0\n");
    EXPECT_EQ(game.Run("tap GameOverHome\nwait 1").rfind("scene: StartScene\n", 0), 0u) << "home to the menu";
    EXPECT_FALSE(game.failed());
}

const std::vector<std::pair<int, int>> kUserWins = {{1, 1}, {2, 0}, {1, 2}};
const std::vector<std::pair<int, int>> kMachineWins = {{1, 1}, {0, 0}};
const std::vector<std::pair<int, int>> kUser1Last = {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 0}};
const std::vector<std::pair<int, int>> kUser2Last = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

INSTANTIATE_TEST_SUITE_P(
    FourRows, GameOverOutcome,
    ::testing::Values(
        Outcome{"UserBeatsTheMachine", true, kUserWins, true, "NotakToWin", "", "", "WinAud", &kWon},
        Outcome{"UserBeatsTheMachineSilently", true, kUserWins, false, "NotakToWin", "", "", "WinAud", &kWon},
        Outcome{"MachineBeatsTheUser", true, kMachineWins, true, "NoTakToLose", "", "", "LossAud", &kLost},
        Outcome{"MachineBeatsTheUserSilently", true, kMachineWins, false, "NoTakToLose", "", "", "LossAud",
                &kLost},
        Outcome{"User1MarksLast", false, kUser1Last, true, "", "User 1 win", "User 2 lose", "", &kLost},
        Outcome{"User1MarksLastSilently", false, kUser1Last, false, "", "User 1 win", "User 2 lose", "",
                &kLost},
        Outcome{"User2MarksLast", false, kUser2Last, true, "", "User 1 loss", "User 2 win", "", &kWon},
        Outcome{"User2MarksLastSilently", false, kUser2Last, false, "", "User 1 loss", "User 2 win", "",
                &kWon}),
    [](const auto& info) { return std::string(info.param.name); });

// Two checks waiting in the same frame see the same empty board: the first ends the game, the second only
// lets the direction arrays go, so there is one capture and one panel.
TEST(GameOverChecks, TwoChecksOfOneFrameEndTheGameOnce) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}}) {
        play.Press(r, c);
        play.clock.Step();
    }
    play.Press(1, 0);
    play.logic().CheckIfWinOrLoss();
    EXPECT_EQ(play.engine.scheduler().PendingCount(&play.logic(), "GameOverWindow"), 2u);
    play.clock.Step();
    EXPECT_EQ(play.Count("capture: captured.png"), 1);
    EXPECT_EQ(play.engine.scheduler().PendingCount(&play.logic(), "GameOverWindow"), 1u);
    EXPECT_EQ(*play.Find("machineSelection").text, "User 2 win");
    play.clock.Seconds(1);
    EXPECT_TRUE(play.controller().GameOVR->GetBool("GameOver"));
    EXPECT_EQ(play.engine.scheduler().PendingCount(&play.logic(), "GameOverWindow"), 0u);
    EXPECT_EQ(play.Count("capture: captured.png"), 1);
}

}  // namespace
