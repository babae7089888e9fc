#pragma once
#include <cstdint>

// The clock the searches read to keep their budgets and deadlines, in microseconds from any fixed start.
// The game passes the steady clock; tests pass a clock of their own.
class SearchClock {
  public:
    virtual ~SearchClock() = default;
    virtual std::int64_t NowMicros() const = 0;
};
