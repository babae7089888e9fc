#pragma once
#include <bit>
#include <cstdint>

// A set of board cells by index (row * N + column, N up to 10), kept as two machine words so that a
// membership test, an insertion or a set operation costs a few instructions. Indices 0..127 fit.
class CellSet {
  public:
    CellSet() = default;

    bool Has(int cell) const { return (words_[cell >> 6] >> (cell & 63)) & 1u; }
    void Add(int cell) { words_[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    void Remove(int cell) { words_[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }

    CellSet With(const CellSet& other) const {
        return CellSet(words_[0] | other.words_[0], words_[1] | other.words_[1]);
    }
    CellSet Without(const CellSet& other) const {
        return CellSet(words_[0] & ~other.words_[0], words_[1] & ~other.words_[1]);
    }
    CellSet Within(const CellSet& other) const {
        return CellSet(words_[0] & other.words_[0], words_[1] & other.words_[1]);
    }

    bool Empty() const { return (words_[0] | words_[1]) == 0; }
    int Count() const { return std::popcount(words_[0]) + std::popcount(words_[1]); }
    bool operator==(const CellSet& other) const = default;

    // Calls visit(cell) for every cell of the set, in increasing order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (int word = 0; word < 2; ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + std::countr_zero(bits));
        }
    }

  private:
    CellSet(std::uint64_t low, std::uint64_t high) : words_{low, high} {}

    std::uint64_t words_[2] = {0, 0};
};
