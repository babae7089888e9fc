#pragma once
#include "board/BitPosition.h"

// The proven strategy of odd boards: once the centre is out of play without being marked, a position whose
// marks and playable cells are symmetric through the centre is lost for the side to move, because the
// reply mirrored through the centre is always playable (a cell and its mirror share a line of three only
// through the centre) and leaves the position symmetric again.
template <class Layout>
class ReflectionRule {
  public:
    using Position = BitPosition<Layout>;

    // Whether the position is symmetric that way, with its centre blocked: lost for the side to move.
    static bool Mirrored(const Position& position);
    // The move that makes the position so, or -1 when there is none: a winning move.
    static int Reply(const Position& position);
};
