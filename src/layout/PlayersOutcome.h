#pragma once
#include "platform/Component.h"

class Element;
class NoTakToLogic;

// The banner of a two-user Notakto ending: once the game is over it comes up with a headline naming the
// winner as the menu names the players ("Player 1", "Player 2"); the game's own result lines sit on it.
class PlayersOutcome : public Component {
  public:
    const char* ClassName() const override { return "PlayersOutcome"; }
    void Update() override;

    NoTakToLogic* logic = nullptr;
    Element* banner = nullptr;
    Element* headline = nullptr;
};
