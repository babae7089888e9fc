#pragma once
#include <chrono>
#include <functional>

#include "platform/Time.h"

// The time the window's own timers run by (the advert loads, the advert card's countdown): microseconds of
// the system's steady clock, unless a test hands in a clock of its own that it moves by hand.
namespace SteadyClock {

using Source = std::function<Micros()>;

inline Micros Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// source itself when there is one, else the steady clock.
inline Source Or(Source source) {
    return source ? std::move(source) : Source(Now);
}

}  // namespace SteadyClock
