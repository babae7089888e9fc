#include "backends/sdl/GameWindow.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "backends/sdl/HitTest.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "render/LiveEffects.h"
#include "render/Renderer.h"
#include "render/ShapeRaster.h"

namespace {

constexpr Micros kLongestFrame = 100'000;
constexpr Uint32 kFrameMillis = 16;
constexpr int kIdleWaitMillis = 500;
// Frames drawn after the last movement before the loop waits for input: a per-frame check may still
// start a routine one frame after the last one ended.
constexpr int kSettleFrames = 3;
constexpr int kIconSize = 64;

}  // namespace

GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::Open() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;

    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::min({1.0f, usable.w * 0.95f / Letterbox::kReferenceWidth,
                          usable.h * 0.95f / Letterbox::kReferenceHeight});
    }
    const int width = std::max(1, static_cast<int>(Letterbox::kReferenceWidth * scale));
    const int height = std::max(1, static_cast<int>(Letterbox::kReferenceHeight * scale));
    window_ = SDL_CreateWindow("NoTak & Solitare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SetIcon();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ != nullptr;
}

void GameWindow::SetIcon() {
    // The game's X on a tile, drawn like the board's pictures.
    const PictureStyle cross = {
        PictureShape::Cross, {0.93f, 0.94f, 0.97f, 1}, {0.89f, 0.27f, 0.33f, 1}, 0.18f, 0.16f};
    std::vector<std::uint32_t> pixels = ShapeRaster::Draw(cross, kIconSize, kIconSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                           kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void GameWindow::PressAt(float pixelX, float pixelY, int outputW, int outputH, Engine& engine) {
    const Scene* scene = engine.activeScene();
    if (!scene) return;
    const Letterbox box(outputW, outputH);
    if (Element* hit = HitTest::Find(scene->root(), box.ToReferenceX(pixelX), box.ToReferenceY(pixelY))) {
        engine.QueuePress(*hit);
    }
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive again as mouse presses; they are taken from the finger events only.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            if (windowW <= 0 || windowH <= 0) break;
            PressAt((event.button.x + 0.5f) * outputW / windowW, (event.button.y + 0.5f) * outputH / windowH,
                    outputW, outputH, engine);
            break;
        case SDL_FINGERDOWN:
            PressAt(event.tfinger.x * outputW, event.tfinger.y * outputH, outputW, outputH, engine);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                engine.QueueKey(Key::Back);
            if (event.key.keysym.sym == SDLK_SPACE) engine.QueueKey(Key::Space);
            break;
        default:
            break;
    }
}

int GameWindow::Run(Engine& engine, SdlPlatform& platform, Renderer& drawer) {
    drawer.Draw(engine);
    SDL_RenderPresent(renderer_);
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
    int stillFrames = 0;
    while (!closed_ && !platform.quitRequested()) {
        SDL_Event event;
        bool hadEvent = false;
        if (stillFrames >= kSettleFrames && SDL_WaitEventTimeout(&event, kIdleWaitMillis)) {
            Handle(event, engine);
            hadEvent = true;
        }
        while (SDL_PollEvent(&event)) {
            Handle(event, engine);
            hadEvent = true;
        }
        if (closed_) break;

        const Uint32 frameStart = SDL_GetTicks();
        const Uint64 now = SDL_GetPerformanceCounter();
        const Micros measured = static_cast<Micros>(static_cast<double>(now - last) / ticksPerMicro);
        last = now;
        engine.Frame(std::clamp<Micros>(measured, 1, kLongestFrame));
        platform.AfterFrame();
        drawer.Draw(engine);
        platform.WriteCaptures();
        SDL_RenderPresent(renderer_);

        const bool moving = hadEvent || engine.HasPendingWork() || LiveEffects::AnyAlive(engine);
        stillFrames = moving ? 0 : stillFrames + 1;
        const Uint32 spent = SDL_GetTicks() - frameStart;
        if (spent < kFrameMillis) SDL_Delay(kFrameMillis - spent);
    }
    return 0;
}
