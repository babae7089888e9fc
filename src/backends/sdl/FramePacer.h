#pragma once
#include "platform/Time.h"

class Engine;

// When the window loop runs frames and how long it may sleep between them. While something on screen
// moves (an animation, the scene-fade, a blink, a burst, a routine waiting for the next frame), and for a
// few frames after input or a routine's wake, frames run at the display's pace. Otherwise the loop sleeps
// until the engine's next due time, or until input when nothing is due. Frames advance by the measured
// time, capped; only the time the loop slept through toward a due time is made up, in capped frames.
class FramePacer {
  public:
    static constexpr Micros kFramePeriod = 16'000;
    static constexpr Micros kLongestFrame = 100'000;
    // Frames run after the last movement before the loop sleeps: a per-frame check may still start a
    // routine one frame after the last one ended.
    static constexpr int kSettleFrames = 3;

    // How long the loop may wait for input, sinceLastFrame after the last frame: -1 for as long as it
    // takes, 0 not at all.
    int WaitMillis(const Engine& engine, Micros sinceLastFrame) const;
    // Runs the frames owed to a timed wait the loop slept toward, all but the last, each at most the
    // longest frame; returns the time left for the next frame, the one that gets the input.
    Micros CatchUp(Engine& engine, Micros elapsed);
    // Is a frame due, elapsed after the last one, with or without input queued for it?
    bool FrameDue(const Engine& engine, Micros elapsed, bool input) const;
    // Runs one frame of the elapsed time, capped to the longest frame.
    void Frame(Engine& engine, Micros elapsed, bool input);

  private:
    bool Moving(const Engine& engine) const;

    int stillFrames_ = 0;
};
