#pragma once
#include "platform/Rect.h"

class Element;
class GsmeController;

// Which rules the panel's two texts tell: on the game screen each its own game's (the Solitaire text and
// the Notakto text), on the menu, where no game is being played, both the rules of both games.
enum class RulesFor { EachGame, BothGames };

// The rules panel shared by the menu and the game screen: a card with the two rules texts (both hidden; the
// controller shows one as its screen starts) and a close button, which slides up to shown on the "Rule"
// parameter over a shade that covers the rest of the screen.
void AddRulesPanel(Element& parent, GsmeController& controller, Rect shown, RulesFor rules);
