#pragma once

// A rectangle in reference pixels; an element's rectangle is relative to its parent's top-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const Rect&) const = default;
};
