#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BitboardPlayouts.h"
#include "QuietPlatform.h"
#include "board/LineBoard.h"
#include "layout/Scenes.h"
#include "notakto/NoTakToLogic.h"
#include "notakto/WinStreak.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace {

constexpr Micros kFrame = 16667;

// The real game screen of an N x N match against the machine, brought by seeded random marks to a
// position with exactly T playable cells, where the machine is to move.
class MachinePosition {
  public:
    MachinePosition(int side, int playable) : engine_(platform_, 1, ResetProcessValues) {
        RegisterScenes(engine_);
        ApplyQuickStart(QuickStart{"NoTak", side, true, "First"});
        engine_.OpenFirstScene("GamePlay");
        logic_ = engine_.activeScene()->FindComponent<NoTakToLogic>();
        while (!logic_->StartIsClear) engine_.Frame(kFrame);
        Random play(static_cast<std::uint64_t>(side * 100 + playable));
        for (int attempt = 0; attempt < 10000 && !reached_; ++attempt) {
            logic_->Restore(LineBoard(side));
            logic_->PossibilityCheckForMachine();
            while (logic_->TotalAvailableCell > playable) {
                Element* cell = logic_->AvailableCellHolder[play.Range(0, logic_->TotalAvailableCell)];
                logic_->MakeSlectionInBoard("First", cell);
                logic_->SuperAI(false, nullptr);
            }
            reached_ = logic_->TotalAvailableCell == playable;
        }
        position_ = logic_->board();
        position_.marked().ForEach([this](int cell) { marked_.push_back(cell); });
        candidates_.assign(logic_->AvailableCellHolder.begin(),
                           logic_->AvailableCellHolder.begin() + playable);
        for (Element* cell : candidates_) {
            for (int index = 0; index < side * side; ++index) {
                if (logic_->GridMatrix[index / side][index % side] == cell)
                    candidateIndices_.push_back(index);
            }
        }
        for (Element* cell : candidates_) {
            if (!cell->GetComponent<WinStreak>()) cell->AddComponent<WinStreak>();
        }
    }

    bool reached() const { return reached_; }
    NoTakToLogic& logic() { return *logic_; }
    Engine& engine() { return engine_; }
    const std::vector<Element*>& candidates() const { return candidates_; }
    int side() const { return logic_->Height; }
    // The marked cells and the candidates by index (row * N + column).
    const std::vector<int>& marked() const { return marked_; }
    const std::vector<int>& candidateIndices() const { return candidateIndices_; }

    // Back to the position, with the machine to move, as after the user's mark.
    void Restore() {
        logic_->StopRoutines("GameOverWindow");
        logic_->Restore(position_);
        logic_->PossibilityCheckForMachine();
        logic_->GameOver = false;
        logic_->InputIsNotAllowed = false;
        logic_->machineTurn = true;
        logic_->ComputerHasNotGiven = true;
    }

  private:
    QuietPlatform platform_;
    Engine engine_;
    NoTakToLogic* logic_ = nullptr;
    bool reached_ = false;
    LineBoard position_;
    std::vector<Element*> candidates_;
    std::vector<int> marked_;
    std::vector<int> candidateIndices_;
};

int Streak(const Element* cell) {
    return cell->GetComponent<WinStreak>()->Winstreak;
}

// Skips the benchmark when seeded play found no position with that many playable cells.
bool Unreached(benchmark::State& state, const MachinePosition& position) {
    if (position.reached()) return false;
    state.SkipWithError("no position with this many playable cells");
    return true;
}

// One whole analysis without the frames: T candidates x 100 playouts counted on the cells, then the
// selection of the first best candidate and the reset of the counters.
void BM_MachineAnalysis(benchmark::State& state) {
    MachinePosition position(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (Unreached(state, position)) return;
    NoTakToLogic& logic = position.logic();
    const std::vector<Element*>& candidates = position.candidates();
    for (auto _ : state) {
        logic.PreparePlayouts(candidates);
        for (Element* candidate : candidates) {
            WinStreak* streak = candidate->GetComponent<WinStreak>();
            for (int i = 0; i < 100; ++i) {
                if (logic.Playout(candidate, candidates)) ++streak->Winstreak;
            }
        }
        Element* best = candidates[0];
        for (Element* candidate : candidates) {
            if (Streak(best) < Streak(candidate)) best = candidate;
        }
        benchmark::DoNotOptimize(best);
        for (Element* candidate : candidates) candidate->GetComponent<WinStreak>()->Winstreak = 0;
    }
}

// The yardstick: the same analysis on a plain bitboard, from the position's marks and candidates.
void BM_BitboardPlayouts(benchmark::State& state) {
    MachinePosition position(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (Unreached(state, position)) return;
    const std::vector<int>& candidates = position.candidateIndices();
    Random random(1);
    std::array<int, 100> wins{};
    for (auto _ : state) {
        const BitboardPlayouts playouts(position.side(), position.marked(), candidates);
        for (std::size_t rank = 0; rank < candidates.size(); ++rank) {
            for (int i = 0; i < 100; ++i) wins[rank] += playouts.Run(candidates[rank], random) ? 1 : 0;
        }
        std::size_t best = 0;
        for (std::size_t rank = 1; rank < candidates.size(); ++rank) {
            if (wins[best] < wins[rank]) best = rank;
        }
        benchmark::DoNotOptimize(best);
        wins.fill(0);
    }
}

// The machine's analysed turn as the game runs it: the request, then the four frames up to the mark,
// with every routine, per-frame check and the move itself.
void BM_MachineTurn(benchmark::State& state) {
    MachinePosition position(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (Unreached(state, position)) return;
    for (auto _ : state) {
        position.Restore();
        const auto begin = std::chrono::steady_clock::now();
        position.logic().FasterCheck();
        for (int frame = 0; frame < 4; ++frame) position.engine().Frame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (position.logic().ComputerHasNotGiven) {
            state.SkipWithError("the machine did not move");
            break;
        }
    }
}

// The heaviest frame of an analysed turn alone: the one in which every playout routine runs.
void BM_MachinePlayoutFrame(benchmark::State& state) {
    MachinePosition position(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (Unreached(state, position)) return;
    for (auto _ : state) {
        position.Restore();
        position.logic().FasterCheck();
        position.engine().Frame(kFrame);
        const auto begin = std::chrono::steady_clock::now();
        position.engine().Frame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        position.engine().Frame(kFrame);
        position.engine().Frame(kFrame);
    }
}

void Positions(benchmark::internal::Benchmark* benchmark) {
    for (int side = 3; side <= 10; ++side) {
        for (int playable : {2, 6, 10}) {
            if (playable < side * side) benchmark->Args({side, playable});
        }
    }
}

}  // namespace

BENCHMARK(BM_MachineAnalysis)->Apply(Positions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitboardPlayouts)->Apply(Positions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MachineTurn)->Apply(Positions)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MachinePlayoutFrame)->Apply(Positions)->UseManualTime()->Unit(benchmark::kMicrosecond);
