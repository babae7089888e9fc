#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/Color.h"
#include "platform/Element.h"

// Draws labels with DejaVu Sans through SDL_ttf. Each rendered string is kept as a texture and drawn again
// from there, so a frame that shows the same texts as the last costs only the copies.
class TextPainter {
  public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws text at pixelSize, centred vertically in box and aligned across it. Text a little wider than
    // the box, or in a box one line high, is shrunk to fit; longer text wraps onto more lines.
    void Draw(const std::string& text, int pixelSize, bool bold, TextAlign align, Color color,
              const SDL_Rect& box);
    // Drops the strings a frame did not use once the cache has grown large.
    void EndFrame();

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        unsigned long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool, int, int, TextAlign>;

    TTF_Font* Font(int pixelSize, bool bold);
    Rendered& Render(const Key& key);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Rendered> cache_;
    unsigned long frame_ = 0;
};
