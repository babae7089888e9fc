#include <gtest/gtest.h>

#include "notakto/PlayFixture.h"

namespace {

struct Ending {
    const char* name;
    QuickStart start;
    std::vector<std::pair<int, int>> moves;
    const char* banner;
    const char* headline;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

class OutcomeBanner : public ::testing::TestWithParam<Ending> {};

// Every Notakto ending comes up as a banner that leaves the board in view: against the machine the win or
// the loss, between two users a banner naming the winner as the menu names the players, with the game's
// own result lines on it and neither machine banner.
TEST_P(OutcomeBanner, ComesUpBesideTheFinishedBoard) {
    const Ending& row = GetParam();
    PlayFixture play(3);  // the machine answers the centre with (0, 1)
    play.OpenAndStart(row.start);
    for (auto [r, c] : row.moves) {
        play.Press(r, c);
        play.clock.Seconds(0.2);
    }
    const Element& banner = play.Find(row.banner);
    ASSERT_TRUE(banner.ActiveInHierarchy());
    EXPECT_EQ(*play.Find(std::string(row.banner) + "Headline").text, row.headline);
    const Rect shown = banner.WorldRect(), board = play.Find("GamePanel").WorldRect();
    EXPECT_GE(shown.y, board.y + board.h);
    int banners = 0;
    for (const char* name : {"NotakToWin", "NoTakToLose", "PlayersResult"}) banners += play.Find(name).active;
    EXPECT_EQ(banners, 1);
    if (!row.start.againstMachine) {
        const Rect lines = play.Find("GameOverLines").WorldRect();
        EXPECT_GE(lines.y, shown.y);
        EXPECT_LE(lines.y + lines.h, shown.y + shown.h);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, OutcomeBanner,
    ::testing::Values(
        Ending{"Win", {"NoTak", 3, true, "First"}, {{1, 1}, {2, 0}, {1, 2}}, "NotakToWin", "You Win!"},
        Ending{"Loss", {"NoTak", 3, true, "First"}, {{1, 1}, {0, 0}}, "NoTakToLose", "You Lose"},
        Ending{"SecondUserWins",
               TwoUsers(3),
               {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
               "PlayersResult",
               "Player 2 wins!"},
        Ending{"FirstUserWins",
               TwoUsers(3, "Second"),
               {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
               "PlayersResult",
               "Player 1 wins!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
