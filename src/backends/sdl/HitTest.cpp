#include "backends/sdl/HitTest.h"

#include <algorithm>

#include "platform/Element.h"

namespace {

struct Found {
    Element* top = nullptr;    // the topmost element under the point that shows or takes presses
    Element* board = nullptr;  // the topmost board under the point
};

void Visit(Element& element, float originX, float originY, float parentScale, float x, float y,
           Found& found) {
    if (!element.active) return;
    const float left = originX + element.rect.x * parentScale, top = originY + element.rect.y * parentScale;
    const float scale = parentScale * element.scale;
    const bool inside = Rect{left, top, element.rect.w * scale, element.rect.h * scale}.Contains(x, y);
    const bool seen =
        !element.picture.empty() && element.color.a > 0 && (element.press || element.interactable);
    if ((element.press || seen) && inside) found.top = &element;
    if (element.gridColumns > 0 && inside) found.board = &element;
    for (const auto& child : element.children()) Visit(*child, left, top, scale, x, y, found);
}

bool Contains(const Element& ancestor, const Element* element) {
    for (const Element* node = element; node; node = node->parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

// The pressable cell of the board whose tile lies nearest to the point.
Element* NearestCell(const Element& board, float x, float y) {
    Element* nearest = nullptr;
    float best = 0;
    for (const auto& cell : board.children()) {
        if (!cell->active || !cell->press) continue;
        const Rect tile = cell->WorldRect();
        const float dx = std::max({tile.x - x, 0.0f, x - (tile.x + tile.w)});
        const float dy = std::max({tile.y - y, 0.0f, y - (tile.y + tile.h)});
        const float distance = dx * dx + dy * dy;
        if (!nearest || distance < best) nearest = cell.get(), best = distance;
    }
    return nearest;
}

}  // namespace

Element* HitTest::Find(Element& root, float x, float y) {
    Found found;
    Visit(root, 0, 0, 1, x, y, found);
    Element* top = found.top;
    // Nothing lies over the board where the press landed, yet it is on no cell: the nearest cell takes it.
    if (found.board && (!top || Contains(*top, found.board))) top = NearestCell(*found.board, x, y);
    for (Element* node = top; node; node = node->parent()) {
        if (node->press) return node->interactable ? node : nullptr;
    }
    return nullptr;
}
