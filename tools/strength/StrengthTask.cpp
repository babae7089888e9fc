#include "StrengthTask.h"

#include <chrono>
#include <memory>

#include "ExpertPlayer.h"
#include "ScreenGame.h"
#include "board/MoveSearch.h"
#include "board/SearchRandom.h"
#include "board/SteadySearchClock.h"

namespace {

using Outcome = ScreenGame::Outcome;

// A seed of its own for every game of every task.
std::uint64_t GameSeed(const StrengthTask& task, int game) {
    SearchRandom mix(task.seed ^ (static_cast<std::uint64_t>(task.side) << 40) ^
                     (static_cast<std::uint64_t>(task.opponent) << 36) ^
                     (static_cast<std::uint64_t>(task.expertFirst) << 32) ^ static_cast<std::uint64_t>(game));
    return mix.Next();
}

// Decides positions exactly: the exact search alone, without the opening tables and without a budget.
class ExactVerdict {
  public:
    ExactVerdict() : search_(clock_, Exact()) {}

    // Can the side to move force the win? proven: whether the search proved it either way.
    bool MoverWins(const LineBoard& board, bool& proven) {
        search_.Start(board);
        while (!search_.Step(clock_.NowMicros() + kStep)) {
        }
        proven = search_.Advice().verdict != MoveAdvice::Verdict::kOpen;
        return search_.Advice().verdict == MoveAdvice::Verdict::kWin;
    }

  private:
    static constexpr std::int64_t kStep = 1000000;
    static MoveSearch::Options Exact() {
        MoveSearch::Options options;
        options.budgetMicros = std::int64_t{1} << 40;
        options.openings = false;
        return options;
    }

    SteadySearchClock clock_;
    MoveSearch search_;
};

int Playable(const LineBoard& board) {
    int playable = 0;
    for (int cell = 0; cell < board.cellCount(); ++cell) playable += board.IsFree(cell) ? 1 : 0;
    return playable;
}

// A seeded position with the user to move, two playable cells or more, that the exact search reaches
// quickly (on 6 x 6 from six marks on) and in which the side to move wins exactly when moverWins. The
// marks are made by the random player.
LineBoard DecidedPosition(int side, bool moverWins, SearchRandom& random, const ScreenGame::Chooser& player,
                          ExactVerdict& verdict) {
    const int fewest = side == 6 ? 6 : 1;
    const int most = side == 3 ? 3 : side == 4 ? 6 : side == 5 ? 8 : 12;
    for (;;) {
        LineBoard board(side);
        const int marks =
            fewest + static_cast<int>(random.Below(static_cast<std::uint32_t>(most - fewest + 1)));
        for (int mark = 0; mark < marks && Playable(board) > 0; ++mark) board.Place(player(board));
        if (Playable(board) < 2) continue;
        bool proven = false;
        const bool wins = verdict.MoverWins(board, proven);
        if (proven && wins == moverWins) return board;
    }
}

}  // namespace

std::string StrengthTask::Run() const {
    const auto started = std::chrono::steady_clock::now();
    int wins = 0, unfinished = 0;
    std::unique_ptr<ExactVerdict> verdict;
    if (opponent == Opponent::kSelfFromPositions) verdict = std::make_unique<ExactVerdict>();
    for (int game = 0; game < games; ++game) {
        const std::uint64_t seed = GameSeed(*this, game);
        SearchRandom random(seed);
        ExpertPlayer expert(random.Next());
        const ScreenGame::Chooser expertMoves = [&expert](const LineBoard& board) {
            return expert.Move(board);
        };
        const ScreenGame::Chooser randomMoves = ScreenGame::RandomPlayer(random.Next());
        Outcome outcome = Outcome::kUnfinished;
        // Whether the user's win counts, or the machine's.
        bool userCounts = true;
        switch (opponent) {
            case Opponent::kClassic: {
                ScreenGame screen(side, "classic", expertFirst, seed);
                outcome = screen.Play(expertMoves);
                break;
            }
            case Opponent::kRandom: {
                ScreenGame screen(side, "expert", !expertFirst, seed);
                outcome = screen.Play(randomMoves);
                userCounts = false;
                break;
            }
            case Opponent::kSelf: {
                ScreenGame screen(side, "expert", expertFirst, seed);
                outcome = screen.Play(expertMoves);
                userCounts = expertFirst == FirstPlayerWins(side);
                break;
            }
            case Opponent::kSelfFromPositions: {
                const LineBoard position = DecidedPosition(side, expertFirst, random, randomMoves, *verdict);
                ScreenGame screen(side, "expert", true, seed);
                screen.StartFrom(position);
                outcome = screen.Play(expertMoves);
                userCounts = expertFirst;
                break;
            }
        }
        if (outcome == Outcome::kUnfinished) ++unfinished;
        if (outcome == (userCounts ? Outcome::kUserWon : Outcome::kMachineWon)) ++wins;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return std::to_string(wins) + " " + std::to_string(games) + " " + std::to_string(unfinished) + " " +
           std::to_string(seconds);
}
