#pragma once
#include <cstddef>
#include <vector>

#include "platform/Rect.h"

class Element;

// Where the keyboard focus can rest on a screen, and in what order. A stop is a control a press would
// reach (active, interactable, on the screen, nothing drawn over its centre) or a board, which counts as
// one stop while a press would reach any of its cells. The stops come in reading order (ReadingOrder).
class FocusOrder {
  public:
    // The reference screen the layouts are drawn on.
    static constexpr Rect kScreen{0, 0, 540, 960};

    // screen: the canvas the tree is drawn on (see ScreenShape), on which a stop's centre lies.
    explicit FocusOrder(Element& root, Rect screen = kScreen);

    const std::vector<Element*>& stops() const { return stops_; }
    // Would a press at the centre of the element (drawn in this tree) reach it?
    bool Reachable(const Element& element) const;
    static bool IsBoard(const Element& element);
    static bool IsCell(const Element& element);

  private:
    // One active element in drawing order, with its rectangle on the screen and the index just past its
    // subtree: everything from there on is drawn over it.
    struct Drawn {
        Element* element;
        Rect world;
        std::size_t end;
        bool takesPresses;  // shows a picture or has a binding: a press there stops at it
    };

    void Collect(Element& element, float originX, float originY, float parentScale);
    bool ReachableAt(std::size_t index) const;
    bool IsStop(std::size_t index) const;
    // Fills the stops from the indices of the drawn elements found to be stops.
    void SortIntoReadingOrder(const std::vector<std::size_t>& found);

    Rect screen_;
    std::vector<Drawn> drawn_;
    std::vector<Element*> stops_;
};
