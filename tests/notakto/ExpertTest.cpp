#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/BruteForceNotakto.h"
#include "board/MoveSearch.h"
#include "board/TickingClock.h"
#include "notakto/MachineGame.h"
#include "support/BoardRows.h"

namespace {

// The position the machine faced and the one its move left.
using MoveCheck = std::function<void(const LineBoard& faced, const LineBoard& left)>;

// The most a frame may spend on the machine's search, on the work clock.
constexpr std::int64_t kFrameBudget = 8000;

int MarkedCell(const LineBoard& before, const LineBoard& after) {
    for (int cell = 0; cell < after.cellCount(); ++cell) {
        if (after.IsMarked(cell) && !before.IsMarked(cell)) return cell;
    }
    return kNoCell;
}

// The board after the first count marks of the game.
LineBoard Replayed(int side, const std::vector<int>& moves, std::size_t count) {
    LineBoard board(side);
    for (std::size_t move = 0; move < count; ++move) board.Place(moves[move]);
    return board;
}

// Runs one frame; the work the frame did on the work clock.
std::int64_t TimedStep(MachineGame& game) {
    const std::int64_t before = game.platform.work.now();
    game.clock.Step();
    return game.platform.work.now() - before;
}

// Runs frames until the machine has answered (or no cell is left); the most work one of them did.
std::int64_t AwaitMachine(MachineGame& game) {
    std::int64_t worst = 0;
    for (int frame = 0; frame < 2000 && game.logic->ComputerHasNotGiven && game.logic->TotalAvailableCell > 0;
         ++frame)
        worst = std::max(worst, TimedStep(game));
    return worst;
}

// One Expert game against a player who presses a uniformly random playable cell. Every machine move is
// checked, and no frame spends more than the budget on the search.
void PlayAgainstRandom(int side, const std::string& first, std::uint64_t seed, const MoveCheck& check) {
    MachineGame game(side, first, seed, "expert");
    std::mt19937 player(static_cast<unsigned>(seed));
    NoTakToLogic& logic = *game.logic;
    while (!logic.StartIsClear) EXPECT_LE(TimedStep(game), kFrameBudget);
    if (first == "Second") {
        EXPECT_LE(AwaitMachine(game), kFrameBudget);
        check(LineBoard(side), logic.board());
    }
    while (logic.TotalAvailableCell > 0) {
        ASSERT_FALSE(logic.ComputerHasNotGiven) << "the machine has answered";
        std::vector<int> free;
        for (int cell = 0; cell < side * side; ++cell) {
            if (logic.board().IsFree(cell)) free.push_back(cell);
        }
        const int cell = free[player() % free.size()];
        game.engine.QueuePress(game.At(cell / side, cell % side));
        const std::size_t made = logic.moves().size();
        std::int64_t worst = TimedStep(game);
        if (logic.moves().size() == made + 1 && logic.TotalAvailableCell == 0) break;
        worst = std::max(worst, AwaitMachine(game));
        EXPECT_LE(worst, kFrameBudget);
        ASSERT_EQ(logic.moves().size(), made + 2) << "the player's mark and the machine's";
        check(Replayed(side, logic.moves(), made + 1), logic.board());
    }
}

// On 3 x 3 and 4 x 4, against a plain search of every position: from a won position the Expert's move
// wins; from a lost one it leaves the fewest winning replies there are.
TEST(Expert, PlaysPerfectlyOnTheSmallestBoards) {
    for (int side : {3, 4}) {
        BruteForceNotakto truth;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            PlayAgainstRandom(side, seed % 2 ? "First" : "Second", seed,
                              [&truth](const LineBoard& faced, const LineBoard& left) {
                                  const int cell = MarkedCell(faced, left);
                                  if (truth.Wins(faced)) {
                                      EXPECT_FALSE(truth.Wins(left)) << "let a won position go at " << cell;
                                      return;
                                  }
                                  int fewest = faced.cellCount();
                                  for (int other = 0; other < faced.cellCount(); ++other) {
                                      if (faced.IsFree(other))
                                          fewest = std::min(fewest, truth.WinningReplies(faced, other));
                                  }
                                  EXPECT_EQ(truth.WinningReplies(faced, cell), fewest) << cell;
                              });
        }
    }
}

// On 5 x 5 and 6 x 6, against the exact search on its own (without the opening tables, which answer the
// 6 x 6 turns before six marks and are checked against the search where they are built): from every won
// position the Expert's move leaves the player a lost one.
TEST(Expert, NeverLetsAWonPositionGoOnFiveAndSix) {
    TickingClock clock;
    MoveSearch::Options options;
    options.budgetMicros = std::int64_t{1} << 40;
    options.openings = false;
    MoveSearch exact(clock, options);
    auto wins = [&exact, &clock](const LineBoard& board) {
        exact.Start(board);
        while (!exact.Step(clock.now() + 1000000)) {
        }
        EXPECT_NE(exact.Advice().verdict, MoveAdvice::Verdict::kOpen);
        return exact.Advice().verdict == MoveAdvice::Verdict::kWin;
    };
    int checked = 0;
    for (int side : {5, 6}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            PlayAgainstRandom(side, seed % 2 ? "First" : "Second", seed,
                              [&](const LineBoard& faced, const LineBoard& left) {
                                  if (faced.side() == 6 && faced.marked().Count() < 6) return;
                                  ++checked;
                                  if (wins(faced)) {
                                      EXPECT_FALSE(wins(left)) << MarkedCell(faced, left);
                                  }
                              });
        }
    }
    EXPECT_GT(checked, 40);
}

// Beyond the exact reach the search runs for its whole budget, still in slices no frame waits for.
TEST(Expert, PlaysASevenBySevenGameInSlices) {
    int moves = 0;
    PlayAgainstRandom(7, "Second", 3, [&moves](const LineBoard& faced, const LineBoard& left) {
        EXPECT_NE(MarkedCell(faced, left), kNoCell);
        ++moves;
    });
    EXPECT_GE(moves, 4);
}

// The frames from the player's press to the machine's mark, from the position given, at the level given.
int AnswerFrames(const std::string& level, const std::vector<std::string>& rows, int row, int column) {
    MachineGame game(static_cast<int>(rows.size()), "First", 7, level);
    game.Started();
    game.Tag(rows);
    game.Press(row, column);
    int frames = 0;
    while (game.logic->ComputerHasNotGiven && frames < 1000) {
        EXPECT_LE(TimedStep(game), kFrameBudget) << level;
        ++frames;
    }
    EXPECT_FALSE(game.logic->ComputerHasNotGiven);
    return frames;
}

struct Pacing {
    const char* what;
    std::vector<std::string> rows;
    int row, column;
    int classicFrames;
    // Where the Expert's answer is found in the frame of the press: it lands exactly when the classic's does.
    bool found;
};

class ExpertPacing : public ::testing::TestWithParam<Pacing> {};

// The Expert's mark never lands before the classic machine's would: in the frame of the press where the
// classic picks a cell at once, four frames later where it analyses; later only while its search runs.
TEST_P(ExpertPacing, NeverAnswersBeforeTheClassicMachine) {
    const Pacing& pacing = GetParam();
    EXPECT_EQ(AnswerFrames("classic", pacing.rows, pacing.row, pacing.column), pacing.classicFrames);
    const int expert = AnswerFrames("expert", pacing.rows, pacing.row, pacing.column);
    if (pacing.found) {
        EXPECT_EQ(expert, pacing.classicFrames);
    } else {
        EXPECT_GT(expert, pacing.classicFrames);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ExpertPacing,
    ::testing::Values(
        Pacing{"two playable cells", {"X#X", ".X.", "#.#"}, 2, 1, 4, true},
        Pacing{"the first mark on four by four", {"....", "....", "....", "...."}, 0, 0, 0, true},
        Pacing{"ten playable cells", {".X..#", "....X", "..X#X", "..###", ".#XX#"}, 0, 3, 4, true},
        Pacing{"the first mark on ten by ten", std::vector<std::string>(10, ".........."), 5, 5, 0, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
