#pragma once
#include <SDL.h>

#include "render/FocusRing.h"
#include "render/Letterbox.h"
#include "render/PictureCache.h"
#include "render/TextPainter.h"

class Element;
class Engine;

// Draws an engine's frame onto an SDL renderer: the active scene's element tree scaled into the letterboxed
// reference screen, particle bursts over their elements, the keyboard focus ring, then the scene-fade cover.
// The window and the offscreen captures use this same code, so a software-rendered frame is the same in both.
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // pressed, when given, is the control the player is holding down: it is drawn pressed in, a little
    // smaller and darker, without its shadow.
    void Draw(const Engine& engine, const Element* pressed = nullptr, FocusRing ring = FocusRing::Shown);

  private:
    void DrawElement(const Engine& engine, const Element& element, float originX, float originY,
                     float parentScale);
    void DrawPicture(const Engine& engine, const Element& element, SDL_Rect box);
    // A picture read from a file, in its own proportions, centred in the box.
    void DrawBitmap(const std::string& name, const Catalogue::StoredBitmap& stored, const SDL_Rect& box);
    void DrawShadow(const SDL_Rect& box, int radius);
    // How far a panel's shadow spreads, in pixels.
    int ShadowBlur() const;
    // The plate a number on a mark sits on, in the tile's colour, so that its digits stand clear of the X.
    void DrawPlate(const PictureStyle& mark, const SDL_Rect& text, int pixelSize);
    void DrawBursts(const Engine& engine);
    // A bright band between two dark ones around the element, a little outside it, with its corners.
    void DrawFocusRing(const Engine& engine, const Element& element);

    // Could what is drawn in the box, and margin pixels around it, show on the screen?
    bool OnScreen(const SDL_Rect& box, int marginX, int marginY) const;

    SDL_Renderer* target_;
    PictureCache pictures_;
    TextPainter texts_;
    Letterbox letterbox_{1, 1};
    SDL_Rect screen_{0, 0, 0, 0};  // the letterboxed screen in pixels
    const Element* pressed_ = nullptr;
};
