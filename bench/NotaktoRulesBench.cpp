#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/VirtualClock.h"
#include "layout/Scenes.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"

namespace {

// The real game screen on the headless platform, driven frame by frame.
struct Table {
    explicit Table(int size)
        : platform(events, "/tmp/notakto-bench"), engine(platform, 1, ResetProcessValues) {
        RegisterScenes(engine);
        ApplyQuickStart(QuickStart{"NoTak", size, false, "First"});
        engine.OpenFirstScene("GamePlay");
        Settle();
    }
    void Frame() { engine.Frame(clock.NextFrame()); }
    void Settle() {
        for (int i = 0; i < 30; ++i) Frame();
    }
    NoTakToLogic& logic() const { return *engine.activeScene()->FindComponent<NoTakToLogic>(); }
    std::vector<Element*> Playable() const {
        std::vector<Element*> cells;
        for (const auto& cell : GsmeController::GridSelected.lock()->children()) {
            if (cell->tag != "Selected" && cell->tag != "Blocked") cells.push_back(cell.get());
        }
        return cells;
    }

    std::ostringstream events;
    HeadlessPlatform platform;
    Engine engine;
    VirtualClock clock;
};

}  // namespace

// A whole random two-user game, one press and one frame per mark; the reload between games is not timed.
static void BM_TwoUserGame(benchmark::State& state) {
    Table table(static_cast<int>(state.range(0)));
    std::mt19937 pick(1);
    long long marks = 0;
    for (auto _ : state) {
        for (auto cells = table.Playable(); !cells.empty(); cells = table.Playable()) {
            table.engine.QueuePress(
                *cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(pick)]);
            table.Frame();
            ++marks;
        }
        state.PauseTiming();
        table.logic().Reset();
        table.Settle();
        table.events.str({});
        state.ResumeTiming();
    }
    state.counters["marks/game"] = benchmark::Counter(static_cast<double>(marks) / state.iterations());
}
BENCHMARK(BM_TwoUserGame)->DenseRange(3, 10, 1)->Unit(benchmark::kMicrosecond);

// Loading the game screen: eight board panels (364 cells), the components and the start sequence's first
// step.
static void BM_GamePlaySceneLoad(benchmark::State& state) {
    Table table(10);
    for (auto _ : state) {
        table.logic().Reset();
        table.Frame();
    }
}
BENCHMARK(BM_GamePlaySceneLoad)->Unit(benchmark::kMicrosecond);
