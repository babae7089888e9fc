#pragma once
#include "platform/Time.h"

// A work clock for runs without a real one: every read moves it on by a fixed step. The searches look at
// their clock once in every few hundred positions, so a budget on this clock is an amount of work: the same
// whatever the machine's speed or load, and a seeded run plays the same moves every time.
class StepClock {
  public:
    explicit StepClock(Micros step) : step_(step) {}

    Micros Read() { return now_ += step_; }
    // Where it stands, without moving it.
    Micros now() const { return now_; }

  private:
    Micros step_;
    Micros now_ = 0;
};
