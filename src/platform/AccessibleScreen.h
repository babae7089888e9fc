#pragma once
#include <string>
#include <vector>

#include "platform/Rect.h"

class Catalogue;
class Element;

// What a screen reader is told of a screen: its texts, controls and boards in reading order (ReadingOrder),
// each with the words it is read by and where it is drawn. It is built from the element tree as it stands,
// so a control added to a layout is in it without more ado; only what shows is: active, with its centre on
// the canvas and nothing that takes presses drawn over it. A control is read by its accessible name, else its
// text, else the texts on it, else the words of its operation ("ShowHint": "Show hint"), followed by the
// catalogue's description of its picture ("Sound, on"). A board is read cell by cell, "Row 2, column 3:
// free", "marked" or "blocked", rows and columns counted from 1.
class AccessibleScreen {
  public:
    enum class Role { Text, Heading, Button, Board };
    struct Cell {
        Element* element;
        std::string label;
        Rect world;
    };
    struct Item {
        Role role = Role::Text;
        Element* element = nullptr;
        std::string label;
        Rect world;
        bool enabled = true;  // a control that takes presses now
        int columns = 0;      // a board's
        std::vector<Cell> cells;
    };

    // canvas: the canvas the tree is drawn on (see ScreenShape).
    AccessibleScreen(Element& root, Rect canvas, const Catalogue& catalogue);

    const std::vector<Item>& items() const { return items_; }

    // The words of the cell in row and column (counted from 0).
    static std::string CellLabel(const Element& cell, int row, int column);
    static std::string ControlLabel(const Element& control, const Catalogue& catalogue);

  private:
    std::vector<Item> items_;
};
