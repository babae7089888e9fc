#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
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
    // A picture read from a file and stored under name, resampled to width x height. A newer revision
    // stored under the same name releases the textures of the older one at once.
    Texture Bitmap(const std::string& name, const Catalogue::StoredBitmap& stored, int width, int height);
    SDL_Texture* Sparkle(int size);
    // The soft shadow of a rounded rectangle, blur pixels wider on every side than the rectangle.
    SDL_Texture* Shadow(int width, int height, int radius, int blur);
    // Drops the textures used longest ago once the cache is past its bounds.
    void EndFrame() { cache_.EndFrame(); }
    // The pixel bytes of the textures kept.
    std::size_t bytes() const { return cache_.bytes(); }

  private:
    // What a texture is drawn from: the picture's shape (or one of the cache's own kinds), the numbers of its
    // style, the revision of a picture read from a file, and the size in pixels; of a fixed size, so that
    // looking a texture up allocates nothing.
    using Look = std::array<float, 10>;
    using Key = std::tuple<int, Look, unsigned long, int, int>;
    struct Entry {
        OwnedTexture texture;
        bool opaque = false;
    };

    // The texture kept for key; when there is none, draw() paints its width x height pixels.
    template <class Draw>
    Texture Get(const Key& key, int width, int height, Draw draw) {
        if (width <= 0 || height <= 0) return {};
        const Entry& entry = cache_.Get(key, [&] { return MakeEntry(draw(), width, height); });
        return {entry.texture.get(), entry.opaque};
    }
    // A texture of the pixels, with the bytes it holds.
    std::pair<Entry, std::size_t> MakeEntry(std::vector<std::uint32_t> pixels, int width, int height);

    SDL_Renderer* renderer_;
    FrameCache<Key, Entry> cache_;
    // The revision last drawn of each picture read from a file, by its name.
    std::map<std::string, unsigned long> bitmapRevisions_;
};
