#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CallTimes.h"
#include "QuietPlatform.h"
#include "TenThousandGames.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"
#include "record/PlayerRecord.h"
#include "render/OffscreenRenderer.h"

namespace {

constexpr Micros kFrame = 16'667;

void Frames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

std::shared_ptr<PlayerRecord> RecordOfTenThousandGames() {
    return std::make_shared<PlayerRecord>(TenThousandGames::Folder(), PlayerRecord::Hooks{});
}

// One move of a 10 x 10 Solitaire game on the game screen, recorded in the record of 10,000 games: the
// frame whose press marks a cell, or takes the mark back, and writes it (the drawing is not part of it;
// the record is written in the press handler, before the frame is drawn).
void BM_GameMoveRecorded(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    RegisterScenes(engine, {}, RecordOfTenThousandGames());
    ApplyQuickStart({"Solitare", 10, true, "First"});
    if (!engine.OpenFirstScene("GamePlay")) return state.SkipWithError("no GamePlay scene");
    Frames(engine, 30);
    const SceneQuery query(engine);
    CallTimes times;
    int move = 0;
    for (auto _ : state) {
        Element* board = query.VisibleBoard();
        Element* cell = board ? SceneQuery::Cell(*board, move / 2 % 10, move / 2 % 10) : nullptr;
        if (!cell) return state.SkipWithError("no board");
        engine.QueuePress(*cell);
        times.Time(state, [&] { engine.Frame(kFrame); });
        ++move;
    }
    times.Report(state);
}
BENCHMARK(BM_GameMoveRecorded)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The start of the app with 10,000 games recorded: the record opened and the menu built, with its Resume.
void BM_OpenAppWithTenThousandGames(benchmark::State& state) {
    RecordOfTenThousandGames();
    CallTimes times;
    for (auto _ : state) {
        QuietPlatform platform;
        Engine engine(platform, 7, ResetProcessValues);
        times.Time(state, [&] {
            RegisterScenes(engine, {}, RecordOfTenThousandGames());
            engine.OpenFirstScene("StartScene");
        });
    }
    times.Report(state);
}
BENCHMARK(BM_OpenAppWithTenThousandGames)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Stats panel's first frame over 10,000 games: the press that opens it (the statistics and the latest
// games read) and the frame drawn in software at the reference size. Each time on a menu of its own whose
// frame the renderer has drawn: the panel's pictures and texts are drawn for the first time.
void BM_StatsPanelFirstFrame(benchmark::State& state) {
    const std::shared_ptr<PlayerRecord> record = RecordOfTenThousandGames();
    CallTimes times;
    for (auto _ : state) {
        QuietPlatform platform;
        Engine engine(platform, 7, ResetProcessValues);
        RegisterScenes(engine, {}, record);
        if (!engine.OpenFirstScene("StartScene")) return state.SkipWithError("no StartScene");
        Frames(engine, 120);
        Element* open = SceneQuery(engine).FindControl("StatsPanel.Open", std::nullopt);
        if (!open) return state.SkipWithError("no Stats panel");
        OffscreenRenderer renderer(540, 960);
        renderer.Render(engine);
        engine.QueuePress(*open);
        times.Time(state, [&] {
            engine.Frame(kFrame);
            renderer.Render(engine);
        });
    }
    times.Report(state);
}
BENCHMARK(BM_StatsPanelFirstFrame)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frame, the panel opened again later in the run: the record read anew, its texts drawn before.
void BM_StatsPanelOpenedAgain(benchmark::State& state) {
    QuietPlatform platform;
    Engine engine(platform, 7, ResetProcessValues);
    RegisterScenes(engine, {}, RecordOfTenThousandGames());
    if (!engine.OpenFirstScene("StartScene")) return state.SkipWithError("no StartScene");
    Frames(engine, 120);
    const SceneQuery query(engine);
    Element* open = query.FindControl("StatsPanel.Open", std::nullopt);
    Element* close = query.FindControl("StatsPanel.Close", std::nullopt);
    if (!open || !close) return state.SkipWithError("no Stats panel");
    OffscreenRenderer renderer(540, 960);
    CallTimes times;
    for (auto _ : state) {
        engine.QueuePress(*open);
        times.Time(state, [&] {
            engine.Frame(kFrame);
            renderer.Render(engine);
        });
        Frames(engine, 60);
        engine.QueuePress(*close);
        Frames(engine, 60);
    }
    times.Report(state);
}
BENCHMARK(BM_StatsPanelOpenedAgain)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
