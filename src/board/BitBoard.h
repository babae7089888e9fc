#pragma once
#include <cstdint>

#include "board/BitLayout.h"

// A set of cells of a board in one of the bit layouts, with the few operations the searches need.
template <class Layout>
class BitBoard {
  public:
    using Word = typename Layout::Word;
    static constexpr int kStride = Layout::kStride;
    static constexpr int kBits = static_cast<int>(sizeof(Word) * 8);

    constexpr BitBoard() = default;

    static constexpr BitBoard Cell(int bit) { return BitBoard(Word{1} << bit); }
    static constexpr int Bit(int row, int column) { return row * kStride + column; }

    constexpr bool Any() const { return word_ != 0; }
    constexpr bool Empty() const { return word_ == 0; }
    constexpr bool Has(int bit) const { return (word_ >> bit) & 1u; }
    int Count() const { return __builtin_popcountll(Low()) + __builtin_popcountll(High()); }
    // The lowest cell of a non-empty set.
    int Lowest() const {
        if constexpr (kBits == 64) {
            return __builtin_ctzll(Low());
        } else {
            return Low() != 0 ? __builtin_ctzll(Low()) : 64 + __builtin_ctzll(High());
        }
    }
    // The set without its lowest cell.
    constexpr BitBoard WithoutLowest() const { return BitBoard(word_ & (word_ - 1)); }
    // The n-th cell in ascending order (from 0); n below Count().
    int Nth(int n) const {
        BitBoard rest = *this;
        for (; n > 0; --n) rest = rest.WithoutLowest();
        return rest.Lowest();
    }

    // The set as two 64-bit words, for hashing.
    std::uint64_t Low() const { return static_cast<std::uint64_t>(word_); }
    std::uint64_t High() const {
        if constexpr (kBits == 64) {
            return 0;
        } else {
            return static_cast<std::uint64_t>(word_ >> 64);
        }
    }

    constexpr BitBoard operator|(BitBoard other) const { return BitBoard(word_ | other.word_); }
    constexpr BitBoard operator&(BitBoard other) const { return BitBoard(word_ & other.word_); }
    constexpr BitBoard operator~() const { return BitBoard(~word_); }
    constexpr BitBoard operator<<(int bits) const { return BitBoard(word_ << bits); }
    constexpr BitBoard operator>>(int bits) const { return BitBoard(word_ >> bits); }
    BitBoard& operator|=(BitBoard other) {
        word_ |= other.word_;
        return *this;
    }
    BitBoard& operator&=(BitBoard other) {
        word_ &= other.word_;
        return *this;
    }
    constexpr bool operator==(BitBoard other) const { return word_ == other.word_; }
    constexpr bool operator!=(BitBoard other) const { return word_ != other.word_; }
    constexpr bool operator<(BitBoard other) const { return word_ < other.word_; }

  private:
    constexpr explicit BitBoard(Word word) : word_(word) {}

    Word word_ = 0;
};
