#pragma once
#include <sqlite3.h>

#include <string>

#include "record/SqliteStatement.h"

// One connection to a database file through SQLite's C API, closed with the object, used by one thread at
// a time. Errors are returned as SQLite's result codes; the text of the last one is at hand for a log line.
class SqliteConnection {
  public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (and with create, makes) the file for reading and writing.
    int Open(const std::string& path, bool create);
    bool open() const { return db_ != nullptr; }
    void Close();

    // Runs one or more statements that return nothing the caller reads.
    int Execute(const std::string& sql);
    // Runs the statements in one write transaction, rolled back when one fails.
    int ExecuteInTransaction(const std::string& sql);
    // The statement, empty when it does not compile against this database.
    SqliteStatement Prepare(const std::string& sql);
    // The first column of the first row of a query: an integer, or its text; -1 / empty when there is none.
    long long IntOf(const std::string& sql);
    std::string TextOf(const std::string& sql);

    // The extended result code and the English text of the last failure.
    int ErrorCode() const;
    std::string ErrorText() const;
    sqlite3* handle() const { return db_; }

    // Did a call fail for want of room, a writable file or the file's lock (rather than for what the file
    // holds)?
    static bool IsStorageFailure(int code);

  private:
    sqlite3* db_ = nullptr;
};
