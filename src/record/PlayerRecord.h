#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "record/CurrentGame.h"
#include "record/GameSettings.h"
#include "record/GameSummary.h"
#include "record/RecordReader.h"
#include "record/RecordUpkeep.h"
#include "record/RecordWriter.h"
#include "record/RecordedMove.h"
#include "record/SqliteConnection.h"
#include "record/StatsLine.h"
#include "record/UnfinishedGame.h"

// The player's record: every game with its moves, the game to resume, the statistics and the settings kept
// across starts, in DATA_DIR/notakto.db (SQLite). Each change is one transaction, written before the call
// returns, so a kill loses at most the change being written.
//
// The record never stands in the game's way: the game in progress is kept whole in memory, and when the
// file cannot take a change (a full disk, a read-only folder) one line is logged (once a run), the call
// returns as if all went well and the change is written with the next one that succeeds. Calls that do
// not fit the game (a cell taken twice, a side of the other mode, a move before StartGame) change nothing.
class PlayerRecord {
  public:
    struct Hooks {
        // Where the record's one-line reports go.
        std::function<void(const std::string&)> log;
        // Called after each change reached the file (the page saves its storage then).
        std::function<void()> saved;
        // Milliseconds since 1970-01-01 UTC; the system clock when not given.
        std::function<std::int64_t()> now;
    };

    PlayerRecord(const std::string& folder, Hooks hooks);
    // A record kept in memory only, for a run that must leave no file and find none (a test, a script).
    explicit PlayerRecord(Hooks hooks);
    ~PlayerRecord();
    PlayerRecord(const PlayerRecord&) = delete;
    PlayerRecord& operator=(const PlayerRecord&) = delete;

    // Does the record have its database (the file, or the memory of one kept in memory)? Without it, the
    // game in progress and the settings still live for this run, but nothing is read back.
    bool kept() const { return db_.open(); }

    // A new game begins: the one in progress, if any, is left (recorded as abandoned when it never ended)
    // and there is nothing to resume until the new one has a move.
    void StartGame(const GameSettings& settings);
    // A mark on cell (row * N + column): in Notakto by the side, "User" or "Machine" against the machine,
    // "First" or "Second" between users; in Solitaire with an empty side.
    void Mark(int cell, const std::string& side);
    // A Solitaire mark taken back.
    void Withdraw(int cell);
    // The numbering toggle of the game screen, part of what a resume brings back.
    void SetNumbering(bool shown);
    // The game ends: Notakto with the side that made the last mark, Solitaire with an empty winner (its
    // count is that of the board). Nothing is left to resume.
    void FinishGame(const std::string& winner);

    // The game to resume: moves made and not ended since.
    std::optional<UnfinishedGame> Unfinished() const;

    // The key-value settings kept across starts.
    std::optional<std::string> Setting(const std::string& key) const;
    // Keys of 1 to 64 bytes, values of at most 4096.
    void SetSetting(const std::string& key, const std::string& value);

    std::vector<StatsLine> Statistics();
    std::vector<GameSummary> FinishedGames(const GameListQuery& query = {});
    // The finished game with the id (as FinishedGames lists it), if there is one.
    std::optional<GameSummary> FinishedGame(std::int64_t id);
    std::vector<RecordedMove> Moves(std::int64_t gameId);

  private:
    struct ResumeState {
        std::int64_t gameId = 0;
        bool numbering = false;
        bool operator==(const ResumeState&) const = default;
    };

    // Takes the open file up: its statements, its settings and the game to resume.
    void TakeUp();
    // Before the first change of the run: when the integrity check of the file found it broken, a new
    // file takes its place, and everything in memory is written to it.
    void TakeCheckResult();
    void RestoreResume();
    std::optional<ResumeState> WantedResume() const;
    bool Pending() const;
    // Writes what the file lacks in one transaction; false when it could not.
    bool Flush();
    // Adds what the file lacks of the game to the transaction; its row id, 0 when a write failed.
    std::int64_t WriteGame(const CurrentGame& game);
    void Failed();
    std::int64_t Now() const;

    Hooks hooks_;
    std::string folder_;
    SqliteConnection db_;
    std::unique_ptr<RecordWriter> writer_;
    std::unique_ptr<RecordReader> reader_;
    std::unique_ptr<RecordUpkeep> upkeep_;
    bool checkAwaited_ = false;

    std::optional<CurrentGame> game_;
    // Games left for another one while the file took no changes, still to be written.
    std::vector<CurrentGame> leftGames_;
    std::optional<ResumeState> storedResume_;
    std::map<std::string, std::string> settings_;
    std::map<std::string, std::string> unsavedSettings_;
    bool failureTold_ = false;
};
