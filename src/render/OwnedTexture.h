#pragma once
#include <SDL.h>

#include <memory>

// A texture that is destroyed with its owner.
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;
