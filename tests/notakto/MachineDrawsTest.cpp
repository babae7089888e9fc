#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notakto/MachineGame.h"
#include "notakto/WinStreak.h"

namespace {

// Seeded games are replayed outside the app: for the same seed the machine's analysis must draw exactly
// the same numbers and so count exactly the same wins. The counts below were taken from the first
// version of the analysis, on positions of seeded random play.
struct Pinned {
    std::vector<std::string> rows;
    std::uint64_t seed;
    std::vector<int> streaks;  // per candidate, in row-major order
};

TEST(MachineDraws, AnAnalysisCountsTheSameWinsForTheSameSeed) {
    const std::vector<Pinned> cases = {
        {{"#.X.", "XX#.", "##X.", "..X#"}, 10, {28, 100, 34, 51, 41, 100}},
        {{"...X", "..#X", ".X.#", "X..."}, 14, {100, 100, 89, 94, 69, 100, 75, 100, 94, 100}},
        {{"X#X#X.#X", "XX####XX", "####X#X#", "XX##X###", "X#X.#XX#", "#X.#XX#X", "#X######", ".#XX#..X"},
         14,
         {21, 0, 100, 0, 29, 35}},
        {{"#XX#XX#X..", "XX###XX#X.", "###.X#####", "#XX#.#XX#X", "##XX#XX###", "X######XX#", "X#X#.#XX#.",
          "#X#XX###XX", "#####X..##", ".X#XX##X#X"},
         20,
         {73, 74, 65, 73, 53, 63, 100, 100, 0, 72}},
    };
    for (const Pinned& position : cases) {
        MachineGame game(static_cast<int>(position.rows.size()), "First", position.seed);
        game.Started();
        game.Tag(position.rows);
        game.logic->ComputerHasNotGiven = true;
        game.logic->FasterCheck();
        game.clock.Step(2);
        std::vector<int> streaks;
        for (const Element* cell : game.logic->InstanceHoldList)
            streaks.push_back(cell->GetComponent<WinStreak>()->Winstreak);
        EXPECT_EQ(streaks, position.streaks) << position.rows.size() << " x " << position.rows.size();
    }
}

}  // namespace
