#pragma once
#include <SDL.h>

// Fits the 540 x 960 reference screen into an output of any size: uniform scale, centred, bars on the
// sides that do not match the portrait aspect.
class Letterbox {
  public:
    static constexpr float kReferenceWidth = 540;
    static constexpr float kReferenceHeight = 960;

    Letterbox(int outputWidth, int outputHeight);

    float scale() const { return scale_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    // Output pixel position of a reference position.
    float ToOutputX(float x) const { return offsetX_ + x * scale_; }
    float ToOutputY(float y) const { return offsetY_ + y * scale_; }
    // Reference position of an output pixel position.
    float ToReferenceX(float x) const { return (x - offsetX_) / scale_; }
    float ToReferenceY(float y) const { return (y - offsetY_) / scale_; }
    // Output pixel rectangle of a reference rectangle, rounded to whole pixels. One far outside any screen
    // (or not numbers at all) comes out empty instead of overflowing.
    SDL_Rect ToPixels(float x, float y, float w, float h) const;

  private:
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};
