#include "platform/SceneQuery.h"

#include "platform/Engine.h"
#include "platform/ValueFormat.h"

namespace {

template <class Wanted>
Element* FirstInTree(Element& node, const Wanted& wanted) {
    if (wanted(node)) return &node;
    for (const auto& child : node.children()) {
        if (Element* found = FirstInTree(*child, wanted)) return found;
    }
    return nullptr;
}

// Like FirstInTree, but never enters an inactive element: what it finds is active in the hierarchy.
template <class Wanted>
Element* FirstActiveInTree(Element& node, const Wanted& wanted) {
    if (!node.active) return nullptr;
    if (wanted(node)) return &node;
    for (const auto& child : node.children()) {
        if (Element* found = FirstActiveInTree(*child, wanted)) return found;
    }
    return nullptr;
}

std::optional<std::string> ReadMember(const Element& element, const std::string& path);

// A field of the table, or with "field.member" the member of the element that the reference field holds.
// A process-wide value's name holds a dot of its own, so each dot is tried in turn.
std::optional<std::string> ReadPath(const FieldTable& table, const std::string& path) {
    if (auto value = table.Read(path)) return value;
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
        const std::optional<const Element*> target = table.ReadElement(path.substr(0, dot));
        if (target) return *target ? ReadMember(**target, path.substr(dot + 1)) : std::nullopt;
    }
    return std::nullopt;
}

// An element's own press switch and visibility, else a field of the first component on it that has it.
std::optional<std::string> ReadMember(const Element& element, const std::string& path) {
    if (path == "interactable") return ValueFormat::Bool(element.interactable);
    if (path == "active") return ValueFormat::Bool(element.ActiveInHierarchy());
    for (const auto& component : element.components()) {
        FieldTable table;
        component->DescribeFields(table);
        if (auto value = ReadPath(table, path)) return value;
    }
    return std::nullopt;
}

}  // namespace

Element* SceneQuery::Root() const {
    Scene* scene = engine_.activeScene();
    return scene ? &scene->root() : nullptr;
}

Element* SceneQuery::FindElement(const std::string& name) const {
    Element* root = Root();
    if (!root) return nullptr;
    auto named = [&name](const Element& element) { return element.name == name; };
    if (Element* active = FirstActiveInTree(*root, named)) return active;
    return FirstInTree(*root, named);
}

Element* SceneQuery::FindControl(const std::string& operation,
                                 const std::optional<std::string>& argument) const {
    Element* root = Root();
    if (!root) return nullptr;
    auto bound = [&](const Element& element) {
        return element.press && element.press->operation == operation &&
               (!argument || element.press->argument == *argument);
    };
    auto usable = [&](Element& element) { return bound(element) && element.interactable; };
    if (Element* control = FirstActiveInTree(*root, usable)) return control;
    return FirstInTree(*root, bound);
}

Element* SceneQuery::VisibleBoard() const {
    Element* root = Root();
    if (!root) return nullptr;
    return FirstActiveInTree(*root, [](const Element& element) { return element.gridColumns > 0; });
}

Element* SceneQuery::Cell(const Element& board, long long row, long long column) {
    const long long columns = board.gridColumns;
    if (columns <= 0 || row < 0 || column < 0 || column >= columns) return nullptr;
    const long long rows = static_cast<long long>(board.childCount()) / columns;
    if (row >= rows) return nullptr;
    return board.child(static_cast<std::size_t>(row * columns + column));
}

std::vector<std::string> SceneQuery::BoardRows(const Element& board) {
    std::vector<std::string> rows;
    for (long long row = 0; Cell(board, row, 0); ++row) {
        std::string marks;
        for (long long column = 0; const Element* cell = Cell(board, row, column); ++column) {
            marks += cell->tag == "Selected" ? 'X' : cell->tag == "Blocked" ? '#' : '.';
        }
        rows.push_back(std::move(marks));
    }
    return rows;
}

std::optional<std::string> SceneQuery::ReadField(const std::string& className,
                                                 const std::string& field) const {
    if (Scene* scene = engine_.activeScene()) {
        for (Component* component : scene->components()) {
            if (className != component->ClassName()) continue;
            FieldTable table;
            component->DescribeFields(table);
            if (auto value = ReadPath(table, field)) return value;
        }
    }
    return ReadPath(engine_.processValues(), className + "." + field);
}

std::optional<std::vector<std::string>> SceneQuery::ReadTexts(const std::string& className,
                                                              const std::string& field) const {
    Scene* scene = engine_.activeScene();
    if (!scene) return std::nullopt;
    for (Component* component : scene->components()) {
        if (className != component->ClassName()) continue;
        FieldTable table;
        component->DescribeFields(table);
        const std::optional<FieldValue> value = table.Value(field);
        if (value && std::holds_alternative<std::vector<std::string>>(*value))
            return std::get<std::vector<std::string>>(*value);
    }
    return std::nullopt;
}
