/*
 * Holds the record's writing SQL, prepared once and run with freshly bound values. The caller puts
 * the order together: Begin, then the game's row, whose id the moves, the end and the resume slot
 * refer to, then Commit, or Rollback when a write returned false. db_ is a reference, so the
 * connection must outlive the writer.
 */
#include "record/RecordWriter.h"

RecordWriter::RecordWriter(SqliteConnection& db)
    : db_(db),
      begin_(db.Prepare("BEGIN IMMEDIATE")),
      commit_(db.Prepare("COMMIT")),
      rollback_(db.Prepare("ROLLBACK")),
      insertGame_(db.Prepare("INSERT INTO games (game, size, mode, level, first, started_at) "
                             "VALUES (?, ?, ?, ?, ?, ?)")),
      insertMove_(db.Prepare("INSERT INTO moves (game_id, seq, kind, cell, side, played_at) "
                             "VALUES (?, ?, ?, ?, ?, ?)")),
      storeEnd_(db.Prepare("UPDATE games SET ended_at = ?, result = ?, winner = ?, final_count = ?, "
                           "best_count = ? WHERE id = ?")),
      setResume_(db.Prepare("INSERT OR REPLACE INTO resume (slot, game_id, numbering) VALUES (1, ?, ?)")),
      clearResume_(db.Prepare("DELETE FROM resume")),
      setSetting_(db.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)")) {}

// IMMEDIATE takes the write lock here, so another writer shows up before the first change and not
// halfway through.
bool RecordWriter::Begin() {
    return begin_.Run();
}

bool RecordWriter::Commit() {
    return commit_.Run();
}

void RecordWriter::Rollback() {
    // SQLite ends the transaction by itself on some errors, such as a full disk; a ROLLBACK would
    // then fail.
    if (!sqlite3_get_autocommit(db_.handle())) rollback_.Run();
}

std::int64_t RecordWriter::InsertGame(const CurrentGame& game) {
    const GameSettings& settings = game.settings();
    insertGame_.Bind(1, settings.game)
        .Bind(2, settings.size)
        .Bind(3, settings.mode)
        .Bind(4, settings.level)
        .Bind(5, settings.first)
        .Bind(6, game.startedAt());
    // id is the table's rowid, and SQLite numbers an empty table from 1, so 0 is free to mean
    // failure.
    return insertGame_.Run() ? sqlite3_last_insert_rowid(db_.handle()) : 0;
}

// The primary key is (game_id, seq), so a seq used twice in one game is refused.
bool RecordWriter::InsertMove(std::int64_t gameId, std::size_t seq, const RecordedMove& move) {
    insertMove_.Bind(1, gameId)
        .Bind(2, static_cast<std::int64_t>(seq))
        .Bind(3, std::string(move.kind == MoveKind::Mark ? "mark" : "withdraw"))
        .Bind(4, move.cell)
        .BindTextOrNull(5, move.side)
        .Bind(6, move.playedAt);
    return insertMove_.Run();
}

bool RecordWriter::StoreEnd(std::int64_t gameId, const CurrentGame& game) {
    storeEnd_.Bind(1, game.endedAt())
        .Bind(2, game.result())
        .BindTextOrNull(3, game.winner())
        .Bind(4, game.finalCount())
        .Bind(5, game.bestCount())
        .Bind(6, gameId);
    return storeEnd_.Run();
}

bool RecordWriter::SetResume(std::int64_t gameId, bool numbering) {
    setResume_.Bind(1, gameId).Bind(2, numbering ? 1 : 0);
    return setResume_.Run();
}

bool RecordWriter::ClearResume() {
    return clearResume_.Run();
}

bool RecordWriter::SetSetting(const std::string& key, const std::string& value) {
    setSetting_.Bind(1, key).Bind(2, value);
    return setSetting_.Run();
}
