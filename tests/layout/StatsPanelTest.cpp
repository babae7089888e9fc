#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/ReviewMemory.h"
#include "platform/Element.h"
#include "record/PlayerRecord.h"
#include "support/DriverLines.h"
#include "support/RecordedApp.h"
#include "support/TempFolder.h"

namespace {

// Two games between users on 3 x 3 (Player 2 makes the last mark of the first, Player 1 of the second), two
// games left for another one, and a Solitaire board filled with 4 marks of the best known 6.
constexpr const char* kSecondWins =
    "wait 0.5\ncell 0 0\ncell 0 1\ncell 1 0\ncell 2 2\ncell 1 2\ncell 2 1\nwait 2";
constexpr const char* kFirstWins = "wait 0.5\ncell 0 0\ncell 1 1\ncell 0 2\ncell 1 0\ncell 2 1\nwait 2";
constexpr const char* kSolitaireOfFour =
    "wait 0.5\ncell 0 0\ncell 0 1\ncell 1 0\ncell 1 1\ncell 2 2\ncell 1 2\ncell 2 1\nwait 2";
constexpr const char* kToTheMenu = "press GsmeController.GoToHome\nwait 3";

// What the commands said, without the events.
std::string Printed(const std::string& output) {
    return DriverLines(output).said;
}

void PlayTheGames(RecordedApp& app) {
    app.Restart(QuickStart{"NoTak", 3, false, "First"});
    app.Run(std::string(kSecondWins) + "\npress NoTakToLogic.Reset\n" + kFirstWins);
    app.Run("press NoTakToLogic.Reset\nwait 0.5\ncell 1 1\npress NoTakToLogic.Reset\nwait 0.5\ncell 0 0");
    app.Restart(QuickStart{"Solitare", 3, true, "First"});
    app.Run(std::string(kSolitaireOfFour) + "\n" + kToTheMenu);
}

TEST(StatsPanel, ShowsARowPerLineWithItsBarAndTheDriverPrintsEveryRow) {
    const TempFolder data;
    RecordedApp app(data.path().string());
    PlayTheGames(app);
    ASSERT_FALSE(app.failed());
    EXPECT_EQ(Printed(app.Run("stats")),
              "Notakto 3 x 3 | Player 1 | 1 won, 1 lost, 2 left | 4 played, streak 0 (best 1)\n"
              "Notakto 3 x 3 | Player 2 | 1 won, 1 lost, 2 left | 4 played, streak 0 (best 1)\n"
              "Solitaire 3 x 3 | Solitaire | 0 won, 1 lost | 1 played, streak 0 (best 0)\n"
              "Solitaire 3 x 3 | Best count | 4 of 6 known\n");

    // It opens on the latest game's page: Solitaire, its row and the best count against the known one.
    EXPECT_EQ(Printed(app.Run(
                  "press StatsPanel.Open\nwait 1\nget StatsPanel.game\ntext StatsSize\n"
                  "text StatsRow1Name\ntext StatsRow1Counts\nactive StatsRow2\nactive StatsPreviousSize\n"
                  "text StatsGame0\nactive StatsGame1")),
              "Solitare\n3 x 3\nBest count\n4 of 6 known\nfalse\nfalse\nCount 4, 4 moves\nfalse\n");
    Element& best = *app.engine().activeScene()->root().Find("StatsRow1Won");
    EXPECT_FLOAT_EQ(best.rect.w, 196.0f * 4 / 6);

    // The Notakto page: the two players' rows, their bars a quarter won, a quarter lost, half left, the
    // latest game first.
    EXPECT_EQ(Printed(app.Run("press StatsPanel.ShowGame NoTak\ntext StatsRow0Name\ntext StatsRow1Name\n"
                              "active StatsRow2\ntext StatsGame0\ntext StatsGame1")),
              "Player 1\nPlayer 2\nfalse\nPlayer 1 won, 5 moves\nPlayer 2 won, 6 moves\n");
    Element& root = app.engine().activeScene()->root();
    const Rect won = root.Find("StatsRow0Won")->rect, lost = root.Find("StatsRow0Lost")->rect,
               left = root.Find("StatsRow0Left")->rect;
    EXPECT_EQ((std::vector<float>{won.x, won.w, lost.x, lost.w, left.x, left.w}),
              (std::vector<float>{0, 49, 49, 49, 98, 98}));

    // A latest game's press opens its review; the back key closes the panel.
    app.Run("press StatsPanel.Review 1");
    app.Stop();
    PlayerRecord record(data.path().string(), {});
    const std::vector<GameSummary> games = record.FinishedGames({"NoTak", 3, 2, 0});
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(ReviewMemory::gameId, games[1].id);
    EXPECT_EQ(games[1].winner, "Second");
}

TEST(StatsPanel, WithoutGamesSaysSoAndTheBackKeyClosesIt) {
    const TempFolder data;
    RecordedApp app(data.path().string());
    EXPECT_EQ(Printed(app.Run(
                  "wait 3.1\nstats\npress StatsPanel.Open\nwait 1\nget StatsPanel.open\ntext StatsEmpty\n"
                  "active StatsRow0\nactive StatsRecent\nkey escape\nwait 1\nget StatsPanel.open")),
              "true\nNo Notakto games yet. Play one and it shows here.\nfalse\nfalse\nfalse\n");
    app.Restart(QuickStart{"NoTak", 4, true, "First"});
    EXPECT_EQ(Printed(app.Run("wait 0.5\nstats")), "error: no Stats panel on this screen\n");
}

}  // namespace
