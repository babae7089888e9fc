/*
 * Builds the menu's element tree and wires it both ways: buttons call the flow, the controller,
 * the level choice or the resume, and those objects and the hints receive pointers to the elements
 * they later switch or rewrite. The main menu and the game selection are sibling full-screen
 * containers. The option and board-size cards are children of the selection, moved by tracks named
 * "NoTak" and "Solitare" on the shared animator. The handlers keep references to the objects
 * passed in, so these must live as long as the buttons can be pressed.
 */
#include "layout/MenuPanels.h"

#include "layout/LayoutKit.h"
#include "layout/MenuHints.h"
#include "match/FlowManager.h"
#include "match/GameResume.h"
#include "match/GsmeController.h"
#include "match/LevelChoice.h"
#include "platform/Animator.h"

namespace {

// The sub-panels come in from the right, over the lower part of the game selection.
constexpr Rect kOptionsShown{20, 392, 500, 448};
// Starts higher than the options card, at 200 instead of 392, and so also covers the game tiles;
// both cards end at y = 840.
constexpr Rect kBoardsShown{20, 200, 500, 640};
// The reference screen is 540 wide, so a card parked here is wholly out of sight with 20 to spare.
constexpr float kRightOfTheScreen = 560;
// A game tile's line under its name, readable on the tile plain and chosen.
constexpr Color kTileLine{0.92f, 0.95f, 1, 1};

// Only x changes, so the slide is purely horizontal: the board card goes from {560, 200, 500, 640}
// to {20, 200, 500, 640}.
Rect FromTheRight(Rect shown) {
    return {kRightOfTheScreen, shown.y, shown.w, shown.h};
}

Element& AddHeading(Element& parent, const std::string& name, Rect rect, const std::string& text) {
    Element& heading = AddLabel(parent, name, rect, text, 22);
    heading.textAlign = TextAlign::Left;
    heading.textColor = kSoftText;
    return heading;
}

void AddMainMenu(Element& mainPanel, FlowManager& flow, GsmeController& controller,
                 const RecordButtons& record) {
    Element& menu = AddPanel(mainPanel, "Menufeild", kScreen);
    flow.Menufeild = &menu;
    const Rect first{90, 300, 360, 76};
    // Rows are 100 apart and 76 high, which leaves 24 between buttons; row(2) is at y = 500.
    auto row = [first](int index) {
        return Rect{first.x, first.y + 100 * static_cast<float>(index), first.w, first.h};
    };
    // With a game to resume, Play shares its row with Resume, the way back into that game.
    constexpr float kHalf = 176;
    // Two halves of 176 in a row of 360 leave a gap of 8: Play spans x 90 to 266 and Resume 274 to
    // 450. Without a resume, Play takes the full row.
    const Rect play = record.resume ? Rect{first.x, first.y, kHalf, first.h} : row(0);
    AddTextButton(
        menu, "PlayButton", play, "Button", "Play", "FlowManager.OnPlaySelect",
        [&flow] { flow.OnPlaySelect(); }, 32);
    // The handler copies the pointer itself, because the record it was read from may be a
    // temporary that is gone once the menu is built.
    if (GameResume* resume = record.resume) {
        AddTextButton(
            menu, "ResumeButton", {first.x + first.w - kHalf, first.y, kHalf, first.h}, "selected", "Resume",
            "GameResume.Resume", [resume] { resume->Resume(); }, 32);
    }
    AddTextButton(menu, "StudyButton", row(1), "normal", "How to play", "FlowManager.OnStudySelect",
                  [&flow] { flow.OnStudySelect(); });
    AddTextButton(menu, "ContributionButton", row(2), "normal", "Credits", "FlowManager.ContributionSelect",
                  [&flow] { flow.ContributionSelect(); });
    AddTextButton(menu, "QuitButton", row(3), "normal", "Quit", "GsmeController.QuitFromApp",
                  [&controller] { controller.QuitFromApp(); });
}

// A game's tile: its name and a line on how it is won.
Element& AddGameTile(Element& parent, const std::string& name, Rect rect, const std::string& title,
                     const std::string& line, const std::string& operation, std::function<void()> handler) {
    // The whole tile is the button. The two labels are its children, placed in the tile's own
    // coordinates, and carry no press of their own.
    Element& tile = AddButton(parent, name, rect, "normal", operation, std::move(handler));
    AddDisplayLabel(tile, name + "Title", {0, 16, rect.w, 44}, title, 30);
    Element& caption = AddLabel(tile, name + "Line", {12, 62, rect.w - 24, 40}, line, 19);
    caption.textColor = kTileLine;
    return tile;
}

// Fills in the controller's pointers to the opponent and first-move buttons, the flow's pointer to
// Next, and the hints' pointers to the captions they rewrite. The pictures given here, Machine and
// Me as "selected", are just the starting look.
void AddNotaktoOptions(Element& selection, Animator& slides, FlowManager& flow, GsmeController& controller,
                       MenuHints& hints) {
    Element& options = AddPanel(selection, "NotaktoOptions", kOptionsShown, "Card");
    slides.AddTrack({"NoTak", options.handle(), FromTheRight(kOptionsShown), kOptionsShown});
    // Two columns of 214 in a card of 500: 28 to 242 and 258 to 472, with equal margins of 28 and
    // 16 between them.
    const float left = 28, right = 258, width = 214;

    AddHeading(options, "ModeHeading", {left, 20, 444, 30}, "Opponent");
    controller.PlaywithComp = &AddTextButton(options, "PlaywithComp", {left, 56, width, 64}, "selected",
                                             "Machine", "GsmeController.ChangeToSinglePlayer",
                                             [&controller] { controller.ChangeToSinglePlayer(); });
    controller.PlaywithUser = &AddTextButton(options, "PlaywithUser", {right, 56, width, 64}, "normal",
                                             "Two players", "GsmeController.ChangeToMultiPlayer",
                                             [&controller] { controller.ChangeToMultiPlayer(); });

    // The heading and both first-move buttons sit in one container, so the controller can handle
    // the row through a single pointer. Their coordinates are relative to it: the buttons at y =
    // 36 land at 180 on the card.
    Element& turns = AddPanel(options, "TurnStartWith", {0, 144, 500, 100});
    controller.TurnStartWith = &turns;
    AddHeading(turns, "TurnHeading", {left, 0, 444, 30}, "First move");
    controller.TurnUser =
        &AddTextButton(turns, "TurnUser", {left, 36, width, 64}, "selected", "Me",
                       "GsmeController.SelectFirstTurn", [&controller] { controller.SelectFirstTurn(); });
    controller.TurnOther =
        &AddTextButton(turns, "TurnOther", {right, 36, width, 64}, "normal", "Machine",
                       "GsmeController.SelectSecTurn", [&controller] { controller.SelectSecTurn(); });
    // These are the same two buttons the controller holds. MenuHints replaces the captions given
    // above with names that suit the chosen mode, so a lasting change to them belongs there.
    hints.turnUser = controller.TurnUser;
    hints.turnOther = controller.TurnOther;
    // Left empty here because MenuHints::Update writes the line that says who opens.
    Element& match = AddLabel(options, "MatchHint", {left, 266, 444, 70}, "", 21);
    match.textColor = kSoftText;
    hints.matchHint = &match;

    AddTextButton(options, "OptionsBack", {left, 360, width, 64}, "normal", "Back", "FlowManager.WhereToBack",
                  [&flow] { flow.WhereToBack(); });
    Element& next = AddTextButton(options, "NextBtton", {right, 360, width, 64}, "Button", "Next",
                                  "FlowManager.GameDecided", [&flow] { flow.GameDecided(); });
    // Switched on when Notakto is chosen, off again by the steps back.
    next.interactable = false;
    flow.NextBtton = &next;
}

// The machine's level, between the sizes and Back: shown only while Notakto is played against the machine.
void AddLevelRow(Element& boards, LevelChoice& level) {
    // Fits between the last size buttons, which end at y = 468, and Back, which starts at 556: the
    // row spans 482 to 542. Moving any of the three means moving the others.
    Element& row = AddPanel(boards, "LevelRow", {0, 482, 500, 60});
    row.active = false;
    level.row = &row;
    AddHeading(row, "LevelHeading", {28, 0, 124, 60}, "Level");
    // Built with AddButton because AddTextButton takes no argument. The argument in the binding
    // repeats what the handler passes to Choose, so the two must be kept equal.
    level.classic = &AddButton(
        row, "LevelClassic", {150, 2, 156, 56}, "selected", "LevelChoice.Choose",
        [&level] { level.Choose("classic"); }, "classic");
    level.expert = &AddButton(
        row, "LevelExpert", {316, 2, 156, 56}, "normal", "LevelChoice.Choose",
        [&level] { level.Choose("expert"); }, "expert");
    // Gives both buttons the caption style that AddTextButton would have set. It reads the
    // pointers stored just above, so it has to come after them.
    for (auto [button, caption] : {std::pair{level.classic, "Classic"}, {level.expert, "Expert"}}) {
        button->text = caption;
        button->textSize = 24;
        button->textBold = true;
    }
}

// Lays out eight sizes, 3 to 10, in two columns and four rows, with the level row and Back below.
// The "Notakto" title is a starting text that MenuHints replaces with the chosen game's name.
void AddBoardSizes(Element& selection, Animator& slides, FlowManager& flow, MenuHints& hints,
                   LevelChoice& level) {
    Element& boards = AddPanel(selection, "BoardSizePanel", kBoardsShown, "Card");
    slides.AddTrack({"Solitare", boards.handle(), FromTheRight(kBoardsShown), kBoardsShown});
    hints.boardGame = &AddDisplayLabel(boards, "BoardGame", {0, 22, 500, 46}, "Notakto", 34);
    Element& hint = AddLabel(boards, "BoardHint", {0, 68, 500, 30}, "Pick a board to start", 21);
    hint.textColor = kSoftText;
    for (int n = 3; n <= 10; ++n) {
        const int index = n - 3;
        // Even indexes go left and odd ones right, and each pair moves down by 90. For n = 6 the
        // index is 3, so column 1 and row 1 give x = 258, y = 208.
        const Rect rect{28 + static_cast<float>(index % 2) * 230, 118 + static_cast<float>(index / 2) * 90,
                        214, 80};
        // Inside the loop this text hides the LevelChoice parameter of the same name. It has the
        // form "6/6", and the handler copies it because the local ends with each pass.
        const std::string level = std::to_string(n) + "/" + std::to_string(n);
        Element& button = AddButton(
            boards, "Size" + std::to_string(n), rect, "Button", "FlowManager.GetBoardDetails",
            [&flow, level] { flow.GetBoardDetails(level); }, level);
        button.text = std::to_string(n) + " x " + std::to_string(n);
        // Spells the size out as "6 by 6" instead of the caption's "6 x 6".
        button.accessibleName = std::to_string(n) + " by " + std::to_string(n);
        button.textSize = 28;
        button.textBold = true;
    }
    // Outside the loop, level is the LevelChoice again.
    AddLevelRow(boards, level);
    AddTextButton(boards, "BoardsBack", {143, 556, 214, 64}, "normal", "Back", "FlowManager.WhereToBack",
                  [&flow] { flow.WhereToBack(); });
}

void AddGameSelection(Element& mainPanel, Animator& slides, FlowManager& flow, GsmeController& controller,
                      MenuHints& hints, LevelChoice& level) {
    Element& selection = AddPanel(mainPanel, "gameSelectionFeild", kScreen);
    // The selection starts switched off, and the flow gets the pointer through which it can be
    // shown.
    selection.active = false;
    flow.gameSelectionFeild = &selection;
    AddHeading(selection, "GamesHeading", {40, 206, 460, 34}, "Choose a game");
    hints.notaktoTile =
        &AddGameTile(selection, "NotaktoButton", {40, 250, 222, 122}, "Notakto", "Last mark wins",
                     "FlowManager.NotaktoeSelected", [&flow] { flow.NotaktoeSelected(); });
    hints.solitaireTile =
        &AddGameTile(selection, "SolitaireButton", {278, 250, 222, 122}, "Solitaire", "Mark all you can",
                     "FlowManager.SolitareSelected", [&flow] { flow.SolitareSelected(); });
    // This row at y = 760 lies under both cards once they are in. Each card has a Back of its own,
    // bound to WhereToBack, while this one calls OnBackSelect.
    AddTextButton(selection, "SelectionBack", {40, 760, 222, 64}, "normal", "Back",
                  "FlowManager.OnBackSelect", [&flow] { flow.OnBackSelect(); });
    AddTextButton(selection, "SelectionStudy", {278, 760, 222, 64}, "normal", "How to play",
                  "FlowManager.OnStudySelect", [&flow] { flow.OnStudySelect(); });
    AddNotaktoOptions(selection, slides, flow, controller, hints);
    AddBoardSizes(selection, slides, flow, hints, level);
}

}  // namespace

void AddMenuPanels(Element& mainPanel, Animator& slides, FlowManager& flow, GsmeController& controller,
                   MenuHints& hints, LevelChoice& level, const RecordButtons& record) {
    AddMainMenu(mainPanel, flow, controller, record);
    AddGameSelection(mainPanel, slides, flow, controller, hints, level);
}
