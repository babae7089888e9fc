#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "record/GameSummary.h"
#include "record/RecordedMove.h"
#include "record/SqliteConnection.h"
#include "record/StatsLine.h"

// Which finished games the review lists, newest first: all, or those of one game and size.
struct GameListQuery {
    std::string game;  // "NoTak", "Solitare", or empty for both
    int size = 0;      // 3 to 10, or 0 for every size
    int limit = 50;
    int offset = 0;
};

// The record's reads, each a prepared statement. An empty answer where the file cannot answer.
class RecordReader {
  public:
    // The game in the resume slot, with its row's facts.
    struct ResumeSlot {
        std::int64_t gameId = 0;
        bool numbering = false;
        GameSettings settings;
        std::int64_t startedAt = 0;
        bool everEnded = false;
        int bestCount = 0;
    };

    explicit RecordReader(SqliteConnection& db);

    std::optional<ResumeSlot> Resume();
    std::map<std::string, std::string> Settings();
    std::vector<StatsLine> Statistics();
    std::vector<GameSummary> FinishedGames(const GameListQuery& query);
    std::optional<GameSummary> FinishedGame(std::int64_t id);
    std::vector<RecordedMove> Moves(std::int64_t gameId);

  private:
    SqliteStatement resume_;
    SqliteStatement settings_;
    SqliteStatement statistics_;
    SqliteStatement finished_;
    SqliteStatement finishedOne_;
    SqliteStatement moves_;
};
