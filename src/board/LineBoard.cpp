#include "board/LineBoard.h"

LineBoard LineBoard::WithMark(int cell) const {
    LineBoard next = *this;
    next.marked_.Add(cell);
    next.blocked_.Remove(cell);
    return next;
}

LineBoard LineBoard::WithBlock(int cell) const {
    LineBoard next = *this;
    next.marked_.Remove(cell);
    next.blocked_.Add(cell);
    return next;
}

LineBoard LineBoard::WithFree(int cell) const {
    LineBoard next = *this;
    next.marked_.Remove(cell);
    next.blocked_.Remove(cell);
    return next;
}

BlockList LineBoard::Blocks(const LineWindows& windows) const {
    BlockList found;
    CellSet taken = marked_.With(blocked_);
    for (const LineWindow& window : windows) {
        const bool firstFree = !taken.Has(window.first), secondFree = !taken.Has(window.second);
        if (marked_.Has(window.first) && secondFree) {
            found.Add(window.second);
            taken.Add(window.second);
        } else if (firstFree && marked_.Has(window.second)) {
            found.Add(window.first);
            taken.Add(window.first);
        }
    }
    return found;
}

BlockList LineBoard::Threats(const LineWindows& windows) const {
    BlockList found;
    for (const LineWindow& window : windows) {
        if (IsMarked(window.first) && IsFree(window.second)) {
            found.Add(window.second);
        } else if (IsFree(window.first) && IsMarked(window.second)) {
            found.Add(window.first);
        }
    }
    return found;
}

bool LineBoard::Completes(const LineWindows& windows) const {
    for (const LineWindow& window : windows) {
        if (marked_.Has(window.first) && marked_.Has(window.second)) return true;
    }
    return false;
}

Placement LineBoard::Place(int cell) const {
    Placement placement{WithMark(cell), {}};
    placement.blocked = placement.board.Blocks(LineGeometry::WindowsAt(side_, cell));
    for (int blocked : placement.blocked) placement.board.blocked_.Add(blocked);
    return placement;
}
