#pragma once
#include <cstdint>

// The searches' own random numbers (splitmix64): fast, seeded by the caller, the same sequence on every
// platform, so that a seeded search is reproducible.
class SearchRandom {
  public:
    explicit SearchRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to count - 1 (count from 1 up to 2^32).
    std::uint32_t Below(std::uint32_t count) {
        return static_cast<std::uint32_t>(((Next() >> 32) * count) >> 32);
    }

  private:
    std::uint64_t state_;
};
