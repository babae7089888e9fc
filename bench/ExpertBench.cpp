#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "QuietPlatform.h"
#include "ScreenGame.h"
#include "TimedFrames.h"
#include "board/SearchRandom.h"
#include "layout/Scenes.h"
#include "match/GameHint.h"
#include "match/GsmeController.h"
#include "platform/Engine.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// Games per size, the machine first in half of them.
constexpr int kGames = 20;
constexpr double kKilobytesPerMegabyte = 1024;

// The process's peak resident memory (VmHWM) goes back to what it holds now, so that the peak read after
// a benchmark is that benchmark's.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's peak resident memory since the last reset, in MB; 0 where the system does not say.
double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / kKilobytesPerMegabyte;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Every Expert move of seeded games against a random player on the real game screen, each timed from
// the frame that asks for it (the player's press, or the start) to the frame of its mark, with every
// frame between: the first move from the empty board (the games the machine starts) and every move
// (mid-game positions), the longest frame while the machine's search runs, and the process's peak
// resident memory while the games are played.
void BM_ExpertMoveInGame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    ResetPeakMemory();
    std::vector<double> fromEmpty, every;
    double longestFrame = 0;
    for (auto _ : state) {
        for (int game = 0; game < kGames; ++game) {
            const bool machineFirst = game % 2 == 0;
            const std::uint64_t seed = static_cast<std::uint64_t>(side * 1000 + game);
            ScreenGame screen(side, "expert", !machineFirst, seed);
            if (screen.Play(ScreenGame::RandomPlayer(seed)) == ScreenGame::Outcome::kUnfinished) {
                state.SkipWithError("a game did not come to its end");
                return;
            }
            const std::vector<ScreenGame::Turn>& turns = screen.machineTurns();
            for (std::size_t turn = 0; turn < turns.size(); ++turn) {
                if (machineFirst && turn == 0) fromEmpty.push_back(turns[turn].milliseconds);
                every.push_back(turns[turn].milliseconds);
                longestFrame = std::max(longestFrame, turns[turn].longestFrame);
            }
        }
    }
    state.counters["empty_median_ms"] = Median(fromEmpty);
    state.counters["empty_worst_ms"] = Worst(fromEmpty);
    state.counters["median_ms"] = Median(every);
    state.counters["worst_ms"] = Worst(every);
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["moves"] = static_cast<double>(every.size());
    state.counters["peak_RSS_MB"] = PeakMemoryMegabytes();
}

// The Solitaire game screen on 10 x 10, whose hint bulb is pressed as a player presses it.
class SolitaireScreen {
  public:
    SolitaireScreen() : engine_(platform_, 1, ResetProcessValues), frames_(engine_) {
        RegisterScenes(engine_);
        ApplyQuickStart(QuickStart{"Solitare", 10, false, "First"});
        engine_.OpenFirstScene("GamePlay");
        solitaire_ = engine_.activeScene()->FindComponent<SolitaireLogic>();
        hint_ = engine_.activeScene()->FindComponent<GameHint>();
        while (!solitaire_->StartIsClear) frames_.Step();
    }

    bool ready() const { return solitaire_ && hint_ && hint_->bulb && hint_->card; }
    const LineBoard& board() const { return solitaire_->board(); }

    // The player's mark on a free cell.
    void Mark(int cell) {
        Element* grid = GsmeController::GridSelected.lock().get();
        if (!grid) return;
        engine_.QueuePress(*grid->child(static_cast<std::size_t>(cell)));
        frames_.Step();
    }

    // Presses the bulb and runs frames until the hint's line shows; false when it never does.
    bool Hint(double& milliseconds, double& longestFrame) {
        milliseconds = 0;
        longestFrame = 0;
        engine_.QueuePress(*hint_->bulb);
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const double taken = frames_.Step();
            milliseconds += taken;
            longestFrame = std::max(longestFrame, taken);
            if (hint_->card->active) return true;
        }
        return false;
    }

  private:
    static constexpr int kMostFrames = 1000;

    QuietPlatform platform_;
    Engine engine_;
    SolitaireLogic* solitaire_ = nullptr;
    GameHint* hint_ = nullptr;
    TimedFrames frames_;
};

// The Solitaire hint on 10 x 10 as the game screen works it out: from the bulb's press to the frame
// that shows its line, on the empty board and on seeded boards of 7 to 41 marks, with the longest frame.
void BM_SolitaireHintInGame10x10(benchmark::State& state) {
    std::vector<double> taken;
    double longestFrame = 0, fromEmpty = 0;
    for (auto _ : state) {
        for (int sample = 0; sample < 18; ++sample) {
            SolitaireScreen screen;
            if (!screen.ready()) {
                state.SkipWithError("no Solitaire screen with a hint");
                return;
            }
            const ScreenGame::Chooser player = ScreenGame::RandomPlayer(static_cast<std::uint64_t>(sample));
            const int marks = sample == 0 ? 0 : 5 + sample * 2;
            for (int mark = 0; mark < marks; ++mark) {
                const int cell = player(screen.board());
                if (cell == kNoCell) break;
                screen.Mark(cell);
            }
            double milliseconds = 0, longest = 0;
            // A full board has its result card in, and no hint.
            if (!screen.Hint(milliseconds, longest)) continue;
            taken.push_back(milliseconds);
            longestFrame = std::max(longestFrame, longest);
            if (marks == 0) fromEmpty = milliseconds;
        }
    }
    state.counters["empty_ms"] = fromEmpty;
    state.counters["median_ms"] = Median(taken);
    state.counters["worst_ms"] = Worst(taken);
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["hints"] = static_cast<double>(taken.size());
}

}  // namespace

BENCHMARK(BM_ExpertMoveInGame)->DenseRange(3, 10, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolitaireHintInGame10x10)->Iterations(1)->Unit(benchmark::kMillisecond);
