#include "render/PictureCache.h"

#include <algorithm>

#include "render/BitmapScaler.h"
#include "render/ShapeRaster.h"

namespace {

constexpr int kSparkleShape = -1;
constexpr int kShadowShape = -2;
constexpr int kBitmapShape = -3;

SDL_Texture* Upload(SDL_Renderer* renderer, std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer), cache_(kBounds) {}

PictureCache::Texture PictureCache::Picture(const PictureStyle& style, int width, int height) {
    const Look look = {style.fill.r,   style.fill.g,   style.fill.b,   style.fill.a, style.stroke.r,
                       style.stroke.g, style.stroke.b, style.stroke.a, style.corner, style.line};
    return Get(Key(static_cast<int>(style.shape), look, 0, width, height), width, height,
               [&] { return ShapeRaster::Draw(style, width, height); });
}

PictureCache::Texture PictureCache::Bitmap(const std::string& name, const Catalogue::StoredBitmap& stored,
                                           int width, int height) {
    // The revision tells pictures stored under one name apart; an older one is never shown again.
    auto [drawn, first] = bitmapRevisions_.try_emplace(name, stored.revision);
    if (!first && drawn->second != stored.revision) {
        const unsigned long replaced = drawn->second;
        cache_.EraseIf([replaced](const Key& key) {
            return std::get<0>(key) == kBitmapShape && std::get<2>(key) == replaced;
        });
        drawn->second = stored.revision;
    }
    return Get(Key(kBitmapShape, {}, stored.revision, width, height), width, height,
               [&] { return BitmapScaler::Scale(stored.bitmap, width, height); });
}

SDL_Texture* PictureCache::Sparkle(int size) {
    return Get(Key(kSparkleShape, {}, 0, size, size), size, size,
               [size] { return ShapeRaster::Sparkle(size); })
        .texture;
}

SDL_Texture* PictureCache::Shadow(int width, int height, int radius, int blur) {
    const int outerW = width + 2 * blur, outerH = height + 2 * blur;
    return Get(Key(kShadowShape, {float(radius), float(blur)}, 0, outerW, outerH), outerW, outerH,
               [=] { return ShapeRaster::Shadow(outerW, outerH, float(radius), float(blur)); })
        .texture;
}

std::pair<PictureCache::Entry, std::size_t> PictureCache::MakeEntry(std::vector<std::uint32_t> pixels,
                                                                    int width, int height) {
    const bool opaque =
        std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    return {Entry{OwnedTexture(Upload(renderer_, pixels, width, height)), opaque},
            pixels.size() * sizeof(std::uint32_t)};
}
