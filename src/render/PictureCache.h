#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/PictureStyle.h"

// Textures of the procedural pictures, drawn once per style and pixel size and reused by every element
// that shows the same picture at the same size (all the cells of a board share one).
class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no pixel lets the background through: it can be copied without blending
    };

    Texture Picture(const PictureStyle& style, int width, int height);
    SDL_Texture* Sparkle(int size);
    // The soft shadow of a rounded rectangle, blur pixels wider on every side than the rectangle.
    SDL_Texture* Shadow(int width, int height, int radius, int blur);
    // Drops the textures a frame did not use once the cache has grown large.
    void EndFrame();

  private:
    using Key = std::tuple<int, std::vector<float>, int, int>;
    struct Entry {
        Texture texture;
        unsigned long lastUsed = 0;
    };

    Texture Get(const Key& key, int width, int height,
                const std::function<std::vector<std::uint32_t>()>& draw);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> cache_;
    unsigned long frame_ = 0;
};
