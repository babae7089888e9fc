#pragma once

class Element;

// Finds what a press at a reference position lands on. The press goes to the topmost (last drawn) active
// element under the point that shows a picture or has a press binding, or to its nearest ancestor with a
// binding: a picture on a button (an icon, a blink) passes the press to the button, and a panel drawn
// over other controls keeps presses from reaching them. A binding that is not interactable takes the
// press and does nothing.
class HitTest {
  public:
    static Element* Find(Element& root, float x, float y);
};
