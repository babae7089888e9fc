#include "record/RecordFile.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "record/RecordSchema.h"

namespace {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
constexpr bool kWriteAheadLog = false;
#else
constexpr bool kWriteAheadLog = true;
#endif

// How long a change waits for another process that holds the file (a second window of the app).
constexpr int kBusyMilliseconds = 250;

// SQLite's extended codes carry the primary code in their low byte, so both forms match:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsBrokenFile(int code) {
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
}

// In UTC, with the milliseconds dropped: 86400000 gives 19700102-000000.
std::string DateOf(std::int64_t now) {
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

bool RecordFile::WriteAheadLog() {
    return kWriteAheadLog;
}

std::string RecordFile::PathIn(const std::string& folder) {
    return folder.empty() ? kFileName : (fs::path(folder) / kFileName).string();
}

SqliteConnection RecordFile::Open(const std::string& folder, const LogLine& log, std::int64_t now,
                                  bool checkWhole) {
    std::error_code ignored;
    if (!folder.empty()) fs::create_directories(folder, ignored);
    SqliteConnection db;
    std::string why;
    switch (TryOpen(PathIn(folder), checkWhole, db, why)) {
        case Outcome::Open:
            return db;
        case Outcome::Broken:
            // Closed before the rename, or the connection would stay attached to the file being
            // moved.
            db.Close();
            return Replace(folder, why, log, now);
        case Outcome::Unavailable:
            db.Close();
            log("record: the games cannot be recorded in " + PathIn(folder) + " (" + why +
                "); they are played without it");
            return db;
    }
    return db;
}

SqliteConnection RecordFile::Replace(const std::string& folder, const std::string& why, const LogLine& log,
                                     std::int64_t now) {
    const std::string path = PathIn(folder);
    const std::string aside = MoveAside(folder, now);
    SqliteConnection db;
    if (aside.empty()) {
        log("record: the games cannot be recorded in " + path + " (it cannot be read: " + why +
            "; nor moved aside); they are played without it");
        return db;
    }
    log("record: " + path + " could not be read (" + why + "); it is kept as " + aside +
        " and a new record is started");
    std::string failure;
    // Tried once, with no second Replace, so a folder where new files fail too cannot cause a
    // loop.
    if (TryOpen(path, true, db, failure) != Outcome::Open) {
        db.Close();
        log("record: the games cannot be recorded in " + path + " (" + failure +
            "); they are played without it");
    }
    return db;
}

std::optional<std::string> RecordFile::IntegrityProblem(SqliteConnection& db) {
    SqliteStatement check = db.Prepare("PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW) {
        // Without a row only a corruption code counts as a finding; a busy file, for one, says
        // nothing about its pages.
        if (IsBrokenFile(db.ErrorCode())) return db.ErrorText();
        return std::nullopt;
    }
    const std::string verdict = check.Text(0);
    if (verdict == "ok") return std::nullopt;
    return "integrity check: " + verdict.substr(0, 200);
}

SqliteConnection RecordFile::OpenInMemory() {
    SqliteConnection db;
    if (db.Open(":memory:", true) != SQLITE_OK || RecordSchema::Upgrade(db) != RecordSchema::Verdict::Ready ||
        db.Execute("PRAGMA foreign_keys = ON") != SQLITE_OK)
        db.Close();
    return db;
}

RecordFile::Outcome RecordFile::TryOpen(const std::string& path, bool checkWhole, SqliteConnection& db,
                                        std::string& why) {
    const auto failed = [&](int code) {
        why = sqlite3_errstr(code);
        return IsBrokenFile(code) ? Outcome::Broken : Outcome::Unavailable;
    };
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        why = "it is not a file";
        return Outcome::Broken;
    }
    if (const int code = db.Open(path, true); code != SQLITE_OK) return failed(code);
    // Set before the first statement, so that the check and the upgrade wait as well.
    sqlite3_busy_timeout(db.handle(), kBusyMilliseconds);
    // Only reads until the file is known to be the record's: another program's file stays as it was.
    if (checkWhole) {
        if (std::optional<std::string> problem = IntegrityProblem(db)) {
            why = *problem;
            return Outcome::Broken;
        }
    }
    switch (RecordSchema::Upgrade(db)) {
        case RecordSchema::Verdict::Ready:
            break;
        case RecordSchema::Verdict::Foreign:
            why = "its tables are not the record's";
            return Outcome::Broken;
        case RecordSchema::Verdict::Newer:
            why = "a later version of the app wrote it";
            return Outcome::Unavailable;
        case RecordSchema::Verdict::Unwritable:
            // The connection's last error can still name corruption, so this case may end as
            // Broken as well as Unavailable.
            return failed(db.ErrorCode());
    }
    // Asked only once the tables are known to be the record's, since the switch to write-ahead
    // mode is stored in the file itself.
    const std::string mode =
        db.TextOf(kWriteAheadLog ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE");
    // SQLite answers with the mode in force, which is the old one when the switch did not take, so
    // the text is compared.
    if (mode != (kWriteAheadLog ? "wal" : "delete")) return failed(db.ErrorCode());
    // In write-ahead mode NORMAL keeps every committed change across a kill of the process; the log is
    // checkpointed on a thread of the record's, away from the moves.
    const char* settings =
        kWriteAheadLog
            ? "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; PRAGMA foreign_keys = ON;"
            : "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";
    if (const int code = db.Execute(settings); code != SQLITE_OK) return failed(code);
    return Outcome::Open;
}

std::string RecordFile::MoveAside(const std::string& folder, std::int64_t now) {
    const std::string path = PathIn(folder);
    const std::string stem = path + ".broken-" + DateOf(now);
    std::string target = stem;
    std::error_code error;
    // Two files moved in the same second get stem and stem-2, a third stem-3.
    for (int n = 2; fs::exists(target, error) && n < 1000; ++n) target = stem + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (error) return {};
    // The companions belong to the broken file: a fresh file must not take them for its own.
    for (const char* companion : {"-wal", "-journal"})
        fs::rename(path + companion, target + companion, error);
    // The -shm file only indexes the log and SQLite can rebuild it, so it is not worth keeping.
    fs::remove(path + "-shm", error);
    return fs::path(target).filename().string();
}
