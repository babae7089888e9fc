#include <gtest/gtest.h>

#include "notakto/PlayFixture.h"

namespace {

// The ring's place, if it shows: the cell whose tile it lies around.
const Element* Ringed(PlayFixture& play) {
    const Element& ring = play.Find("MachineMark");
    if (!ring.ActiveInHierarchy()) return nullptr;
    const Rect around = ring.WorldRect();
    for (int i = 0; i < play.Side() * play.Side(); ++i) {
        const Element& cell = play.Cell(i / play.Side(), i % play.Side());
        const Rect tile = cell.WorldRect();
        if (around.x < tile.x && around.y < tile.y && around.x + around.w > tile.x + tile.w &&
            around.y + around.h > tile.y + tile.h)
            return &cell;
    }
    return nullptr;
}

// The cell marked since the board looked as before, other than the one given.
const Element* NewMark(PlayFixture& play, const std::string& before, const Element* besides) {
    const std::string now = play.Picture();
    for (std::size_t i = 0, cell = 0; i < now.size(); ++i) {
        if (now[i] == '/') continue;
        const int n = static_cast<int>(cell++);
        const Element& element = play.Cell(n / play.Side(), n % play.Side());
        if (now[i] == 'X' && before[i] != 'X' && &element != besides) return &element;
    }
    return nullptr;
}

// The machine's newest mark keeps its ring until the player marks again, through the machine's analysed
// replies of the endgame as through its random ones, and the ring moves to each new machine mark.
TEST(BoardCues, TheMachinesNewestMarkStaysRingedUntilThePlayerMarks) {
    PlayFixture play(5);
    play.OpenAndStart({"NoTak", 4, true, "First"});
    EXPECT_EQ(Ringed(play), nullptr);
    int ringed = 0;
    for (int turn = 0; turn < 6 && play.logic().TotalAvailableCell > 1; ++turn) {
        const std::string before = play.Picture();
        const Element* mine = nullptr;
        for (int i = 0; i < 16 && !mine; ++i) {
            if (play.Cell(i / 4, i % 4).tag == "Untagged") mine = &play.Cell(i / 4, i % 4);
        }
        ASSERT_NE(mine, nullptr);
        play.engine.QueuePress(*const_cast<Element*>(mine));
        play.clock.Step();
        if (play.logic().ComputerHasNotGiven) {
            EXPECT_EQ(Ringed(play), nullptr) << "the player's mark takes the ring away, turn " << turn;
        }
        play.clock.Seconds(0.2);
        const Element* machine = NewMark(play, before, mine);
        if (!machine) break;  // the player's mark ended the game
        EXPECT_EQ(Ringed(play), machine) << "turn " << turn;
        play.clock.Seconds(2);
        EXPECT_EQ(Ringed(play), machine) << "kept, turn " << turn;
        ++ringed;
    }
    EXPECT_GE(ringed, 3);
}

TEST(BoardCues, NoRingBetweenTwoUsers) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    play.Press(0, 0);
    play.Press(2, 2);
    play.clock.Step();
    EXPECT_EQ(Ringed(play), nullptr);
}

// A tap on a blocked cell changes nothing of the game, yet shows why: the cell shakes and is back in its
// place afterwards, and the two marks of the line it would complete flash for a second.
TEST(BoardCues, ATapOnABlockedCellShakesItAndFlashesTheMarksThatBlockIt) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(5));
    play.Press(2, 1);
    play.Press(2, 2);  // (2, 0) and (2, 3) are blocked
    play.clock.Seconds(1.2);
    ASSERT_EQ(play.Cell(2, 3).tag, "Blocked");
    const std::string board = play.Picture();
    const int total = play.logic().TotalAvailableCell;
    Element& blocked = play.Cell(2, 3);
    const Rect home = blocked.rect;

    play.Press(2, 3);
    play.clock.Step();
    EXPECT_NE(blocked.rect.x, home.x) << "shaking";
    EXPECT_EQ(blocked.rect.y, home.y);
    const Element& overlay = play.Find("BoardMarks");
    std::vector<Rect> flashed;
    for (const auto& child : overlay.children()) {
        if (child->name == "RefusalFlash") flashed.push_back(child->WorldRect());
    }
    ASSERT_EQ(flashed.size(), 2u);
    for (const Element* mark : {&play.Cell(2, 1), &play.Cell(2, 2)}) {
        const Rect world = mark->WorldRect();
        EXPECT_TRUE(std::any_of(flashed.begin(), flashed.end(), [&world](const Rect& r) {
            return std::abs(r.x - world.x) < 0.01f && std::abs(r.y - world.y) < 0.01f;
        }));
    }
    EXPECT_EQ(play.Picture(), board);
    EXPECT_EQ(play.logic().TotalAvailableCell, total);

    play.clock.Seconds(1.1);
    EXPECT_EQ(blocked.rect, home) << "back in its place";
    for (const auto& child : overlay.children()) EXPECT_NE(child->name, "RefusalFlash");
    // A tap on a free cell, or on a mark, shakes nothing.
    const Rect corner = play.Cell(0, 0).rect;
    play.Press(0, 0);
    play.Press(0, 0);
    play.clock.Step();
    EXPECT_EQ(play.Cell(0, 0).rect, corner);
}

TEST(BoardCues, SolitaireRefusalsShakeToo) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 3, false, "First"});
    play.Press(0, 0);
    play.Press(1, 1);  // (2, 2) is blocked
    ASSERT_EQ(play.Cell(2, 2).tag, "Blocked");
    const Rect home = play.Cell(2, 2).rect;
    play.Press(2, 2);
    play.clock.Step();
    EXPECT_NE(play.Cell(2, 2).rect.x, home.x);
    play.clock.Seconds(0.5);
    EXPECT_EQ(play.Cell(2, 2).rect, home);
}

}  // namespace
