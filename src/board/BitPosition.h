#pragma once
#include "board/BitBoard.h"
#include "board/BitGeometry.h"
#include "board/LineBoard.h"

// A Notakto position in a bit layout: the marks and the cells the side to move may still mark (free and
// not completing a line of three). Either side may mark any playable cell; the side without one has lost.
template <class Layout>
class BitPosition {
  public:
    using Board = BitBoard<Layout>;
    using Geometry = BitGeometry<Layout>;

    BitPosition() = default;
    BitPosition(const Geometry& geometry, Board marks, Board playable)
        : geometry_(&geometry), marks_(marks), playable_(playable) {}
    // The board model's position: its marks, and its free cells that complete no line.
    static BitPosition FromBoard(const LineBoard& board);
    // The position of the marks alone, every other cell free unless the marks block it.
    static BitPosition FromMarks(const Geometry& geometry, Board marks);

    const Geometry& geometry() const { return *geometry_; }
    Board marks() const { return marks_; }
    Board playable() const { return playable_; }

    // Marks a playable cell and takes every cell it makes complete a line out of play.
    void Play(int bit) {
        marks_ |= Board::Cell(bit);
        playable_ &= ~(Board::Cell(bit) | Geometry::BlockedBy(bit, marks_));
    }
    BitPosition After(int bit) const {
        BitPosition next = *this;
        next.Play(bit);
        return next;
    }

  private:
    const Geometry* geometry_ = &Geometry::For(0);
    Board marks_;
    Board playable_;
};
