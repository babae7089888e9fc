/*
 * Looks a position up by the least symmetric image of its marks; the binary search needs the list
 * in increasing order.
 */
#include "board/LostOpenings.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "board/BoardSymmetry.h"
#include "board/LostOpeningsData.h"

std::optional<bool> LostOpenings::Lost(const LineBoard& board) {
    const int count = board.marked().Count();
    if (board.side() != kLostOpeningsSide || count < kLostOpeningsFewest || count > kLostOpeningsMost)
        return std::nullopt;
    std::uint64_t marks = 0;
    LineBoard replayed(board.side());
    board.marked().ForEach([&](int cell) {
        marks |= std::uint64_t{1} << cell;
        replayed.Place(cell);
    });
    // The list is keyed by marks alone, so a board whose blocked cells differ from the replayed
    // ones gets no answer.
    if (!(replayed == board)) return std::nullopt;
    const std::uint64_t least = BoardSymmetry::Least(board.side(), marks).marks;
    return std::binary_search(std::begin(kLostOpenings), std::end(kLostOpenings), least);
}
