#include "board/BitGeometry.h"

#include <array>

namespace {

constexpr int kSmallest = 3;

// The cells of lines along one direction that the cell's mark would complete with one of the marks.
template <int kStep, class Board>
Board BlockedAlong(Board cell, Board marks) {
    const int s = kStep;
    return ((cell << (2 * s)) & (marks << s)) | ((cell << s) & ((marks >> s) | (marks << (2 * s)))) |
           ((cell >> s) & ((marks << s) | (marks >> (2 * s)))) | ((cell >> (2 * s)) & (marks >> s));
}

// The cells lying between or beside two marks along one direction.
template <int kStep, class Board>
Board CompletingAlong(Board marks) {
    const int s = kStep;
    const Board before = marks << s, after = marks >> s;
    return (before & (marks << (2 * s))) | (after & (marks >> (2 * s))) | (before & after);
}

}  // namespace

template <class Layout>
BitGeometry<Layout>::BitGeometry(int side) : side_(side) {
    for (int index = 0; index < side * side; ++index) cells_ |= Board::Cell(BitOf(index));
    if (side % 2 == 1) centre_ = Board::Bit(side / 2, side / 2);
}

template <class Layout>
const BitGeometry<Layout>& BitGeometry<Layout>::For(int side) {
    static const std::array<BitGeometry, Layout::kMaxSide + 1> sizes = [] {
        std::array<BitGeometry, Layout::kMaxSide + 1> made{};
        for (int side = kSmallest; side <= Layout::kMaxSide; ++side) made[side] = BitGeometry(side);
        return made;
    }();
    const bool known = side >= kSmallest && side <= Layout::kMaxSide;
    return sizes[static_cast<std::size_t>(known ? side : 0)];
}

template <class Layout>
int BitGeometry<Layout>::BitOf(int index) const {
    if (index < 0 || index >= side_ * side_) return -1;
    return Board::Bit(index / side_, index % side_);
}

template <class Layout>
int BitGeometry<Layout>::IndexOf(int bit) const {
    const int row = bit / Layout::kStride, column = bit % Layout::kStride;
    if (bit < 0 || row >= side_ || column >= side_) return -1;
    return row * side_ + column;
}

template <class Layout>
typename BitGeometry<Layout>::Board BitGeometry<Layout>::Reflect(Board set) const {
    Board mirrored;
    for (Board rest = set & cells_; rest.Any(); rest = rest.WithoutLowest()) {
        mirrored |= Board::Cell(Reflect(rest.Lowest()));
    }
    return mirrored;
}

template <class Layout>
typename BitGeometry<Layout>::Board BitGeometry<Layout>::Completing(Board marks) const {
    const Board found = CompletingAlong<kRow>(marks) | CompletingAlong<kColumn>(marks) |
                        CompletingAlong<kFalling>(marks) | CompletingAlong<kRising>(marks);
    return found & cells_ & ~marks;
}

template <class Layout>
typename BitGeometry<Layout>::Board BitGeometry<Layout>::BlockedBy(int bit, Board marks) {
    const Board cell = Board::Cell(bit);
    return BlockedAlong<kRow>(cell, marks) | BlockedAlong<kColumn>(cell, marks) |
           BlockedAlong<kFalling>(cell, marks) | BlockedAlong<kRising>(cell, marks);
}

template class BitGeometry<NarrowLayout>;
template class BitGeometry<WideLayout>;
