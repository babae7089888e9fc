#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"

class Element;
class NoTakToLogic;

// What the board shows beyond its rules. Against the machine, a ring stays around the machine's newest mark
// until the player marks again. A tap on a blocked cell, which the rules refuse silently, shakes the cell
// and flashes the two marks that block it. The ring and the flashes lie in an overlay over the board that
// takes no presses; the press of every cell comes through Pressing and Pressed.
class BoardCues : public Component {
  public:
    const char* ClassName() const override { return "BoardCues"; }
    void Update() override;

    // Around the press of a cell: before the rules see it, and after they have handled it.
    void Pressing(Element& cell);
    void Pressed(Element& cell);

    Element* board = nullptr;    // the board panel's container, whose rectangle the overlay shares
    Element* overlay = nullptr;  // the ring and the flashes
    Element* ring = nullptr;
    // The game, whose order of marks tells the newest of a board put back at once (a resumed game).
    const NoTakToLogic* logic = nullptr;

  private:
    // Takes in the marks made since the last look: the machine's newest is ringed, a mark of the player's
    // alone takes the ring away.
    void Refresh();
    void ShowRing();
    void Refuse(Element& cell);
    void Flash(const Element& mark);
    Routine Shake(Element* cell);
    void EndShake();
    // The rectangle of a cell in the overlay's own units.
    Rect InOverlay(const Element& cell) const;

    std::vector<const Element*> known_;  // the marks already seen
    const Element* pressed_ = nullptr;   // the cell of the player's press being handled
    bool pressedBlocked_ = false;
    Element* ringed_ = nullptr;
    Element* shaking_ = nullptr;
    Rect shakeHome_;
};
