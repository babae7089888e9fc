#include <gtest/gtest.h>

#include <string>

#include "match/FlowManager.h"
#include "notakto/PlayFixture.h"
#include "solitaire/SolitaireLogic.h"

namespace {

struct SetUpCase {
    int n;
    const char* game;
    const char* title;
    int maxKnown;  // 0 for Notakto: left as it was
};

void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << (*c.game ? c.game : "no game") << ' ' << c.n << 'x' << c.n;
}

class BoardSetUp : public ::testing::TestWithParam<SetUpCase> {};

// The board panel of the size is shown and handed, with its size, to the active game only.
TEST_P(BoardSetUp, ShowsTheSizeAndHandsItToTheActiveGame) {
    const SetUpCase& s = GetParam();
    const bool solitaire = std::string(s.game) == "Solitare";
    PlayFixture play;
    NoTakToLogic::row = NoTakToLogic::col = 4;
    SolitaireLogic::row = SolitaireLogic::col = 4;
    play.Open({s.game, s.n, false, "First"});

    GsmeController& controller = play.controller();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(controller.GamePanel->child(i)->active, i == s.n - 3) << "board panel " << i;
    }
    EXPECT_EQ(GsmeController::GridSelected.lock().get(), controller.GamePanel->child(s.n - 3));
    EXPECT_EQ(*controller.GameText->text, s.title);
    EXPECT_EQ(GsmeController::MaxKnown, s.maxKnown);
    EXPECT_EQ(*controller.MaxSelection->text, solitaire ? "Max Known Selection " + std::to_string(s.maxKnown)
                                                        : std::string("Never three in a row"))
        << "Notakto keeps the layout text";
    EXPECT_EQ(controller.Numbered->active, solitaire);

    NoTakToLogic& notakto = play.logic();
    SolitaireLogic& other = *play.scene().FindComponent<SolitaireLogic>();
    EXPECT_EQ(notakto.GamePanel, solitaire ? nullptr : &play.Board());
    EXPECT_EQ(other.GamePanel, solitaire ? &play.Board() : nullptr);
    EXPECT_EQ(NoTakToLogic::row, solitaire ? 4 : s.n);
    EXPECT_EQ(NoTakToLogic::col, solitaire ? 4 : s.n);
    EXPECT_EQ(SolitaireLogic::row, solitaire ? s.n : 4);
    EXPECT_EQ(SolitaireLogic::col, solitaire ? s.n : 4);
}

INSTANTIATE_TEST_SUITE_P(
    EverySizeAndGame, BoardSetUp,
    ::testing::Values(
        SetUpCase{3, "NoTak", "NOTAKTO [ 3 X 3 ]", 0}, SetUpCase{4, "NoTak", "NOTAKTO [ 4 X 4 ]", 0},
        SetUpCase{5, "NoTak", "NOTAKTO [ 5 X 5 ]", 0}, SetUpCase{6, "NoTak", "NOTAKTO [ 6 X 6 ]", 0},
        SetUpCase{7, "NoTak", "NOTAKTO [ 7 X 7 ]", 0}, SetUpCase{8, "NoTak", "NOTAKTO [ 8 X 8 ]", 0},
        SetUpCase{9, "NoTak", "NOTAKTO [ 9 X 9 ]", 0}, SetUpCase{10, "NoTak", "NOTAKTO [ 10 X 10 ]", 0},
        SetUpCase{3, "", "NOTAKTO [ 3 X 3 ]", 0}, SetUpCase{3, "Solitare", "SOLITAIRE [ 3 X 3 ]", 6},
        SetUpCase{4, "Solitare", "SOLITAIRE [ 4 X 4 ]", 9},
        SetUpCase{5, "Solitare", "SOLITAIRE [ 5 X 5 ]", 16},
        SetUpCase{6, "Solitare", "SOLITAIRE [ 6 X 6 ]", 20},
        SetUpCase{7, "Solitare", "SOLITAIRE [ 7 X 7 ]", 26},
        SetUpCase{8, "Solitare", "SOLITAIRE [ 8 X 8 ]", 36},
        SetUpCase{9, "Solitare", "SOLITAIRE [ 9 X 9 ]", 42},
        SetUpCase{10, "Solitare", "SOLITAIRE [ 10 X 10 ]", 52}),
    [](const auto& info) {
        return std::string(*info.param.game ? info.param.game : "NoGame") + std::to_string(info.param.n);
    });

class UnknownBoardLevel : public ::testing::TestWithParam<const char*> {};

// An unknown size shows no board, writes nothing, and leaves both games inert.
TEST_P(UnknownBoardLevel, LeavesEverythingAsLaidOut) {
    for (const char* game : {"NoTak", "Solitare"}) {
        PlayFixture play;
        NoTakToLogic::row = NoTakToLogic::col = 5;
        SolitaireLogic::row = SolitaireLogic::col = 5;
        GsmeController::MaxKnown = 16;
        ApplyQuickStart({game, 3, false, "First"});
        FlowManager::BoardLevel = GetParam();
        play.engine.OpenFirstScene("GamePlay");
        play.clock.Seconds(1);

        GsmeController& controller = play.controller();
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(controller.GamePanel->child(i)->active) << game;
        EXPECT_EQ(GsmeController::GridSelected.lock(), nullptr);
        EXPECT_EQ(*controller.GameText->text, "NOTAKTO") << game;
        EXPECT_EQ(*controller.MaxSelection->text, "Never three in a row");
        EXPECT_EQ(GsmeController::MaxKnown, 16);
        EXPECT_EQ(NoTakToLogic::row, 5);
        EXPECT_EQ(SolitaireLogic::row, 5);

        NoTakToLogic& notakto = play.logic();
        const SolitaireLogic& solitaire = *play.scene().FindComponent<SolitaireLogic>();
        EXPECT_TRUE(notakto.GridMatrix.empty());
        EXPECT_TRUE(solitaire.GridMatrix.empty());
        EXPECT_EQ(notakto.TotalAvailableCell, 0);
        EXPECT_EQ(*notakto.AvailableCellCount->text, "");
        notakto.UserTurn(controller.GamePanel->child(0)->child(0));
        EXPECT_EQ(controller.GamePanel->child(0)->child(0)->tag, "Untagged");
        EXPECT_EQ(play.Count("sound: ClickAud"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, UnknownBoardLevel,
                         ::testing::Values("", "11/11", "2/2", "3x3", "3/3 ", "4/3"));

}  // namespace
