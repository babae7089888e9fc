#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notakto/PlayFixture.h"
#include "platform/AccessibleScreen.h"

namespace {

// The screen's entries as "role: words", in reading order.
std::vector<std::string> Read(PlayFixture& play) {
    const AccessibleScreen screen(play.scene().root(), play.engine.Canvas(), play.engine.catalogue());
    std::vector<std::string> lines;
    for (const AccessibleScreen::Item& item : screen.items()) {
        const char* role[] = {"text", "heading", "button", "board"};
        lines.push_back(std::string(role[static_cast<int>(item.role)]) + ": " + item.label +
                        (item.enabled ? "" : " (off)"));
    }
    return lines;
}

// The menu in reading order: its title, its line, the menu's buttons and the two below, read by their texts
// and names with the state of the sound switch; a card drawn over them leaves only the card.
TEST(AccessibleScreen, TheMenuReadsInOrderAndACardHidesWhatItCovers) {
    PlayFixture play;
    play.engine.OpenFirstScene("StartScene");
    play.clock.Seconds(1);
    EXPECT_EQ(Read(play),
              (std::vector<std::string>{"heading: Notakto & Solitaire", "text: Never three in a row",
                                        "button: Play", "button: How to play", "button: Credits",
                                        "button: Quit", "button: Sound, on", "button: Rules"}));
    play.Tap("GsmeController.soundOnOff");
    play.Tap("FlowManager.OnPlaySelect");
    play.Tap("FlowManager.NotaktoeSelected");
    play.clock.Seconds(1);
    const std::vector<std::string> options = Read(play);
    for (const char* wanted : {"button: Notakto, Last mark wins, chosen", "button: Machine, chosen",
                               "button: Two players", "button: Me, chosen", "button: Sound, off"}) {
        EXPECT_NE(std::find(options.begin(), options.end(), wanted), options.end()) << wanted;
    }
    play.Tap("GsmeController.ShowRules");
    play.clock.Seconds(1);
    const std::vector<std::string> rules = Read(play);
    EXPECT_EQ(rules.front(), "heading: HOW TO PLAY");
    EXPECT_EQ(rules.back(), "button: Got it");
    for (const std::string& line : rules) EXPECT_EQ(line.find("Machine"), std::string::npos) << line;
}

// A board is one entry with its cells row by row, each read with its state; a Solitaire mark with the
// toggle on says its number.
TEST(AccessibleScreen, ABoardReadsCellByCellWithTheirStates) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 3, true, "First"});
    play.Press(0, 0);
    play.Press(0, 1);
    play.Tap("SolitaireLogic.SelectNumbering");
    const AccessibleScreen screen(play.scene().root(), play.engine.Canvas(), play.engine.catalogue());
    const auto board = std::find_if(screen.items().begin(), screen.items().end(), [](const auto& item) {
        return item.role == AccessibleScreen::Role::Board;
    });
    ASSERT_NE(board, screen.items().end());
    EXPECT_EQ(board->label, "Board, 3 by 3");
    ASSERT_EQ(board->cells.size(), 9u);
    EXPECT_EQ(board->cells[1].label, "Row 1, column 2: marked, number 2");
    EXPECT_EQ(board->cells[2].label, "Row 1, column 3: blocked");
    EXPECT_EQ(board->cells[5].label, "Row 2, column 3: free");
    EXPECT_EQ(board->cells[5].world, play.Cell(1, 2).WorldRect());
    const std::vector<std::string> lines = Read(play);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "button: Numbering, on"), lines.end());
}

// A control added to a layout is read without more ado: one showing only a picture by the words of its
// operation, one that cannot be pressed now as off; one off the canvas is left out.
TEST(AccessibleScreen, ANewControlIsReadByItsOperation) {
    FakePlatform platform;
    Engine engine{platform, 1};
    engine.RegisterScene("Screen", [](Engine&, Scene& scene) {
        auto control = [&scene](const char* name, Rect rect, const char* operation) -> Element& {
            Element& added = scene.root().AddChild(name);
            added.rect = rect;
            added.picture = "Bulb";
            added.press = PressBinding{operation, "", [] {}};
            return added;
        };
        control("HintButton", {20, 20, 60, 60}, "NoTakToLogic.ShowHint");
        control("Locked", {100, 20, 60, 60}, "Screen.GoOn").interactable = false;
        control("Away", {600, 20, 60, 60}, "Screen.Away");
    });
    ASSERT_TRUE(engine.OpenFirstScene("Screen"));
    const AccessibleScreen screen(engine.activeScene()->root(), engine.Canvas(), engine.catalogue());
    ASSERT_EQ(screen.items().size(), 2u);
    EXPECT_EQ(screen.items()[0].label, "Show hint");
    EXPECT_EQ(screen.items()[1].label, "Go on");
    EXPECT_FALSE(screen.items()[1].enabled);
}

}  // namespace
