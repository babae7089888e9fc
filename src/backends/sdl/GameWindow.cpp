#include "backends/sdl/GameWindow.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/HitTest.h"
#include "backends/sdl/InterstitialOverlay.h"
#include "backends/sdl/InterstitialPainter.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "render/FrameSignature.h"
#include "render/Renderer.h"
#include "render/ShapeRaster.h"

namespace {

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
    window_ = SDL_CreateWindow("Notakto & Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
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

bool GameWindow::PressPosition(const SDL_Event& event, float& x, float& y) const {
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    float pixelX = 0, pixelY = 0;
    if (event.type == SDL_MOUSEBUTTONDOWN && IsInput(event)) {
        if (windowW <= 0 || windowH <= 0) return false;
        pixelX = (event.button.x + 0.5f) * outputW / windowW;
        pixelY = (event.button.y + 0.5f) * outputH / windowH;
    } else if (event.type == SDL_FINGERDOWN) {
        pixelX = event.tfinger.x * outputW;
        pixelY = event.tfinger.y * outputH;
    } else {
        return false;
    }
    const Letterbox box(outputW, outputH);
    x = box.ToReferenceX(pixelX);
    y = box.ToReferenceY(pixelY);
    return true;
}

bool GameWindow::ChangesDisplay(const SDL_Event& event) {
    return event.type == SDL_DISPLAYEVENT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED);
}

bool GameWindow::IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive again as mouse presses; they are taken from the finger events only.
            return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
            return true;
        case SDL_KEYDOWN:
            return !event.key.repeat &&
                   (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                    event.key.keysym.sym == SDLK_SPACE);
        default:
            return false;
    }
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        const Uint8 change = event.window.event;
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
            change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED) {
            redraw_ = true;
        }
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        redraw_ = true;
        return;
    }
    if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) {
        if (!held_.expired()) redraw_ = true;
        held_.reset();
        return;
    }
    if (!IsInput(event)) return;
    if (event.type == SDL_KEYDOWN) {
        engine.QueueKey(event.key.keysym.sym == SDLK_SPACE ? Key::Space : Key::Back);
        return;
    }
    // A press goes to what the frame shows where it lands.
    float x = 0, y = 0;
    const Scene* scene = engine.activeScene();
    if (!scene || !PressPosition(event, x, y)) return;
    // The control pressed is held down, and drawn so, until the button or finger is lifted.
    if (Element* hit = HitTest::Find(scene->root(), x, y)) {
        engine.QueuePress(*hit);
        held_ = hit->handle();
        redraw_ = true;
    }
}

std::vector<SDL_Event> GameWindow::WaitForEvents(int millis) {
    std::vector<SDL_Event> events;
    SDL_Event event;
    const bool woken =
        millis < 0 ? SDL_WaitEvent(&event) : millis > 0 && SDL_WaitEventTimeout(&event, millis);
    if (woken) events.push_back(event);
    while (SDL_PollEvent(&event)) events.push_back(event);
    return events;
}

void GameWindow::PlayAdvert(InterstitialOverlay& overlay, InterstitialPainter& painter,
                            SdlPlatform& platform) {
    bool redraw = true;
    std::uint64_t drawn = 0;
    while (!closed_ && overlay.showing()) {
        if (redraw || overlay.Signature() != drawn) {
            painter.Draw(overlay);
            SDL_RenderPresent(renderer_);
            drawn = overlay.Signature();
            redraw = false;
        }
        for (const SDL_Event& event : WaitForEvents(overlay.WaitMillis())) {
            float x = 0, y = 0;
            if (event.type == SDL_QUIT) {
                closed_ = true;
            } else if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                       event.type == SDL_RENDER_DEVICE_RESET) {
                redraw = true;
            } else if (event.type == SDL_KEYDOWN && IsInput(event) && event.key.keysym.sym != SDLK_SPACE) {
                overlay.Back();
            } else if (PressPosition(event, x, y)) {
                overlay.Press(x, y);
            }
        }
        platform.ReportCaptureFailures();
    }
}

void GameWindow::Present(Engine& engine, SdlPlatform& platform, Renderer& drawer) {
    const std::shared_ptr<Element> held = held_.lock();
    drawer.Draw(engine, held && held->ActiveInHierarchy() ? held.get() : nullptr);
    platform.WriteCaptures();
    SDL_RenderPresent(renderer_);
    drawn_ = FrameSignature::Of(engine);
    redraw_ = false;
}

int GameWindow::Run(Engine& engine, SdlPlatform& platform, Renderer& drawer) {
    // Pointer and finger movement is not used; queued, it would wake the loop many times a second.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
    const double ticksPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
    auto micros = [ticksPerMicro](Uint64 from, Uint64 to) {
        return static_cast<Micros>(static_cast<double>(to - from) / ticksPerMicro);
    };

    InterstitialOverlay& advert = platform.Adverts().overlay();
    InterstitialPainter advertPainter(renderer_);
    Present(engine, platform, drawer);
    FramePacer pacer;
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    while (!closed_ && !platform.quitRequested()) {
        const std::vector<SDL_Event> events =
            WaitForEvents(pacer.WaitMillis(engine, micros(lastFrame, SDL_GetPerformanceCounter())));
        const Uint64 now = SDL_GetPerformanceCounter();
        Micros elapsed = micros(lastFrame, now);
        // A display that changed, or a window moved to another, is shown in the next frame, as input is.
        const bool input = std::any_of(events.begin(), events.end(), IsInput) ||
                           std::any_of(events.begin(), events.end(), ChangesDisplay);
        const bool frameDue = pacer.FrameDue(engine, elapsed, input);
        // The time slept toward a due routine passes first; the input belongs to the last frame.
        if (frameDue) elapsed = pacer.CatchUp(engine, elapsed);
        for (const SDL_Event& event : events) Handle(event, engine);
        platform.ReportCaptureFailures();
        if (closed_) break;
        if (frameDue) {
            lastFrame = now;
            pacer.Frame(engine, elapsed, input);
            platform.AfterFrame();
        }
        if (advert.showing()) {
            PlayAdvert(advert, advertPainter, platform);
            // The game stood still under the advert: its time starts again where it stopped. The press
            // that showed the advert was lifted over the advert.
            lastFrame = SDL_GetPerformanceCounter();
            held_.reset();
            redraw_ = true;
        }
        if (redraw_ || platform.capturesPending() || (frameDue && FrameSignature::Of(engine) != drawn_)) {
            Present(engine, platform, drawer);
        }
    }
    return 0;
}
