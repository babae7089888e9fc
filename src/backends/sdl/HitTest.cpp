#include "backends/sdl/HitTest.h"

#include "platform/Element.h"

namespace {

void Visit(Element& element, float originX, float originY, float x, float y, Element*& top) {
    if (!element.active) return;
    const float left = originX + element.rect.x, topY = originY + element.rect.y;
    const bool seen = !element.picture.empty() && element.color.a > 0;
    if ((element.press || seen) && Rect{left, topY, element.rect.w, element.rect.h}.Contains(x, y))
        top = &element;
    for (const auto& child : element.children()) Visit(*child, left, topY, x, y, top);
}

}  // namespace

Element* HitTest::Find(Element& root, float x, float y) {
    Element* top = nullptr;
    Visit(root, 0, 0, x, y, top);
    for (Element* node = top; node; node = node->parent()) {
        if (node->press) return node->interactable ? node : nullptr;
    }
    return nullptr;
}
