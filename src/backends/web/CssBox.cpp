/*
 * Carries a world rectangle to the page in two steps: the letterbox gives device pixels, then one
 * width ratio, used for both axes, gives CSS pixels.
 */
#include "backends/web/CssBox.h"

#include "render/Letterbox.h"

std::optional<CssBox> CssBox::Of(const Rect& world, SDL_Window* window, SDL_Renderer* renderer,
                                 bool onAdvert) {
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    SDL_GetWindowSize(window, &windowW, &windowH);
    if (outputW <= 0 || outputH <= 0) return std::nullopt;
    const Letterbox letterbox =
        onAdvert ? Letterbox(outputW, outputH, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight)
                 : Letterbox(outputW, outputH);
    // A 1080-pixel output in a 540-wide window gives 0.5; the size check above keeps this from
    // dividing by zero.
    const float toCss = static_cast<float>(windowW) / static_cast<float>(outputW);
    return CssBox{letterbox.ToOutputX(world.x) * toCss, letterbox.ToOutputY(world.y) * toCss,
                  world.w * letterbox.scale() * toCss, world.h * letterbox.scale() * toCss};
}
