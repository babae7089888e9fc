#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CallTimes.h"
#include "TenThousandGames.h"
#include "record/PlayerRecord.h"
#include "record/RecordFile.h"
#include "record/SqliteConnection.h"

namespace {

// Recording one move of a game in progress: one transaction, on the disk, in a record of 10,000 games; the
// moves take turns marking and taking back cells of a 10 x 10 Solitaire board, and every 60th move
// the game ends and another begins (the game's end itself is not timed).
void BM_RecordMove(benchmark::State& state) {
    PlayerRecord record(TenThousandGames::Folder(), {});
    record.StartGame({"Solitare", 10, "machine", "classic", "First"});
    CallTimes times;
    int move = 0;
    for (auto _ : state) {
        const int cell = (move / 2 * 37) % 100;
        times.Time(state, [&] { move % 2 == 0 ? record.Mark(cell, "") : record.Withdraw(cell); });
        if (++move % 60 == 0) {
            record.Mark(0, "");
            record.FinishGame("");
            record.StartGame({"Solitare", 10, "machine", "classic", "First"});
        }
    }
    times.Report(state);
}
BENCHMARK(BM_RecordMove)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opening the record of 10,000 games as a start does: the schema, the settings, the game to resume; the
// integrity check of the whole file runs on the record's own thread meanwhile (timed below).
void BM_OpenRecord(benchmark::State& state) {
    CallTimes times;
    for (auto _ : state) {
        std::unique_ptr<PlayerRecord> record;
        times.Time(state, [&] {
            record = std::make_unique<PlayerRecord>(TenThousandGames::Folder(), PlayerRecord::Hooks{});
        });
        benchmark::DoNotOptimize(record->Unfinished());
    }
    times.Report(state);
}
BENCHMARK(BM_OpenRecord)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The integrity check of the whole file of 10,000 games, which the first change of a run waits for if it
// has not ended by then (a game's first move comes 0.2 s after its screen at the earliest).
void BM_IntegrityCheck(benchmark::State& state) {
    SqliteConnection db;
    db.Open(RecordFile::PathIn(TenThousandGames::Folder()), false);
    CallTimes times;
    for (auto _ : state)
        times.Time(state, [&] { benchmark::DoNotOptimize(RecordFile::IntegrityProblem(db)); });
    times.Report(state);
}
BENCHMARK(BM_IntegrityCheck)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the Stats panel reads for its first frame, over 10,000 games: the statistics lines, the first page
// of the review's list, and one game's moves.
void BM_StatisticsQueries(benchmark::State& state) {
    PlayerRecord record(TenThousandGames::Folder(), {});
    CallTimes times;
    for (auto _ : state) {
        times.Time(state, [&] {
            benchmark::DoNotOptimize(record.Statistics());
            const std::vector<GameSummary> games = record.FinishedGames({"NoTak", 6, 20, 0});
            benchmark::DoNotOptimize(record.Moves(games.front().id));
        });
    }
    times.Report(state);
}
BENCHMARK(BM_StatisticsQueries)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
