#pragma once
#include <cstdint>

// The two bit layouts of the searches: cell (r, c) of an N x N board is bit r * kStride + c of one word.
// The two spare columns at the end of every row keep a shift by one or two columns from reaching another
// row's cells, so that a line of three is two shifts. Boards up to 7 x 7 fit one 64-bit word, which makes
// their searches about twice as fast; larger ones take 128 bits.
struct NarrowLayout {
    using Word = std::uint64_t;
    static constexpr int kStride = 9;
    static constexpr int kMaxSide = 7;
};

struct WideLayout {
    __extension__ typedef unsigned __int128 Word;
    static constexpr int kStride = 12;
    static constexpr int kMaxSide = 10;
};
