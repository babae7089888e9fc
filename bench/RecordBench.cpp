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

#include "record/PlayerRecord.h"
#include "record/RecordFile.h"
#include "record/SolitaireBestKnown.h"
#include "record/SqliteConnection.h"

namespace {

constexpr int kGames = 10000;

// A record of 10,000 finished games with their moves (sizes 3 to 10, both games, both modes, Solitaire
// with withdrawals) and one game in progress, on the disk under $TMPDIR (else /tmp). Made once, in one
// transaction, and removed when the benchmarks end.
class TenThousandGames {
  public:
    static const std::string& Folder() {
        static TenThousandGames record;
        return record.folder_;
    }

  private:
    TenThousandGames() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/notakto-bench-XXXXXX";
        folder_ = mkdtemp(pattern.data()) ? pattern : "notakto-bench";
        { PlayerRecord made(folder_, {}); }
        SqliteConnection db;
        db.Open(RecordFile::PathIn(folder_), false);
        db.Execute("BEGIN");
        SqliteStatement game = db.Prepare(
            "INSERT INTO games (game, size, mode, level, first, started_at, ended_at, result, winner, "
            "final_count, "
            "best_count) VALUES (?, ?, ?, 'classic', 'First', ?, ?, ?, ?, ?, ?)");
        SqliteStatement move = db.Prepare(
            "INSERT INTO moves (game_id, seq, kind, cell, side, played_at) VALUES (?, ?, ?, ?, ?, ?)");
        std::mt19937 random(21);
        std::int64_t at = 1'700'000'000'000;
        for (int i = 1; i <= kGames; ++i) {
            const int size = 3 + static_cast<int>(random() % 8);
            const bool solitaire = random() % 3 == 0;
            const bool machine = random() % 2 == 0;
            const int marks = solitaire ? SolitaireBestKnown(size) - static_cast<int>(random() % 3)
                                        : size * size / 3 + static_cast<int>(random() % 3);
            const std::string winner = solitaire ? ""
                                       : machine ? (marks % 2 ? "User" : "Machine")
                                                 : (marks % 2 ? "First" : "Second");
            const std::string result = solitaire ? (marks >= SolitaireBestKnown(size) ? "won" : "lost")
                                                 : (winner == "User" || winner == "First" ? "won" : "lost");
            const std::int64_t started = at;
            int seq = 0;
            for (int m = 0; m < marks; ++m) {
                const std::string side = solitaire ? ""
                                         : machine ? (m % 2 ? "Machine" : "User")
                                                   : (m % 2 ? "Second" : "First");
                move.Bind(1, i).Bind(2, ++seq).Bind(3, std::string("mark")).Bind(4, (m * 37) % (size * size));
                move.BindTextOrNull(5, side).Bind(6, at += 2000);
                move.Run();
                if (solitaire && m % 7 == 6) {
                    move.Bind(1, i)
                        .Bind(2, ++seq)
                        .Bind(3, std::string("withdraw"))
                        .Bind(4, (m * 37) % (size * size));
                    move.BindNull(5).Bind(6, at += 2000);
                    move.Run();
                }
            }
            game.Bind(1, std::string(solitaire ? "Solitare" : "NoTak")).Bind(2, size);
            game.Bind(3, std::string(machine ? "machine" : "users")).Bind(4, started).Bind(5, at += 1000);
            game.Bind(6, result).BindTextOrNull(7, winner).Bind(8, marks).Bind(9, marks);
            game.Run();
        }
        db.Execute("COMMIT");
        db.Close();
        PlayerRecord record(folder_, {});
        record.StartGame({"NoTak", 10, "machine", "classic", "First"});
        for (int cell = 0; cell < 30; ++cell) record.Mark(cell, cell % 2 ? "Machine" : "User");
        // The file is read once, as it will have been by any start before.
        benchmark::DoNotOptimize(record.Statistics());
    }
    ~TenThousandGames() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder_;
};

double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The time of each call, and its median and worst as counters; beside them the worst of the processor time
// the call took on its thread, which leaves out the waits for a busy machine's processors and disk.
class CallTimes {
  public:
    template <typename Call>
    void Time(benchmark::State& state, Call call) {
        const double cpuStarted = ThreadMicros();
        const auto started = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        cpuWorst_ = std::max(cpuWorst_, ThreadMicros() - cpuStarted);
        state.SetIterationTime(took.count());
        times_.push_back(took.count() * 1e6);
    }
    void Report(benchmark::State& state) {
        if (times_.empty()) return;
        std::sort(times_.begin(), times_.end());
        state.counters["median_us"] = times_[times_.size() / 2];
        state.counters["p99_us"] = times_[times_.size() * 99 / 100];
        state.counters["worst_us"] = times_.back();
        state.counters["cpu_worst_us"] = cpuWorst_;
    }

  private:
    std::vector<double> times_;
    double cpuWorst_ = 0;
};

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
