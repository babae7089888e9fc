#include <benchmark/benchmark.h>

#include "QuietPlatform.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "render/FrameSignature.h"
#include "render/OffscreenRenderer.h"

namespace {

Element* BoardPanel(Element& element, int size) {
    if (element.gridColumns == size && element.ActiveInHierarchy()) return &element;
    for (const auto& child : element.children()) {
        if (Element* found = BoardPanel(*child, size)) return found;
    }
    return nullptr;
}

void Frames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(16'667);
}

// The 10 x 10 game screen a few marks into a two-user game.
bool OpenGame(Engine& engine, benchmark::State& state) {
    RegisterScenes(engine);
    ApplyQuickStart({"NoTak", 10, false, "First"});
    if (!engine.OpenFirstScene("GamePlay")) {
        state.SkipWithError("no GamePlay scene");
        return false;
    }
    Frames(engine, 30);
    if (Element* board = BoardPanel(engine.activeScene()->root(), 10)) {
        for (std::size_t cell : {0, 1, 23, 55, 99}) {
            if (Element* element = board->child(cell)) engine.QueuePress(*element);
            Frames(engine, 1);
        }
    }
    Frames(engine, 90);
    return true;
}

// One software-rendered frame at the reference size, once the picture and text caches hold what the
// screen shows: the steady frame of a game in progress.
void BM_SoftwareRenderFrame10x10(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    if (!OpenGame(engine, state)) return;
    OffscreenRenderer renderer(540, 960);
    if (!renderer.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Render(engine);
    for (auto _ : state) {
        renderer.Render(engine);
        benchmark::DoNotOptimize(renderer.Pixel(270, 480));
    }
}
BENCHMARK(BM_SoftwareRenderFrame10x10)->Unit(benchmark::kMillisecond);

// The first frame with empty caches, as after opening the window: every picture and text is drawn anew.
void BM_SoftwareRenderFirstFrame10x10(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    if (!OpenGame(engine, state)) return;
    for (auto _ : state) {
        OffscreenRenderer renderer(540, 960);
        renderer.Render(engine);
        benchmark::DoNotOptimize(renderer.Pixel(270, 480));
    }
}
BENCHMARK(BM_SoftwareRenderFirstFrame10x10)->Unit(benchmark::kMillisecond);

// What the window spends on each frame it runs to learn whether the frame needs drawing at all.
void BM_FrameSignature10x10(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    if (!OpenGame(engine, state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(FrameSignature::Of(engine));
}
BENCHMARK(BM_FrameSignature10x10)->Unit(benchmark::kMicrosecond);

// The same once the player uses the keyboard: the signature then holds the focus ring, found afresh from
// the screen's stops in reading order. Budget: 50 us, a small part of a frame.
void BM_FrameSignature10x10WithFocusRing(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    if (!OpenGame(engine, state)) return;
    engine.QueueKey(Key::Tab);
    Frames(engine, 1);
    if (!engine.FocusRingElement()) {
        state.SkipWithError("no focus ring");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(FrameSignature::Of(engine));
}
BENCHMARK(BM_FrameSignature10x10WithFocusRing)->Unit(benchmark::kMicrosecond);

}  // namespace
