#pragma once
#include "platform/Rect.h"

class Element;
class GsmeController;

// The rules panel shared by the menu and the game screen: a card with the Solitaire and the Notakto rules
// texts (both hidden; the controller shows one as its screen starts) and a close button, which slides up
// to shown on the "Rule" parameter over a shade that covers the rest of the screen.
void AddRulesPanel(Element& parent, GsmeController& controller, Rect shown);
