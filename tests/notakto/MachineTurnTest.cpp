#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "match/FlowManager.h"
#include "notakto/MachineGame.h"
#include "notakto/WinStreak.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;
using Rows = std::vector<std::string>;

Cells Positions(const std::vector<Element*>& cells, const MachineGame& game) {
    Cells positions;
    for (const Element* cell : cells) {
        for (int r = 0; r < game.logic->Height; ++r) {
            for (int c = 0; c < game.logic->width; ++c) {
                if (&game.At(r, c) == cell) positions.emplace_back(r, c);
            }
        }
    }
    return positions;
}

std::vector<int> Streaks(const MachineGame& game) {
    std::vector<int> streaks;
    for (const Element* cell : game.logic->InstanceHoldList) {
        const WinStreak* streak = cell->GetComponent<WinStreak>();
        streaks.push_back(streak ? streak->Winstreak : -1);
    }
    return streaks;
}

TEST(MachineTurn, AnalysedAnswerLandsFourFramesAfterThePress) {
    MachineGame game(3, "First");
    game.Started();
    game.Tag({"X#X", ".X.", "#.#"});

    game.Press(2, 1);  // frame F: two playable cells left
    EXPECT_EQ(game.Board(), (Rows{"X#X", ".X.", "#X#"}));
    EXPECT_EQ(Positions(game.logic->InstanceHoldList, game), (Cells{{1, 0}, {1, 2}}));
    EXPECT_EQ(Streaks(game), (std::vector<int>{0, 0}));
    EXPECT_EQ(game.Pending("SpecialAiCheckForComputer"), 2u);
    EXPECT_TRUE(game.logic->ComputerHasNotGiven);

    game.clock.Step();  // F + 1
    EXPECT_EQ(game.Pending("HundredCheck"), 200u);
    EXPECT_EQ(game.logic->AiCheckingDoneForAll, 0);

    game.clock.Step();  // F + 2: every playout of both candidates is a machine win
    EXPECT_EQ(game.logic->AiCheckingDoneForAll, 200);
    EXPECT_EQ(Streaks(game), (std::vector<int>{100, 100}));
    EXPECT_EQ(game.Pending("HundredCheck"), 0u);

    game.clock.Step();  // F + 3
    EXPECT_EQ(game.logic->AiCheckingDoneForAll, 0);
    EXPECT_EQ(game.Pending("SelectSuitableCell"), 1u);
    EXPECT_EQ(game.Board(), (Rows{"X#X", ".X.", "#X#"}));

    game.clock.Step();  // F + 4: the tie goes to the first candidate, whose mark blocks the other
    EXPECT_EQ(game.Board(), (Rows{"X#X", "XX#", "#X#"}));
    EXPECT_EQ(Streaks(game), (std::vector<int>{0, 0}));
    EXPECT_FALSE(game.logic->ComputerHasNotGiven);
    EXPECT_FALSE(game.logic->machineTurn);
}

TEST(MachineTurn, MarksTheCandidateThatWonMostOftenAndTheFirstOnATie) {
    struct Case {
        Rows before;
        Cells candidates;
        std::vector<int> streaks;
        Rows after;
    };
    const std::vector<Case> cases = {
        // Every playout lost: the first candidate.
        {{"XX#", "X#X", "#.."}, {{2, 1}, {2, 2}}, {0, 0}, {"XX#", "X#X", "#X."}},
        // Only the last candidate wins; it blocks both others.
        {{"####", "#.#X", "X#X.", "X##."},
         {{1, 1}, {2, 3}, {3, 3}},
         {0, 0, 100},
         {"####", "###X", "X#X#", "X##X"}},
    };
    for (const Case& position : cases) {
        MachineGame game(static_cast<int>(position.before.size()), "First");
        game.Started();
        game.Tag(position.before);
        game.logic->ComputerHasNotGiven = true;
        game.logic->FasterCheck();
        game.clock.Step(2);
        EXPECT_EQ(Positions(game.logic->InstanceHoldList, game), position.candidates);
        EXPECT_EQ(Streaks(game), position.streaks);
        game.clock.Step(2);
        EXPECT_EQ(game.Board(), position.after);
        EXPECT_FALSE(game.logic->ComputerHasNotGiven);
    }
}

TEST(MachineTurn, TenCandidatesEachGetAHundredPlayoutsAndTheBestIsMarked) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        MachineGame game(4, "First", seed);
        game.Started();
        const Rows before = {"X#.#", "....", "#.#.", "...X"};
        game.Tag(before);
        game.logic->ComputerHasNotGiven = true;
        game.logic->FasterCheck();
        EXPECT_EQ(Positions(game.logic->InstanceHoldList, game),
                  (Cells{{0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 0}, {3, 1}, {3, 2}}));
        game.clock.Step(2);
        EXPECT_EQ(game.logic->AiCheckingDoneForAll, 1000);
        const std::vector<int> streaks = Streaks(game);
        std::size_t best = 0;
        for (std::size_t i = 0; i < streaks.size(); ++i) {
            EXPECT_GE(streaks[i], 0);
            EXPECT_LE(streaks[i], 100);
            if (streaks[i] > streaks[best]) best = i;
        }
        Element* chosen = game.logic->InstanceHoldList[best];
        game.clock.Step(2);
        EXPECT_EQ(chosen->tag, "Selected") << "seed " << seed;
        EXPECT_EQ(Streaks(game), std::vector<int>(10, 0));
    }
}

TEST(MachineTurn, FewPlayableCellsAreAnsweredInTheFrameOfThePress) {
    struct Case {
        const char* what;
        Rows before;
        std::pair<int, int> press;
        Rows after;
        bool machineOwesItsMark;
    };
    const std::vector<Case> cases = {
        {"one cell left: the machine takes it", {"XX#", "X#X", "#.."}, {2, 1}, {"XX#", "X#X", "#XX"}, false},
        {"no cell left: no move", {"XX#", "X#X", "#X."}, {2, 2}, {"XX#", "X#X", "#XX"}, true},
    };
    for (const Case& position : cases) {
        MachineGame game(3, "First");
        game.Started();
        game.Tag(position.before);
        game.Press(position.press.first, position.press.second);
        EXPECT_EQ(game.Board(), position.after) << position.what;
        EXPECT_EQ(game.logic->ComputerHasNotGiven, position.machineOwesItsMark) << position.what;
        EXPECT_EQ(game.Pending("SpecialAiCheckForComputer"), 0u) << position.what;
        EXPECT_EQ(game.logic->TotalAvailableCell, 0) << position.what;
        game.clock.Step();
        EXPECT_TRUE(game.logic->GameOver) << position.what;
        EXPECT_EQ(game.Pending("SelectSuitableCell"), 0u) << position.what;
    }
}

TEST(MachineTurn, ManyPlayableCellsGetARandomMarkAtOnce) {
    MachineGame game(4, "First");
    game.Started();
    game.Press(0, 0);
    int marks = 0;
    for (const std::string& line : game.Board()) {
        for (char cell : line) marks += cell == 'X' ? 1 : 0;
    }
    EXPECT_EQ(marks, 2);
    ASSERT_NE(game.logic->ins, nullptr);
    EXPECT_EQ(game.logic->ins->tag, "Selected");
    EXPECT_NE(game.logic->ins, &game.At(0, 0));
    EXPECT_FALSE(game.logic->ComputerHasNotGiven);
    EXPECT_EQ(game.Pending("SpecialAiCheckForComputer"), 0u);
}

TEST(MachineTurn, OpensTheThreeByThreeBoardInTheCentre) {
    MachineGame game(3, "Second");
    while (!game.logic->StartIsClear) {
        for (const auto& cell : game.logic->GamePanel->children()) EXPECT_EQ(cell->tag, "Untagged");
        game.clock.Step();
    }
    EXPECT_EQ(game.Board(), (Rows{"...", ".X.", "..."}));
    EXPECT_FALSE(game.logic->ComputerIsGivingFirst);
    EXPECT_FALSE(game.logic->ComputerHasNotGiven);
    EXPECT_EQ(game.logic->TotalAvailableCell, 8);
}

TEST(MachineTurn, OpensLargerBoardsOnARandomCellCoveringEveryCell) {
    for (int size = 4; size <= 10; ++size) {
        std::set<std::pair<int, int>> opened;
        const int seeds = size == 4 ? 400 : 3;
        for (int seed = 1; seed <= seeds; ++seed) {
            MachineGame game(size, "Second", static_cast<std::uint64_t>(seed));
            game.Started();
            Cells marks;
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    if (game.At(r, c).tag == "Selected") marks.emplace_back(r, c);
                }
            }
            ASSERT_EQ(marks.size(), 1u) << size << " seed " << seed;
            opened.insert(marks[0]);
            EXPECT_FALSE(game.logic->ComputerHasNotGiven);
            EXPECT_EQ(game.logic->TotalAvailableCell, size * size - 1);
        }
        if (size == 4) {
            EXPECT_EQ(opened.size(), 16u);
        }
    }
}

TEST(MachineTurn, EveryMarkOfTheUserIsAnsweredWithinFourFramesUntilTheGameEnds) {
    std::mt19937 user(7);
    for (int size = 3; size <= 10; ++size) {
        for (const char* first : {"First", "Second"}) {
            MachineGame game(size, first, static_cast<std::uint64_t>(size));
            game.Started();
            NoTakToLogic& logic = *game.logic;
            int marks = 0;
            while (!logic.GameOver && marks < size * size) {
                std::vector<Element*> playable;
                for (const auto& line : logic.GridMatrix) {
                    for (Element* cell : line) {
                        if (cell->tag == "Untagged") playable.push_back(cell);
                    }
                }
                ASSERT_EQ(static_cast<int>(playable.size()), logic.TotalAvailableCell);
                std::uniform_int_distribution<std::size_t> pick(0, playable.size() - 1);
                Element& cell = *playable[pick(user)];
                game.engine.QueuePress(cell);
                game.clock.Step();
                ASSERT_EQ(cell.tag, "Selected");
                ++marks;
                for (int frame = 0; frame < 4 && logic.ComputerHasNotGiven && logic.TotalAvailableCell > 0;
                     ++frame) {
                    game.clock.Step();
                }
                // Unless the user's mark took the last playable cell, the machine has marked by now.
                ASSERT_TRUE(!logic.ComputerHasNotGiven || logic.TotalAvailableCell == 0) << size << first;
                game.clock.Step();
            }
            EXPECT_TRUE(logic.GameOver) << size << first;
            EXPECT_EQ(logic.TotalAvailableCell, 0) << size << first;
        }
    }
}

TEST(MachineTurn, PerFrameCheckStartsTheSelectionOnlyWhenEveryGateIsOpen) {
    struct Case {
        const char* what;
        int done;
        int total;
        bool startIsClear;
        const char* game;
        bool gameOver;
        int doneAfter;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"below a tenth of the playouts", 89, 9, true, "NoTak", false, 89, false},
        {"a tenth counted", 90, 9, true, "NoTak", false, 0, true},
        {"start not finished", 90, 9, false, "NoTak", false, 90, false},
        {"a Solitaire game", 90, 9, true, "Solitare", false, 90, false},
        {"the game is over", 90, 9, true, "NoTak", true, 90, false},
        {"no playable cell", 0, 0, true, "NoTak", false, 0, false},
    };
    for (const Case& gate : cases) {
        MachineGame game(3, "First");
        game.Started();
        game.logic->AiCheckingDoneForAll = gate.done;
        game.logic->TotalAvailableCell = gate.total;
        game.logic->StartIsClear = gate.startIsClear;
        game.logic->GameOver = gate.gameOver;
        FlowManager::GameName = gate.game;
        game.logic->Update();
        EXPECT_EQ(game.logic->AiCheckingDoneForAll, gate.doneAfter) << gate.what;
        EXPECT_EQ(game.Pending("SelectSuitableCell"), gate.starts ? 1u : 0u) << gate.what;
    }
}

}  // namespace
