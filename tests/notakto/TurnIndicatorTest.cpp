#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notakto/PlayFixture.h"

namespace {

// What the turn line shows: its text, or "-" while it is hidden.
std::string Turn(const PlayFixture& play) {
    const Element& label = play.Find("TurnIndicator");
    return label.ActiveInHierarchy() ? label.text.value_or("") : "-";
}

TEST(TurnIndicator, TwoUsersAlternateFromTheChosenFirstAndStopAtTheEnd) {
    struct Case {
        const char* first;
        // The line at the start and after the marks on (0,0), (0,1) and (1,1).
        std::vector<std::string> turns;
    };
    const Case cases[] = {{"First", {"User 1", "User 2", "User 1", "User 2"}},
                          {"Second", {"User 2", "User 1", "User 2", "User 1"}}};
    for (const Case& game : cases) {
        PlayFixture play;
        play.Open(TwoUsers(3, game.first));
        play.clock.Step();
        EXPECT_EQ(Turn(play), "-") << "the board is not ready yet";
        play.clock.Seconds(0.4);
        std::vector<std::string> turns = {Turn(play)};
        for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}}) {
            play.Press(r, c);
            turns.push_back(Turn(play));
        }
        EXPECT_EQ(turns, game.turns) << game.first;
        play.Press(1, 0);
        EXPECT_EQ(Turn(play), "-") << "no playable cell is left";
        play.clock.Seconds(1.5);
        EXPECT_EQ(Turn(play), "-");
    }
}

TEST(TurnIndicator, AgainstTheMachineSaysWhoOwesTheNextMark) {
    PlayFixture play(3);
    play.OpenAndStart({"NoTak", 3, true, "First"});
    play.clock.Step();  // the line follows the game in the frame's per-frame step
    EXPECT_EQ(Turn(play), "Your turn");
    play.Press(1, 1);
    EXPECT_EQ(Turn(play), "Machine") << "the machine is thinking";
    play.clock.Seconds(0.2);
    EXPECT_EQ(play.Picture(), ".X./.X./.#.");
    EXPECT_EQ(Turn(play), "Your turn");

    PlayFixture second(3);
    second.OpenAndStart({"NoTak", 3, true, "Second"});
    second.clock.Step();
    EXPECT_EQ(second.Picture(), ".../.X./...") << "the machine opened as the board became ready";
    EXPECT_EQ(Turn(second), "Your turn");
}

TEST(TurnIndicator, SaysNothingInSolitaire) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 4, false, "First"});
    play.Press(0, 0);
    EXPECT_EQ(Turn(play), "-");
}

}  // namespace
