#include "render/OffscreenRenderer.h"

#include <SDL.h>

#include <memory>

#include "render/FrameGrab.h"
#include "render/PngWriter.h"
#include "render/Renderer.h"

struct OffscreenRenderer::State {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Renderer> drawer;

    ~State() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    auto state = std::make_unique<State>();
    // The same pixel layout as a window's framebuffer, so that blending gives the same bytes.
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!state->surface) return;
    state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->renderer) return;
    state->drawer = std::make_unique<Renderer>(state->renderer);
    state_ = state.release();
}

OffscreenRenderer::~OffscreenRenderer() {
    delete state_;
}

bool OffscreenRenderer::ok() const {
    return state_ != nullptr;
}

bool OffscreenRenderer::Render(const Engine& engine, FocusRing ring) {
    if (!state_) return false;
    state_->drawer->Draw(engine, nullptr, ring);
    SDL_RenderFlush(state_->renderer);
    return true;
}

std::uint32_t OffscreenRenderer::Pixel(int x, int y) const {
    if (!state_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const SDL_Surface* surface = state_->surface;
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const std::uint32_t xrgb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return (xrgb & 0xffffff) << 8 | 0xff;
}

bool OffscreenRenderer::WritePng(const std::string& path, std::string* error) const {
    auto fail = [&](const char* reason) {
        if (error) *error = PngWriter::FailureLine(path, reason);
        return false;
    };
    if (!state_) return fail("no software renderer");
    FrameGrab grab;
    if (!FrameGrab::Read(state_->renderer, grab)) return fail("the frame could not be read");
    return PngWriter::Write(path, grab.width, grab.height, grab.rgb, error);
}
