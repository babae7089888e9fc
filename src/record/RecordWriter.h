#pragma once
#include <cstdint>
#include <string>

#include "record/CurrentGame.h"
#include "record/SqliteConnection.h"

// The record's writes, each a prepared statement, made inside one transaction that the caller begins and
// commits. Each returns false when SQLite refused it; the connection tells why.
class RecordWriter {
  public:
    explicit RecordWriter(SqliteConnection& db);

    bool Begin();
    bool Commit();
    void Rollback();

    // The game's row; its id, 0 when it could not be written.
    std::int64_t InsertGame(const CurrentGame& game);
    bool InsertMove(std::int64_t gameId, std::size_t seq, const RecordedMove& move);
    bool StoreEnd(std::int64_t gameId, const CurrentGame& game);
    bool SetResume(std::int64_t gameId, bool numbering);
    bool ClearResume();
    bool SetSetting(const std::string& key, const std::string& value);

  private:
    SqliteConnection& db_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement insertGame_;
    SqliteStatement insertMove_;
    SqliteStatement storeEnd_;
    SqliteStatement setResume_;
    SqliteStatement clearResume_;
    SqliteStatement setSetting_;
};
