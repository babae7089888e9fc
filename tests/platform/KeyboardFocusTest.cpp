#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FocusOrder.h"
#include "support/FakePlatform.h"

namespace {

// A screen with controls in every state the focus must tell apart: two in one row at different heights,
// a 3 x 3 board, a control below it, and controls that are locked, off the screen, without an area or
// under a card. Every press is written into the trace.
struct FocusScreen : ::testing::Test {
    FakePlatform platform;
    Engine engine{platform, 1};
    std::vector<std::string> trace;
    bool spaceKept = false;

    Element& Control(Element& parent, const std::string& name, Rect rect) {
        Element& control = parent.AddChild(name);
        control.rect = rect;
        control.picture = "normal";
        control.press = PressBinding{"Screen." + name, "", [this, name] { trace.push_back(name); }};
        return control;
    }

    void SetUp() override {
        engine.RegisterScene("Screen", [this](Engine&, Scene& scene) {
            Element& root = scene.root();
            scene.KeepSpaceKeyWhile([this] { return spaceKept; });
            Control(root, "Right", {300, 24, 100, 40});
            Control(root, "Left", {20, 20, 100, 50});
            Element& board = root.AddChild("Board");
            board.rect = {20, 100, 300, 300};
            board.gridColumns = 3;
            for (int i = 0; i < 9; ++i)
                Control(board, "Cell" + std::to_string(i), {100.0f * (i % 3), 100.0f * (i / 3), 100, 100});
            Control(root, "Low", {20, 500, 100, 50});
            Control(root, "Locked", {200, 500, 100, 50}).interactable = false;
            Control(root, "Away", {600, 500, 100, 50});
            Control(root, "Flat", {20, 560, 0, 50});
            Control(root, "Under", {20, 700, 100, 50});
            Element& card = root.AddChild("Card");
            card.rect = {0, 650, 540, 200};
            card.picture = "Card";
            Control(card, "OnCard", {300, 50, 100, 50});
        });
        ASSERT_TRUE(engine.OpenFirstScene("Screen"));
    }

    Element& Find(const std::string& name) { return *engine.activeScene()->Find(name); }
    std::string Focused() const {
        const Element* focused = engine.FocusedElement();
        return focused ? focused->name : "none";
    }
    void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys) engine.QueueKey(key);
        engine.Frame(16667);
    }
    std::vector<std::string> StopNames() {
        std::vector<std::string> names;
        const FocusOrder order(engine.activeScene()->root());
        for (const Element* stop : order.stops()) names.push_back(stop->name);
        return names;
    }
};

TEST_F(FocusScreen, StopsAreTheReachableControlsAndTheBoardInReadingOrder) {
    EXPECT_EQ(StopNames(), (std::vector<std::string>{"Left", "Right", "Board", "Low", "OnCard"}));
    const FocusOrder order(engine.activeScene()->root());
    EXPECT_FALSE(order.Reachable(Find("Under"))) << "the card is drawn over its centre";
    EXPECT_TRUE(order.Reachable(Find("Cell4")));

    // A board is one stop while a press reaches any of its cells; a card over all of it hides it. A stop
    // whose centre lies beside the board's rows comes in the board's row, after it.
    Find("Card").rect = {0, 90, 540, 200};
    EXPECT_EQ(StopNames(), (std::vector<std::string>{"Left", "Right", "Board", "OnCard", "Low", "Under"}));
    Find("Card").rect = {0, 90, 540, 400};
    EXPECT_EQ(StopNames(), (std::vector<std::string>{"Left", "Right", "OnCard", "Low", "Under"}));
    Find("Card").active = false;
    EXPECT_EQ(StopNames(), (std::vector<std::string>{"Left", "Right", "Board", "Low", "Under"}));
}

TEST_F(FocusScreen, TheFirstKeyShowsTheRingWhereTheFocusStartsAndTabGoesRoundTheStops) {
    EXPECT_EQ(Focused(), "Left");
    EXPECT_EQ(engine.FocusRingElement(), nullptr) << "no ring before a key";
    Keys({Key::Tab});
    EXPECT_EQ(Focused(), "Left");
    EXPECT_EQ(engine.FocusRingElement(), &Find("Left"));

    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        Keys({Key::Tab});
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Right", "Cell4", "Low", "OnCard", "Left"}));
    Keys({Key::BackTab});
    EXPECT_EQ(Focused(), "OnCard");
    Keys({Key::BackTab, Key::BackTab});
    EXPECT_EQ(Focused(), "Cell4");
    EXPECT_TRUE(trace.empty()) << "moving activates nothing";
}

TEST_F(FocusScreen, ArrowsMoveOverTheBoardUpToItsEdgesAndEnterPressesTheCell) {
    Keys({Key::Tab, Key::Tab, Key::Tab});
    ASSERT_EQ(Focused(), "Cell4");
    Keys({Key::Up, Key::Up, Key::Up, Key::Left});
    EXPECT_EQ(Focused(), "Cell0");
    Keys({Key::Right, Key::Right, Key::Right, Key::Down, Key::Down, Key::Down});
    EXPECT_EQ(Focused(), "Cell8");
    Keys({Key::Enter});
    EXPECT_EQ(trace, std::vector<std::string>{"Cell8"});

    // The board keeps its cell while the focus is elsewhere; off the board the arrows do nothing.
    Keys({Key::Tab, Key::Right, Key::Down});
    EXPECT_EQ(Focused(), "Low");
    Keys({Key::BackTab});
    EXPECT_EQ(Focused(), "Cell8");
    Keys({Key::Space});
    EXPECT_EQ(trace, (std::vector<std::string>{"Cell8", "Cell8"}));
}

TEST_F(FocusScreen, EnterAndSpaceActivateOnlyOnceTheRingIsShownAndSpaceMayBeKept) {
    Keys({Key::Enter});
    EXPECT_TRUE(trace.empty()) << "the first key only shows where the focus is";
    Keys({Key::Enter, Key::Space});
    EXPECT_EQ(trace, (std::vector<std::string>{"Left", "Left"}));
    spaceKept = true;
    Keys({Key::Space});
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_TRUE(engine.KeyWentDown(Key::Space)) << "the screen still sees its space key";
}

TEST_F(FocusScreen, APressTakesTheFocusAlongAndHidesTheRing) {
    Keys({Key::Tab});
    engine.QueuePress(Find("Cell2"));
    engine.Frame(16667);
    EXPECT_EQ(Focused(), "Cell2");
    EXPECT_EQ(engine.FocusRingElement(), nullptr);
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "Cell2") << "the first key shows the ring again";
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "Cell5");
}

// A card over the focused stop takes the focus while it shows, a press on the card's control included;
// the stop has it again once the card has gone.
TEST_F(FocusScreen, AFocusThatLosesItsStopFallsBackAndComesBackWithIt) {
    Find("Board").focusDefault = true;
    EXPECT_EQ(Focused(), "Cell4") << "a default stop comes first";
    Keys({Key::Tab, Key::Tab});
    ASSERT_EQ(Focused(), "Low");

    Find("Low").active = false;
    EXPECT_EQ(Focused(), "Cell4");
    Find("Card").rect = {0, 0, 540, 960};
    EXPECT_EQ(Focused(), "OnCard");
    EXPECT_EQ(engine.FocusRingElement(), &Find("OnCard"));
    Keys({Key::Enter});
    EXPECT_EQ(trace, std::vector<std::string>{"OnCard"});
    Find("Card").rect = {0, 650, 540, 200};
    Find("Low").active = true;
    EXPECT_EQ(Focused(), "Low");

    // Nothing to rest on: no focus, and keys do nothing.
    engine.activeScene()->root().active = false;
    EXPECT_EQ(Focused(), "none");
    Keys({Key::Tab, Key::Enter});
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(FocusScreen, TheRingHidesWhileTheFocusedCellIsCoveredAndStaysShownOverScenes) {
    Keys({Key::Tab, Key::Tab, Key::Tab});
    ASSERT_EQ(Focused(), "Cell4");
    Element& banner = engine.activeScene()->root().AddChild("Banner");
    banner.rect = {0, 180, 540, 140};
    banner.picture = "Banner";
    EXPECT_EQ(Focused(), "Cell4") << "the board keeps the focus while other cells are reachable";
    EXPECT_EQ(engine.FocusRingElement(), nullptr);

    engine.LoadScene("Screen");
    engine.Frame(16667);
    EXPECT_EQ(Focused(), "Left");
    EXPECT_EQ(engine.FocusRingElement(), &Find("Left"));
}

// A board whose last row is short (a layout fault) still moves only onto cells it has.
TEST(FocusOnAShortBoard, MovesOnlyOntoItsCells) {
    FakePlatform platform;
    Engine engine(platform, 1);
    engine.RegisterScene("Short", [](Engine&, Scene& scene) {
        Element& board = scene.root().AddChild("Board");
        board.rect = {0, 0, 400, 200};
        board.gridColumns = 4;
        for (int i = 0; i < 6; ++i) {
            Element& cell = board.AddChild("Cell" + std::to_string(i));
            cell.rect = {100.0f * (i % 4), 100.0f * (i / 4), 100, 100};
            cell.press = PressBinding{"Board.Cell", "", [] {}};
        }
    });
    ASSERT_TRUE(engine.OpenFirstScene("Short"));
    auto after = [&engine](std::initializer_list<Key> keys) {
        for (Key key : keys) {
            engine.QueueKey(key);
            engine.Frame(16667);
        }
        return engine.FocusedElement()->name;
    };
    EXPECT_EQ(after({Key::Tab}), "Cell1");
    EXPECT_EQ(after({Key::Down, Key::Right, Key::Right}), "Cell5");
    EXPECT_EQ(after({Key::Up, Key::Right, Key::Right, Key::Down}), "Cell3");
}

}  // namespace

namespace {

// A screen reader's user focusing a cell or a control moves the focus there with its ring shown, so that the
// next Enter presses it; one under a card is no stop, so that the focus rests on the screen's first stop.
TEST_F(FocusScreen, FocusMovedByAScreenReaderShowsItsRing) {
    engine.MoveFocusTo(Find("Cell5"));
    EXPECT_EQ(Focused(), "Cell5");
    EXPECT_EQ(engine.FocusRingElement(), &Find("Cell5"));
    Keys({Key::Enter});
    EXPECT_EQ(trace, std::vector<std::string>{"Cell5"});
    engine.MoveFocusTo(Find("Low"));
    EXPECT_EQ(Focused(), "Low");
    engine.MoveFocusTo(Find("Under"));
    EXPECT_EQ(Focused(), "Left");
}

}  // namespace
