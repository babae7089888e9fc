#include "backends/sdl/PressTracker.h"

#include "platform/Element.h"

bool PressTracker::Down(Pointer pointer, float x, float y, Element* target) {
    if (pointer_) return false;
    pointer_ = pointer;
    target_ = target ? target->handle() : std::weak_ptr<Element>();
    over_ = target != nullptr;
    downX_ = x;
    downY_ = y;
    return true;
}

bool PressTracker::Move(Pointer pointer, Element* target) {
    if (!Holds(pointer)) return false;
    const std::shared_ptr<Element> pressed = target_.lock();
    const bool over = pressed && pressed.get() == target;
    const bool changed = over != over_;
    over_ = over;
    return changed;
}

Element* PressTracker::Up(Pointer pointer, Element* target) {
    if (!Holds(pointer)) return nullptr;
    const std::shared_ptr<Element> pressed = target_.lock();
    Reset();
    return pressed && pressed.get() == target ? target : nullptr;
}

void PressTracker::Reset() {
    pointer_.reset();
    target_.reset();
    over_ = false;
}

Element* PressTracker::Pressed() const {
    if (!over_) return nullptr;
    return target_.lock().get();
}
