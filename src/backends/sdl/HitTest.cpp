#include "backends/sdl/HitTest.h"

#include "platform/Element.h"

namespace {

void Visit(Element& element, float originX, float originY, float x, float y, Element*& found) {
    if (!element.active) return;
    const float left = originX + element.rect.x, top = originY + element.rect.y;
    if (element.press && element.interactable &&
        Rect{left, top, element.rect.w, element.rect.h}.Contains(x, y)) {
        found = &element;
    }
    for (const auto& child : element.children()) Visit(*child, left, top, x, y, found);
}

}  // namespace

Element* HitTest::Find(Element& root, float x, float y) {
    Element* found = nullptr;
    Visit(root, 0, 0, x, y, found);
    return found;
}
