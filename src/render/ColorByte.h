#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

// A colour channel or an opacity of 0..1 as SDL's 0..255, rounded; values outside are clamped.
inline Uint8 ColorByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
