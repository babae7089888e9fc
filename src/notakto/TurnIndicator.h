#pragma once
#include <string>

#include "platform/Component.h"

class Element;
class NoTakToLogic;

// Says whose turn it is while a Notakto game runs, in the names the outcome uses: "Your turn" or "Machine"
// against the machine, "User 1" or "User 2" between two users. Hidden before the board is ready, once no
// playable cell is left, and in a Solitaire match. The pill wears one picture while the player (or user 1)
// is to move and another while the machine (or user 2) is, when the layout gives them.
class TurnIndicator : public Component {
  public:
    const char* ClassName() const override { return "TurnIndicator"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    NoTakToLogic* logic = nullptr;
    Element* label = nullptr;
    std::string ownTurnPicture;
    std::string otherTurnPicture;
};
