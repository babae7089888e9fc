#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "record/SqliteConnection.h"

// Opens the record's file, notakto.db in the data folder, ready for the record: at the current schema
// version, changes kept whole across a kill, and checked whole here or by the caller later. A file that
// SQLite cannot read, that fails its integrity check or holds other tables is moved aside as
// notakto.db.broken-DATE and a new one is started. When the folder takes no file (read-only, full, missing
// and not makeable) or a later version of the app wrote the file, the record is not kept this time and the
// file is left as it is. Either case is told in one log line.
class RecordFile {
  public:
    using LogLine = std::function<void(const std::string&)>;
    static constexpr const char* kFileName = "notakto.db";

    // The open connection; a closed one when the record cannot be kept. now: milliseconds since 1970.
    // checkWhole: run the integrity check of the whole file here (else the caller has it run).
    static SqliteConnection Open(const std::string& folder, const LogLine& log, std::int64_t now,
                                 bool checkWhole);
    // What the integrity check of the whole file finds wrong; nothing when it is whole or when the check
    // could not be run.
    static std::optional<std::string> IntegrityProblem(SqliteConnection& db);
    // Moves the broken file aside, tells it, and opens a new one; a closed connection when that fails.
    static SqliteConnection Replace(const std::string& folder, const std::string& why, const LogLine& log,
                                    std::int64_t now);
    // A record in memory that lives as long as the connection, for a run that keeps nothing.
    static SqliteConnection OpenInMemory();
    // Do changes go through a write-ahead log, checkpointed by the record itself? Where there is no shared
    // memory (the browser) they go through a rollback journal instead.
    static bool WriteAheadLog();
    // The file's path in the folder.
    static std::string PathIn(const std::string& folder);

  private:
    enum class Outcome { Open, Broken, Unavailable };
    static Outcome TryOpen(const std::string& path, bool checkWhole, SqliteConnection& db, std::string& why);
    // Renames the file and its companions (-wal, -journal) to the first free notakto.db.broken-DATE[-N];
    // the name given, empty when the file could not be moved.
    static std::string MoveAside(const std::string& folder, std::int64_t now);
};
