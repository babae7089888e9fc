#pragma once
#include "board/SearchClock.h"
#include "platform/Platform.h"

// The platform's work clock, as the searches of the game screen read it.
class WorkClock : public SearchClock {
  public:
    explicit WorkClock(const Platform& platform) : platform_(platform) {}
    std::int64_t NowMicros() const override { return platform_.WorkMicros(); }

  private:
    const Platform& platform_;
};
