#include "board/LiveLines.h"

#include "board/BitGeometry.h"

// The shifts need no mask: the sets are on the board, and a shift by one or two columns ends in a row's
// spare columns or off the word, never on another cell, before the result meets a set on the board.
namespace {

template <int kStep, class Board>
Board Starts(Board open, Board marks) {
    const Board secondMark = marks >> kStep, thirdMark = marks >> (2 * kStep);
    const Board twoMarks = (marks & secondMark) | (marks & thirdMark) | (secondMark & thirdMark);
    return open & (open >> kStep) & (open >> (2 * kStep)) & ~twoMarks;
}

template <int kStep, class Board>
Board Through(Board starts, Board cells) {
    const Board touching = starts & (cells | cells >> kStep | cells >> (2 * kStep));
    return touching | touching << kStep | touching << (2 * kStep);
}

}  // namespace

template <class Layout>
LiveLines<Layout>::LiveLines(Board cells, Board marks) : cells_(cells), marks_(marks) {
    using Geometry = BitGeometry<Layout>;
    const Board open = cells | marks;
    starts_ = {Starts<Geometry::kRow>(open, marks), Starts<Geometry::kColumn>(open, marks),
               Starts<Geometry::kFalling>(open, marks), Starts<Geometry::kRising>(open, marks)};
}

template <class Layout>
typename LiveLines<Layout>::Board LiveLines<Layout>::Through(Board cells) const {
    using Geometry = BitGeometry<Layout>;
    return ::Through<Geometry::kRow>(starts_[0], cells) | ::Through<Geometry::kColumn>(starts_[1], cells) |
           ::Through<Geometry::kFalling>(starts_[2], cells) | ::Through<Geometry::kRising>(starts_[3], cells);
}

template <class Layout>
typename LiveLines<Layout>::Board LiveLines<Layout>::Region(Board seed) const {
    Board region = seed & cells_;
    for (;;) {
        const Board grown = (region | Through(region)) & cells_;
        if (grown == region) return region;
        region = grown;
    }
}

template <class Layout>
typename LiveLines<Layout>::Board LiveLines<Layout>::MarksAround(Board cells) const {
    return Through(cells) & marks_;
}

template class LiveLines<NarrowLayout>;
template class LiveLines<WideLayout>;
