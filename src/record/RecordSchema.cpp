#include "record/RecordSchema.h"

#include <string>

namespace {

// Version 1: the games, their moves in order and the game to resume. The moves carry no CHECK
// constraints: the integrity check at each start would test them on every row, three times as slow as
// the check of the pages themselves; the record checks a move as it takes it, and again when it reads one
// back to resume.
constexpr const char* kFirstTables = R"sql(
CREATE TABLE games (
    id INTEGER PRIMARY KEY,
    game TEXT NOT NULL CHECK (game IN ('NoTak', 'Solitare')),
    size INTEGER NOT NULL CHECK (size BETWEEN 3 AND 10),
    mode TEXT NOT NULL CHECK (mode IN ('machine', 'users')),
    first TEXT NOT NULL CHECK (first IN ('First', 'Second')),
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    result TEXT CHECK (result IN ('won', 'lost', 'abandoned')),
    winner TEXT CHECK (winner IN ('User', 'Machine', 'First', 'Second')),
    final_count INTEGER
);
CREATE TABLE moves (
    game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    kind TEXT NOT NULL,
    cell INTEGER NOT NULL,
    side TEXT,
    played_at INTEGER NOT NULL,
    PRIMARY KEY (game_id, seq)
) WITHOUT ROWID;
CREATE TABLE resume (
    slot INTEGER PRIMARY KEY CHECK (slot = 1),
    game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,
    numbering INTEGER NOT NULL DEFAULT 0 CHECK (numbering IN (0, 1))
);
PRAGMA user_version = 1;
)sql";

// Version 2: the level of each game, the best count a Solitaire game reached at any of its ends, the
// settings kept across starts, and the games in the order they ended, for the statistics and the review.
constexpr const char* kToSecondVersion = R"sql(
ALTER TABLE games ADD COLUMN level TEXT NOT NULL DEFAULT 'classic';
ALTER TABLE games ADD COLUMN best_count INTEGER;
UPDATE games SET best_count = final_count WHERE game = 'Solitare';
CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
) WITHOUT ROWID;
CREATE INDEX games_by_end ON games (ended_at);
PRAGMA user_version = 2;
)sql";

constexpr const char* kMigrations[] = {kToSecondVersion};

// What the record reads and writes; a file that cannot answer it is not the record's.
constexpr const char* kCurrentShape[] = {
    ("SELECT id, game, size, mode, level, first, started_at, ended_at, result, winner, final_count, "
     "best_count FROM games"),
    "SELECT game_id, seq, kind, cell, side, played_at FROM moves",
    "SELECT slot, game_id, numbering FROM resume",
    "SELECT key, value FROM settings",
};

}  // namespace

RecordSchema::Verdict RecordSchema::Upgrade(SqliteConnection& db) {
    long long version = db.IntOf("PRAGMA user_version");
    if (version < 0) return Verdict::Unwritable;
    if (version == 0) {
        const long long tables = db.IntOf("SELECT count(*) FROM sqlite_schema");
        if (tables < 0) return Verdict::Unwritable;
        if (tables > 0) return Verdict::Foreign;
        const int result = CreateFirstVersion(db);
        if (result != SQLITE_OK)
            return SqliteConnection::IsStorageFailure(result) ? Verdict::Unwritable : Verdict::Foreign;
        version = kFirstVersion;
    }
    if (version > kCurrentVersion) return Verdict::Newer;
    for (int from = static_cast<int>(version); from < kCurrentVersion; ++from) {
        const int result = Migrate(db, from);
        // A migration fails on tables of another shape, or for want of room or a writable file.
        if (result != SQLITE_OK)
            return SqliteConnection::IsStorageFailure(result) ? Verdict::Unwritable : Verdict::Foreign;
    }
    return HoldsCurrentTables(db) ? Verdict::Ready : Verdict::Foreign;
}

int RecordSchema::CreateFirstVersion(SqliteConnection& db) {
    return db.ExecuteInTransaction(kFirstTables);
}

int RecordSchema::Migrate(SqliteConnection& db, int from) {
    return db.ExecuteInTransaction(kMigrations[from - kFirstVersion]);
}

bool RecordSchema::HoldsCurrentTables(SqliteConnection& db) {
    for (const char* query : kCurrentShape) {
        if (!db.Prepare(query).prepared()) return false;
    }
    return true;
}
