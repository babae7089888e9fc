#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/PictureStyle.h"
#include "render/FrameCache.h"
#include "render/OwnedTexture.h"

// Textures of the procedural pictures, drawn once per style and pixel size and reused by every element
// that shows the same picture at the same size (all the cells of a board share one).
class PictureCache {
  public:
    // Textures and their pixel bytes kept beyond what one frame shows.
    static constexpr CacheBounds kBounds = {200, 64u << 20};

    explicit PictureCache(SDL_Renderer* renderer);

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no pixel lets the background through: it can be copied without blending
    };

    Texture Picture(const PictureStyle& style, int width, int height);
    // A picture read from a file, resampled to width x height; kept until its revision changes.
    Texture Bitmap(const Catalogue::StoredBitmap& stored, int width, int height);
    SDL_Texture* Sparkle(int size);
    // The soft shadow of a rounded rectangle, blur pixels wider on every side than the rectangle.
    SDL_Texture* Shadow(int width, int height, int radius, int blur);
    // Drops the textures used longest ago once the cache is past its bounds.
    void EndFrame() { cache_.EndFrame(); }

  private:
    using Key = std::tuple<int, std::vector<float>, int, int>;
    struct Entry {
        OwnedTexture texture;
        bool opaque = false;
    };

    Texture Get(const Key& key, int width, int height,
                const std::function<std::vector<std::uint32_t>()>& draw);

    SDL_Renderer* renderer_;
    FrameCache<Key, Entry> cache_;
};
