#include "platform/AccessibleScreen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/Catalogue.h"
#include "platform/Element.h"
#include "platform/FocusOrder.h"
#include "platform/ReadingOrder.h"

namespace {

// Does the text say something: a letter or a digit, not only signs such as "?"?
bool Readable(const std::optional<std::string>& text) {
    return text &&
           std::any_of(text->begin(), text->end(), [](unsigned char ch) { return std::isalnum(ch) != 0; });
}

void AddTexts(const Element& element, std::string& words) {
    for (const auto& child : element.children()) {
        if (!child->active) continue;
        if (Readable(child->text)) words += (words.empty() ? "" : ", ") + *child->text;
        AddTexts(*child, words);
    }
}

// "NoTakToLogic.ShowHint": "Show hint".
std::string OperationWords(const std::string& operation) {
    const std::string name = operation.substr(operation.rfind('.') + 1);
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        if (i > 0 && std::isupper(ch) && std::islower(static_cast<unsigned char>(name[i - 1]))) words += ' ';
        words += static_cast<char>(i == 0 ? std::toupper(ch) : std::tolower(ch));
    }
    return words;
}

class Reader {
  public:
    Reader(Element& root, Rect canvas, const Catalogue& catalogue)
        : order_(root, canvas), catalogue_(catalogue) {}

    void Visit(Element& element, bool onControl) {
        if (!element.active) return;
        if (FocusOrder::IsBoard(element)) {
            const auto& stops = order_.stops();
            if (std::find(stops.begin(), stops.end(), &element) != stops.end()) AddBoard(element);
            return;
        }
        const bool control = element.press && !FocusOrder::IsCell(element);
        if (control && order_.Reachable(element)) {
            Add(AccessibleScreen::Role::Button, element, AccessibleScreen::ControlLabel(element, catalogue_))
                .enabled = element.interactable;
        } else if (!onControl && !control && Readable(element.text) && element.textColor.a > 0 &&
                   order_.Reachable(element)) {
            Add(element.textDisplay ? AccessibleScreen::Role::Heading : AccessibleScreen::Role::Text, element,
                *element.text);
        }
        for (const auto& child : element.children()) Visit(*child, onControl || control);
    }

    std::vector<AccessibleScreen::Item> items;

  private:
    void AddBoard(Element& board) {
        const std::string side = std::to_string(board.gridColumns);
        AccessibleScreen::Item& item =
            Add(AccessibleScreen::Role::Board, board, "Board, " + side + " by " + side);
        item.columns = board.gridColumns;
        const auto& cells = board.children();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->active) continue;
            const int row = static_cast<int>(i) / board.gridColumns,
                      column = static_cast<int>(i) % board.gridColumns;
            item.cells.push_back(
                {cells[i].get(), AccessibleScreen::CellLabel(*cells[i], row, column), cells[i]->WorldRect()});
        }
    }

    AccessibleScreen::Item& Add(AccessibleScreen::Role role, Element& element, std::string label) {
        AccessibleScreen::Item& item = items.emplace_back();
        item.role = role;
        item.element = &element;
        item.label = std::move(label);
        item.world = element.WorldRect();
        return item;
    }

    FocusOrder order_;
    const Catalogue& catalogue_;
};

}  // namespace

AccessibleScreen::AccessibleScreen(Element& root, Rect canvas, const Catalogue& catalogue) {
    Reader reader(root, canvas, catalogue);
    reader.Visit(root, false);
    std::vector<Rect> boxes;
    for (const Item& item : reader.items) boxes.push_back(item.world);
    for (std::size_t at : ReadingOrder::Of(boxes)) items_.push_back(std::move(reader.items[at]));
}

std::string AccessibleScreen::CellLabel(const Element& cell, int row, int column) {
    std::string words = "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": ";
    if (cell.tag == "Selected") {
        words += "marked";
        if (Readable(cell.text)) words += ", number " + *cell.text;
    } else {
        words += cell.tag == "Blocked" ? "blocked" : "free";
    }
    return words;
}

std::string AccessibleScreen::ControlLabel(const Element& control, const Catalogue& catalogue) {
    std::string words = control.accessibleName;
    if (words.empty() && Readable(control.text)) words = *control.text;
    if (words.empty()) AddTexts(control, words);
    if (words.empty() && control.press) words = OperationWords(control.press->operation);
    if (const std::string* state = catalogue.PictureDescription(control.picture))
        words += (words.empty() ? "" : ", ") + *state;
    return words;
}
