/*
 * Answers the record's questions from six statements, prepared once in the constructor and run
 * again for each call. A read binds its values if it has some, lets EachRow step through the rows
 * and builds its result by column number, so a SELECT list and the code that reads it must change
 * together. A step that fails ends the rows as the last one does, so the caller gets what was read
 * until then.
 */
#include "record/RecordReader.h"

#include "record/StatsTally.h"

namespace {

// Reads the statement's rows, each through read, and leaves it ready to run again.
template <typename Read>
void EachRow(SqliteStatement& statement, Read read) {
    while (statement.Step() == SQLITE_ROW) read(statement);
    // SQLite refuses to bind to a statement that is still being stepped, and an unfinished read
    // would keep its snapshot open and hold back the checkpoint of the log.
    statement.Reset();
}

// Takes five columns from column on, in the order of kSettingsColumns: with column 1, game is at 1
// and first at 5.
GameSettings SettingsAt(const SqliteStatement& row, int column) {
    return GameSettings{row.Text(column), static_cast<int>(row.Int(column + 1)), row.Text(column + 2),
                        row.Text(column + 3), row.Text(column + 4)};
}

constexpr const char* kSettingsColumns = "game, size, mode, level, first";

// The finished games' summaries, as SummaryAt reads them; the caller adds its conditions.
std::string SummarySelect() {
    // The string ends inside the WHERE clause, so callers add their conditions with AND. The best
    // count falls back to the final count, then to 0: NULL and 7 give 7.
    return std::string("SELECT id, ") + kSettingsColumns +
           ", started_at, ended_at, result, coalesce(winner, ''), coalesce(final_count, 0), "
           "coalesce(best_count, final_count, 0), "
           "(SELECT count(*) FROM moves WHERE moves.game_id = games.id) FROM games "
           "WHERE result IN ('won', 'lost') ";
}

GameSummary SummaryAt(const SqliteStatement& row) {
    return GameSummary{row.Int(0),
                       SettingsAt(row, 1),
                       row.Int(6),
                       row.Int(7),
                       row.Text(8),
                       row.Text(9),
                       static_cast<int>(row.Int(10)),
                       static_cast<int>(row.Int(11)),
                       static_cast<int>(row.Int(12))};
}

}  // namespace

RecordReader::RecordReader(SqliteConnection& db)
    : resume_(db.Prepare(std::string("SELECT resume.game_id, resume.numbering, ") + kSettingsColumns +
                         ", started_at, ended_at IS NOT NULL, coalesce(best_count, 0) "
                         "FROM resume JOIN games ON games.id = resume.game_id")),
      settings_(db.Prepare("SELECT key, value FROM settings")),
      // In the table's own order, sorted by the end here: a walk along the index of the ends would look
      // each game up again.
      statistics_(db.Prepare("SELECT ended_at, id, game = 'Solitare', mode = 'machine', size, level, "
                             "CASE result WHEN 'won' THEN 1 WHEN 'abandoned' THEN 2 ELSE 0 END, "
                             "CASE winner WHEN 'First' THEN 1 WHEN 'Second' THEN 2 ELSE 0 END, "
                             "coalesce(best_count, final_count, 0) FROM games WHERE ended_at IS NOT NULL")),
      finished_(db.Prepare(SummarySelect() + "AND (?1 = '' OR game = ?1) AND (?2 = 0 OR size = ?2) "
                                             "ORDER BY ended_at DESC, id DESC LIMIT ?3 OFFSET ?4")),
      finishedOne_(db.Prepare(SummarySelect() + "AND id = ?1")),
      moves_(db.Prepare("SELECT kind, cell, coalesce(side, ''), played_at FROM moves WHERE game_id = ? "
                        "ORDER BY seq")) {}

std::optional<RecordReader::ResumeSlot> RecordReader::Resume() {
    std::optional<ResumeSlot> slot;
    EachRow(resume_, [&](const SqliteStatement& row) {
        slot = ResumeSlot{row.Int(0), row.Int(1) != 0, SettingsAt(row, 2),
                          row.Int(7), row.Int(8) != 0, static_cast<int>(row.Int(9))};
    });
    return slot;
}

std::map<std::string, std::string> RecordReader::Settings() {
    std::map<std::string, std::string> settings;
    EachRow(settings_, [&](const SqliteStatement& row) { settings[row.Text(0)] = row.Text(1); });
    return settings;
}

std::vector<StatsLine> RecordReader::Statistics() {
    StatsTally tally;
    std::vector<StatsTally::Game> games;
    EachRow(statistics_, [&](const SqliteStatement& row) {
        // The numbers of the CASE expressions are cast straight to the enums, so both must keep
        // the same values: 'abandoned' arrives as 2, a winner 'User' as 0. The level's index comes
        // from the same tally that counts the games afterwards.
        games.push_back(StatsTally::Game{
            row.Int(0), row.Int(1), row.Int(2) != 0, row.Int(3) != 0, static_cast<int>(row.Int(4)),
            tally.LevelIndex(row.Text(5)), static_cast<StatsTally::Outcome>(row.Int(6)),
            static_cast<StatsTally::Winner>(row.Int(7)), static_cast<int>(row.Int(8))});
    });
    tally.Count(games);
    return tally.Lines();
}

std::vector<GameSummary> RecordReader::FinishedGames(const GameListQuery& query) {
    std::vector<GameSummary> games;
    // Bindings outlast a reset, so all four are set anew. Offset 50 with limit 50 gives the 51st
    // to the 100th game; equal end times are ordered by id, which keeps the pages from
    // overlapping.
    finished_.Bind(1, query.game).Bind(2, query.size).Bind(3, query.limit).Bind(4, query.offset);
    EachRow(finished_, [&](const SqliteStatement& row) { games.push_back(SummaryAt(row)); });
    return games;
}

// The id of an abandoned game, or of one that never ended, finds nothing, as SummarySelect admits
// only won and lost.
std::optional<GameSummary> RecordReader::FinishedGame(std::int64_t id) {
    std::optional<GameSummary> game;
    finishedOne_.Bind(1, id);
    EachRow(finishedOne_, [&](const SqliteStatement& row) { game = SummaryAt(row); });
    return game;
}

std::vector<RecordedMove> RecordReader::Moves(std::int64_t gameId) {
    std::vector<RecordedMove> moves;
    moves_.Bind(1, gameId);
    EachRow(moves_, [&](const SqliteStatement& row) {
        // Any kind but "withdraw" reads as a mark, since the table does not restrict the column.
        moves.push_back(RecordedMove{row.Text(0) == "withdraw" ? MoveKind::Withdrawal : MoveKind::Mark,
                                     static_cast<int>(row.Int(1)), row.Text(2), row.Int(3)});
    });
    return moves;
}
