#pragma once

class GsmeController;
class NoTakToLogic;
class SolitaireLogic;
struct GameOverPanelParts;

// Fills the Solitaire component's layout fields from the game screen built around the Notakto component
// and the controller, and binds the numbering toggle (the controller's Numbered panel) to it. Its result
// pictures and labels go on the shared game-over panel; in a Solitaire match the panel's replay and home
// controls are bound to it.
void WireSolitaire(SolitaireLogic& solitaire, NoTakToLogic& notakto, GsmeController& controller,
                   const GameOverPanelParts& gameOver);
