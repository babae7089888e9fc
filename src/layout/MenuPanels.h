#pragma once

class Animator;
class Element;
class FlowManager;
class GameResume;
class GsmeController;
class LevelChoice;
class MenuHints;

// What the main menu offers of the player's record, when one is kept: Resume beside Play while a game is
// left unfinished.
struct RecordButtons {
    GameResume* resume = nullptr;  // null: nothing to resume
};

// The menu's main menu `Menufeild` and its game selection `gameSelectionFeild`, with the Notakto options
// ("NoTak") and the board sizes ("Solitare") that slide in over the game selection on the main panel's
// animator; the board sizes reached through the Notakto options carry the machine's level. Everything is
// laid out in screen coordinates on full-screen containers.
void AddMenuPanels(Element& mainPanel, Animator& slides, FlowManager& flow, GsmeController& controller,
                   MenuHints& hints, LevelChoice& level, const RecordButtons& record = {});
