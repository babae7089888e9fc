#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "notakto/PlayFixture.h"

namespace {

struct RefusalCase {
    const char* what;
    std::function<void(PlayFixture&)> arrange;  // leaves the game waiting for the press on (0, 2)
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class RefusedPress : public ::testing::TestWithParam<RefusalCase> {};

// A refused press plays the press sound and changes nothing else; no end-of-game check starts.
TEST_P(RefusedPress, OnlyPlaysThePressSound) {
    PlayFixture play;
    GetParam().arrange(play);
    play.clock.Step();  // let earlier end-of-game checks finish
    NoTakToLogic& logic = play.logic();
    const std::string board = play.Picture();
    const int count = logic.TotalAvailableCell;
    const bool turn = logic.FirstUserTurn;
    const int clicks = play.Count("sound: ClickAud");

    play.Press(0, 2);

    EXPECT_EQ(play.Count("sound: ClickAud"), clicks + 1);
    EXPECT_EQ(play.Picture(), board);
    EXPECT_EQ(logic.TotalAvailableCell, count);
    EXPECT_EQ(logic.FirstUserTurn, turn);
    EXPECT_EQ(play.engine.scheduler().PendingCount(&logic, "GameOverWindow"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPress,
    ::testing::Values(RefusalCase{"SelectedCell",
                                  [](PlayFixture& p) {
                                      p.OpenAndStart(TwoUsers(3));
                                      p.Press(0, 2);
                                  }},
                      RefusalCase{"BlockedCell",
                                  [](PlayFixture& p) {
                                      p.OpenAndStart(TwoUsers(3));
                                      p.Press(0, 0);
                                      p.Press(0, 1);
                                  }},
                      RefusalCase{"BeforeTheStartHasFinished",
                                  [](PlayFixture& p) {
                                      p.Open(TwoUsers(3));
                                      p.clock.Seconds(0.3);
                                      ASSERT_EQ(p.logic().TotalAvailableCell, 9) << "the grid is built";
                                  }},
                      RefusalCase{"WhileBlocking",
                                  [](PlayFixture& p) {
                                      p.OpenAndStart(TwoUsers(3));
                                      p.logic().MachineStillNotGiven = true;
                                  }},
                      RefusalCase{"WhileTheMachineOwesItsMark",
                                  [](PlayFixture& p) {
                                      p.OpenAndStart(TwoUsers(3));
                                      p.logic().ComputerHasNotGiven = true;
                                  }},
                      RefusalCase{"AfterTheGameEnded",
                                  [](PlayFixture& p) {
                                      p.OpenAndStart(TwoUsers(3));
                                      for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}})
                                          p.Press(r, c);
                                      p.clock.Seconds(1.1);
                                  }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Turns, TwoUsersAlternateFromTheChosenFirstMover) {
    for (const char* first : {"First", "Second"}) {
        PlayFixture play;
        play.OpenAndStart(TwoUsers(5, first));
        bool expected = std::string(first) == "First";
        EXPECT_EQ(play.logic().FirstUserTurn, expected) << first;
        for (auto [r, c] : {std::pair{0, 0}, {4, 4}, {2, 2}}) {
            play.Press(r, c);
            expected = !expected;
            EXPECT_EQ(play.logic().FirstUserTurn, expected) << first;
            EXPECT_EQ(play.Cell(r, c).picture, "UserSprite");
        }
    }
}

TEST(Turns, AgainstTheMachineASecondPressWaitsForTheMachine) {
    PlayFixture play;
    play.OpenAndStart({"NoTak", 3, true, "First"});
    play.engine.QueuePress(play.Cell(0, 0));
    play.engine.QueuePress(play.Cell(2, 2));
    play.clock.Step();
    EXPECT_EQ(play.Picture(), "X../.../...");
    EXPECT_TRUE(play.logic().machineTurn);
    EXPECT_EQ(play.Count("sound: ClickAud"), 2);
}

TEST(Turns, AgainstTheMachineThePressRecountsExactly) {
    PlayFixture play;
    play.OpenAndStart({"NoTak", 3, true, "First"});
    play.Press(0, 0);
    NoTakToLogic& logic = play.logic();
    EXPECT_EQ(logic.TotalAvailableCell, 8);
    for (int i = 0; i < logic.TotalAvailableCell; ++i)
        EXPECT_EQ(logic.AvailableCellHolder[i]->tag, "Untagged");
    EXPECT_EQ(logic.AvailableCellHolder[0], &play.Cell(0, 1)) << "row-major order";
}

// Each blink copy lies over its cell for one second: the template's colour for a block, blue for the machine.
TEST(Placement, BlinksOverBlocksAndMachineMarksOnly) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    NoTakToLogic& logic = play.logic();
    play.Press(0, 0);
    play.Press(0, 1);
    const Micros blockedAt = play.engine.now();
    play.clock.Step();
    const Micros machineAt = play.engine.now();
    logic.MakeSlectionInBoard("Machine", &play.Cell(2, 2));

    EXPECT_EQ(play.Cell(0, 0).childCount(), 0u);
    EXPECT_EQ(play.Cell(0, 1).childCount(), 0u);
    const Element& blocked = play.Cell(0, 2);
    EXPECT_EQ(blocked.picture, "MachineSprite");
    ASSERT_EQ(blocked.childCount(), 1u);
    const Element& blockBlink = *blocked.child(0);
    EXPECT_TRUE(blockBlink.ActiveInHierarchy());
    EXPECT_EQ(blockBlink.picture, logic.blink->picture);
    EXPECT_EQ(blockBlink.color, logic.blink->color);
    EXPECT_EQ(blockBlink.rect, (Rect{0, 0, blocked.rect.w, blocked.rect.h}));

    const Element& machine = play.Cell(2, 2);
    EXPECT_EQ(machine.picture, "UserSprite");
    EXPECT_EQ(machine.tag, "Selected");
    ASSERT_EQ(machine.childCount(), 1u);
    EXPECT_EQ(machine.child(0)->color, Color::Blue());

    // Each copy goes in the first frame at least one second after it was made.
    const auto stepUntilGone = [&play](const Element& cell) {
        while (cell.childCount() != 0) play.clock.Step();
        return play.engine.now();
    };
    const Micros blockGone = stepUntilGone(blocked);
    EXPECT_EQ(machine.childCount(), 1u);
    EXPECT_GE(blockGone - blockedAt, kMicrosPerSecond);
    EXPECT_LT(blockGone - play.engine.deltaTime() - blockedAt, kMicrosPerSecond);
    const Micros machineGone = stepUntilGone(machine);
    EXPECT_GE(machineGone - machineAt, kMicrosPerSecond);
    EXPECT_LT(machineGone - play.engine.deltaTime() - machineAt, kMicrosPerSecond);
}

TEST(Placement, TheMachinesMarkClearsItsFlagsAndScans) {
    PlayFixture play;
    play.OpenAndStart({"NoTak", 3, true, "First"});
    NoTakToLogic& logic = play.logic();
    logic.machineTurn = true;
    logic.ComputerHasNotGiven = true;
    logic.MakeSlectionInBoard("Machine", &play.Cell(1, 1));
    EXPECT_FALSE(logic.machineTurn);
    EXPECT_FALSE(logic.ComputerHasNotGiven);
    EXPECT_EQ(logic.TotalAvailableCell, 8);
    EXPECT_EQ(*logic.AvailableCellCount->text, "Available Cell: 8");
    EXPECT_EQ(logic.VerticalTop[0], &play.Cell(0, 1));
}

TEST(Placement, ChangesNothingForAnUnknownMemberOrAFullBoard) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    NoTakToLogic& logic = play.logic();
    logic.MakeSlectionInBoard("Nobody", &play.Cell(1, 1));
    EXPECT_EQ(play.Picture(), ".../.../...");
    EXPECT_EQ(logic.TotalAvailableCell, 9);
    EXPECT_EQ(logic.VerticalTop[0], nullptr);

    logic.TotalAvailableCell = 0;
    logic.MakeSlectionInBoard("First", &play.Cell(1, 1));
    EXPECT_EQ(play.Picture(), ".../.../...");
    EXPECT_EQ(logic.TotalAvailableCell, 0);
}

// The examining mode lists the cells a mark would block and leaves the board alone.
TEST(Marking, JustCheckingListsWithoutBlocking) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    NoTakToLogic& logic = play.logic();
    play.Press(0, 0);
    play.Press(0, 1);
    logic.MakeSlectionInBoard("First", &play.Cell(1, 1));
    std::vector<Element*> list;
    logic.SuperAI(true, &list);
    EXPECT_EQ(list, (std::vector<Element*>{&play.Cell(2, 1), &play.Cell(2, 2)}));
    EXPECT_EQ(play.Picture(), "XX#/.X./...");
    EXPECT_EQ(logic.TotalAvailableCell, 5);
    EXPECT_EQ(logic.VerticalTop[0], nullptr) << "the arrays are emptied";
    EXPECT_FALSE(logic.MachineStillNotGiven);
}

}  // namespace
