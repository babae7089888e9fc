#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Catalogue.h"
#include "render/PictureCache.h"

namespace {

// A picture read from a file, of one colour.
Bitmap Flat(int width, int height, std::uint8_t red) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, red)};
}

// Every game over stores a new screenshot under the same name: the textures of the one before go at once,
// long before the cache would reach its bounds; a picture under another name stays.
TEST(PictureCache, ANewerPictureUnderTheSameNameReleasesTheOlderOnesTextures) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    {
        Catalogue catalogue;
        PictureCache cache(target);
        catalogue.AddBitmap("logo", Flat(8, 8, 1));
        ASSERT_NE(cache.Bitmap("logo", *catalogue.BitmapNamed("logo"), 8, 8).texture, nullptr);
        const std::size_t logo = cache.bytes();
        for (int game = 0; game < 80; ++game) {
            catalogue.AddBitmap("capturedScreenShot", Flat(20, 40, static_cast<std::uint8_t>(game)));
            const Catalogue::StoredBitmap& shot = *catalogue.BitmapNamed("capturedScreenShot");
            // The card slides in: the picture is drawn at more than one size.
            ASSERT_NE(cache.Bitmap("capturedScreenShot", shot, 10, 20).texture, nullptr);
            ASSERT_NE(cache.Bitmap("capturedScreenShot", shot, 20, 40).texture, nullptr);
            cache.EndFrame();
            EXPECT_EQ(cache.bytes(), logo + (10 * 20 + 20 * 40) * 4) << "game " << game;
        }
        EXPECT_NE(cache.Bitmap("logo", *catalogue.BitmapNamed("logo"), 8, 8).texture, nullptr);
        EXPECT_EQ(cache.bytes(), logo + (10 * 20 + 20 * 40) * 4);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
