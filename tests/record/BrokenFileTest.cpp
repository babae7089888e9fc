#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "record/SqliteConnection.h"
#include "support/FileContents.h"

namespace {

namespace fs = std::filesystem;

using BrokenFile = RecordFixture;

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void Sql(const std::string& path, const std::string& sql) {
    SqliteConnection db;
    ASSERT_EQ(db.Open(path, true), SQLITE_OK);
    ASSERT_EQ(db.Execute(sql), SQLITE_OK) << db.ErrorText();
}

// The files in the folder whose names start with the prefix.
std::vector<std::string> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
}

// A file that is not a record is moved aside, unchanged, with one log line, and a new record is started
// in its place that records and reads back as any other.
TEST_F(BrokenFile, IsMovedAsideAndANewRecordStarts) {
    // A record of many games over many pages, to be spoilt in its middle.
    const auto recordOfManyGames = [this] {
        Reopen();
        for (int game = 0; game < 60; ++game) {
            record().StartGame({"Solitare", 10, "machine", "classic", "First"});
            for (int cell = 0; cell < 40; ++cell) record().Mark(cell, "");
            record().FinishGame("");
        }
        Close();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"bytes that are no database", [this] { WriteFile(DatabasePath(), std::string(5000, 'x')); }},
        {"an empty page header",
         [this] { WriteFile(DatabasePath(), "SQLite format 3" + std::string(90, '\0')); }},
        {"a record cut short",
         [&] {
             recordOfManyGames();
             fs::resize_file(DatabasePath(), fs::file_size(DatabasePath()) / 2);
         }},
        {"a record with a page spoilt",
         [&] {
             recordOfManyGames();
             std::fstream file(DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(4096 * 5 + 8);
             file << std::string(2000, '\x7f');
         }},
        {"another program's database", [this] { Sql(DatabasePath(), "CREATE TABLE notes (text TEXT);"); }},
        {"a record with its tables gone",
         [this] {
             Reopen();
             Close();
             Sql(DatabasePath(), "DROP TABLE moves;");
         }},
        {"a folder in its place", [this] { fs::create_directory(DatabasePath()); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        Close();
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        spoil();
        const bool isFile = fs::is_regular_file(DatabasePath());
        const std::string bytes = isFile ? FileContents(DatabasePath()) : "";
        logged.clear();

        // By the first change of the run the file has been checked whole, and a new one is in its place.
        Reopen();
        record().StartGame({"NoTak", 3, "machine", "classic", "First"});
        record().Mark(4, "User");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("could not be read"), std::string::npos) << logged[0];
        const std::vector<std::string> aside = FilesStartingWith(folder.path(), "notakto.db.broken-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(logged[0].find(aside[0]), std::string::npos) << logged[0];
        if (isFile) {
            EXPECT_TRUE(FileContents(folder / aside[0]) == bytes) << "the file aside differs";
        }
        EXPECT_TRUE(record().kept());
        EXPECT_TRUE(record().FinishedGames().empty());
        Reopen();
        ASSERT_TRUE(record().Unfinished());
        EXPECT_EQ(record().Unfinished()->moves.size(), 1u);
        EXPECT_EQ(logged.size(), 1u);
    }
}

// A file found broken by the check of the whole file, which runs while the game goes on, gives its place
// to a new one at the first change of the run; the game in progress, read from the broken file at the
// start, goes into the new file whole, with the settings.
TEST_F(BrokenFile, TheGameInProgressOfAFileFoundBrokenGoesIntoTheNewOne) {
    for (int game = 0; game < 80; ++game) {
        record().StartGame({"Solitare", 10, "machine", "classic", "First"});
        for (int cell = 0; cell < 40; ++cell) record().Mark(cell, "");
        record().FinishGame("");
    }
    record().SetSetting("level", "expert");
    record().StartGame({"NoTak", 10, "users", "classic", "First"});
    Play({0, 11, 22, 33, 44}, "First", "Second");
    Close();
    {
        // A page in the middle of the file holds moves of the finished games.
        std::fstream file(DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(fs::file_size(DatabasePath()) / 4096 / 2 * 4096 + 8));
        file << std::string(3000, '\x7f');
    }
    Reopen();
    ASSERT_TRUE(record().Unfinished());
    EXPECT_TRUE(logged.empty());
    record().Mark(55, "Second");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("integrity check"), std::string::npos) << logged[0];
    Reopen();
    ASSERT_TRUE(record().Unfinished());
    EXPECT_EQ(record().Unfinished()->moves.size(), 6u);
    EXPECT_EQ(record().Setting("level"), "expert");
    EXPECT_TRUE(record().FinishedGames().empty());
    EXPECT_EQ(FilesStartingWith(folder.path(), "notakto.db.broken-").size(), 1u);
}

// A second broken file on the same second gets a name of its own: the first one aside is kept.
TEST_F(BrokenFile, EachBrokenFileKeepsItsOwnName) {
    clock = 1'700'000'000'000;
    for (int round = 0; round < 3; ++round) {
        Close();
        WriteFile(DatabasePath(), "broken " + std::to_string(round));
        Reopen();
        clock = 1'700'000'000'000;
    }
    EXPECT_EQ(FileContents(folder / "notakto.db.broken-20231114-221321"), "broken 0");
    EXPECT_EQ(FileContents(folder / "notakto.db.broken-20231114-221321-2"), "broken 1");
    EXPECT_EQ(FileContents(folder / "notakto.db.broken-20231114-221321-3"), "broken 2");
}

// A file a later version of the app wrote is left exactly as it is; this run plays without a record.
TEST_F(BrokenFile, AFileOfALaterVersionIsLeftAlone) {
    Close();
    Sql(DatabasePath(), "PRAGMA user_version = 99;");
    const std::string bytes = FileContents(DatabasePath());
    Reopen();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("a later version of the app wrote it"), std::string::npos) << logged[0];
    EXPECT_FALSE(record().kept());
    record().StartGame({"NoTak", 3, "machine", "classic", "First"});
    record().Mark(4, "User");
    EXPECT_TRUE(record().Unfinished());
    EXPECT_TRUE(record().Statistics().empty());
    Close();
    EXPECT_TRUE(FileContents(DatabasePath()) == bytes) << "the file changed";
    EXPECT_TRUE(FilesStartingWith(folder.path(), "notakto.db.broken-").empty());
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
