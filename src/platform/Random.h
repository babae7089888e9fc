#pragma once
#include <cstdint>

// The one process-wide generator of uniform integers. Its own arithmetic, so that a seed gives the same
// draws with every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Uniform over min..max-1; min itself when the range is empty. A 64-bit draw is taken, draws from the
    // incomplete last round of the span are thrown away, and the draw's remainder by the span is the result.
    int Range(int min, int max);
    std::uint64_t Next();

  private:
    std::uint64_t state_;
};
