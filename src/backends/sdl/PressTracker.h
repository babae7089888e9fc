#pragma once
#include <cstdint>
#include <memory>
#include <optional>

class Element;

// A press on the screen, as touch interfaces have it: the first finger (or the mouse's button) that goes down
// claims the press, and every other finger is ignored until it lifts. The control it went down on is drawn
// pressed while the pointer is over it and acts when the pointer is lifted over it; lifted anywhere else, the
// press is cancelled.
class PressTracker {
  public:
    struct Pointer {
        bool mouse = false;
        std::int64_t finger = 0;
        bool operator==(const Pointer&) const = default;
    };

    // A pointer went down at a reference position on target (null: on no control). False when another
    // pointer holds the press: this one is ignored.
    bool Down(Pointer pointer, float x, float y, Element* target);
    // Does the event of this pointer belong to the press under way?
    bool Holds(Pointer pointer) const { return pointer_ && *pointer_ == pointer; }
    // The press's pointer moved over target (null: off every control). True when the pressed look changed.
    bool Move(Pointer pointer, Element* target);
    // The press's pointer lifted over target: the control that acts, which is the one pressed when it is
    // lifted over that one; null otherwise. The press is over either way.
    Element* Up(Pointer pointer, Element* target);
    void Reset();

    bool active() const { return pointer_.has_value(); }
    // The reference position where the press went down.
    float downX() const { return downX_; }
    float downY() const { return downY_; }
    // The control drawn pressed: the one pressed, while the pointer is over it.
    Element* Pressed() const;

  private:
    std::optional<Pointer> pointer_;
    std::weak_ptr<Element> target_;
    bool over_ = false;
    float downX_ = 0, downY_ = 0;
};
