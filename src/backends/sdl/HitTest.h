#pragma once

class Element;

// Finds what a press at a reference position lands on. The press goes to the topmost (last drawn) active
// element under the point that shows a picture or has a press binding, or to its nearest ancestor with a
// binding: a picture on a button (an icon, a blink) passes the press to the button, and a panel drawn
// over other controls keeps presses from reaching them. A decoration (a picture that is neither bound nor
// interactable, such as a ring laid over a mark) lets presses through. A binding that is not interactable
// takes the press and does nothing. A press on a board that reaches none of its cells, in the gaps
// between the tiles or around them, goes to the cell whose tile is nearest: each cell takes its whole
// pitch.
class HitTest {
  public:
    static Element* Find(Element& root, float x, float y);
};
