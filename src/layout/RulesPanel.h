#pragma once

class Element;
class GsmeController;

// The rules panel shared by the menu and the game screen: the Solitaire and the Notakto rules texts (both
// hidden; the controller shows one as its screen starts), a close button, and the "Rule" slide.
void AddRulesPanel(Element& parent, GsmeController& controller);
