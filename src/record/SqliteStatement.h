#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

// One prepared SQL statement of a connection, finalised with the object. Binding and reading number the
// parameters from 1 and the columns from 0, as SQLite does. A statement that failed to prepare is empty:
// every step on it reports SQLITE_MISUSE.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool prepared() const { return statement_ != nullptr; }

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, const std::string& value);
    // Binds the text, or NULL when it is empty.
    SqliteStatement& BindTextOrNull(int index, const std::string& value);
    SqliteStatement& BindNull(int index);

    // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
    int Step();
    // Steps once and resets: true when the statement ran to its end without an error.
    bool Run();
    // Makes the statement ready to run again, its bindings cleared.
    void Reset();

    std::int64_t Int(int column) const;
    // The column's text; empty for NULL.
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
};
