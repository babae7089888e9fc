#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/VirtualClock.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

namespace {

// Frames of the real app on the headless platform with no input: the scene (the game screen after a quick
// start when one is given) settles for warmUpFrames, then each timed iteration is one frame and its draw.
void IdleFrames(benchmark::State& state, const char* scene, const char* missing, int warmUpFrames,
                const std::optional<QuickStart>& quickStart = std::nullopt) {
    std::ostringstream events;
    HeadlessPlatform platform(events, "/tmp/notakto-bench");
    Engine engine(platform, 1, ResetProcessValues);
    RegisterScenes(engine);
    if (quickStart) ApplyQuickStart(*quickStart);
    if (!engine.OpenFirstScene(scene)) {
        state.SkipWithError(missing);
        return;
    }
    VirtualClock clock;
    auto frame = [&] {
        engine.Frame(clock.NextFrame());
        platform.Draw(engine);
    };
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (auto _ : state) frame();
}

// One frame of the device-information screen: its ten labels rebuilt from the system information, whose
// machine facts were read once and whose display mode is asked for afresh. Budget: 50 us, as an idle
// game frame.
void BM_DeviceInfoFrame(benchmark::State& state) {
    IdleFrames(state, "DeviceInfo", "the layout has no device-information screen", 60);
}
BENCHMARK(BM_DeviceInfoFrame);

// One frame of the 10 x 10 Notakto game screen with nothing to do: no input, the start sequence over.
void BM_IdleHeadlessFrame(benchmark::State& state) {
    IdleFrames(state, "GamePlay", "the layout has no game screen", 180,
               QuickStart{"NoTak", 10, true, "First"});
}
BENCHMARK(BM_IdleHeadlessFrame);

}  // namespace
