#pragma once
#include "platform/Rect.h"

class Element;
class GsmeController;

// The sound switch of the menu and the game screen: the controller's `AudImage` (the speaker picture,
// bound to the switch) filling a button tile like the other toolbar buttons.
void AddSoundSwitch(Element& parent, Rect rect, GsmeController& controller);
