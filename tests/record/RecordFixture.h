#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "record/PlayerRecord.h"
#include "support/TempFolder.h"

// A record in a fresh folder with a clock that moves on by one second at each reading, and the lines the
// record logged. Reopen() closes the record and opens the folder again, as a new start of the app does.
class RecordFixture : public ::testing::Test {
  protected:
    RecordFixture() { Reopen(); }

    PlayerRecord& record() { return *record_; }
    void Reopen() { Reopen(folder.path().string()); }
    void Reopen(const std::string& where) {
        record_.reset();
        record_ = std::make_unique<PlayerRecord>(where, Hooks());
    }
    void Close() { record_.reset(); }
    PlayerRecord::Hooks Hooks() {
        return PlayerRecord::Hooks{[this](const std::string& line) { logged.push_back(line); },
                                   [this] { ++saves; }, [this] { return clock += 1000; }};
    }
    std::string DatabasePath() const { return folder / "notakto.db"; }

    // Plays the cells in order, the sides taking turns from the first one given.
    void Play(const std::vector<int>& cells, const std::string& side, const std::string& other) {
        for (std::size_t i = 0; i < cells.size(); ++i) record().Mark(cells[i], i % 2 == 0 ? side : other);
    }

    TempFolder folder;
    std::vector<std::string> logged;
    int saves = 0;
    std::int64_t clock = 1'700'000'000'000;

  private:
    std::unique_ptr<PlayerRecord> record_;
};

// Statistics lines as a test failure shows them.
inline void PrintTo(const StatsLine& line, std::ostream* out) {
    *out << line.game << " " << line.size << " " << line.mode << " " << line.level << " " << line.player
         << ": " << line.played << " played, " << line.won << " won, " << line.lost << " lost, "
         << line.abandoned << " abandoned, streak " << line.currentStreak << " best " << line.bestStreak
         << ", count " << line.bestCount << " of " << line.bestKnown;
}
