#pragma once
#include <string>

class Element;
class GsmeController;
class NoTakToLogic;

// The parts of the game-over panel that a game's own layout may fill or rebind.
struct GameOverPanelParts {
    // "GameOverPanel": the card that slides in when its animator's "GameOver" turns true.
    Element* panel = nullptr;
    // Where a game's result objects sit: over the board while the outcome is shown alone, then at the top
    // of the card once it is in. Objects added here move with it and draw over the card.
    Element* outcome = nullptr;
    // Where the result lines sit: under the board, then on the card beside the outcome objects.
    Element* lines = nullptr;
    Element* replay = nullptr;
    Element* home = nullptr;
};

// A result banner on the card, where the outcome objects sit once the card is in: a ribbon with a headline
// and a line under it, hidden until its game shows it. It comes and goes with the card.
Element& AddCardBanner(Element& card, const std::string& name, const std::string& ribbon,
                       const std::string& headline, const std::string& line);

// The game-over panel with the Notakto result objects, the screenshot, the share buttons and the replay and
// home controls (bound to Notakto's replay and the controller's way home).
GameOverPanelParts AddGameOverPanel(Element& root, GsmeController& controller, NoTakToLogic& logic);
