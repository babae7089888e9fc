#include <benchmark/benchmark.h>

#include <sstream>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/VirtualClock.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

// One frame of the 10 x 10 Notakto game screen with nothing to do: no input, the start sequence over.
static void BM_IdleHeadlessFrame(benchmark::State& state) {
    std::ostringstream events;
    HeadlessPlatform platform(events, "/tmp/notakto-bench");
    Engine engine(platform, 1, ResetProcessValues);
    RegisterScenes(engine);
    ApplyQuickStart(QuickStart{"NoTak", 10, true, "First"});
    if (!engine.OpenFirstScene("GamePlay")) {
        state.SkipWithError("the layout has no game screen");
        return;
    }
    VirtualClock clock;
    auto frame = [&] {
        engine.Frame(clock.NextFrame());
        platform.Draw(engine);
    };
    for (int i = 0; i < 180; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_IdleHeadlessFrame);
