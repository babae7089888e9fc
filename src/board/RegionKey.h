#pragma once
#include "board/BitBoard.h"
#include "board/GrundyTable.h"

// A region's key for the transposition table, the same for every placement of it: moved to the top left
// corner and taken as the least of its eight images under the square's symmetries. A region's game depends
// only on its cells and the marks on its live lines, wherever they lie.
template <class Layout>
struct RegionKey {
    using Board = BitBoard<Layout>;

    // The region as it lies, in the layout's own bits.
    static GrundyTable::Key AsItLies(Board cells, Board marks) {
        return {{cells.Low(), cells.High()}, {marks.Low(), marks.High()}, Layout::kStride};
    }
    static GrundyTable::Key Canonical(Board cells, Board marks);
};
