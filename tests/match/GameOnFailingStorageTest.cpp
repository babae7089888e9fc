#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "record/ChildProcess.h"
#include "record/PlayerRecord.h"
#include "record/StorageTrouble.h"
#include "support/DriverLines.h"
#include "support/RecordedApp.h"
#include "support/TempFolder.h"

namespace {

// A 3 x 3 game between users that Player 1 wins with the fifth mark, the first two marks apart.
constexpr const char* kOpening = "wait 0.5\ncell 0 0\ncell 1 1";
constexpr const char* kToTheEnd = "cell 0 2\ncell 1 0\ncell 2 1\nwait 2";
constexpr const char* kProbe = "board\nget NoTakToLogic.GameOver\nget NoTakToLogic.FirstUserTurn";
constexpr const char* kPlayedOut = "X#X\nXX#\n#X#\ntrue\nfalse\n";

// What the commands said; the record's log lines are added to record.
std::string Played(RecordedApp& app, const std::string& commands, std::string* record) {
    const DriverLines lines(app.Run(commands));
    *record += lines.EventsStartingWith("log: record: ");
    return lines.said;
}

std::size_t Count(const std::string& lines) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
}

// In a read-only folder the game is played to its end as ever: the record tells it once.
TEST(GameOnFailingStorage, AReadOnlyFolderLosesTheRecordNotTheGame) {
    const TempFolder data;
    const ChildRun run = RunInChild([&] {
        if (!MakeReadOnly(data.path())) return std::string("the folder could not be made read-only");
        RecordedApp app(data.path().string(), QuickStart{"NoTak", 3, false, "First"});
        std::string record;
        std::string shown = Played(app, std::string(kOpening) + "\n" + kToTheEnd + "\n" + kProbe, &record);
        shown += Played(app, "press NoTakToLogic.Reset\nwait 0.5\ncell 0 0\nboard", &record);
        return std::to_string(Count(record)) + " record lines, failed " + std::to_string(app.failed()) +
               "\n" + shown + record;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report.substr(0, run.report.find("log: ")),
              std::string("1 record lines, failed 0\n") + kPlayedOut + "X..\n...\n...\n")
        << run.report;
}

// On a full disk the game plays on; once there is room again the game finished meanwhile is written
// whole with the next move.
TEST(GameOnFailingStorage, AFullDiskLosesNoMoveOnceThereIsRoomAgain) {
    const TempFolder data;
    const std::string folder = data.path().string();
    const ChildRun run = RunInChild([&] {
        Room room;
        if (!room.SetUp(data.path())) return std::string("no room could be set up");
        std::string record, shown;
        {
            RecordedApp app(folder, QuickStart{"NoTak", 3, false, "First"});
            Played(app, kOpening, &record);
            room.Fill();
            shown = Played(app, std::string(kToTheEnd) + "\n" + kProbe, &record);
            room.Free();
            Played(app, "press NoTakToLogic.Reset\nwait 0.5\ncell 2 2", &record);
        }
        PlayerRecord again(folder, {});
        const std::vector<GameSummary> games = again.FinishedGames();
        std::string facts = std::to_string(Count(record)) + " record lines\n" + shown;
        for (const GameSummary& game : games)
            facts += "finished: " + std::to_string(game.moveCount) + " moves, " + game.winner + "\n";
        const std::optional<UnfinishedGame> left = again.Unfinished();
        facts +=
            "unfinished: " + (left ? std::to_string(left->moves.size()) + " moves" : std::string("none"));
        std::filesystem::remove_all(folder + "/notakto.db");
        return facts + "\n" + room.kind() + "\n" + record;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report.substr(0, run.report.find("\n", run.report.find("unfinished"))),
              std::string("1 record lines\n") + kPlayedOut + "finished: 5 moves, First\nunfinished: 1 moves")
        << run.report;
}

}  // namespace
