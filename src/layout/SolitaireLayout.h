#pragma once

class GsmeController;
class NoTakToLogic;
class SolitaireLogic;

// Fills the Solitaire component's layout fields from the game screen built around the Notakto component
// and the controller, and binds the numbering toggle (the controller's Numbered panel) to it.
void WireSolitaire(SolitaireLogic& solitaire, NoTakToLogic& notakto, GsmeController& controller);
