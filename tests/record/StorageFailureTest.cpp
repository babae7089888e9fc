/*
 * Runs a PlayerRecord against storage that refuses its writes, once in a read-only folder and once
 * on a full disk, and checks what survives. Each trouble is made inside a child process, which
 * plays the games and hands back a text report; the parent compares that report piece by piece.
 * LoggedRecord gathers the log lines and Facts turns them and the unfinished game into the
 * report's text. Both tests end by opening the same folder with a new record, to see what reached
 * the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "StorageTrouble.h"
#include "record/PlayerRecord.h"
#include "support/FileContents.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A record whose log lines are kept to be told in the report.
struct LoggedRecord {
    explicit LoggedRecord(const std::string& folder)
        : record(folder,
                 PlayerRecord::Hooks{[this](const std::string& line) { lines.push_back(line); }, {}, {}}) {}
    // Declared before the record, so it is constructed first and destroyed last: the log hook may
    // push into it while the record is still opening or closing.
    std::vector<std::string> lines;
    PlayerRecord record;
};

// The summary comes on one line with each log line below it, so a caller can compare the text up
// to the first line break. The unfinished game is read first, so a line logged by that read is
// counted too.
std::string Facts(LoggedRecord& logged) {
    const std::optional<UnfinishedGame> left = logged.record.Unfinished();
    std::string facts = "kept " + std::to_string(logged.record.kept()) + ", " +
                        std::to_string(logged.lines.size()) + " log lines, unfinished " +
                        (left ? std::to_string(left->moves.size()) : "none");
    for (const std::string& line : logged.lines) facts += "\n" + line;
    return facts;
}

// In a read-only folder the record is not kept: one log line, and the game plays on in memory. The file
// already there is left whole for a start that can write again.
TEST(StorageFailure, AReadOnlyFolderLosesTheRecordNotTheGame) {
    const TempFolder temp;
    {
        PlayerRecord record(temp.path().string(), {});
        record.StartGame({"NoTak", 4, "users", "classic", "First"});
        record.Mark(0, "First");
        record.Mark(5, "Second");
    }
    // Read after the block above has closed the record, so no open connection can still change the
    // file.
    const std::string bytes = FileContents(temp / "notakto.db");
    // As root, MakeReadOnly gives up the process's user for good, which only a child can afford.
    const ChildRun run = RunInChild([&] {
        if (!MakeReadOnly(temp.path())) return std::string("the folder could not be made read-only");
        LoggedRecord logged(temp.path().string());
        logged.record.StartGame({"Solitare", 5, "machine", "classic", "First"});
        for (int cell = 0; cell < 7; ++cell) logged.record.Mark(cell, "");
        logged.record.Withdraw(3);
        logged.record.SetSetting("level", "expert");
        // Seven marks and one withdrawal make the 8 moves expected below.
        return Facts(logged) + "\nsetting " + logged.record.Setting("level").value_or("none");
    });
    // The mode set by the child stays on the folder, so it is made writable again before the new
    // start.
    chmod(temp.path().c_str(), 0755);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report.substr(0, run.report.find('\n')), "kept 0, 1 log lines, unfinished 8") << run.report;
    EXPECT_NE(run.report.find("record: the games cannot be recorded in " + temp / "notakto.db"),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("setting expert"), std::string::npos) << run.report;
    EXPECT_TRUE(FileContents(temp / "notakto.db") == bytes) << "the file changed";
    PlayerRecord again(temp.path().string(), {});
    ASSERT_TRUE(again.Unfinished());
    EXPECT_EQ(again.Unfinished()->moves.size(), 2u);
}

// On a full disk the game goes on: one log line, and everything played is written once there is room
// again, the games finished in the meantime as whole as the one in progress.
TEST(StorageFailure, AFullDiskLosesNoMoveOnceThereIsRoomAgain) {
    const TempFolder temp;
    const std::string folder = temp.path().string();
    const ChildRun run = RunInChild([&] {
        Room room;
        if (!room.SetUp(temp.path())) return std::string("no room could be set up");
        std::string report = room.kind();
        {
            LoggedRecord logged(folder);
            PlayerRecord& record = logged.record;
            record.StartGame({"Solitare", 10, "machine", "classic", "First"});
            for (int cell = 0; cell < 10; ++cell) record.Mark(cell, "");
            room.Fill();
            for (int cell = 10; cell < 30; ++cell) record.Mark(cell, "");
            record.FinishGame("");
            record.StartGame({"NoTak", 5, "users", "classic", "Second"});
            for (int cell = 0; cell < 5; ++cell) record.Mark(cell, cell % 2 == 0 ? "Second" : "First");
            report += "\nwhile full: " + Facts(logged);
            room.Free();
            // The sixth move of the second game, and the first change after room returns; the
            // report below expects no further log line.
            record.Mark(5, "First");
            report += "\nwith room: " + Facts(logged);
        }
        // Opened in the child because a tmpfs mounted there is not visible to the parent.
        LoggedRecord again(folder);
        const std::vector<GameSummary> games = again.record.FinishedGames();
        report += "\nafter a new start: " + Facts(again);
        for (const GameSummary& game : games)
            report += "\nfinished: " + game.settings.game + " " + std::to_string(game.moveCount) +
                      " moves, count " + std::to_string(game.finalCount) + ", " + game.result;
        fs::remove_all(folder + "/notakto.db");
        return report;
    });
    EXPECT_EQ(run.status, 0);
    const std::string kind = run.report.substr(0, run.report.find('\n'));
    std::printf("full disk made by: %s\n", kind.c_str());
    // Keeps the line break after the kind, with which the expected text begins.
    const std::string shown = run.report.substr(kind.size());
    const std::string expected =
        "\nwhile full: kept 1, 1 log lines, unfinished 5\n"
        "record: the game could not be recorded (";
    EXPECT_EQ(shown.substr(0, expected.size()), expected) << run.report;
    EXPECT_NE(shown.find("\nwith room: kept 1, 1 log lines, unfinished 6\n"), std::string::npos)
        << run.report;
    EXPECT_NE(shown.find("\nafter a new start: kept 1, 0 log lines, unfinished 6\n"
                         "finished: Solitare 30 moves, count 30, lost"),
              std::string::npos)
        << run.report;
}

}  // namespace
