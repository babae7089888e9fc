#pragma once
#include <SDL.h>

#include <optional>

#include "platform/Rect.h"

// Where a rectangle of the game's drawing lies on the page, in CSS pixels: through the letterbox the canvas
// is drawn with, and the canvas's device pixels per CSS pixel.
struct CssBox {
    float x = 0, y = 0, w = 0, h = 0;

    // The rectangle on the game's canvas (onAdvert: on the advert's 540 x 960 screen); nothing while the
    // window has no size.
    static std::optional<CssBox> Of(const Rect& world, SDL_Window* window, SDL_Renderer* renderer,
                                    bool onAdvert = false);
};
