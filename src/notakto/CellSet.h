#pragma once
#include <cstdint>

// A set of board cells by index (row * N + column, N up to 10), kept as two machine words so that
// membership, union and counting cost a few instructions each.
class CellSet {
  public:
    static constexpr int kCapacity = 128;

    bool Has(int cell) const { return (words_[cell >> 6] >> (cell & 63)) & 1u; }
    void Add(int cell) { words_[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    void Remove(int cell) { words_[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }
    bool Empty() const { return (words_[0] | words_[1]) == 0; }
    int Count() const { return __builtin_popcountll(words_[0]) + __builtin_popcountll(words_[1]); }

    // The members of this set that are in neither of the others.
    CellSet Without(const CellSet& first, const CellSet& second) const {
        CellSet result;
        result.words_[0] = words_[0] & ~(first.words_[0] | second.words_[0]);
        result.words_[1] = words_[1] & ~(first.words_[1] | second.words_[1]);
        return result;
    }

    // The member of rank n in ascending cell order; n must be below Count().
    int Nth(int n) const {
        int word = 0;
        const int low = __builtin_popcountll(words_[0]);
        if (n >= low) {
            word = 1;
            n -= low;
        }
        std::uint64_t bits = words_[word];
        for (; n > 0; --n) bits &= bits - 1;
        return word * 64 + __builtin_ctzll(bits);
    }

  private:
    std::uint64_t words_[2] = {0, 0};
};
