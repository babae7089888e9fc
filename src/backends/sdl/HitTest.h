#pragma once

class Element;

// Finds what a press at a reference position lands on: the topmost (last drawn) element that is active
// in the hierarchy, has a press binding, is interactable and whose rectangle holds the point.
class HitTest {
  public:
    static Element* Find(Element& root, float x, float y);
};
