#pragma once
#include <SDL.h>

#include "platform/ScreenShape.h"

// Fits a canvas in reference pixels into an output of any size: uniform scale, centred. By default the
// canvas is the screen shape of the output, which has the output's proportions, so it fills it; a fixed
// canvas (the 540 x 960 reference screen of the advert) leaves bars on the sides that do not match.
class Letterbox {
  public:
    static constexpr float kReferenceWidth = 540;
    static constexpr float kReferenceHeight = 960;

    Letterbox(int outputWidth, int outputHeight);
    Letterbox(int outputWidth, int outputHeight, float canvasWidth, float canvasHeight);

    float scale() const { return scale_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    float canvasWidth() const { return canvasWidth_; }
    float canvasHeight() const { return canvasHeight_; }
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
    float canvasWidth_ = kReferenceWidth;
    float canvasHeight_ = kReferenceHeight;
};
