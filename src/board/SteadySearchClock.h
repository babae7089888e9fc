#pragma once
#include "board/SearchClock.h"

// The system's monotonic clock.
class SteadySearchClock : public SearchClock {
  public:
    std::int64_t NowMicros() const override;
};
