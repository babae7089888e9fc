#pragma once
#include "platform/Component.h"

// Keeps the menu's hints in line with the choices made: the open game's tile shows as chosen, the
// first-mover buttons name the sides of the chosen mode, a line says who opens the match, and the
// board-size panel names its game.
class MenuHints : public Component {
  public:
    const char* ClassName() const override { return "MenuHints"; }
    void Update() override;

    Element* notaktoTile = nullptr;
    Element* solitaireTile = nullptr;
    Element* turnUser = nullptr;
    Element* turnOther = nullptr;
    Element* matchHint = nullptr;
    Element* boardGame = nullptr;
};
