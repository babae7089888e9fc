#include "record/SqliteConnection.h"

#include <utility>

SqliteConnection::~SqliteConnection() {
    Close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

int SqliteConnection::Open(const std::string& path, bool create) {
    Close();
    // Each connection is used by one thread only: SQLite need not lock it at each call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return result;
    }
    sqlite3_extended_result_codes(db_, 1);
    return SQLITE_OK;
}

void SqliteConnection::Close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteConnection::Execute(const std::string& sql) {
    return db_ ? sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

int SqliteConnection::ExecuteInTransaction(const std::string& sql) {
    int result = Execute("BEGIN IMMEDIATE");
    if (result != SQLITE_OK) return result;
    result = Execute(sql);
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result != SQLITE_OK) Execute("ROLLBACK");
    return result;
}

SqliteStatement SqliteConnection::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (!db_ || sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                   &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return SqliteStatement();
    }
    return SqliteStatement(statement);
}

long long SqliteConnection::IntOf(const std::string& sql) {
    SqliteStatement query = Prepare(sql);
    return query.Step() == SQLITE_ROW ? query.Int(0) : -1;
}

std::string SqliteConnection::TextOf(const std::string& sql) {
    SqliteStatement query = Prepare(sql);
    return query.Step() == SQLITE_ROW ? query.Text(0) : std::string();
}

int SqliteConnection::ErrorCode() const {
    return db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
}

std::string SqliteConnection::ErrorText() const {
    return db_ ? sqlite3_errmsg(db_) : "no database";
}

bool SqliteConnection::IsStorageFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}
