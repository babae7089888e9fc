#pragma once
#include "platform/Time.h"

// Fixed-rate frame times for runs without a real clock: frame n ends at exactly round(n * 1e6 / fps)
// microseconds, so twelve frames at 60 fps reach 0.2 s with no drift.
class VirtualClock {
  public:
    explicit VirtualClock(int fps = 60) : fps_(fps > 0 ? fps : 60) {}

    // Counts one more frame and returns its duration.
    Micros NextFrame() {
        const Micros before = EndOf(frames_);
        ++frames_;
        return EndOf(frames_) - before;
    }
    long long frames() const { return frames_; }

  private:
    Micros EndOf(long long frame) const { return (frame * kMicrosPerSecond + fps_ / 2) / fps_; }

    long long fps_;
    long long frames_ = 0;
};
