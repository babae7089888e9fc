#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordFixture.h"
#include "record/RecordSchema.h"
#include "record/SqliteConnection.h"

namespace {

using Migration = RecordFixture;

// A file of the first version, as the first version of the app wrote it: a Notakto game won, a Solitaire
// game lost at 7 of 9, and a Notakto game between users in progress with the numbering shown.
void WriteFirstVersionFile(const std::string& path) {
    SqliteConnection db;
    ASSERT_EQ(db.Open(path, true), SQLITE_OK);
    ASSERT_EQ(RecordSchema::CreateFirstVersion(db), SQLITE_OK);
    ASSERT_EQ(db.Execute(R"sql(
        INSERT INTO games VALUES (1, 'NoTak', 3, 'machine', 'First', 1000, 5000, 'won', 'User', 3);
        INSERT INTO moves VALUES (1, 1, 'mark', 4, 'User', 2000), (1, 2, 'mark', 0, 'Machine', 3000),
                                 (1, 3, 'mark', 8, 'User', 4000);
        INSERT INTO games VALUES (2, 'Solitare', 4, 'machine', 'First', 6000, 9000, 'lost', NULL, 7);
        INSERT INTO games VALUES (3, 'NoTak', 5, 'users', 'Second', 10000, NULL, NULL, NULL, NULL);
        INSERT INTO moves VALUES (3, 1, 'mark', 12, 'Second', 11000), (3, 2, 'mark', 0, 'First', 12000);
        INSERT INTO resume VALUES (1, 3, 1);
    )sql"),
              SQLITE_OK);
}

// The file of the first version is brought to the current one at the first start: its games, their moves
// and the game to resume are all there, the level of the old games is "classic", and what only the current
// version has (levels, settings) works at once.
TEST_F(Migration, AFileOfTheFirstVersionIsBroughtUpToDate) {
    Close();
    std::filesystem::remove(DatabasePath());
    WriteFirstVersionFile(DatabasePath());
    Reopen();
    EXPECT_TRUE(logged.empty());
    ASSERT_TRUE(record().kept());

    const std::vector<GameSummary> games = record().FinishedGames();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].settings, (GameSettings{"Solitare", 4, "machine", "classic", "First"}));
    EXPECT_EQ(games[0].bestCount, 7);
    EXPECT_EQ(games[1].settings.level, "classic");
    EXPECT_EQ(games[1].moveCount, 3);
    EXPECT_EQ(record().Moves(games[1].id)[2], (RecordedMove{MoveKind::Mark, 8, "User", 4000}));

    const std::optional<UnfinishedGame> left = record().Unfinished();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->settings, (GameSettings{"NoTak", 5, "users", "classic", "Second"}));
    EXPECT_EQ(left->moves.size(), 2u);
    EXPECT_TRUE(left->numbering);
    EXPECT_EQ(left->startedAt, 10000);

    record().SetSetting("level", "expert");
    record().StartGame({"NoTak", 4, "machine", "expert", "First"});
    record().Mark(5, "User");
    record().FinishGame("User");
    Reopen();
    EXPECT_EQ(record().Setting("level"), "expert");
    EXPECT_EQ(record().FinishedGames()[0].settings.level, "expert");
    // 3 x 3 and 4 x 4 against the machine, the abandoned 5 x 5 game for each user, Solitaire 4 x 4.
    EXPECT_EQ(record().Statistics().size(), 5u);
    Close();
    SqliteConnection db;
    ASSERT_EQ(db.Open(DatabasePath(), false), SQLITE_OK);
    EXPECT_EQ(db.IntOf("PRAGMA user_version"), RecordSchema::kCurrentVersion);
    EXPECT_EQ(db.IntOf("SELECT count(*) FROM games WHERE result = 'abandoned'"), 1);
}

}  // namespace
