#pragma once
#include "record/SqliteConnection.h"

// The record's tables and their versions, kept in PRAGMA user_version. Version 1 is the first the app
// wrote; each later version is reached from the one before by one migration, so a file of any earlier
// version is brought up to the current one. A new file is made at version 1 and migrated like any other.
class RecordSchema {
  public:
    static constexpr int kFirstVersion = 1;
    static constexpr int kCurrentVersion = 2;

    enum class Verdict {
        Ready,       // the file holds the current tables
        Foreign,     // the file holds tables that are not the record's, or not the ones its version names
        Newer,       // a later version of the app wrote the file: it is left as it is
        Unwritable,  // the migration could not be written
    };

    // Brings the file of the connection to the current version, in one transaction per migration.
    static Verdict Upgrade(SqliteConnection& db);
    // Makes the tables of the first version in an empty file, as the first version of the app did.
    static int CreateFirstVersion(SqliteConnection& db);

  private:
    static int Migrate(SqliteConnection& db, int from);
    // Does every table and column the record reads exist?
    static bool HoldsCurrentTables(SqliteConnection& db);
};
