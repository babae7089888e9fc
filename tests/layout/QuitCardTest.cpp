#include <gtest/gtest.h>

#include "notakto/PlayFixture.h"
#include "platform/Animator.h"

namespace {

bool CardOpen(PlayFixture& play) {
    return play.Find("QuitCard").GetComponent<Animator>()->GetBool("Open");
}

struct QuitCase {
    const char* name;
    QuickStart start;
    std::vector<std::pair<int, int>> marks;
    bool asks;  // a game is in progress: Quit opens the card
};

void PrintTo(const QuitCase& quitCase, std::ostream* os) {
    *os << quitCase.name;
}

class QuitButton : public ::testing::TestWithParam<QuitCase> {};

// Before the first mark and after the end, Quit quits at once and is bound as the controller's; while a
// game is in progress it is bound to the card, which it opens, and the app goes on.
TEST_P(QuitButton, QuitsAtOnceUnlessAGameIsInProgress) {
    const QuitCase& row = GetParam();
    PlayFixture play;
    play.OpenAndStart(row.start);
    for (auto [r, c] : row.marks) {
        play.Press(r, c);
        play.clock.Seconds(0.1);  // the machine's reply and the end of the game, when they come
    }
    play.clock.Step();
    EXPECT_EQ(play.Find("QuitButton").press->operation,
              row.asks ? "QuitCard.Show" : "GsmeController.QuitFromApp");
    play.engine.QueuePress(play.Find("QuitButton"));
    play.clock.Step();
    EXPECT_EQ(play.platform.Saw("quit"), !row.asks);
    EXPECT_EQ(CardOpen(play), row.asks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuitButton,
    ::testing::Values(QuitCase{"BeforeTheFirstMark", TwoUsers(3), {}, false},
                      QuitCase{"MidGame", TwoUsers(3), {{0, 0}}, true},
                      QuitCase{"MidGameAgainstTheMachine", {"NoTak", 4, true, "First"}, {{0, 0}}, true},
                      QuitCase{"AfterTheEnd", TwoUsers(3), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
                      QuitCase{"SolitaireMidGame", {"Solitare", 3, false, "First"}, {{1, 1}}, true},
                      QuitCase{"SolitaireAfterTheEnd",
                               {"Solitare", 3, false, "First"},
                               {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}},
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// The open card takes every press but its own two: "Keep playing" closes it and the game goes on, its
// "Quit" (bound to the controller's QuitFromApp) ends the app.
TEST(QuitCard, KeepPlayingGoesOnAndQuitEndsTheApp) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    play.Press(0, 0);
    play.Tap("QuitCard.Show");
    play.clock.Seconds(0.5);
    ASSERT_TRUE(play.Find("QuitCard").ActiveInHierarchy());
    EXPECT_EQ(play.Control("GsmeController.QuitFromApp"), &play.Find("QuitConfirm"));

    play.Tap("QuitCard.Hide");
    play.clock.Seconds(0.5);
    EXPECT_FALSE(play.Find("QuitCard").ActiveInHierarchy());
    EXPECT_FALSE(play.platform.Saw("quit"));
    play.Press(2, 2);
    EXPECT_EQ(play.Picture(), "X../.#./..X") << "the game goes on";

    play.Tap("QuitCard.Show");
    play.clock.Seconds(0.5);
    play.Tap("GsmeController.QuitFromApp");
    EXPECT_TRUE(play.platform.Saw("quit"));
}

}  // namespace
