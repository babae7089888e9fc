#pragma once
#include <cstdint>

// A set of board cells by index (row * N + column, N up to 10), kept as two machine words so that a
// membership test, an insertion or a set operation costs a few instructions.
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

  private:
    CellSet(std::uint64_t low, std::uint64_t high) : words_{low, high} {}

    std::uint64_t words_[2] = {0, 0};
};
