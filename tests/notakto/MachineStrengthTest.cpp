#include <gtest/gtest.h>

#include <random>

#include "notakto/MachineGame.h"

namespace {

// Plays one 3 x 3 game in which the machine moves first against an opponent that presses a uniformly
// random playable cell; true when the machine made the last mark.
bool MachineBeatsRandomOpponent(std::uint64_t seed, std::mt19937& opponent) {
    MachineGame game(3, "Second", seed);
    game.Started();
    for (int frame = 0; frame < 1000 && !game.logic->GameOver; ++frame) {
        NoTakToLogic& logic = *game.logic;
        if (!logic.ComputerHasNotGiven && logic.TotalAvailableCell > 0) {
            std::uniform_int_distribution<int> pick(0, logic.TotalAvailableCell - 1);
            game.engine.QueuePress(*logic.AvailableCellHolder[static_cast<std::size_t>(pick(opponent))]);
        }
        game.clock.Step();
    }
    EXPECT_TRUE(game.logic->GameOver) << "seed " << seed;
    return game.logic->GameOver && !game.logic->machineTurn;
}

TEST(MachineStrength, MovingFirstOnThreeByThreeBeatsARandomOpponent) {
    std::mt19937 opponent(20240601);
    int wins = 0;
    for (std::uint64_t game = 1; game <= 100; ++game)
        wins += MachineBeatsRandomOpponent(game, opponent) ? 1 : 0;
    EXPECT_GE(wins, 97);
}

}  // namespace
