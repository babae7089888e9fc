#pragma once
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "record/PlayerRecord.h"
#include "record/RecordFile.h"
#include "record/SolitaireBestKnown.h"
#include "record/SqliteConnection.h"

inline constexpr int kGames = 10000;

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
