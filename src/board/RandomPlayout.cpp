/*
 * Prepares what a playout reads: candidates numbered by rank in list order, and for each rank the
 * windows that can still block, stored in one run after another. Every rank is assigned before the
 * windows are built, because a window names its other cells by rank.
 */
#include "board/RandomPlayout.h"

void RandomPlayout::Prepare(const LineBoard& board, const std::vector<int>& candidates) {
    rankOf_.fill(-1);
    count_ = 0;
    for (int cell : candidates) {
        if (!board.Contains(cell) || !board.IsFree(cell) || rankOf_[static_cast<std::size_t>(cell)] >= 0)
            continue;
        rankOf_[static_cast<std::size_t>(cell)] = static_cast<std::int8_t>(count_);
        cells_[static_cast<std::size_t>(count_++)] = static_cast<std::uint8_t>(cell);
    }
    // With 16 candidates the ranks are 0..15 and the marker 63 is the top bit of the single word
    // the playout then uses; with 17 it is 127.
    marker_ = count_ <= kSmall ? kSmallMarked : kMarked;
    // Only a window whose two other cells are marked or candidates, one at least a candidate, can ever block.
    const auto rankOf = [&](int cell) {
        return board.IsMarked(cell) ? marker_
                                    : static_cast<std::uint8_t>(rankOf_[static_cast<std::size_t>(cell)]);
    };
    int stored = 0;
    for (int rank = 0; rank < count_; ++rank) {
        firstWindow_[static_cast<std::size_t>(rank)] = static_cast<std::uint16_t>(stored);
        for (const LineWindow& window : LineGeometry::WindowsAt(board.side(), Candidate(rank))) {
            const bool firstOpen = board.IsMarked(window.first) || RankOf(window.first) >= 0;
            const bool secondOpen = board.IsMarked(window.second) || RankOf(window.second) >= 0;
            if (!firstOpen || !secondOpen || (board.IsMarked(window.first) && board.IsMarked(window.second)))
                continue;
            windows_[static_cast<std::size_t>(stored++)] = Pair{rankOf(window.first), rankOf(window.second)};
        }
    }
    // The closing entry gives the last rank's run its end.
    firstWindow_[static_cast<std::size_t>(count_)] = static_cast<std::uint16_t>(stored);
}

int RandomPlayout::RankOf(int cell) const {
    return cell >= 0 && cell < kMaxCells ? rankOf_[static_cast<std::size_t>(cell)] : -1;
}
