#include "board/BitPosition.h"

template <class Layout>
BitPosition<Layout> BitPosition<Layout>::FromBoard(const LineBoard& board) {
    const Geometry& geometry = Geometry::For(board.side());
    Board marks, taken;
    for (int index = 0; index < geometry.side() * geometry.side(); ++index) {
        const Board cell = Board::Cell(geometry.BitOf(index));
        if (board.IsMarked(index)) marks |= cell;
        if (!board.IsFree(index)) taken |= cell;
    }
    return {geometry, marks, geometry.cells() & ~taken & ~geometry.Completing(marks)};
}

template <class Layout>
BitPosition<Layout> BitPosition<Layout>::FromMarks(const Geometry& geometry, Board marks) {
    marks &= geometry.cells();
    return {geometry, marks, geometry.cells() & ~marks & ~geometry.Completing(marks)};
}

template class BitPosition<NarrowLayout>;
template class BitPosition<WideLayout>;
