#include "board/LineBoard.h"

BlockList LineBoard::Blocks(const LineWindows& windows) const {
    CellSet taken = marked_.With(blocked_);
    return Blocks(windows, taken);
}

BlockList LineBoard::Blocks(const LineWindows& windows, CellSet& taken) const {
    BlockList found;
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

BlockList LineBoard::Place(int cell) {
    Mark(cell);
    CellSet taken = marked_.With(blocked_);
    const BlockList blocked = Blocks(LineGeometry::WindowsAt(side_, cell), taken);
    blocked_ = taken.Without(marked_);
    return blocked;
}

CellSet LineBoard::Completing() const {
    // Each marked cell with a marked partner in one of its windows makes the window's third cell complete.
    CellSet completing;
    marked_.ForEach([&](int mark) {
        for (const LineWindow& window : LineGeometry::WindowsAt(side_, mark)) {
            if (marked_.Has(window.first)) completing.Add(window.second);
            if (marked_.Has(window.second)) completing.Add(window.first);
        }
    });
    return completing.Without(marked_);
}

CellSet LineBoard::Withdraw(int cell) {
    Clear(cell);
    const CellSet freed = blocked_.Without(marked_).Without(Completing());
    blocked_ = blocked_.Without(freed);
    return freed;
}
