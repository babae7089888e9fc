#pragma once
#include "platform/Time.h"

class Mixer;

// The page's sound output. The browser's audio context asks for samples many times a second however quiet
// they are, so it runs only while a voice can be heard and the page is shown: with the sound switched off,
// the page hidden or nothing playing it is suspended (after the last sound's tail), and it resumes as soon as
// something can be heard again. The page calls Follow on every turn of the loop, including those it runs
// inside a touch's own event handler, where a browser lets sound start.
class PageAudio {
  public:
    // Long enough for the last samples handed to the browser to be played out.
    static constexpr Micros kTail = 300'000;

    explicit PageAudio(Mixer& mixer) : mixer_(mixer) {}

    // Resumes or suspends the output for the time now; returns how many milliseconds may pass before the next
    // call is needed (-1: none until something changes).
    int Follow(Micros now);

  private:
    static void Run(bool running);

    Mixer& mixer_;
    bool quiet_ = false;  // nothing audible since quietSince_
    Micros quietSince_ = 0;
};
