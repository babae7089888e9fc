#pragma once
#include <SDL.h>

#include <string>

#include "platform/Color.h"
#include "render/Letterbox.h"
#include "render/PictureCache.h"
#include "render/TextPainter.h"

class InterstitialOverlay;
struct HouseAdCreative;
struct PictureStyle;

// Draws a shown interstitial over the whole output: a dark cover, the card with its game's title, board
// and pitch, the "Ad" badge, and the countdown that turns into the close button.
class InterstitialPainter {
  public:
    explicit InterstitialPainter(SDL_Renderer* target);

    void Draw(const InterstitialOverlay& overlay);

  private:
    void Picture(const PictureStyle& style, float x, float y, float w, float h);
    void Text(const std::string& text, float size, bool bold, Color color, float x, float y, float w,
              float h);
    void Board(const HouseAdCreative& card, float x, float y, float side);

    SDL_Renderer* target_;
    PictureCache pictures_;
    TextPainter texts_;
    Letterbox letterbox_{1, 1};
};
