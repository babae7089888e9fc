/*
 * Works out where the keyboard focus can rest by flattening the active tree into drawing order and
 * testing each entry as a press would. Collect must finish first, because the tests look at the
 * entries drawn later. The stops found are then sorted by their screen rectangles.
 */
#include "platform/FocusOrder.h"

#include <algorithm>

#include "platform/Element.h"
#include "platform/ReadingOrder.h"

FocusOrder::FocusOrder(Element& root, Rect screen) : screen_(screen) {
    Collect(root, 0, 0, 1);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (IsStop(i)) found.push_back(i);
    }
    SortIntoReadingOrder(found);
}

bool FocusOrder::IsBoard(const Element& element) {
    return element.gridColumns > 0 && element.childCount() > 0;
}

bool FocusOrder::IsCell(const Element& element) {
    return element.parent() && element.parent()->gridColumns > 0;
}

void FocusOrder::Collect(Element& element, float originX, float originY, float parentScale) {
    // Leaving here drops the whole subtree, so a hidden panel neither offers stops nor covers any.
    if (!element.active) return;
    const float scale = parentScale * element.scale;
    const Rect world{originX + element.rect.x * parentScale, originY + element.rect.y * parentScale,
                     element.rect.w * scale, element.rect.h * scale};
    // A decoration (a picture neither bound nor interactable) lets presses through, as in the window.
    const bool shown = !element.picture.empty() && element.color.a > 0 && element.interactable;
    const std::size_t index = drawn_.size();
    // The end is not known until the children are in. It is set through the index, since their
    // push_backs may move the entries. For a root with A (holding A1) and B, the list is root, A,
    // A1, B, and A ends at 3.
    drawn_.push_back({&element, world, 0, shown || element.press.has_value()});
    for (const auto& child : element.children()) Collect(*child, world.x, world.y, scale);
    drawn_[index].end = drawn_.size();
}

bool FocusOrder::Reachable(const Element& element) const {
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (drawn_[i].element == &element) return ReachableAt(i);
    }
    return false;
}

bool FocusOrder::ReachableAt(std::size_t index) const {
    const Rect& world = drawn_[index].world;
    if (!(world.w > 0 && world.h > 0)) return false;
    const float x = world.x + world.w / 2, y = world.y + world.h / 2;
    if (!screen_.Contains(x, y)) return false;
    // Starting past the subtree keeps an element's own descendants from counting as cover; its
    // ancestors come earlier in the list.
    for (std::size_t above = drawn_[index].end; above < drawn_.size(); ++above) {
        if (drawn_[above].takesPresses && drawn_[above].world.Contains(x, y)) return false;
    }
    return true;
}

bool FocusOrder::IsStop(std::size_t index) const {
    const Element& element = *drawn_[index].element;
    auto usable = [](const Element& control) { return control.press && control.interactable; };
    if (IsBoard(element)) {
        for (std::size_t inside = index + 1; inside < drawn_[index].end; ++inside) {
            const Element& cell = *drawn_[inside].element;
            // Only direct children count as cells, and one reachable cell is enough to make the
            // board a stop.
            if (cell.parent() == &element && usable(cell) && ReachableAt(inside)) return true;
        }
        return false;
    }
    return usable(element) && !IsCell(element) && ReachableAt(index);
}

void FocusOrder::SortIntoReadingOrder(const std::vector<std::size_t>& found) {
    std::vector<Rect> boxes;
    for (std::size_t index : found) boxes.push_back(drawn_[index].world);
    // The positions returned index boxes, which runs parallel to found: with found {2, 5},
    // position 1 means drawn_[5].
    for (std::size_t at : ReadingOrder::Of(boxes)) stops_.push_back(drawn_[found[at]].element);
}
