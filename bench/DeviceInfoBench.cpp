#include <benchmark/benchmark.h>

#include <sstream>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/VirtualClock.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

// One frame of the device-information screen: its ten labels rebuilt from the system information, whose
// machine facts were read once and whose display mode is asked for afresh. Budget: 50 us, as an idle
// game frame.
static void BM_DeviceInfoFrame(benchmark::State& state) {
    std::ostringstream events;
    HeadlessPlatform platform(events, "/tmp/notakto-bench");
    Engine engine(platform, 1, ResetProcessValues);
    RegisterScenes(engine);
    if (!engine.OpenFirstScene("DeviceInfo")) {
        state.SkipWithError("the layout has no device-information screen");
        return;
    }
    VirtualClock clock;
    auto frame = [&] {
        engine.Frame(clock.NextFrame());
        platform.Draw(engine);
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_DeviceInfoFrame);
