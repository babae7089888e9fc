#pragma once
#include <cstdint>

#include "board/SearchClock.h"

// A search clock that moves on a microsecond each time it is read, so that a search's slices and budget
// depend on its own work only, never on the machine's speed.
class TickingClock : public SearchClock {
  public:
    std::int64_t NowMicros() const override { return ++now_; }
    std::int64_t now() const { return now_; }

  private:
    mutable std::int64_t now_ = 0;
};
