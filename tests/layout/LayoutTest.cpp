/*
 * Opens scenes through PlayFixture and checks the element tree they produce, the names the
 * catalogue can resolve, and the static game values as text. Each test builds its own fixture,
 * opens a scene or game, optionally presses cells, then reads elements back by name. Static fields
 * of the controller, the flow manager and the two logics live outside the fixture, so the
 * ProcessValues tests follow them from their starting state through opening a game, leaving it and
 * an explicit reset. FieldTable supplies the textual view, both for those statics and for
 * component fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "match/FlowManager.h"
#include "notakto/PlayFixture.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// Depth first, parent before children, siblings in order. There is no check of the active flag, so
// hidden panels are visited too. A visitor must not add or remove siblings of the element it is
// given, since the parent's child list is being iterated at that moment.
void Walk(Element& element, const std::function<void(Element&)>& visit) {
    visit(element);
    for (const auto& child : element.children()) Walk(*child, visit);
}

// Every board panel has N x N cells in rows from the top and columns from the left, square, apart
// from each other, inside the panel, and each bound to the Notakto press handler.
TEST(GamePlayLayout, BoardPanelsHoldTheirCellsInRowsAndColumns) {
    PlayFixture play;
    play.Open(TwoUsers(3));
    Element& gamePanel = play.Find("GamePanel");
    // One panel for each size from 3 to 10. This has to be an ASSERT, because the loop
    // dereferences child(n - 3), up to index 7 for size 10.
    ASSERT_EQ(gamePanel.childCount(), 8u);
    EXPECT_FLOAT_EQ(gamePanel.rect.w, gamePanel.rect.h);
    // On the reference screen the panel starts at x 20 and is 500 wide, so its centre is 20 + 250
    // = 270.
    EXPECT_FLOAT_EQ(gamePanel.rect.x + gamePanel.rect.w / 2, 270) << "centred on the 540 wide screen";
    for (int n = 3; n <= 10; ++n) {
        const Element& board = *gamePanel.child(static_cast<std::size_t>(n - 3));
        EXPECT_EQ(board.gridColumns, n);
        // The panels for the other sizes exist but stay inactive; the game was opened with size 3.
        EXPECT_EQ(board.active, n == 3);
        ASSERT_EQ(board.childCount(), static_cast<std::size_t>(n * n));
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // Row-major index: on the board of size 4, row 2 and column 1 give 2 * 4 + 1,
                // which is Cell9.
                const Element& cell = *board.child(static_cast<std::size_t>(r * n + c));
                SCOPED_TRACE(std::to_string(n) + ": " + cell.name);
                EXPECT_EQ(cell.name, "Cell" + std::to_string(r * n + c));
                EXPECT_EQ(cell.tag, "Untagged");
                // Stops the test here if there is no binding, since the next line dereferences the
                // optional.
                ASSERT_TRUE(cell.press.has_value());
                EXPECT_EQ(cell.press->operation, "NoTakToLogic.UserTurn");
                EXPECT_TRUE(cell.interactable);
                EXPECT_FLOAT_EQ(cell.rect.w, cell.rect.h);
                // A cell's rect is measured from its board's corner, hence the comparison with 0
                // and with the board's own width and height. The strict bounds demand a margin on
                // all four sides.
                EXPECT_GT(cell.rect.x, 0);
                EXPECT_GT(cell.rect.y, 0);
                EXPECT_LT(cell.rect.x + cell.rect.w, board.rect.w);
                EXPECT_LT(cell.rect.y + cell.rect.h, board.rect.h);
                // Column 0 has no left neighbour: index r * n - 1 would be the last cell of the
                // row above, or wrap to a huge value in row 0.
                if (c > 0) {
                    const Rect left = board.child(static_cast<std::size_t>(r * n + c - 1))->rect;
                    EXPECT_GT(cell.rect.x, left.x + left.w) << "a gap to the left neighbour";
                    EXPECT_FLOAT_EQ(cell.rect.y, left.y);
                }
                if (r > 0) {
                    const Rect above = board.child(static_cast<std::size_t>((r - 1) * n + c))->rect;
                    EXPECT_GT(cell.rect.y, above.y + above.h) << "a gap to the cell above";
                    EXPECT_FLOAT_EQ(cell.rect.x, above.x);
                }
            }
        }
    }
}

TEST(GamePlayLayout, APressOnACellReachesThePressHandlerWithThatCell) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(6));
    // Row and column differ on purpose: a handler that swapped them would mark Cell(1, 4) and fail
    // the checks below.
    play.Press(4, 1);
    EXPECT_EQ(play.Cell(4, 1).tag, "Selected");
    EXPECT_EQ(play.logic().HoldInstanceRow, 4);
    EXPECT_EQ(play.logic().HoldInstanceCol, 1);
}

// Every picture an element shows, every picture a component puts on one, and every clip is in the catalogue.
// The game-over card is shared: its Replay and Home belong to the game of the match. Solitaire's keeps the
// finished board and says so; Home is on the left, as on the game screen.
TEST(GamePlayLayout, TheCardsReplayAndHomeBelongToTheGameOfTheMatch) {
    // Each tuple holds the game's name, the operation and caption expected on the card's Replay,
    // and the operation expected on its Home.
    for (auto [game, replay, caption, home] :
         {std::tuple{"NoTak", "NoTakToLogic.Reset", "Replay", "GsmeController.GoToHome"},
          std::tuple{"Solitare", "SolitaireLogic.RePlay", "Keep trying", "SolitaireLogic.GoToHome"}}) {
        PlayFixture play;
        play.Open({game, 4, false, "First"});
        EXPECT_EQ(play.Find("GameOverReplay").press->operation, replay) << game;
        EXPECT_EQ(*play.Find("GameOverReplay").text, caption) << game;
        EXPECT_EQ(play.Find("GameOverHome").press->operation, home) << game;
        EXPECT_LT(play.Find("GameOverHome").rect.x, play.Find("GameOverReplay").rect.x) << game;
        EXPECT_LT(play.Find("HomeButton").rect.x, play.Find("ReplayButton").rect.x) << game;
    }
}

// The menu's rules card explains both games, whichever of its two texts the controller shows.
TEST(StartSceneLayout, TheRulesExplainBothGames) {
    PlayFixture play;
    play.engine.OpenFirstScene("StartScene");
    for (Element* text : play.controller().RulesText) {
        std::string all;
        // The words may sit in child elements, so the text of the whole subtree is joined.
        // Elements without text add only the space, which also keeps neighbouring texts from
        // running together.
        Walk(*text, [&all](Element& element) { all += element.text.value_or("") + " "; });
        EXPECT_NE(all.find("Notakto"), std::string::npos) << text->name;
        EXPECT_NE(all.find("Solitaire"), std::string::npos) << text->name;
    }
}

TEST(Catalogue, NamesEveryPictureAndClipOfEveryScene) {
    for (const char* name : {"Splash", "StartScene", "GamePlay"}) {
        PlayFixture play;
        play.engine.OpenFirstScene(name);
        const Catalogue& catalogue = play.engine.catalogue();
        // The walk finds only pictures that elements hold when the scene opens. Names that
        // components put on later are seeded by hand, so a new one must be added here to be
        // checked.
        std::set<std::string> pictures = {
            "UserSprite", "MachineSprite", "unSelectedSprite", "normal", "selected", "audOn", "audOff"};
        Walk(play.scene().root(), [&](Element& element) {
            if (!element.picture.empty()) pictures.insert(element.picture);
            for (const auto& component : element.components()) {
                // The cast gives null for other kinds of component, which are skipped.
                if (auto* source = dynamic_cast<SoundSource*>(component.get())) {
                    EXPECT_NE(catalogue.Sound(source->clip), nullptr) << name << ": " << source->clip;
                    EXPECT_EQ(source->element().name.empty(), false);
                }
            }
        });
        for (const auto& picture : pictures)
            EXPECT_NE(catalogue.Picture(picture), nullptr) << name << ": " << picture;
    }
}

TEST(GamePlayLayout, SoundSourcesAreNamedAfterTheirFields) {
    PlayFixture play;
    play.Open(TwoUsers(3));
    for (const char* name : {"WinAud", "LossAud", "BackAud", "TapAud", "ClickAud"}) {
        EXPECT_NE(play.Find(name).GetComponent<SoundSource>(), nullptr) << name;
    }
    const SoundSource& music = *play.Find("BackAud").GetComponent<SoundSource>();
    EXPECT_TRUE(music.loop);
    // Exactly one start: a second call to play the music while opening the game would show up as
    // 2.
    EXPECT_EQ(music.playCount, 1) << "the music plays from the start";
    // Find returns inactive elements as well, so these lines check the flag and not whether the
    // element exists.
    EXPECT_FALSE(play.Find("blink").active);
    EXPECT_FALSE(play.Find("GameOverPanel").active);
    EXPECT_FALSE(play.Find("NotakToWin").active);
    EXPECT_FALSE(play.Find("NoTakToLose").active);
}

TEST(ProcessValues, StartFreshAndReadTheWayTheDriverPrintsThem) {
    PlayFixture play;
    const FieldTable& values = play.engine.processValues();
    // Read before a scene is opened. A player name that is not set and references to nothing both
    // print as "none".
    const std::pair<const char*, const char*> fresh[] = {{"FlowManager.BoardLevel", ""},
                                                         {"FlowManager.GameName", ""},
                                                         {"FlowManager.flow", "none"},
                                                         {"GsmeController.SinglePlayer", "false"},
                                                         {"GsmeController.FristPlayerName", "none"},
                                                         {"GsmeController.MaxKnown", "0"},
                                                         {"GsmeController.GridSelected", "none"},
                                                         {"GsmeController.SoundAllowed", "true"},
                                                         {"NoTakToLogic.row", "0"},
                                                         {"NoTakToLogic.col", "0"},
                                                         {"SolitaireLogic.row", "0"},
                                                         {"SolitaireLogic.col", "0"}};
    for (const auto& [key, value] : fresh) EXPECT_EQ(values.Read(key), value) << key;

    play.Open({"Solitare", 7, false, "Second"});
    // Opening Solitaire writes the size to SolitaireLogic only, so the row of NoTakToLogic is
    // still 0.
    const std::pair<const char*, const char*> quick[] = {{"FlowManager.BoardLevel", "7/7"},
                                                         {"FlowManager.GameName", "Solitare"},
                                                         {"GsmeController.SinglePlayer", "false"},
                                                         {"GsmeController.FristPlayerName", "Second"},
                                                         {"GsmeController.MaxKnown", "26"},
                                                         {"GsmeController.GridSelected", "Board7"},
                                                         {"SolitaireLogic.row", "7"},
                                                         {"NoTakToLogic.row", "0"}};
    for (const auto& [key, value] : quick) EXPECT_EQ(values.Read(key), value) << key;
}

TEST(ProcessValues, TheBoardReferenceReadsAsAbsentOnceItsSceneIsGone) {
    PlayFixture play;
    play.Open(TwoUsers(3));
    ASSERT_EQ(play.GoHome(), "StartScene");
    // GridSelected is a weak reference: it does not keep the board alive, and once the scene is
    // destroyed it expires and prints as "none" instead of dangling.
    EXPECT_EQ(play.engine.processValues().Read("GsmeController.GridSelected"), "none");
    EXPECT_EQ(play.engine.processValues().Read("FlowManager.flow"), "flow");
}

TEST(ProcessValues, ResetPutsEveryValueBack) {
    PlayFixture play;
    play.Open({"Solitare", 9, true, "Second"});
    // SoundAllowed starts out true, and opening Solitaire leaves NoTakToLogic::row at 0. Both are
    // moved off their defaults by hand, otherwise their checks below would pass even if the reset
    // skipped them.
    GsmeController::SoundAllowed = false;
    NoTakToLogic::row = 4;
    ResetProcessValues();
    EXPECT_EQ(FlowManager::BoardLevel, "");
    EXPECT_EQ(FlowManager::GameName, "");
    EXPECT_FALSE(GsmeController::SinglePlayer);
    EXPECT_FALSE(GsmeController::FristPlayerName.has_value());
    EXPECT_EQ(GsmeController::MaxKnown, 0);
    // The game scene is still open here, so a null shows that the reset itself cleared the
    // reference, not that the board went away.
    EXPECT_EQ(GsmeController::GridSelected.lock(), nullptr);
    EXPECT_TRUE(GsmeController::SoundAllowed);
    EXPECT_EQ(NoTakToLogic::row, 0);
    EXPECT_EQ(SolitaireLogic::row, 0);
    EXPECT_EQ(SolitaireLogic::col, 0);
}

// The driver reads component fields by name, lists as element names and empty slots as "none".
TEST(Fields, DescribeTheGameStateByName) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3, "Second"));
    play.Press(0, 0);
    FieldTable table;
    play.logic().DescribeFields(table);
    // The second user began and has marked Cell0, so it is the first user's turn and 9 - 1 = 8
    // cells are left. The holder keeps its nine slots: the remaining cells move up and the last
    // slot reads "none", while GridMatrix still lists all nine. AvailableCellCount reads as the
    // name of its element; the number itself is in TotalAvailableCell.
    const std::pair<const char*, const char*> expected[] = {
        {"TotalAvailableCell", "8"},
        {"FirstUserTurn", "true"},
        {"StartIsClear", "true"},
        {"GamePanel", "Board3"},
        {"AvailableCellCount", "AvailableCellCount"},
        {"DiagonalTopLeft", "none none"},
        {"GridMatrix", "Cell0 Cell1 Cell2 Cell3 Cell4 Cell5 Cell6 Cell7 Cell8"},
        {"AvailableCellHolder", "Cell1 Cell2 Cell3 Cell4 Cell5 Cell6 Cell7 Cell8 none"},
        {"UserSprite", "UserSprite"},
        {"ClickAud", "ClickAud"},
        {"gsmeController", "gsmeController"},
        {"solitaire", "ScriptHandler"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(table.Read(key), value) << key;

    // A table of its own, so that a key read here can only come from the controller and not from
    // the logic's fields above.
    FieldTable controller;
    play.controller().DescribeFields(controller);
    EXPECT_EQ(controller.Read("GameText"), "GameText");
    EXPECT_EQ(controller.Read("RulesText"), "RulesText0 RulesText1");
    EXPECT_EQ(controller.Read("allowed"), "true");
}

}  // namespace
