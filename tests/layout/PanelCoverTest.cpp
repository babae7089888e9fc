#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "backends/sdl/HitTest.h"
#include "notakto/PlayFixture.h"

namespace {

// The operations a press at the centre of their controls reaches, in the window's hit testing: what the
// player can press on the screen as it stands.
std::string Reachable(PlayFixture& play) {
    std::set<std::string> reached;
    Element& root = play.scene().root();
    std::function<void(Element&)> visit = [&](Element& element) {
        if (!element.active) return;
        if (element.press) {
            const Rect world = element.WorldRect();
            if (HitTest::Find(root, world.x + world.w / 2, world.y + world.h / 2) == &element) {
                const std::string& operation = element.press->operation;
                reached.insert(operation.substr(operation.find('.') + 1));
            }
        }
        for (const auto& child : element.children()) visit(*child);
    };
    visit(root);
    std::string joined;
    for (const std::string& operation : reached) joined += (joined.empty() ? "" : " ") + operation;
    return joined;
}

struct CoverCase {
    const char* name;
    std::vector<std::string> taps;  // operations tapped from a fresh screen
    const char* reachable;
};

void PrintTo(const CoverCase& coverCase, std::ostream* os) {
    *os << coverCase.name;
}

class MenuCover : public ::testing::TestWithParam<CoverCase> {};

// Each state shows its own controls, every one of them can be pressed, and an open panel or card takes
// the presses meant for what it covers.
TEST_P(MenuCover, EveryShownControlTakesItsPressAndNothingCoveredDoes) {
    PlayFixture play;
    play.engine.OpenFirstScene("StartScene");
    for (const std::string& operation : GetParam().taps) play.Tap(operation);
    play.clock.Seconds(0.5);
    EXPECT_EQ(Reachable(play), GetParam().reachable);
}

INSTANTIATE_TEST_SUITE_P(
    States, MenuCover,
    ::testing::Values(
        CoverCase{
            "Main", {}, "ContributionSelect OnPlaySelect OnStudySelect QuitFromApp ShowRules soundOnOff"},
        CoverCase{"GameSelection",
                  {"FlowManager.OnPlaySelect"},
                  "NotaktoeSelected OnBackSelect OnStudySelect ShowRules SolitareSelected soundOnOff"},
        CoverCase{"NotaktoOptions",
                  {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected"},
                  "ChangeToMultiPlayer ChangeToSinglePlayer GameDecided NotaktoeSelected SelectFirstTurn "
                  "SelectSecTurn ShowRules SolitareSelected WhereToBack soundOnOff"},
        CoverCase{"BoardSizes",
                  {"FlowManager.OnPlaySelect", "FlowManager.SolitareSelected"},
                  "GetBoardDetails ShowRules WhereToBack soundOnOff"},
        CoverCase{"Study", {"FlowManager.OnStudySelect"}, "OnStudyClose"},
        CoverCase{
            "Contribution",
            {"FlowManager.ContributionSelect"},
            "ContributiondeSelect GoFade RedirectToWesite VeltrimFacebookRedirects VeltrimInstaRedirects "
            "VeltrimTwitterRedirects"},
        CoverCase{"Rules", {"FlowManager.OnPlaySelect", "GsmeController.ShowRules"}, "HideRules"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameScreenCover, TheOpenRulesCardTakesEveryPress) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(5));
    EXPECT_EQ(Reachable(play), "GoToHome QuitFromApp Reset Show ShowRules UserTurn soundOnOff");
    play.Tap("GsmeController.ShowRules");
    play.clock.Seconds(0.5);
    EXPECT_EQ(Reachable(play), "HideRules");
    play.Tap("GsmeController.HideRules");
    play.clock.Seconds(0.5);
    EXPECT_EQ(Reachable(play), "GoToHome QuitFromApp Reset Show ShowRules UserTurn soundOnOff");
}

// Once in, the game-over card covers the board and the footer: its own controls and the toolbar remain.
TEST(GameScreenCover, TheGameOverPanelTakesThePressesOfWhatItCovers) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) play.Press(r, c);
    play.clock.Seconds(1.6);
    EXPECT_EQ(Reachable(play), "FacebookShare GoToHome QuitFromApp Reset ShowRules TwitterShare soundOnOff");
    for (const char* covered : {"ReplayButton", "HomeButton", "Cell4"}) {
        const Rect world = play.Find(covered).WorldRect();
        EXPECT_NE(HitTest::Find(play.scene().root(), world.x + world.w / 2, world.y + world.h / 2),
                  &play.Find(covered))
            << covered;
    }
}

// In the second between the end of a Solitaire game and its card nothing lies over the board: every cell
// still takes its tap (a withdrawal then takes the game up again). Once in, the card covers the board, and
// its Replay and Home are Solitaire's.
TEST(GameScreenCover, SolitaireTapsReachTheBoardUntilTheCardIsIn) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 3, false, "First"});
    for (auto [r, c] : {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}) play.Press(r, c);
    play.clock.Step();
    ASSERT_TRUE(play.Find("Congrast").active) << "judged a win";
    Element& root = play.scene().root();
    auto hit = [&root](const Element& element) {
        const Rect world = element.WorldRect();
        return HitTest::Find(root, world.x + world.w / 2, world.y + world.h / 2);
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(hit(play.Cell(i / 3, i % 3)), &play.Cell(i / 3, i % 3)) << i;

    play.clock.Seconds(1.6);
    for (int i = 0; i < 9; ++i) EXPECT_NE(hit(play.Cell(i / 3, i % 3)), &play.Cell(i / 3, i % 3)) << i;
    for (auto [control, operation] : {std::pair{"GameOverReplay", "SolitaireLogic.RePlay"},
                                      {"GameOverHome", "SolitaireLogic.GoToHome"}}) {
        const Element* reached = hit(play.Find(control));
        ASSERT_NE(reached, nullptr) << control;
        EXPECT_EQ(reached->press->operation, operation);
    }
}

TEST(MenuCover, TheRulesCardStaysClearOfTheTitle) {
    PlayFixture play;
    play.engine.OpenFirstScene("StartScene");
    play.Tap("GsmeController.ShowRules");
    play.clock.Seconds(0.5);
    const Rect card = play.Find("Rules").WorldRect(), header = play.Find("Header").WorldRect();
    EXPECT_GE(card.y, header.y + header.h);
    EXPECT_TRUE(play.Find("Header").active);
}

}  // namespace
