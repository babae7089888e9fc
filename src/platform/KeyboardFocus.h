#pragma once
#include <memory>

#include "platform/Key.h"

class Element;
class FocusOrder;

// The keyboard focus of the active screen and the keys that move it. The focus rests on one stop of the
// screen (FocusOrder): the one a key or a press last moved it to while that is still a stop, else the
// screen's first default stop (a board, a card's main button), else its first stop. On a board it rests
// on one cell, the centre one until the arrows move it. Its ring shows from the first key that uses the
// focus until a pointer presses something; it stays shown across screens.
class KeyboardFocus {
  public:
    // The stop the focus rests on; null when the screen has none.
    Element* Stop(const FocusOrder& order) const;
    // The element that has the focus: the stop, or on a board its focused cell.
    Element* Focused(const FocusOrder& order) const;
    // The focused element while the ring is shown and a press would reach it, else null.
    Element* Ring(const FocusOrder& order) const;
    bool shown() const { return shown_; }

    // A key went down: Tab and Shift+Tab move to the next and the previous stop (round the end), the
    // arrows move between the cells of a focused board (not past its edges), and Enter or Space returns the
    // control or cell to activate. The first key used while the ring is hidden only shows it. A key the
    // focus does not use (an arrow off the board, any key on a screen without a stop) changes nothing.
    Element* Handle(const FocusOrder& order, Key key);
    // A pointer pressed the element: the focus goes with it, and the ring hides.
    void Pressed(Element& element);
    // The focus goes to the control or board cell and its ring shows (a screen reader's user focused it).
    void MoveTo(Element& element);

  private:
    Element* CellOf(Element& board) const;
    void MoveOnBoard(Element& board, Key key);

    std::weak_ptr<Element> stop_;
    std::weak_ptr<Element> cell_;
    bool shown_ = false;
};
