#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "../tests/board/RandomPlay.h"
#include "board/GameVerdicts.h"
#include "board/SteadySearchClock.h"

namespace {

constexpr int kGames = 20;

double Milliseconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// The review's verdicts of seeded random games on an N x N board, in the review's slices of 6 ms:
// the time of a whole game's verdicts (median and worst of the games) and the longest slice.
void BM_ReviewVerdicts(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const SteadySearchClock clock;
    std::vector<double> games;
    double longestSlice = 0;
    for (auto _ : state) {
        for (int game = 0; game < kGames; ++game) {
            std::mt19937 random(static_cast<unsigned>(side * 100 + game));
            const std::vector<int> marks = RandomGame(side, random);
            const auto started = std::chrono::steady_clock::now();
            GameVerdicts verdicts(side, marks);
            for (bool done = false; !done;) {
                const auto slice = std::chrono::steady_clock::now();
                done = verdicts.Step(clock, clock.NowMicros() + 6000);
                longestSlice = std::max(longestSlice, Milliseconds(std::chrono::steady_clock::now() - slice));
            }
            games.push_back(Milliseconds(std::chrono::steady_clock::now() - started));
            benchmark::DoNotOptimize(verdicts.Slip());
        }
    }
    std::sort(games.begin(), games.end());
    state.counters["median_ms"] = games[games.size() / 2];
    state.counters["worst_ms"] = games.back();
    state.counters["longest_slice_ms"] = longestSlice;
}

}  // namespace

BENCHMARK(BM_ReviewVerdicts)->DenseRange(3, 6, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
