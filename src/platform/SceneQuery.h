#pragma once
#include <optional>
#include <string>
#include <vector>

class Element;
class Engine;

// Finds what a script (or the page's test interface) names in the engine's active scene. Every search
// walks the element tree depth first, parents before children, and prefers an element that is active in
// the hierarchy over a hidden one of the same name or binding, so that a name shared by the board panels
// finds the visible one.
class SceneQuery {
  public:
    explicit SceneQuery(Engine& engine) : engine_(engine) {}

    // The first active element named name, else the first of that name, else null.
    Element* FindElement(const std::string& name) const;
    // The first active, interactable element bound to operation (with argument, when one is given), else
    // the first element with that binding, else null.
    Element* FindControl(const std::string& operation, const std::optional<std::string>& argument) const;
    // The first element active in the hierarchy with cells in rows (gridColumns > 0), else null.
    Element* VisibleBoard() const;
    // Cell (row, column) of a board: child row * gridColumns + column, null outside the board.
    static Element* Cell(const Element& board, long long row, long long column);
    // The board's rows, top first, one mark a cell: 'X' selected, '#' blocked, '.' free.
    static std::vector<std::string> BoardRows(const Element& board);
    // Field of the first component named className that describes it, else the process-wide value
    // "className.field", else nothing. A field "reference.member" follows a reference field (a component's
    // or a process-wide one) to the element it holds: its "interactable" or "active", else a field of a
    // component on it ("MainPanelAnim.speed").
    std::optional<std::string> ReadField(const std::string& className, const std::string& field) const;
    // The entries of a list of texts, the field of the first component named className that describes it,
    // else nothing.
    std::optional<std::vector<std::string>> ReadTexts(const std::string& className,
                                                      const std::string& field) const;

  private:
    Element* Root() const;

    Engine& engine_;
};
