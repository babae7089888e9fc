#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/GsmeController.h"
#include "platform/ParticleEffect.h"
#include "solitaire/SolitaireLogic.h"
#include "support/CaseName.h"
#include "support/HeadlessGame.h"
#include "support/ShareLinks.h"
#include "support/TempFolder.h"

namespace {

using Taps = std::vector<std::pair<int, int>>;

// Two full 3 x 3 boards: six marks around an empty diagonal (the best known count) and four marks in a
// corner square, every other cell blocked.
const Taps kSix = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
const Taps kFour = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
// From each of them to a full board of the other result: withdrawals of selected cells, then selections.
const Taps kSixToFive = {{0, 1}, {1, 0}, {0, 0}};
const Taps kFourToSix = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};

std::string Quote(int count) {
    return "My%20Solitaire%20Score%20Is:%20" + std::to_string(count);
}

std::string TapCommand(std::pair<int, int> tap) {
    return "cell " + std::to_string(tap.first) + " " + std::to_string(tap.second) + "\n";
}

// A Solitaire match on 3 x 3 in the real app, played through the driver, its start routine run.
struct SolitaireMatch {
    TempFolder temp;
    HeadlessGame game{{"Solitare", 3, false, "First"}, temp.path().string()};

    std::string Capture() const { return "capture: " + temp / "captured.png" + "\n"; }
    // Taps every cell but the last and checks that none of them ends the game; returns what the last printed.
    std::string Play(const Taps& taps) {
        for (std::size_t i = 0; i + 1 < taps.size(); ++i)
            EXPECT_EQ(game.Run(TapCommand(taps[i])), "sound: ClickAud\n") << "tap " << i;
        return game.Run(TapCommand(taps.back()));
    }
    // The end found, then the sequence's frame and its second: the panel is in.
    void PlayToThePanel(const Taps& taps) {
        EXPECT_EQ(Play(taps), "sound: ClickAud\n" + Capture());
        game.Run("frame\nwait 1");
        EXPECT_EQ(game.Run("anim GameOverPanel GameOver"), "true\n");
    }
    SolitaireLogic& solitaire() { return *game.engine().activeScene()->FindComponent<SolitaireLogic>(); }
    int GlowPlays() {
        return game.engine().activeScene()->FindComponent<GsmeController>()->GlowParticle->playCount;
    }
    // Whether Congrast and Sorry are switched on (they show while the card is in), and which of them the
    // card draws in front.
    std::string Results() {
        const SolitaireLogic& logic = solitaire();
        std::string results = std::string(logic.Congrast->active ? "Congrast on" : "Congrast off") +
                              (logic.Sorry->active ? ", Sorry on" : ", Sorry off");
        const auto& card = logic.Congrast->parent()->children();
        for (auto it = card.rbegin(); it != card.rend(); ++it) {
            const bool result = it->get() == logic.Congrast || it->get() == logic.Sorry;
            if (result && (*it)->active) return results + ", in front: " + (*it)->name;
        }
        return results;
    }
};

struct EndCase {
    const char* what;
    Taps taps;
    bool sound;
    int bestKnown;  // the count to reach, as the board set-up gave it or lowered by the test
    bool win;
};

void PrintTo(const EndCase& end, std::ostream* os) {
    *os << end.what;
}

class SolitaireEnd : public ::testing::TestWithParam<EndCase> {};

// The frame of the last selection captures the screen and ends the game; one frame later the count is
// judged, with its sound and the music softened only while the sound is on, the links and the result
// lines written; a second after that the panel comes in, its controls bound to Solitaire.
TEST_P(SolitaireEnd, JudgesTheCountOneFrameAfterTheEndAndOpensThePanelASecondLater) {
    const EndCase& end = GetParam();
    SolitaireMatch match;
    HeadlessGame& game = match.game;
    if (!end.sound) game.Run("press GsmeController.soundOnOff");
    game.Run("wait 0.25");
    GsmeController::MaxKnown = end.bestKnown;
    const std::string music = game.Run("volume BackAud");
    const int count = static_cast<int>(end.taps.size());

    EXPECT_EQ(match.Play(end.taps), "sound: ClickAud\n" + match.Capture());
    EXPECT_EQ(game.Run("get SolitaireLogic.GameOver"), "true\n");
    EXPECT_EQ(match.Results(), "Congrast off, Sorry off") << "the judgement waits a frame";

    const char* clip = end.win ? "WinAud" : "LossAud";
    EXPECT_EQ(game.Run("frame"), end.sound ? std::string("sound: ") + clip + "\n" : "");
    EXPECT_EQ(match.Results(), end.win ? "Congrast on, Sorry off, in front: Congrast"
                                       : "Congrast off, Sorry on, in front: Sorry");
    EXPECT_EQ(match.GlowPlays(), end.win ? 1 : 0) << "the glow plays at a win, with or without sound";
    EXPECT_EQ(game.Run("volume BackAud"), end.sound ? "0.1\n" : music);
    EXPECT_EQ(game.Run("text MaxedOutGameOver\ntext YourSlectionGameOver"),
              "Max Possible: " + std::to_string(end.bestKnown) +
                  "\nYour Selection: " + std::to_string(count) + "\n");
    EXPECT_EQ(game.Run("get SocialRedirects.FbShare\nget SocialRedirects.TwShare"),
              FacebookLink(Quote(count)) + "\n" + TwitterLink() + "\n");

    EXPECT_EQ(game.Run("frame 59\nanim GameOverPanel GameOver"), "false\n");
    EXPECT_EQ(game.Run("frame\nanim GameOverPanel GameOver\nactive Congrast\nactive Sorry"),
              end.win ? "true\ntrue\nfalse\n" : "true\nfalse\ntrue\n");
    EXPECT_EQ(game.Run("press SocialRedirects.FacebookShare"), "link: " + FacebookLink(Quote(count)) + "\n");
    EXPECT_EQ(game.Run("wait 2"), "") << "the end is announced once";
    EXPECT_EQ(match.GlowPlays(), end.win ? 1 : 0);
    EXPECT_EQ(game.Run("press SolitaireLogic.RePlay\nanim GameOverPanel GameOver"), "false\n");
    EXPECT_FALSE(game.failed());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SolitaireEnd,
    ::testing::Values(EndCase{"six on 3 x 3 is a win", kSix, true, 6, true},
                      EndCase{"six on 3 x 3 is a win with the sound off", kSix, false, 6, true},
                      EndCase{"four on 3 x 3 is a loss", kFour, true, 6, false},
                      EndCase{"four on 3 x 3 is a loss with the sound off", kFour, false, 6, false},
                      EndCase{"a count above the best known is a win", kSix, true, 5, true}),
    CaseName<::testing::TestParamInfo<EndCase>>);

struct SecondEnd {
    const char* what;
    Taps first;
    bool closeWithSpace;  // else the card's Replay
    Taps between;         // a withdrawal first, then on to a full board again
    const char* results;  // Congrast, Sorry and the one in front when the card is in again
};

void PrintTo(const SecondEnd& second, std::ostream* os) {
    *os << second.what;
}

class SolitaireSecondEnd : public ::testing::TestWithParam<SecondEnd> {};

// Closing the panel leaves the finished board and the game over as they are; a withdrawal takes the game
// up again, and the next full board is captured and announced with its own count.
TEST_P(SolitaireSecondEnd, AWithdrawalAfterTheEndLeadsToASecondAnnouncement) {
    const SecondEnd& second = GetParam();
    SolitaireMatch match;
    HeadlessGame& game = match.game;
    game.Run("wait 0.25");
    match.PlayToThePanel(second.first);
    const std::string finished = game.Run("board");
    const std::string firstResults = match.Results();
    NoTakToLogic& notakto = game.logic();
    notakto.NotakToWin->active = notakto.NoTakToLose->active = true;
    notakto.yourSelection->text = notakto.machineSelection->text = "left over";

    game.Run(second.closeWithSpace ? "key space" : "press SolitaireLogic.RePlay");
    EXPECT_EQ(game.Run("anim GameOverPanel GameOver\nget SolitaireLogic.GameOver"), "false\ntrue\n");
    if (second.closeWithSpace) {
        EXPECT_EQ(match.Results(), firstResults) << "the space key leaves the result pictures";
        EXPECT_EQ(game.Run("active NotakToWin\ntext yourSelection"), "true\nleft over\n");
    } else {
        EXPECT_EQ(match.Results(), "Congrast off, Sorry off");
        EXPECT_EQ(
            game.Run("active NotakToWin\nactive NoTakToLose\ntext yourSelection\ntext machineSelection"),
            "false\nfalse\n\n\n");
    }
    EXPECT_EQ(game.Run("wait 1\nkey space\nboard\nget SolitaireLogic.GameOver"), finished + "true\n")
        << "the board stays finished and nothing is announced again";
    EXPECT_EQ(game.Run("active GameOverPanel"), "false\n");

    EXPECT_EQ(match.Play(second.between), "sound: ClickAud\n" + match.Capture());
    const int count = match.solitaire().MainCount;
    game.Run("frame\nwait 1");
    EXPECT_EQ(game.Run("anim GameOverPanel GameOver\ntext YourSlectionGameOver\nget SocialRedirects.FbShare"),
              "true\nYour Selection: " + std::to_string(count) + "\n" + FacebookLink(Quote(count)) + "\n");
    EXPECT_EQ(match.Results(), second.results);
    EXPECT_FALSE(game.failed());
}

INSTANTIATE_TEST_SUITE_P(
    Closings, SolitaireSecondEnd,
    ::testing::Values(SecondEnd{"Replay then a loss after a win", kSix, false, kSixToFive,
                                "Congrast off, Sorry on, in front: Sorry"},
                      SecondEnd{"Replay then a win after a loss", kFour, false, kFourToSix,
                                "Congrast on, Sorry off, in front: Congrast"},
                      SecondEnd{"the space key then a loss after a win", kSix, true, kSixToFive,
                                "Congrast on, Sorry on, in front: Sorry"},
                      SecondEnd{"the space key then a win after a loss", kFour, true, kFourToSix,
                                "Congrast on, Sorry on, in front: Congrast"}),
    CaseName<::testing::TestParamInfo<SecondEnd>>);

// A withdrawal in the second before the panel takes the game up again at once: the panel still opens, the
// space key (the game no longer over) leaves it open, and filling the board again ends the game again.
TEST(SolitaireEndSecond, AWithdrawalBeforeThePanelClearsTheEndAndThePanelStillOpens) {
    SolitaireMatch match;
    HeadlessGame& game = match.game;
    game.Run("wait 0.25");
    match.Play(kSix);
    game.Run("frame 10");
    EXPECT_EQ(game.Run("cell 0 1\nget SolitaireLogic.GameOver\nget SolitaireLogic.TotalAvailableCell"),
              "sound: ClickAud\nfalse\n1\n");
    game.Run("wait 1");
    EXPECT_EQ(game.Run("anim GameOverPanel GameOver\nactive Congrast"), "true\ntrue\n");
    EXPECT_EQ(game.Run("key space\nanim GameOverPanel GameOver"), "true\n");
    EXPECT_EQ(game.Run("cell 0 1"), "sound: ClickAud\n" + match.Capture());
    EXPECT_EQ(game.Run("frame\nwait 1\nanim GameOverPanel GameOver\nget SolitaireLogic.GameOver"),
              "sound: WinAud\ntrue\ntrue\n");
    EXPECT_FALSE(game.failed());
}

struct QuietCase {
    const char* what;
    const char* game;
};

void PrintTo(const QuietCase& quiet, std::ostream* os) {
    *os << quiet.what;
}

class SolitaireNoEnd : public ::testing::TestWithParam<QuietCase> {};

// The free-cell count is 0 until the start routine has built the grid, and stays 0 in a Notakto match:
// neither is a game end.
TEST_P(SolitaireNoEnd, AZeroCountIsNoEndBeforeTheStartOrInANotaktoMatch) {
    const TempFolder temp;
    HeadlessGame game({GetParam().game, 3, false, "First"}, temp.path().string());
    game.Run("");
    for (int frame = 1; frame <= 30; ++frame) {
        const bool started = game.engine().activeScene()->FindComponent<SolitaireLogic>()->StartIsClear;
        EXPECT_EQ(game.Run("frame"), "")
            << "frame " << frame << (started ? ", started" : ", before the start");
    }
    EXPECT_EQ(game.Run("get SolitaireLogic.GameOver\nget SolitaireLogic.StartIsClear"), "false\ntrue\n");
}

INSTANTIATE_TEST_SUITE_P(Matches, SolitaireNoEnd,
                         ::testing::Values(QuietCase{"Solitaire before its start", "Solitare"},
                                           QuietCase{"a Notakto match", "NoTak"}),
                         CaseName<::testing::TestParamInfo<QuietCase>>);

// The frames from a press on the finished board's card to the menu, and the fade's colour.
std::pair<int, std::string> ToTheMenu(const std::string& press) {
    SolitaireMatch match;
    match.game.Run("wait 0.25");
    match.PlayToThePanel(kFour);
    match.game.Run(press);
    const Color shade = match.game.engine().fade().color();
    const std::string colour = std::to_string(shade.r) + " " + std::to_string(shade.g) + " " +
                               std::to_string(shade.b) + " " + std::to_string(shade.a);
    for (int frames = 1; frames < 600; ++frames) {
        if (match.game.Run("frame").find("scene: StartScene\n") != std::string::npos) return {frames, colour};
    }
    return {0, colour};
}

// The card's Home leaves as the screen's own Home does: a black fade to the menu at twice the speed.
TEST(SolitaireHome, TheCardsHomeFadesToTheMenuLikeTheScreensHome) {
    const auto card = ToTheMenu("press SolitaireLogic.GoToHome");
    EXPECT_GT(card.first, 0);
    EXPECT_EQ(card.second, "0.000000 0.000000 0.000000 1.000000");
    EXPECT_EQ(card, ToTheMenu("press GsmeController.GoToHome"));
}

}  // namespace
