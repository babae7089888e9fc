#include "platform/KeyboardFocus.h"

#include <algorithm>

#include "platform/Element.h"
#include "platform/FocusOrder.h"

Element* KeyboardFocus::Stop(const FocusOrder& order) const {
    const std::vector<Element*>& stops = order.stops();
    if (const std::shared_ptr<Element> kept = stop_.lock();
        kept && std::find(stops.begin(), stops.end(), kept.get()) != stops.end())
        return kept.get();
    auto preferred =
        std::find_if(stops.begin(), stops.end(), [](const Element* stop) { return stop->focusDefault; });
    if (preferred != stops.end()) return *preferred;
    return stops.empty() ? nullptr : stops.front();
}

Element* KeyboardFocus::Focused(const FocusOrder& order) const {
    Element* stop = Stop(order);
    return stop && FocusOrder::IsBoard(*stop) ? CellOf(*stop) : stop;
}

Element* KeyboardFocus::Ring(const FocusOrder& order) const {
    if (!shown_) return nullptr;
    Element* focused = Focused(order);
    return focused && order.Reachable(*focused) ? focused : nullptr;
}

Element* KeyboardFocus::CellOf(Element& board) const {
    if (const std::shared_ptr<Element> cell = cell_.lock(); cell && cell->parent() == &board)
        return cell.get();
    const std::size_t columns = static_cast<std::size_t>(board.gridColumns);
    const std::size_t rows = board.childCount() / columns;
    const std::size_t centre = (rows > 0 ? (rows - 1) / 2 : 0) * columns + (columns - 1) / 2;
    return board.child(centre < board.childCount() ? centre : 0);
}

Element* KeyboardFocus::Handle(const FocusOrder& order, Key key) {
    Element* stop = Stop(order);
    if (!stop) return nullptr;
    const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
    const bool used = key == Key::Tab || key == Key::BackTab || key == Key::Enter || key == Key::Space ||
                      (arrow && FocusOrder::IsBoard(*stop));
    if (!used) return nullptr;
    if (!shown_) {
        shown_ = true;
        return nullptr;
    }
    // Activating leaves the focus where it was moved to: a card opened over that stop hands it back once
    // it has gone.
    if (key == Key::Enter || key == Key::Space) return Focused(order);
    if (arrow) {
        MoveOnBoard(*stop, key);
        return nullptr;
    }
    const std::vector<Element*>& stops = order.stops();
    const std::size_t count = stops.size();
    const std::size_t at =
        static_cast<std::size_t>(std::find(stops.begin(), stops.end(), stop) - stops.begin());
    stop_ = stops[(key == Key::Tab ? at + 1 : at + count - 1) % count]->handle();
    return nullptr;
}

void KeyboardFocus::MoveOnBoard(Element& board, Key key) {
    Element* cell = CellOf(board);
    const auto& cells = board.children();
    const auto at =
        std::find_if(cells.begin(), cells.end(), [cell](const auto& each) { return each.get() == cell; });
    if (at == cells.end()) return;
    const std::size_t columns = static_cast<std::size_t>(board.gridColumns);
    std::size_t index = static_cast<std::size_t>(at - cells.begin());
    const std::size_t column = index % columns;
    if (key == Key::Up && index >= columns) index -= columns;
    if (key == Key::Down && index + columns < cells.size()) index += columns;
    if (key == Key::Left && column > 0) --index;
    if (key == Key::Right && column + 1 < columns && index + 1 < cells.size()) ++index;
    stop_ = board.handle();
    cell_ = cells[index];
}

void KeyboardFocus::MoveTo(Element& element) {
    Pressed(element);
    shown_ = true;
}

void KeyboardFocus::Pressed(Element& element) {
    shown_ = false;
    if (FocusOrder::IsCell(element)) {
        stop_ = element.parent()->handle();
        cell_ = element.handle();
    } else {
        stop_ = element.handle();
    }
}
