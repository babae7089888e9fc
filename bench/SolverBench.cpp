#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "board/MoveSearch.h"
#include "board/OpeningTableData.h"
#include "board/SolitaireCompletion.h"
#include "board/SteadySearchClock.h"

namespace {

constexpr int kGames = 12;
constexpr double kMegabyte = 1 << 20;

double Milliseconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

struct Times {
    std::vector<double> taken;

    void Report(benchmark::State& state) {
        std::sort(taken.begin(), taken.end());
        state.counters["median_ms"] = taken[taken.size() / 2];
        state.counters["worst_ms"] = taken.back();
        state.counters["moves"] = static_cast<double>(taken.size());
    }
};

std::vector<int> FreeCells(const LineBoard& board) {
    std::vector<int> free;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (board.IsFree(cell)) free.push_back(cell);
    }
    return free;
}

// One Expert move from the empty board, with a fresh search (nothing learnt before).
void BM_ExpertMoveFromEmpty(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const SteadySearchClock clock;
    Times times;
    double peak = 0;
    for (auto _ : state) {
        MoveSearch search(clock);
        const auto started = std::chrono::steady_clock::now();
        search.Start(LineBoard(side));
        while (!search.Step(clock.NowMicros() + 48000)) {
        }
        times.taken.push_back(Milliseconds(std::chrono::steady_clock::now() - started));
        peak = std::max(peak, static_cast<double>(search.bytes()) / kMegabyte);
        benchmark::DoNotOptimize(search.Advice().cell);
    }
    times.Report(state);
    state.counters["peak_MB"] = peak;
}

// Every Expert move of seeded games against a random player, the Expert first in half of them: with one
// search kept through each game as the game keeps it (second argument 1), or a fresh search for every move
// (0). Proven: the share of moves with a proven outcome.
void BM_ExpertMoveInGames(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const bool kept = state.range(1) != 0;
    const SteadySearchClock clock;
    Times times;
    double peak = 0, proven = 0;
    for (auto _ : state) {
        for (int game = 0; game < kGames; ++game) {
            std::mt19937 random(static_cast<unsigned>(side * 100 + game));
            MoveSearch::Options options;
            options.seed = static_cast<std::uint64_t>(game);
            auto search = std::make_unique<MoveSearch>(clock, options);
            LineBoard board(side);
            for (bool expert = game % 2 == 0;; expert = !expert) {
                const std::vector<int> free = FreeCells(board);
                if (free.empty()) break;
                if (!expert) {
                    board.Place(free[random() % free.size()]);
                    continue;
                }
                if (!kept) search = std::make_unique<MoveSearch>(clock, options);
                const auto started = std::chrono::steady_clock::now();
                search->Start(board);
                // The game's slices: at most 6 ms a frame.
                while (!search->Step(clock.NowMicros() + 6000)) {
                }
                times.taken.push_back(Milliseconds(std::chrono::steady_clock::now() - started));
                peak = std::max(peak, static_cast<double>(search->bytes()) / kMegabyte);
                proven += search->Advice().verdict != MoveAdvice::Verdict::kOpen;
                board.Place(search->Advice().cell);
            }
        }
    }
    state.counters["proven"] = proven / static_cast<double>(times.taken.size());
    times.Report(state);
    state.counters["peak_MB"] = peak;
}

// The Solitaire hint on 10 x 10: the best completion and, below 52, a withdrawal, from the empty board and
// from seeded boards of 5 to 45 marks.
void BM_SolitaireHint10x10(benchmark::State& state) {
    Times times;
    for (auto _ : state) {
        for (int sample = 0; sample < 20; ++sample) {
            std::mt19937 random(static_cast<unsigned>(sample));
            LineBoard board(10);
            for (int mark = 0; mark < (sample == 0 ? 0 : 5 + sample * 2); ++mark) {
                const std::vector<int> free = FreeCells(board);
                if (free.empty()) break;
                board.Place(free[random() % free.size()]);
            }
            const auto started = std::chrono::steady_clock::now();
            const SolitaireCompletion::Result result = SolitaireCompletion::Analyse(board, 52);
            times.taken.push_back(Milliseconds(std::chrono::steady_clock::now() - started));
            benchmark::DoNotOptimize(result.reachable);
        }
    }
    times.Report(state);
}

// The opening tables' data, as built into the app.
void BM_OpeningTableSize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kOpeningTable6x6Size);
    state.counters["bytes_5x5"] = static_cast<double>(kOpeningTable5x5Size);
    state.counters["bytes_6x6"] = static_cast<double>(kOpeningTable6x6Size);
}

}  // namespace

BENCHMARK(BM_ExpertMoveFromEmpty)->DenseRange(3, 10, 1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMoveInGames)
    ->ArgsProduct({benchmark::CreateDenseRange(3, 10, 1), {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolitaireHint10x10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningTableSize)->Iterations(1);
