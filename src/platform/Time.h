#pragma once
#include <cmath>
#include <cstdint>

// Engine time is kept in whole microseconds so that frame sums are exact.
using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

inline Micros SecondsToMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * 1e6));
}
inline double MicrosToSeconds(Micros micros) {
    return static_cast<double>(micros) / 1e6;
}
